// The lens and ND filter correction factors kept in the instrument, one table per measurement angle, for
// the calibration dialogs.

#include <vector>

#include "FrameworkIds.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "ZeltVaro40.h"
#include "mfc/CWaitCursor.h"

using namespace varo40;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;
using framework_ids::kSpectrumPoints;

namespace {

// A factor is the eight hex digits after "OKnn,".
constexpr int kFactorStart = 5;
constexpr int kFactorDigits = 8;
// The lens table shares the filter parameter with the ND filters 1 and 2, so 0 must not be used
// for an ND filter.
constexpr int kLensTable = 0;

}  // namespace

int ZeltVaro40::getAdapterLens(double values[kSpectrumPoints]) { return readCorrectionTable(kLensTable, values); }

int ZeltVaro40::setAdapterLens(double values[kSpectrumPoints], int angle) {
    return writeCorrectionTable(kLensTable, angle, values);
}

int ZeltVaro40::getAdapterNd(double values[kSpectrumPoints], int filter) { return readCorrectionTable(filter, values); }

int ZeltVaro40::setAdapterNd(double values[kSpectrumPoints], int filter, int angle) {
    return writeCorrectionTable(filter, angle, values);
}

// Values are written into the caller's array as they arrive. A failure at point 200 leaves points
// 0 to 199 new and the rest untouched, so the array is usable only after kResultOk.
int ZeltVaro40::readCorrectionTable(int filter, double values[kSpectrumPoints]) {
    CWaitCursor wait;
    int result = checkArea();
    for (int point = 0; point < kSpectrumPoints && result == kResultOk; ++point) {
        CString reply;
        result = doCommunication(correctionReadCommand(filter, point), reply, kTimeoutData, false);
        if (result != kResultOk)
            break;
        // A complete reply has at least 5 + 8 = 13 characters. The check also catches a bare
        // "ER00" left in reply when the exchange has just recovered remote mode and returned
        // kResultOk.
        if (reply.GetLength() < kFactorStart + kFactorDigits) {
            setErrorMessage(kErrorNotReceived);
            result = kResultInstrumentError;
            break;
        }
        // From "OK00,3F800000" this takes "3F800000", the single-precision bits of 1.0.
        const std::optional<double> value = valueOfHex(reply.Mid(kFactorStart, kFactorDigits).view());
        if (!value) {
            setErrorMessage(kErrorNotReceived);
            result = kResultInstrumentError;
            break;
        }
        values[point] = *value;
    }
    return result;
}

// All 401 values are turned into text before the first command goes out. If the instrument then
// refuses a point, the function returns without the store command, although the points before it
// have already been sent.
int ZeltVaro40::writeCorrectionTable(int filter, int angle, const double values[kSpectrumPoints]) {
    // A table with a value no single holds is not sent at all: half a table would be stored as a whole one.
    std::vector<CString> texts;
    texts.reserve(kSpectrumPoints);
    for (int point = 0; point < kSpectrumPoints; ++point) {
        const std::optional<CString> text = hexOfValue(values[point]);
        if (!text) {
            setErrorMessage(kErrorBadData);
            return kResultInstrumentError;
        }
        texts.push_back(*text);
    }
    CWaitCursor wait;
    for (int point = 0; point < kSpectrumPoints; ++point) {
        const CString& text = texts[static_cast<std::size_t>(point)];
        CString command;
        if (filter == kLensTable)
            command.Format(commands::kWriteLensFactor, angle, point, text.GetString());
        else
            command.Format(commands::kWriteNdFactor, angle, filter, point, text.GetString());
        CString reply;
        const int result = doCommunication(command, reply, kTimeoutSettings, true);
        if (result != kResultOk)
            return result;
    }
    // The store command must come last, after all points were accepted. It names no angle or
    // filter in its arguments, and its result decides the whole write.
    CString reply;
    return doCommunication(filter == kLensTable ? commands::kStoreLensFactors : commands::kStoreNdFactors, reply,
                           kTimeoutSettings, true);
}

// The angle comes from m_mesAng, so callers run checkArea first to have the current one. Writing
// does not use this function, as its angle is given by the caller.
CString ZeltVaro40::correctionReadCommand(int filter, int point) const {
    CString command;
    if (filter == kLensTable)
        command.Format(commands::kReadLensFactor, m_mesAng, point);
    else
        command.Format(commands::kReadNdFactor, m_mesAng, filter, point);
    return command;
}
