#include "OutputStatus.h"

#include <cstdio>

#include "VideoFormatInfo.h"

std::string VideoFormatText(const AvVideoRecord& video) {
    if (video.height == -1 || video.width == -1) return "---";
    const char scan = video.interlaced ? 'i' : 'p';
    const std::int32_t rate = video.frameRate;
    // Integers only, so the text is the same under any locale.
    char text[96];
    if (rate == -1) {
        std::snprintf(text, sizeof text, "%d x %d%c", video.width, video.height, scan);
    } else if (rate % 1000 == 0) {
        std::snprintf(text, sizeof text, "%d x %d%c %dHz", video.width, video.height, scan, rate / 1000);
    } else {
        std::snprintf(text, sizeof text, "%d x %d%c %d.%03dHz", video.width, video.height, scan, rate / 1000,
                      rate % 1000);
    }
    return text;
}

OutputAvailability ComputeOutputAvailability(const AvVideoRecord& video, const HdmiInterfaceRecord& hdmi,
                                             const ComponentColourRecord& componentColour, bool bRgbSync) {
    using A = OutputAvailability;
    A result;
    result.outputs.fill(A::kNotAvailable);
    const std::int32_t rate = video.frameRate;
    result.colourSystem = rate != -1 && rate % 25 != 0 ? 1 : 0;
    if (!video.IsComplete()) return result;

    VideoFormatInfo info;
    info.Classify(video.height, video.width, video.frameRate, video.interlaced, video.sdVariant, video.structure3d);
    const bool bComponentColour = componentColour.value == 1;
    auto& out = result.outputs;
    out[A::kHdmi] = !info.hdmi ? A::kNotAvailable : hdmi.dvi ? A::kOff : A::kOn;
    out[A::kSdi] = A::kNotAvailable;
    out[A::kComposite] = info.composite ? A::kOn : A::kNotAvailable;
    out[A::kComponent] = !info.component ? A::kNotAvailable : (bRgbSync || bComponentColour) ? A::kOn : A::kOff;
    out[A::kYc] = info.yc ? A::kOn : A::kNotAvailable;
    out[A::kScart] = !info.scart ? A::kNotAvailable : (bRgbSync && !bComponentColour) ? A::kOff : A::kOn;
    out[A::kVga] = !info.vga ? A::kNotAvailable : bRgbSync ? A::kOff : A::kOn;
    return result;
}
