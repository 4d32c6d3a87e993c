#include "FormatTexts.h"

#include <cstdio>

namespace {

constexpr std::int32_t kNoValue = -1;

}  // namespace

std::string HertzText(std::int32_t milliHz) {
    char text[32];
    if (milliHz % 1000 == 0) {
        std::snprintf(text, sizeof text, "%d", milliHz / 1000);
    } else {
        std::snprintf(text, sizeof text, "%d.%03d", milliHz / 1000, milliHz % 1000);
    }
    return text;
}

std::string VideoFormatText(std::int32_t width, std::int32_t height, bool bInterlaced, std::int32_t milliHz) {
    if (width == kNoValue || height == kNoValue) return "---";
    char text[48];
    std::snprintf(text, sizeof text, "%d x %d%c", width, height, bInterlaced ? 'i' : 'p');
    if (milliHz == kNoValue) return text;
    return text + (" " + HertzText(milliHz) + "Hz");
}
