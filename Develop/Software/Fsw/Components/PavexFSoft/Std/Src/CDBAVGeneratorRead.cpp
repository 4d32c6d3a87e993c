// Reading the generator's parameters: everything at activation, the changed ones on a notification.
#include <algorithm>
#include <cmath>

#include "CDBAVGenerator.h"

namespace {

// Numbers arrive as the database holds them and are bounded before they become int32.
std::int32_t ToInt32(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, -2147483648.0, 2147483647.0)));
}

double NumberOf(const CParValue& value) {
    if (const double* real = std::get_if<double>(&value)) return *real;
    if (const long* integer = std::get_if<long>(&value)) return static_cast<double>(*integer);
    return 0.0;
}

// Reads from one transaction; a field is read when everything is wanted or the notification names it.
class CParamReader {
public:
    CParamReader(IBTDatabaseTransaction* pTransaction, const CTaNotification* pNotification)
        : m_pTransaction(pTransaction), m_pNotification(pNotification) {}

    bool All() const { return m_pNotification == nullptr; }
    bool Changed(const char* pszPath) const { return All() || m_pNotification->Changed(std::string(pszPath)); }
    double Double(const char* pszPath) const { return NumberOf(m_pTransaction->Read(pszPath).value); }
    std::int32_t Int(const char* pszPath) const { return ToInt32(Double(pszPath)); }
    std::string Text(const char* pszPath) const {
        const CParValue& value = m_pTransaction->Read(pszPath).value;
        const std::string* text = std::get_if<std::string>(&value);
        return text == nullptr ? std::string() : *text;
    }

private:
    IBTDatabaseTransaction* m_pTransaction;
    const CTaNotification* m_pNotification;
};

// Copies of the records that a read fills before they are merged back.
struct Snapshot {
    std::int32_t command = 0;
    bool bCommandRead = false;
    std::string fileName;
    PlayFileRecord play;
    PixelAdjustRecord pixel;
    AudioLevelRecord level;
    MotionRecord motion;
    CDBInterfaceSettings av;
};

constexpr const char* kLevelPaths[6] = {
    "AVGenerator:Video:YLevel", "AVGenerator:Video:CbPbLevel", "AVGenerator:Video:CrPrLevel",
    "AVGenerator:Video:RLevel", "AVGenerator:Video:GLevel",    "AVGenerator:Video:BLevel",
};
constexpr const char* kChannelPaths[8] = {
    "AVGenerator:Audio:Ch1", "AVGenerator:Audio:Ch2", "AVGenerator:Audio:Ch3", "AVGenerator:Audio:Ch4",
    "AVGenerator:Audio:Ch5", "AVGenerator:Audio:Ch6", "AVGenerator:Audio:Ch7", "AVGenerator:Audio:Ch8",
};

std::int32_t CommandOf(std::int32_t value) {
    return value == GeneratorCommandRecord::kPlay || value == GeneratorCommandRecord::kPause
               ? value
               : GeneratorCommandRecord::kStop;
}

bool On(const CParamReader& read, const char* pszPath) { return read.Int(pszPath) == 1; }

void ReadPlay(const CParamReader& read, Snapshot& s) {
    if (read.Changed("Command")) {
        s.command = CommandOf(read.Int("Command"));
        s.bCommandRead = true;
    }
    if (read.Changed("AVGenerator:AbsoluteFileName")) s.fileName = read.Text("AVGenerator:AbsoluteFileName");
    if (read.Changed("AVGenerator:Timing:VideoFrameRate"))
        s.play.frameRateCode = read.Int("AVGenerator:Timing:VideoFrameRate");
    if (read.Changed("AVGenerator:CurrentFrame")) {
        const double frame = read.Double("AVGenerator:CurrentFrame");
        if (read.All()) {
            s.play.frame.frame = ToInt32(frame);
        } else {
            // A frame asked for by a client is rounded; frames count from 1.
            s.play.frame.frame = frame == 0.0 ? 1 : ToInt32(frame + 0.5);
        }
    }
}

// The shifts follow the switch and the two values together, at activation as on a notification of any of
// them: 0 while the pixel shift is Off, whatever values are stored for it.
void ReadMotion(const CParamReader& read, Snapshot& s) {
    if (!read.Changed("AVGenerator:Timing:Pixelshift") &&
        !read.Changed("AVGenerator:Timing:PixelshiftHorizontal") &&
        !read.Changed("AVGenerator:Timing:PixelshiftVertical")) {
        return;
    }
    const bool bOn = read.Int("AVGenerator:Timing:Pixelshift") == 1;
    s.motion.horizontalShift = bOn ? read.Int("AVGenerator:Timing:PixelshiftHorizontal") : 0;
    s.motion.verticalShift = bOn ? read.Int("AVGenerator:Timing:PixelshiftVertical") : 0;
}

void ReadVideo(const CParamReader& read, Snapshot& s) {
    if (read.Changed("AVGenerator:Video:Adjustment")) {
        const std::int32_t adjustment = read.Int("AVGenerator:Video:Adjustment");
        s.pixel.adjustmentOff = read.All() ? adjustment == 0 : adjustment <= 0;
    }
    if (read.Changed("AVGenerator:Video:Color")) s.pixel.rgb = On(read, "AVGenerator:Video:Color");
    // Levels and offset in tenths of a percent.
    for (int i = 0; i < 6; ++i) {
        if (read.Changed(kLevelPaths[i])) s.pixel.levels[i] = ToInt32(read.Double(kLevelPaths[i]) * 10.0);
    }
    if (read.Changed("AVGenerator:Video:Offset")) s.pixel.offset = ToInt32(read.Double("AVGenerator:Video:Offset") * 10.0);
    if (read.Changed("AVGenerator:Video:ResolutionClipping")) {
        const std::int32_t clipping = read.Int("AVGenerator:Video:ResolutionClipping");
        s.pixel.resolutionClipping = clipping >= 5 && clipping <= 11 ? clipping : 0;
    }
}

void ReadAudio(const CParamReader& read, Snapshot& s) {
    if (read.Changed("AVGenerator:Audio:AudioLevel")) s.level.SetLevelDb(read.Double("AVGenerator:Audio:AudioLevel"));
    AvAudioRecord& audio = s.av.m_audio;
    const bool bMode = read.Changed("AVGenerator:Audio:Audio");
    if (bMode) audio.SetMode(read.Int("AVGenerator:Audio:Audio"));
    if (bMode || read.Changed("AVGenerator:Timing:AudioSamplingRate")) {
        const std::int32_t code = read.Int("AVGenerator:Timing:AudioSamplingRate");
        s.play.samplingRateCode = code;
        audio.SetSamplingRateCode(code);
    }
    if (bMode || read.Changed("AVGenerator:Audio:ChAlloc1To8"))
        audio.multichannel = read.Int("AVGenerator:Audio:ChAlloc1To8");
    // Tones change only with a play command: a client sets them one by one and then plays.
    const bool bTones = read.All() || (s.bCommandRead && s.command == GeneratorCommandRecord::kPlay);
    if (bTones) {
        audio.resolution = read.Int("AVGenerator:Audio:Resolution");
        for (int i = 0; i < 8; ++i) audio.frequencies[i] = read.Int(kChannelPaths[i]);
    }
    audio.UpdateChannelCount();
}

void ReadInterfaces(const CParamReader& read, Snapshot& s) {
    CDBInterfaceSettings& av = s.av;
    if (read.Changed("InterfaceSettings:Hdmi:Hdcp")) av.m_hdcp.value = On(read, "InterfaceSettings:Hdmi:Hdcp");
    if (read.Changed("InterfaceSettings:Hdmi:DataChannel"))
        av.m_hdmi.dataChannel = On(read, "InterfaceSettings:Hdmi:DataChannel");
    if (read.Changed("InterfaceSettings:Hdmi:Dvi")) av.m_hdmi.dvi = On(read, "InterfaceSettings:Hdmi:Dvi");
    if (read.Changed("InterfaceSettings:Hdmi:DeepColor")) {
        const std::int32_t deep = read.Int("InterfaceSettings:Hdmi:DeepColor");
        av.m_hdmi.deepColourBits = deep == 1 ? 10 : deep == 2 ? 12 : 8;
    }
    if (read.Changed("InterfaceSettings:Composite:MacroVision"))
        av.m_macrovision.value = On(read, "InterfaceSettings:Composite:MacroVision");
    if (read.Changed("InterfaceSettings:Composite:NtscPedestal"))
        av.m_ntscPedestal.value = On(read, "InterfaceSettings:Composite:NtscPedestal");
    if (read.Changed("InterfaceSettings:Component:RGBSync"))
        av.m_rgbSync.value = On(read, "InterfaceSettings:Component:RGBSync");
    if (read.Changed("InterfaceSettings:Component:Color"))
        av.m_componentColour.value = read.Int("InterfaceSettings:Component:Color") == 0 ? 1 : 0;
    if (read.Changed("InterfaceSettings:Scart:Format")) {
        const std::int32_t format = read.Int("InterfaceSettings:Scart:Format");
        av.m_scart.formatCode = format == 1 ? 2 : format == 2 ? 1 : 0;
    }
    if (read.Changed("InterfaceSettings:Scart:MonitorInputSelect"))
        av.m_scart.SetMonitorInput(read.Int("InterfaceSettings:Scart:MonitorInputSelect"));
}

void ReadFields(const CParamReader& read, Snapshot& s) {
    ReadPlay(read, s);
    ReadMotion(read, s);
    ReadVideo(read, s);
    ReadAudio(read, s);
    ReadInterfaces(read, s);
}

}  // namespace

void CDBAVGenerator::ReadAll(IBTDatabaseTransaction* pTransaction) {
    CSectionLock lock(Lock());
    Snapshot s{m_command.value, false, m_fileName.text, m_playSettings, m_pixelAdjust,
               m_audioLevel,     m_motion, m_avSettings};
    ReadFields(CParamReader(pTransaction, nullptr), s);

    m_command.value = s.command;
    m_command.changed = true;
    m_fileName.text = s.fileName;
    m_fileName.changed = true;
    m_playSettings = s.play;
    m_playSettings.changed = true;
    m_playSettings.frame.changed = true;
    m_motion = s.motion;
    m_motion.changed = true;
    m_pixelAdjust = s.pixel;
    m_pixelAdjust.changed = true;
    m_audioLevel = s.level;
    m_audioLevel.changed = true;
    const AvVideoRecord video = m_avSettings.m_video;
    m_avSettings = s.av;
    m_avSettings.m_video = video;
    m_avSettings.m_audio.UpdateChannelCount();
    m_avSettings.m_audio.SetChanged(true);
    for (bool* changed : {&m_avSettings.m_hdmi.changed, &m_avSettings.m_hdcp.changed,
                          &m_avSettings.m_macrovision.changed, &m_avSettings.m_ntscPedestal.changed,
                          &m_avSettings.m_rgbSync.changed, &m_avSettings.m_componentColour.changed,
                          &m_avSettings.m_scart.changed}) {
        *changed = true;
    }
    m_avSettings.m_transportStream.changed = false;
}

void CDBAVGenerator::ReadChanges(const CTaNotification& notification) {
    CSectionLock lock(Lock());
    Snapshot s{m_command.value, false, m_fileName.text, m_playSettings, m_pixelAdjust,
               m_audioLevel,     m_motion, m_avSettings};
    ReadFields(CParamReader(notification.Transaction(), &notification), s);

    if (s.bCommandRead) m_command.Set(s.command);
    if (s.fileName != m_fileName.text) {
        m_fileName.text = s.fileName;
        m_fileName.changed = true;
    }
    if (s.play.Differs(m_playSettings)) {
        const bool bFrame = s.play.frame.frame != m_playSettings.frame.frame;
        m_playSettings = s.play;
        m_playSettings.changed = true;
        if (bFrame) m_playSettings.frame.changed = true;
    }
    if (s.pixel.Differs(m_pixelAdjust)) {
        m_pixelAdjust = s.pixel;
        m_pixelAdjust.changed = true;
    }
    if (s.level.Differs(m_audioLevel)) {
        m_audioLevel = s.level;
        m_audioLevel.changed = true;
    }
    if (s.motion.Differs(m_motion)) {
        m_motion = s.motion;
        m_motion.changed = true;
    }
    CDBInterfaceSettings& av = m_avSettings;
    av.m_audio.Update(s.av.m_audio);
    av.m_hdmi.Update(s.av.m_hdmi);
    av.m_componentColour.Update(s.av.m_componentColour);
    av.m_scart.Update(s.av.m_scart);
    av.m_hdcp.Update(s.av.m_hdcp);
    av.m_rgbSync.Update(s.av.m_rgbSync);
    av.UpdateCompositePair(s.av.m_macrovision, s.av.m_ntscPedestal);
}
