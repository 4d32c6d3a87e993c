// Reply lines of the Varo-10A through what its driver makes of them: the verdict of the status, the ROM
// version of the identity reply, and a reading's Lv, x, y and the white correction they may calibrate.

#include "CsvLine.h"
#include "DriverFuzz.h"
#include "DriverReply.h"
#include "FuzzInputLines.h"
#include "Varo10Protocol.h"
#include "WhiteCorrection.h"

using namespace varo10;

int fuzzVaro10Replies(const std::uint8_t* data, std::size_t size) {
    if (size > driver_fuzz::kMaxInput) return 0;
    WhiteCorrection white;
    for (const CString& reply : driver_fuzz::linesOf(data, size)) {
        (void)evaluateReply(reply.view());
        (void)isAcceptedReply(reply.view());
        (void)statusNumber(reply.view());
        (void)romVersionOf(reply.view()).GetLength();
        const CsvLine fields(reply);
        const double lv = readMeasuredValue(fields.getField(2).view());
        const double x = readMeasuredValue(fields.getField(3).view());
        const double y = readMeasuredValue(fields.getField(4).view());
        if (classifyReading(lv, x, y) != Reading::Usable) continue;
        const Triplet xyz{x * lv / y, lv, (1.0 - x - y) * lv / y};
        // The driver refuses a white with a component at or below 0.
        if (!(xyz[0] > 0.0 && xyz[1] > 0.0 && xyz[2] > 0.0)) continue;
        const int slot = illuminantSlot(driver_reply::fieldInt(fields.getField(5)));
        white.setTargetWhite(xyz, slot);
        white.setMeasuredWhite(xyz, slot);
        Triplet factors{};
        white.getFactors(factors, slot);
        white.setMeasuredWhiteSingle(xyz);
        white.getFactorsSingle(factors);
    }
    return 0;
}
