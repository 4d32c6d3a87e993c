// Turning the parameters' changes into play commands and settings of the hardware access.
#include <algorithm>

#include "CAVGenerator.h"
#include "generator/PavexCommon.h"
#include "generator/PavexError.h"
#include "generator/media/Avrelo.h"

struct CAVGenerator::Snapshot {
    GeneratorCommandRecord command;
    TextWithFlag fileName;
    PlayFileRecord play;
    PixelAdjustRecord pixel;
    AudioLevelRecord level;
    CDBInterfaceSettings av;
    MotionRecord motion;
};

namespace {

// What a play file that was never chosen is called.
constexpr char kNoFile[] = "OpenFile";
constexpr std::int32_t kAvFileVersion = 100;

// The structures the outputs know: none, frame packing, top-and-bottom, side-by-side; others as 4.
std::int32_t StructureOf(std::int32_t value) {
    return value >= 0 && value <= 3 ? value : 4;
}

}  // namespace

std::int32_t CAVGenerator::ApplyChanges() {
    Snapshot s;
    {
        CSectionLock lock(m_binding.Lock());
        CDBAVGenerator& b = m_binding;
        s = Snapshot{b.m_command, b.m_fileName, b.m_playSettings, b.m_pixelAdjust, b.m_audioLevel, b.m_avSettings,
                     b.m_motion};
        b.m_command.changed = false;
        b.m_fileName.changed = false;
        b.m_playSettings.changed = false;
        b.m_playSettings.frame.changed = false;
        b.m_pixelAdjust.changed = false;
        b.m_audioLevel.changed = false;
        b.m_motion.changed = false;
        // The settings' changes are applied below (a play reloads the file with all of them; a stop leaves
        // them for the next play, which always loads). Only a pause keeps them pending, so that the play
        // after it reloads instead of continuing. A flag left standing would be applied again by every
        // notification, and each apply publishes.
        if (s.command.value != GeneratorCommandRecord::kPause) b.m_avSettings.SetAllChanged(false);
    }

    bool bWork = false;
    bool bReload = false;
    if (s.fileName.changed) bWork = bReload = true;
    if (s.command.changed) bWork = true;
    if (s.play.changed) bWork = bReload = true;
    if (s.av.m_video.changeMask != 0 || s.av.m_audio.changeMask != 0 || s.av.m_hdmi.changed ||
        s.av.m_componentColour.changed) {
        bWork = bReload = true;
    }
    const bool bNoFile = s.fileName.text.empty() || s.fileName.text == kNoFile;
    // A play asked for without a file cannot start: it stops as when the file cannot be opened, and says so
    // in the same words. A file given up while playing stops the play without a word.
    const bool bPlayWithoutFile = bNoFile && s.command.changed && s.command.value == GeneratorCommandRecord::kPlay;
    if (bNoFile && s.command.value != GeneratorCommandRecord::kStop) {
        s.command.value = GeneratorCommandRecord::kStop;
        bWork = true;
    }

    std::int32_t error = 0;
    if (bWork) {
        PavexCommon::ResetError();
        std::int32_t status = CAVGeneratorIo::kStopped;
        switch (s.command.value) {
        case GeneratorCommandRecord::kPlay:
            if (!bReload && s.command.previous == GeneratorCommandRecord::kPause) {
                m_hardware.SetPlayMode(1, true);
                status = CAVGeneratorIo::kRunning;
            } else {
                m_hardware.SetPlayMode(0, false);
                error = LoadFile(s, status);
            }
            break;
        case GeneratorCommandRecord::kPause:
            m_hardware.SetPlaySettings(&s.play);
            // A frame asked for while paused is shown as a still.
            m_hardware.SetPlayMode(2, !s.command.changed && s.play.frame.changed);
            status = CAVGeneratorIo::kPaused;
            break;
        default:
            m_hardware.SetPlayMode(0, false);
            break;
        }
        {
            CSectionLock lock(m_binding.Lock());
            m_binding.m_command.value = s.command.value;
            m_binding.m_command.changed = false;
        }
        m_binding.WriteVideoFormat();
        m_binding.WriteCommandStatus(status);
        if (bPlayWithoutFile) error = PavexError::ERR_FILE_WRITE_OR_OPEN;
    }

    CInterfaceSettingsIo& interfaces = m_hardware.GetInterfaces();
    if (s.pixel.changed) m_hardware.SetPixelAdjust(&s.pixel);
    if (s.level.changed) m_hardware.SetAudioLevel(&s.level);
    if (s.motion.changed) m_hardware.SetMotion(&s.motion);
    if (s.av.m_hdcp.changed) interfaces.SetHdcp(s.av.m_hdcp.value);
    if (s.av.m_scart.changed) interfaces.SetScart(&s.av.m_scart);
    if (s.av.CompositePairChanged()) interfaces.SetComposite(s.av.m_macrovision.value, s.av.m_ntscPedestal.value);
    if (s.av.m_rgbSync.changed) interfaces.SetRgbSync(s.av.m_rgbSync.value);
    if (bWork || s.av.m_rgbSync.changed) m_binding.WriteInterfaceAvailability();
    if (error != 0) PavexCommon::SetError(error);
    return error;
}

// Describes the play file from its header, hands it to the hardware and starts the load. The status
// is loading when the start was handed over; any error leaves the command at stop.
std::int32_t CAVGenerator::LoadFile(Snapshot& s, std::int32_t& iStatus) {
    AvVideoRecord video = s.av.m_video;
    AvAudioRecord audio = s.av.m_audio;
    std::int32_t error = m_pIAvrelo->Open(s.fileName.text.c_str());
    if (error == 0) {
        error = PavexError::ERR_NOT_AN_AV_FILE;
        AVRELO_FILE_INFO file{};
        AVRELO_VIDEO_INFO info{};
        const std::int32_t frameRate = FrameRateMilliHz(s.play.frameRateCode);
        if (m_pIAvrelo->GetFileInfo(&file) && file.iVersion == kAvFileVersion && m_pIAvrelo->GetVideoInfo(&info) &&
            info.u64FrameSize != 0 && info.u64VideoOffset != 0) {
            video.SetFileName(s.fileName.text);
            video.videoOffset = info.u64VideoOffset;
            video.videoSize = static_cast<std::uint64_t>(std::max(info.iFrameCount, 0)) * info.u64FrameSize;
            video.height = info.iHeight;
            video.width = info.iWidth;
            video.interlaced = info.iInterlaced == 1;
            video.frameRate = frameRate;
            video.structure3d = StructureOf(info.i3DStructure);
            video.sdVariant = info.iVariant == 0;
            video.chromaFormat = info.iChromaFormat;
            video.SetBitsPerComponent(info.iBitsPerPixel, info.iChromaFormat);
            video.colourFormatFlag = info.iColor == 0 ? 1 : 0;
            AVRELO_AUDIO_INFO sound{};
            if (audio.mode == 1 && m_pIAvrelo->GetAudioInfo(&sound, frameRate)) {
                audio.SetFileName(s.fileName.text);
                audio.audioOffset = sound.u64Offset;
                audio.audioSize = sound.u64Size;
                audio.SetSamplingRateHz(sound.iSamplingRate);
                audio.channelCount = sound.iChannelCount;
                audio.multichannel = sound.iMultichannel;
                audio.fileAudioField = sound.iChannelAllocation;
            }

            HdmiConfig hdmi;
            AnalogConfig analog;
            m_hardware.GetInterfaces().TakeHdmiConfig(&hdmi, false);
            m_hardware.GetInterfaces().TakeAnalogConfig(&analog, false);
            GeneratorConfig config;
            const std::uint64_t ramSize = m_hardware.GetAvRamSize();
            {
                CSectionLock lock(m_binding.Lock());
                CDBInterfaceSettings& av = m_binding.m_avSettings;
                av.m_video = video;
                av.m_audio = audio;
                av.SetAllChanged(false);
                av.BuildGeneratorConfig(config);
                error = 0;
                const bool bHdmi = av.BuildHdmiConfig(hdmi);
                const bool bAnalog = av.BuildAnalogConfig(analog);
                if (!bHdmi || !bAnalog) error = PavexError::ERR_VIDEO_FORMAT_NOT_CARRIED;
                if (error == 0 && video.videoSize <= ramSize && audio.audioSize > ramSize - video.videoSize) {
                    // The video plays without its audio; the configuration says so too.
                    audio.audioSize = 0;
                    av.m_audio.audioSize = 0;
                    av.BuildGeneratorConfig(config);
                    PavexCommon::SetError(PavexError::ERR_AUDIO_DOES_NOT_FIT);
                }
            }
            if (error == 0 && video.videoSize > ramSize) error = PavexError::ERR_VIDEO_LARGER_THAN_AVRAM;
            if (error == 0) {
                m_hardware.SetVideo(&video);
                m_hardware.SetAudio(&audio);
                m_hardware.SetGeneratorConfig(&config);
                m_hardware.GetInterfaces().SetHdmiConfig(&hdmi);
                m_hardware.GetInterfaces().SetAnalogConfig(&analog);
                m_hardware.SetPlayMode(1, false);
                // What the hardware holds now belongs to the commands before this start; the start's own
                // outcome arrives with its command status.
                m_hardware.TakeResult();
                iStatus = CAVGeneratorIo::kLoading;
            }
        }
    }
    m_pIAvrelo->Close();
    if (error != 0) {
        s.command.value = GeneratorCommandRecord::kStop;
        iStatus = CAVGeneratorIo::kStopped;
    }
    return error;
}
