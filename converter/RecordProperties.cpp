/*
 * Finds the display text that belongs to a property code and value. The texts are written here in
 * UTF-8 and turned into code page 932 in one pass, on the first lookup that gets past the
 * instrument name; later lookups scan that converted list in order.
 */
#include "RecordProperties.h"

#include <vector>

#include "CodePage932.h"

namespace converter {

namespace {

struct Label {
    int code;
    int value;
    const char* utf8;
};

// "＋" is the full-width plus except in "ND+レベル補正", which the instruments write with an ASCII one.
constexpr Label kLabels[] = {
    {property::kMeasurementType, 3, "放射"},
    {property::kLens, 1, "標準"},
    {property::kLens, 8, "マクロ"},
    {property::kMeasurementMode, 2, "External"},
    {property::kCalibrationMode, 5, "波長補正"},
    {property::kCalibrationMode, 9, "ND補正"},
    {property::kCalibrationMode, 21, "波長＋ND補正"},
    {property::kCalibrationMode, 4, "レベル補正"},
    {property::kCalibrationMode, 22, "波長＋レベル補正"},
    {property::kCalibrationMode, 23, "ND+レベル補正"},
    {property::kCalibrationMode, 24, "波長＋ND＋レベル補正"},
    {property::kWarning, 16, "露光量不足"},
};

struct ConvertedLabel {
    int code;
    int value;
    CString text;
};

// Converted once, on first use.
const std::vector<ConvertedLabel>& convertedLabels() {
    static const std::vector<ConvertedLabel> labels = [] {
        std::vector<ConvertedLabel> out;
        for (const Label& label : kLabels) out.push_back({label.code, label.value, CodePage932(label.utf8)});
        return out;
    }();
    return labels;
}

}  // namespace

CString PropertyLabel(int code, int value) {
    // Answered before the table is consulted, so the value plays no part: 0 and 7 both give the
    // instrument's name.
    if (code == property::kInstrumentName) return CString(kInstrumentNameText);
    for (const ConvertedLabel& label : convertedLabels()) {
        if (label.code == code && label.value == value) return label.text;
    }
    // A pair that is not in the table, such as lens 0, gives an empty text rather than an error.
    return CString();
}

}  // namespace converter
