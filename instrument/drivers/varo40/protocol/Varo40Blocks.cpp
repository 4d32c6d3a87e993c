#include "Varo40Blocks.h"

#include <cmath>
#include <utility>

#include "CsvLine.h"
#include "Varo40Reply.h"

namespace varo40 {

namespace {

// Fields counted from 1, the status first.
constexpr int kHeaderIntegration = 4;
constexpr int kHeaderAngle = 8;
constexpr int kHeaderFields = 9;
constexpr int kFirstValueField = 2;

constexpr double kPercent = 100.0;

}  // namespace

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

bool divideByWhiteFactors(std::vector<double>& values, const std::vector<double>& factors) {
    if (factors.size() < values.size())
        return false;
    std::vector<double> divided;
    divided.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double factor = factors[i];
        const double value = values[i] / factor * kPercent;
        if (!std::isfinite(factor) || factor == 0.0 || !std::isfinite(value))
            return false;
        divided.push_back(value);
    }
    values = std::move(divided);
    return true;
}

}  // namespace varo40
