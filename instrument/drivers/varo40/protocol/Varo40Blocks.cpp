/*
 * Reads the comma-separated data replies of the instrument into numbers, all or nothing: one
 * missing or unreadable field makes the whole result empty. Both functions compare the field count
 * with the highest field they need before they read one.
 */
#include "Varo40Blocks.h"

#include "CsvLine.h"
#include "Varo40Reply.h"

namespace varo40 {

namespace {

// Fields counted from 1, the status first.
constexpr int kHeaderIntegration = 4;
constexpr int kHeaderAngle = 8;
constexpr int kHeaderFields = 9;
constexpr int kFirstValueField = 2;

}  // namespace

// Only the angle and the integration time are parsed; text in the other seven fields does not
// matter as long as they are there.
std::optional<MeasurementHeader> measurementHeaderOf(const CString& reply) {
    const CsvLine fields(reply);
    if (fields.getFieldCount() < kHeaderFields)
        return std::nullopt;
    const std::optional<int> angle = fieldInt(fields.getField(kHeaderAngle));
    const std::optional<double> integration = fieldDouble(fields.getField(kHeaderIntegration));
    if (!angle || !integration)
        return std::nullopt;
    return MeasurementHeader{*angle, *integration};
}

std::optional<std::vector<double>> spectrumBlockValues(const CString& reply, int count) {
    const CsvLine line(reply);
    // For 100 values the fields run from 2 to 101. A count of 0 gives field 1 and so an empty
    // vector, not a failure.
    const int lastField = kFirstValueField + count - 1;
    if (count < 0 || line.getFieldCount() < lastField)
        return std::nullopt;
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int field = kFirstValueField; field <= lastField; ++field) {
        const std::optional<double> value = valueOfHex(line.getField(field).view());
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

}  // namespace varo40
