#include "CDBInterfaceSettings.h"

#include "VideoFormatInfo.h"

namespace {

VideoFormatInfo classify(const AvVideoRecord& video) {
    VideoFormatInfo info;
    info.Classify(video.height, video.width, video.frameRate, video.interlaced, video.sdVariant,
                  video.structure3d);
    return info;
}

std::int32_t hdmi3dCode(std::int32_t structure) {
    switch (structure) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 2;
    default: return 0;
    }
}

}  // namespace

std::int32_t HdmiSamplingRateCode(std::int32_t rateHz, std::int32_t current) {
    switch (rateHz) {
    case -1: return current;
    case 44100: return 0;
    case 88200: return 1;
    case 176400: return 2;
    case 48000: return 3;
    case 96000: return 4;
    case 192000: return 5;
    case 32000: return 6;
    case 768000: return 8;
    default: return 7;
    }
}

void CDBInterfaceSettings::SetAllChanged(bool flag) {
    m_video.SetChanged(flag);
    m_audio.SetChanged(flag);
    for (bool* changed : {&m_hdmi.changed, &m_componentColour.changed, &m_scart.changed,
                          &m_transportStream.changed, &m_hdcp.changed, &m_macrovision.changed,
                          &m_ntscPedestal.changed, &m_rgbSync.changed}) {
        *changed = flag;
    }
}

bool CDBInterfaceSettings::UpdateCompositePair(const SwitchRecord& macrovision, const SwitchRecord& ntscPedestal) {
    const bool first = m_macrovision.Update(macrovision);
    const bool second = m_ntscPedestal.Update(ntscPedestal);
    return first || second;
}

void CDBInterfaceSettings::BuildGeneratorConfig(GeneratorConfig& config) const {
    const std::int32_t code = m_video.IsComplete() ? classify(m_video).formatCode : VideoFormatInfo::kNoFormat;
    auto& w = config.words;
    w[0] = code;
    w[1] = m_video.width;
    w[2] = m_video.height;
    w[3] = m_video.interlaced ? 1 : 2;
    w[4] = m_video.frameRate;
    w[5] = m_video.colourFormatFlag != 0 ? 1 : (m_video.chromaFormat == 444 ? 3 : 2);
    w[6] = m_video.bitsPerComponent;
    w[7] = 0;
    w[8] = 0;
    config.setUint64(9, m_video.videoSize);
    config.setUint64(11, m_video.videoSize);  // audio follows the video in AV-RAM
    config.setUint64(13, m_audio.audioSize);
    w[15] = m_audio.samplingRate;
    w[16] = m_audio.channelCount;
}

bool CDBInterfaceSettings::BuildHdmiConfig(HdmiConfig& config) {
    config.samplingRateCode = HdmiSamplingRateCode(m_audio.samplingRate, config.samplingRateCode);
    config.dviFlag = m_hdmi.dvi ? 1 : 0;
    config.multichannel = static_cast<std::uint8_t>(m_audio.multichannel);
    config.deepColourBits = m_hdmi.deepColourBits;
    m_hdmi.changed = false;
    if (!m_video.IsComplete()) {
        config.hdmiFlag = 0;
        config.formatCode = VideoFormatInfo::kNoFormat;
        config.code3d = 0;
        return false;
    }
    const VideoFormatInfo info = classify(m_video);
    config.hdmiFlag = info.hdmi ? 1 : 0;
    config.formatCode = info.formatCode;
    config.code3d = hdmi3dCode(m_video.structure3d);
    return info.pcTiming || info.videoTiming;
}

bool CDBInterfaceSettings::BuildAnalogConfig(AnalogConfig& config) {
    config.componentColour = m_componentColour.value;
    m_componentColour.changed = false;
    if (!m_video.IsComplete()) {
        config.hdmiFlag = 0;
        config.formatCode = VideoFormatInfo::kNoFormat;
        return false;
    }
    const VideoFormatInfo info = classify(m_video);
    config.hdmiFlag = info.hdmi ? 1 : 0;
    config.formatCode = info.formatCode;
    return info.pcTiming || info.videoTiming;
}
