// The lens and ND filter correction factors kept in the instrument, one table per measurement angle, for
// the calibration dialogs.

#include "FrameworkIds.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "ZeltVaro40.h"
#include "mfc/CWaitCursor.h"

using namespace varo40;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

constexpr int kPoints = 401;
// A factor is the eight hex digits after "OKnn,".
constexpr int kFactorStart = 5;
constexpr int kFactorDigits = 8;
constexpr int kLensTable = 0;

}  // namespace

int ZeltVaro40::getAdapterLens(double values[401]) { return readCorrectionTable(kLensTable, values); }

int ZeltVaro40::setAdapterLens(double values[401], int angle) { return writeCorrectionTable(kLensTable, angle, values); }

int ZeltVaro40::getAdapterNd(double values[401], int filter) { return readCorrectionTable(filter, values); }

int ZeltVaro40::setAdapterNd(double values[401], int filter, int angle) {
    return writeCorrectionTable(filter, angle, values);
}

int ZeltVaro40::readCorrectionTable(int filter, double values[401]) {
    CWaitCursor wait;
    int result = checkArea();
    for (int point = 0; point < kPoints && result == kResultOk; ++point) {
        CString command;
        if (filter == kLensTable)
            command.Format("ALFR,%d,%03d", m_mesAng, point);
        else
            command.Format("NFCR,%d,%d,%03d", m_mesAng, filter, point);
        CString reply;
        result = doCommunication(command, reply, kTimeoutData, false);
        if (result != kResultOk)
            break;
        if (reply.GetLength() < kFactorStart + kFactorDigits) {
            setErrorMessage(kErrorNotReceived);
            result = kResultInstrumentError;
            break;
        }
        values[point] = valueOfHex(reply.Mid(kFactorStart, kFactorDigits).view());
    }
    return result;
}

int ZeltVaro40::writeCorrectionTable(int filter, int angle, const double values[401]) {
    CWaitCursor wait;
    for (int point = 0; point < kPoints; ++point) {
        CString command;
        if (filter == kLensTable)
            command.Format("ALFS,%d,%03d,%s", angle, point, hexOfValue(values[point]).GetString());
        else
            command.Format("NFCS,%d,%d,%03d,%s", angle, filter, point, hexOfValue(values[point]).GetString());
        CString reply;
        const int result = doCommunication(command, reply, kTimeoutSettings, true);
        if (result != kResultOk)
            return result;
    }
    CString reply;
    return doCommunication(filter == kLensTable ? "ALFS,3" : "NFCS,3", reply, kTimeoutSettings, true);
}
