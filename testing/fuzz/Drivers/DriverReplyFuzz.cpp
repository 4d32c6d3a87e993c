// Reply lines through the shared reply readers: the comma splitter and the value readers every driver
// uses on a reply's fields.

#include "CsvLine.h"
#include "DriverFuzz.h"
#include "DriverReply.h"
#include "FuzzInputLines.h"

int fuzzDriverReply(const std::uint8_t* data, std::size_t size) {
    if (size > driver_fuzz::kMaxInput) return 0;
    for (const CString& reply : driver_fuzz::linesOf(data, size)) {
        (void)driver_reply::statusNumber(reply);
        (void)driver_reply::beginsWith(reply, "OK");
        (void)driver_reply::isSafeField(reply, 20);
        for (int position = -1; position <= reply.GetLength(); ++position)
            (void)driver_reply::digitAt(reply, position);
        const CsvLine fields(reply);
        // One past either end too: field numbers come from the drivers' tables, not from the reply.
        for (int index = -1; index <= fields.getFieldCount() + 1; ++index) {
            const CString field = fields.getField(index);
            (void)fields.getField(index, true);
            (void)driver_reply::fieldInt(field);
            const double value = driver_reply::fieldDouble(field);
            (void)driver_reply::roundedWithin(value, 99999);
            (void)driver_reply::hexOfValue(value);
            (void)driver_reply::valueOfHex(field.view());
        }
    }
    return 0;
}
