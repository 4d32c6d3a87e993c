/*
 * Applies the owner's settings to the board and follows the two sinks. OnCommand fetches the
 * current value from the owner, which clears its changed flag, and then calls the board unless
 * simulation is on. OnTick runs the same state machine for HDMI and VGA, and each change of state
 * passes through ReadEdid, which stores the result with the owner. kStartPolling must come first,
 * as it puts both sinks in the state from which the line is first read.
 */
#include "CInterfaceSettingsWorker.h"

#include "CInterfaceSettingsIo.h"
#include "generator/board/Orlix.h"

// What the poll and the EDID read need of one sink: its line, its two EDID reads and where the owner
// keeps the result.
struct CInterfaceSettingsWorker::Sink {
    // A reference to the worker's own member, so the new state outlives this description, which is
    // rebuilt on each tick.
    std::atomic<std::int32_t>& state;
    int (*readLine)();
    int (*readText)(char**);
    int (*readDump)(std::uint8_t**, std::uint32_t*);
    void (CInterfaceSettingsIo::*storeText)(const char*);
    void (CInterfaceSettingsIo::*storeBytes)(const std::uint8_t*, std::uint32_t);
};

namespace {

// The board's SCART format codes run the other way round from the setting's.
int BoardScartFormat(std::int32_t iFormatCode) {
    switch (iFormatCode) {
    case 1: return 2;
    case 2: return 1;
    // Every other code, 0 included, gives 0.
    default: return 0;
    }
}

}  // namespace

void CInterfaceSettingsWorker::OnTick() {
    if (m_pOwner == nullptr) return;
    const Sink hdmi{m_iHdmiState, CCGetHpd, CCGetEdidDataString, CCGetEdidDataDump,
                    &CInterfaceSettingsIo::SetHdmiEdidText, &CInterfaceSettingsIo::SetHdmiEdidBytes};
    const Sink vga{m_iVgaState, CCGetVgaPlugDetect, CCGetVgaEdidDataString, CCGetVgaEdidDataDump,
                   &CInterfaceSettingsIo::SetVgaEdidText, &CInterfaceSettingsIo::SetVgaEdidBytes};
    Poll(hdmi);
    Poll(vga);
}

void CInterfaceSettingsWorker::Poll(const Sink& sink) {
    const bool bSimulation = Simulation();
    switch (sink.state.load()) {
    case kStarting:
        // The condition is the whole "simulation or line set" expression, and simulation
        // short-circuits the read. The first tick publishes either way. With line values 1, 1, 0
        // on successive ticks, the first reads the EDID, the second does nothing and the third
        // stores it as missing.
        sink.state = bSimulation || sink.readLine() != 0 ? kSinkPresent : kNoSink;
        ReadEdid(sink);
        break;
    case kNoSink:
        if (!bSimulation && sink.readLine() != 0) {
            // The state is set before the call because ReadEdid decides by it whether to read or
            // to report a missing EDID.
            sink.state = kSinkPresent;
            ReadEdid(sink);
        }
        break;
    case kSinkPresent:
        if (!bSimulation && sink.readLine() == 0) {
            sink.state = kNoSink;
            ReadEdid(sink);
        }
        break;
    default:
        sink.state = kIdle;
        ReadEdid(sink);
        break;
    }
}

void CInterfaceSettingsWorker::ReadEdid(const Sink& sink) {
    if (sink.state.load() != kSinkPresent || Simulation()) {
        (m_pOwner->*sink.storeText)(nullptr);
        (m_pOwner->*sink.storeBytes)(nullptr, 0);
        return;
    }
    char* pszText = nullptr;
    // Text and bytes are read independently, so a failed text read is stored as missing while the
    // bytes can still be good.
    const bool bText = sink.readText(&pszText) != 0;
    (m_pOwner->*sink.storeText)(bText ? pszText : nullptr);
    // Freed only after the owner has stored it, and judged by the pointer, not the result, so a
    // buffer handed over by a failed read is released too.
    if (pszText != nullptr) CCFreeBuffer(pszText);

    std::uint8_t* pData = nullptr;
    std::uint32_t length = 0;
    const bool bDump = sink.readDump(&pData, &length) != 0;
    (m_pOwner->*sink.storeBytes)(bDump ? pData : nullptr, bDump ? length : 0);
    if (pData != nullptr) CCFreeBuffer(pData);
}

void CInterfaceSettingsWorker::OnCommand(const WorkerCommand& record) {
    if (m_pOwner == nullptr) return;
    CInterfaceSettingsIo& owner = *m_pOwner;
    const bool bSimulation = Simulation();
    switch (record.a) {
    case kStopPolling:
        StopTimer();
        m_iHdmiState = kIdle;
        m_iVgaState = kIdle;
        // Idle sinks publish no EDID.
        owner.SetHdmiEdidText(nullptr);
        owner.SetHdmiEdidBytes(nullptr, 0);
        owner.SetVgaEdidText(nullptr);
        owner.SetVgaEdidBytes(nullptr, 0);
        break;
    case kStartPolling:
        // The states are set before the timer starts, so the first tick finds kStarting. Repeating
        // the command while polling makes the next tick publish the EDID afresh.
        m_iHdmiState = kStarting;
        m_iVgaState = kStarting;
        StartTimer();
        break;
    case kSendConfigs: {
        HdmiConfig hdmi;
        AnalogConfig analog;
        // Fetched before the simulation check, as in the other send commands, so that the flags
        // are cleared in simulation too.
        owner.TakeHdmiConfig(&hdmi, true);
        owner.TakeAnalogConfig(&analog, true);
        if (bSimulation) break;
        // Kept in locals so that the pointers passed to the board stay valid during the calls.
        const auto hdmiBytes = hdmi.bytes();
        const auto analogBytes = analog.bytes();
        CCSetHdmiConf(hdmiBytes.data(), static_cast<int>(hdmiBytes.size()));
        CCSetAnalogConf(analogBytes.data(), static_cast<int>(analogBytes.size()));
        break;
    }
    case kSendScart: {
        ScartRecord scart;
        owner.TakeScart(&scart, true);
        if (!bSimulation)
            CCScart_Output_Setting(scart.firstFlag ? 1 : 0, scart.secondFlag ? 1 : 0, BoardScartFormat(scart.formatCode));
        break;
    }
    case kSendHdcp: {
        SwitchRecord hdcp;
        owner.TakeHdcp(&hdcp, true);
        if (!bSimulation) CCEnableHdcp(hdcp.value ? 1 : 0);
        break;
    }
    case kSendComposite: {
        SwitchRecord macrovision;
        SwitchRecord pedestal;
        owner.TakeComposite(&macrovision, &pedestal, true);
        if (bSimulation) break;
        // Goes by the flags in the copies: if two composite commands are queued, the second finds
        // both clear and sends nothing, whereas a second HDCP command sends its value again.
        if (macrovision.changed) CCSetCompositeMacrovision(macrovision.value ? 1 : 0);
        if (pedestal.changed) CCSetCompositeNtscPedestal(pedestal.value ? 1 : 0);
        break;
    }
    case kSendRgbSync: {
        SwitchRecord rgbSync;
        owner.TakeRgbSync(&rgbSync, true);
        if (!bSimulation) CCSetRGBSync(rgbSync.value ? 1 : 0);
        break;
    }
    case kRefreshHdmiEdid:
        if (bSimulation) {
            // Nothing is read in simulation; raising both flags makes the stored EDID count as
            // new.
            owner.AcknowledgeHdmiEdid(true);
        } else {
            CCRefreshEdidData();
        }
        break;
    case kRefreshVgaEdid:
        if (bSimulation) {
            owner.AcknowledgeVgaEdid(true);
        } else {
            CCGetVgaPlugDetect();
        }
        break;
    default:
        break;
    }
}
