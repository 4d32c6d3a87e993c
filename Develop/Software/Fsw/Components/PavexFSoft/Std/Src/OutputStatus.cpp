#include "OutputStatus.h"

#include "FormatTexts.h"
#include "VideoFormatInfo.h"

std::string VideoFormatText(const AvVideoRecord& video) {
    return VideoFormatText(video.width, video.height, video.interlaced, video.frameRate);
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
