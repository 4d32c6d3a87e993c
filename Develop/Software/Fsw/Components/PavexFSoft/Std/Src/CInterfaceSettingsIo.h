#pragma once
// The instrument's video outputs: callers store the HDMI and analogue configurations, SCART, HDCP, the
// composite switches and RGB sync here, and the worker sends them to the board in the order they were
// posted. The worker also watches the HDMI and VGA sinks once a second and keeps their EDID, as text and
// as bytes, each with a flag that stays set until the owner acknowledges it. Every member is guarded by
// the object's critical section, which is never held across a board call.

#include <cstdint>

#include "BoardConfigs.h"
#include "CInterfaceSettingsWorker.h"
#include "EdidData.h"
#include "InterfaceRecords.h"
#include "SectionLock.h"

class CInterfaceSettingsIo {
public:
    static constexpr DWORD kPollInterval = 1000;

    CInterfaceSettingsIo();
    ~CInterfaceSettingsIo();
    CInterfaceSettingsIo(const CInterfaceSettingsIo&) = delete;
    CInterfaceSettingsIo& operator=(const CInterfaceSettingsIo&) = delete;

    // The worker with its paused poll timer; Stop ends both.
    void Start(LONG iValue, bool bSimulation);
    void Stop();
    // Marks every setting changed and starts polling from the beginning; Disable stops polling and
    // publishes both EDIDs as missing.
    void Enable();
    void Disable();

    void SetOwnerId(std::int32_t iOwnerId);
    std::int32_t GetOwnerId();

    // Copies both configurations and has the worker send them at once.
    void ApplyConfigs(const HdmiConfig* pHdmiConfig, const AnalogConfig* pAnalogConfig);
    // Keep a configuration that differs, marked changed, for whoever sends it later.
    void SetHdmiConfig(const HdmiConfig* pHdmiConfig);
    void SetAnalogConfig(const AnalogConfig* pAnalogConfig);
    // Copy out; the result is the changed flag, cleared with bClear.
    bool TakeHdmiConfig(HdmiConfig* pConfig, bool bClear);
    bool TakeAnalogConfig(AnalogConfig* pConfig, bool bClear);

    // Each stores a value that differs, marked changed, and posts its command while the flag is set.
    void SetScart(const ScartRecord* pSettings);
    void SetHdcp(bool bOn);
    void SetComposite(bool bMacrovision, bool bNtscPedestal);
    void SetRgbSync(bool bOn);
    void TakeScart(ScartRecord* pSettings, bool bClear);
    void TakeHdcp(SwitchRecord* pSettings, bool bClear);
    void TakeComposite(SwitchRecord* pMacrovision, SwitchRecord* pNtscPedestal, bool bClear);
    void TakeRgbSync(SwitchRecord* pSettings, bool bClear);

    bool IsHdmiEdidChanged();
    bool IsVgaEdidChanged();
    void GetHdmiEdidText(EdidText* pText, bool bClear);
    void GetHdmiEdidBytes(EdidBytes* pBytes, bool bClear);
    void GetVgaEdidText(EdidText* pText, bool bClear);
    void GetVgaEdidBytes(EdidBytes* pBytes, bool bClear);
    // Sets both flags of a sink: false once published, true to publish again.
    void AcknowledgeHdmiEdid(bool bFlag);
    void AcknowledgeVgaEdid(bool bFlag);
    void RefreshHdmiEdid();
    void RefreshVgaEdid();

    // The worker's side: a missing text or missing bytes are stored as "---"; a value is stored and
    // flagged only when it differs from the one held.
    void SetHdmiEdidText(const char* pszText);
    void SetHdmiEdidBytes(const std::uint8_t* pData, std::uint32_t length);
    void SetVgaEdidText(const char* pszText);
    void SetVgaEdidBytes(const std::uint8_t* pData, std::uint32_t length);

    CInterfaceSettingsWorker& GetWorker() { return m_worker; }

private:
    struct SinkEdid {
        EdidText text;
        EdidBytes bytes;
    };

    void StoreText(SinkEdid& sink, const char* pszText);
    void StoreBytes(SinkEdid& sink, const std::uint8_t* pData, std::uint32_t length);
    void CopyText(SinkEdid& sink, EdidText* pText, bool bClear);
    void CopyBytes(SinkEdid& sink, EdidBytes* pBytes, bool bClear);

    CSection m_lock;
    std::int32_t m_iOwnerId;
    HdmiConfig m_hdmiConfig;
    bool m_bHdmiConfigChanged = false;
    AnalogConfig m_analogConfig;
    bool m_bAnalogConfigChanged = false;
    ScartRecord m_scart;
    SwitchRecord m_hdcp;
    SwitchRecord m_macrovision;
    SwitchRecord m_ntscPedestal;
    SwitchRecord m_rgbSync;
    SinkEdid m_hdmiEdid;
    SinkEdid m_vgaEdid;
    CInterfaceSettingsWorker m_worker;
};
