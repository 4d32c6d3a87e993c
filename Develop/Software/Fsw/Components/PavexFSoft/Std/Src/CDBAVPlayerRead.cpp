// Reading the player's parameters: every one at activation, the changed ones on a notification.
#include <algorithm>
#include <cmath>

#include "CDBAVPlayer.h"

namespace {

constexpr const char* kServiceSelect = "AVPlayer:Source:ServiceSelect";
constexpr const char* kVideoSelect = "AVPlayer:Service:VideoServiceSelect";
constexpr const char* kAudioSelect = "AVPlayer:Service:AudioServiceSelect";
constexpr const char* kMonitorInput = "InterfaceSettings:Scart:MonitorInputSelect";

// One transaction's values, bounded before they become int32; with a notification, only what it names.
class CPlayerParams {
public:
    CPlayerParams(IBTDatabaseTransaction* pTransaction, const CTaNotification* pNotification)
        : m_pTransaction(pTransaction), m_pNotification(pNotification) {}

    bool FullRead() const { return m_pNotification == nullptr; }
    bool Wanted(const char* pszPath) const {
        return FullRead() || m_pNotification->Changed(std::string(pszPath));
    }
    double Number(const char* pszPath) const {
        const CParValue& value = m_pTransaction->Read(pszPath).value;
        if (const double* real = std::get_if<double>(&value)) return std::isnan(*real) ? 0.0 : *real;
        if (const long* integer = std::get_if<long>(&value)) return static_cast<double>(*integer);
        return 0.0;
    }
    std::int32_t Int(const char* pszPath) const {
        return static_cast<std::int32_t>(std::trunc(std::clamp(Number(pszPath), -2147483648.0, 2147483647.0)));
    }
    bool On(const char* pszPath) const { return Int(pszPath) == 1; }
    std::string Text(const char* pszPath) const {
        const std::string* text = std::get_if<std::string>(&m_pTransaction->Read(pszPath).value);
        return text == nullptr ? std::string() : *text;
    }

private:
    IBTDatabaseTransaction* m_pTransaction;
    const CTaNotification* m_pNotification;
};

void ReadSwitch(const CPlayerParams& params, const char* pszPath, SwitchRecord& record) {
    if (!params.Wanted(pszPath)) return;
    SwitchRecord read = record;
    read.value = params.On(pszPath);
    record.Update(read);
}

void ReadMonitorInput(const CPlayerParams& params, CDBInterfaceSettings& av) {
    if (!params.Wanted(kMonitorInput)) return;
    ScartRecord scart = av.m_scart;
    scart.SetMonitorInput(params.Int(kMonitorInput));
    av.m_scart.Update(scart);
}

void ReadInterfaces(const CPlayerParams& params, CDBInterfaceSettings& av) {
    ReadSwitch(params, "InterfaceSettings:Hdmi:Hdcp", av.m_hdcp);
    HdmiInterfaceRecord hdmi = av.m_hdmi;
    if (params.Wanted("InterfaceSettings:Hdmi:DataChannel"))
        hdmi.dataChannel = params.On("InterfaceSettings:Hdmi:DataChannel");
    if (params.Wanted("InterfaceSettings:Hdmi:Dvi")) hdmi.dvi = params.On("InterfaceSettings:Hdmi:Dvi");
    if (params.Wanted("InterfaceSettings:Hdmi:DeepColor")) {
        const std::int32_t deep = params.Int("InterfaceSettings:Hdmi:DeepColor");
        hdmi.deepColourBits = deep == 1 ? 10 : deep == 2 ? 12 : 8;
    }
    av.m_hdmi.Update(hdmi);
    SwitchRecord macrovision = av.m_macrovision;
    SwitchRecord pedestal = av.m_ntscPedestal;
    ReadSwitch(params, "InterfaceSettings:Composite:MacroVision", macrovision);
    ReadSwitch(params, "InterfaceSettings:Composite:NtscPedestal", pedestal);
    av.UpdateCompositePair(macrovision, pedestal);
    ReadSwitch(params, "InterfaceSettings:Component:RGBSync", av.m_rgbSync);
    if (params.Wanted("InterfaceSettings:Component:Color")) {
        ComponentColourRecord colour = av.m_componentColour;
        colour.value = params.Int("InterfaceSettings:Component:Color") == 0 ? 1 : 0;
        av.m_componentColour.Update(colour);
    }
    if (params.Wanted("InterfaceSettings:Scart:Format")) {
        const std::int32_t format = params.Int("InterfaceSettings:Scart:Format");
        ScartRecord scart = av.m_scart;
        scart.formatCode = format == 1 ? 2 : format == 2 ? 1 : 0;
        av.m_scart.Update(scart);
    }
    ReadMonitorInput(params, av);
}

}  // namespace

void CDBAVPlayer::ReadChanges(const CTaNotification& notification) {
    CSectionLock lock(Lock());
    Read(notification.Transaction(), &notification);
}

void CDBAVPlayer::Read(IBTDatabaseTransaction* pTransaction, const CTaNotification* pNotification) {
    const CPlayerParams params(pTransaction, pNotification);
    if (params.Wanted("Command")) {
        const std::int32_t command = params.Int("Command");
        m_command.Set(command == 3 ? 0 : command);  // 3 has no meaning of its own: stop
    }
    if (params.Wanted("AVPlayer:Source:Standard")) m_standard.Set(params.Int("AVPlayer:Source:Standard"));
    if (params.Wanted("AVPlayer:AbsoluteFileName")) m_fileName.Set(params.Text("AVPlayer:AbsoluteFileName"));

    // A new service asks for its streams again: all three selects are read with it.
    std::int32_t service = m_selection.service;
    std::int32_t video = m_selection.video;
    std::int32_t audio = m_selection.audio;
    if (params.Wanted(kServiceSelect)) {
        service = params.Int(kServiceSelect);
        video = params.Int(kVideoSelect);
        audio = params.Int(kAudioSelect);
    } else {
        if (params.Wanted(kVideoSelect)) video = params.Int(kVideoSelect);
        if (params.Wanted(kAudioSelect)) audio = params.Int(kAudioSelect);
    }
    m_selection.Set(service, video, audio);

    m_timing.Set(params.Number("AVPlayer:Timing:WindowStartTime"), params.Number("AVPlayer:Timing:WindowStopTime"),
                 params.Int("AVPlayer:Timing:VideoResolution"), params.Int("AVPlayer:Timing:VideoAspectRatio"));
    ReadInterfaces(params, m_avSettings);
}
