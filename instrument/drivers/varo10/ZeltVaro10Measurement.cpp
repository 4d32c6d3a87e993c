// One measurement: "MES" gives Lv, x and y; they come back as X, Y, Z, white-corrected where the method
// uses a correction.

#include "CalculateColorControl.h"
#include "CsvLine.h"
#include "FrameworkIds.h"
#include "Varo10Ids.h"
#include "Varo10Protocol.h"
#include "WhiteCorrection.h"
#include "ZeltVaro10.h"
#include "mfc/CTime.h"

using namespace varo10;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

// Reply fields: the status, then Lv, x and y.
constexpr int kFieldLv = 2;
constexpr int kFieldX = 3;
constexpr int kFieldY = 4;

}  // namespace

// The progress window gets no messages from this meter; it only says that the measurement is the user's,
// which is corrected, and not the white calibration's own, which must not be.
int ZeltVaro10::doMeasurement(std::vector<MeasuringData>& result, HWND progress) {
    CString reply;
    const int exchange = doCommunication(kCommandMeasure, reply, kTimeoutCommand, true);
    if (exchange != kResultOk)
        return exchange;

    setupStatus.setMeasurementTime(CTime::GetCurrentTime());
    result.clear();
    MeasuringData record;
    record.status = setupStatus;
    record.status.setWarning(instrumentState.getErrorCode() == kWarningRangeUnder ? kRecordWarningRangeUnder : 0,
                             CString());

    const CsvLine fields(reply);
    const double lv = readMeasuredValue(fields.getField(kFieldLv).view());
    const double x = readMeasuredValue(fields.getField(kFieldX).view());
    const double y = readMeasuredValue(fields.getField(kFieldY).view());
    switch (classifyReading(lv, x, y)) {
    case Reading::Refused:
        return kResultInstrumentError;
    case Reading::NotPositive:
        instrumentState.setErrorCode(kErrorRangeUnder);
        setErrorMessage(kErrorRangeUnder);
        return kResultInstrumentError;
    case Reading::Usable:
        break;
    }

    double yxy[3] = {lv, x, y};
    double xyz[3] = {0.0, 0.0, 0.0};
    CalculateColorControl calculator;
    calculator.convertYxyToXYZ(yxy, xyz);

    const int method = setupStatus.getMeasurementMethod();
    if (progress != nullptr && (method == kMethodReflection || method == kMethodTransmission)) {
        record.status.setIlluminant01(m_applicationIlluminant);
        Triplet factors{1.0, 1.0, 1.0};
        if (method == kMethodReflection)
            m_whiteCorrection->getFactors(factors, illuminantSlot());
        else
            m_whiteCorrection->getFactorsSingle(factors);
        for (std::size_t i = 0; i < factors.size(); ++i)
            xyz[i] *= factors[i];
    }

    record.values.assign(std::begin(xyz), std::end(xyz));
    result.push_back(std::move(record));
    return kResultOk;
}
