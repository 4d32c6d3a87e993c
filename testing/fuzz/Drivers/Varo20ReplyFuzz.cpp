// Reply lines of the Varo-20 through what its driver makes of them: the ROM version, the setting digits of
// the settings and data replies, the adapter values and the reference calibration table.

#include "CsvLine.h"
#include "DriverFuzz.h"
#include "DriverReply.h"
#include "FuzzInputLines.h"
#include "RefCalTable.h"
#include "Varo20Digits.h"

using driver_reply::fieldDouble;
using driver_reply::fieldInt;
using namespace zeltvaro20;

int fuzzVaro20Replies(const std::uint8_t* data, std::size_t size) {
    if (size > driver_fuzz::kMaxInput) return 0;
    RefCalTable table;
    int romNumber = 0;
    for (const CString& reply : driver_fuzz::linesOf(data, size)) {
        const CsvLine fields(reply);
        // The identity reply's ROM field, then every field as the setting digit it may stand for.
        romNumber = romNumberOf(fields.getField(3));
        for (int index = 1; index <= fields.getFieldCount(); ++index) {
            const int digit = fieldInt(fields.getField(index));
            const double value = fieldDouble(fields.getField(index));
            (void)lensText(lensOfDigit(digit));
            (void)lensText(lensOfDataDigit(digit));
            (void)areaOfDigit(digit);
            (void)speedText(speedOfDigit(digit, romNumber), value);
            (void)speedText(speedOfDataDigit(digit, romNumber), value);
            (void)syncText(syncOfDigit(digit), value);
            (void)channelObserverOfDigit(digit);
            (void)calibrationModeOfDigit(digit);
        }
        // The option and observer replies carry their digit at a fixed position.
        (void)observerOfDigit(driver_reply::digitAt(reply, 5));
        // The adapter reply's fixed-width values, read wherever the reply ends.
        for (int i = 0; i < 20; ++i)
            (void)fieldDouble(reply.Mid(26 + 11 * i, 10));
        // A white calibration: observer and illuminant from the reply, X, Y, Z from its next fields.
        const int observer = observerOfDigit(fieldInt(fields.getField(2)));
        const int illuminant = fieldInt(fields.getField(3));
        const Triple xyz{fieldDouble(fields.getField(4)), fieldDouble(fields.getField(5)), fieldDouble(fields.getField(6))};
        table.setReference(observer, illuminant, xyz);
        table.setMeasured(observer, illuminant, xyz);
        (void)table.getFactor(observer, illuminant);
        (void)table.isCalibrated(observer, illuminant);
        table.setSingleMeasured(xyz);
        (void)table.getSingleFactor();
    }
    table.clear();
    return 0;
}
