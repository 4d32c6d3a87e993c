/*
 * Holds the wanted output settings and the last EDID of each sink between the callers and the
 * worker. Settings flow outward: a setter stores the value under the lock and raises its flag,
 * most post a command, and the worker then fetches the value through the matching Take method.
 * EDID flows back: the worker stores text and bytes, and readers copy them and clear the flags.
 * Commands carry no values, so the worker sends what is stored when it runs. Start comes before
 * Enable, which sets the polling going.
 */
#include "CInterfaceSettingsIo.h"

#include "ApplicationTracker.h"
#include "generator/BtError.h"

namespace {

// The condition text becomes the error's message, so it is written as the test that failed.
// Callers check before taking the lock.
void RequireArgument(const void* pArgument, const char* pszCondition) {
    if (pArgument == nullptr)
        ThrowError(pszCondition, "CInterfaceSettingsIo", __DATE__, __LINE__, false, "", E_POINTER);
}

// No video format yet: the board's code for none, 48 kHz audio (code 7 outside the table), 8 bits.
HdmiConfig InitialHdmiConfig() {
    HdmiConfig config;
    config.formatCode = 19;
    config.samplingRateCode = 7;
    config.deepColourBits = 8;
    return config;
}

AnalogConfig InitialAnalogConfig() {
    AnalogConfig config;
    config.formatCode = 19;
    return config;
}

bool UpdateSwitch(SwitchRecord& stored, bool bOn) {
    // An equal value leaves the flag alone instead of clearing it. If a switch goes from off to on
    // and back to off before the worker fetches it, the value is off again but the flag is still
    // set, so off is sent.
    if (stored.value == bOn) return false;
    stored.value = bOn;
    stored.changed = true;
    return true;
}

// The copy is made before the flag is cleared and so still carries it; the worker reads the flag
// from its copy to choose which composite switch to send.
void CopySwitch(SwitchRecord& stored, SwitchRecord* pOut, bool bClear) {
    *pOut = stored;
    if (bClear) stored.changed = false;
}

}  // namespace

// The worker is the last member declared, so it is built after the data it works on and destroyed
// before it. SCART and the four switches start out as changed, so their first setter call posts a
// command even if the value equals the initial one. The two configurations start unchanged, as
// nothing has been set yet.
CInterfaceSettingsIo::CInterfaceSettingsIo()
    : m_iOwnerId(ApplicationTracker::kOtherApplication),
      m_hdmiConfig(InitialHdmiConfig()),
      m_analogConfig(InitialAnalogConfig()),
      m_worker(this) {
    m_scart.changed = true;
    m_hdcp.changed = true;
    m_macrovision.changed = true;
    m_ntscPedestal.changed = true;
    m_rgbSync.changed = true;
}

CInterfaceSettingsIo::~CInterfaceSettingsIo() {
    Stop();
}

void CInterfaceSettingsIo::Start(LONG iValue, bool bSimulation) {
    // The simulation flag is handed over before the timer exists, so that no tick can run without
    // it.
    m_worker.Configure(iValue, bSimulation);
    m_worker.LowerPriority();
    m_worker.CreateTimer(kPollInterval);
}

// Takes things down in the reverse order of Start. The destructor calls this again after an
// explicit Stop, and the worker's own destructor stops the worker once more, so both calls have to
// bear repetition.
void CInterfaceSettingsIo::Stop() {
    m_worker.DestroyTimer();
    m_worker.Stop();
}

void CInterfaceSettingsIo::Enable() {
    CSectionLock lock(m_lock);
    // Raising the flags sends nothing by itself, since kStartPolling only restarts the sinks and
    // the timer. They make the next setter call post even for an equal value: with HDCP already
    // on, SetHdcp(true) after Enable sends it again.
    m_bHdmiConfigChanged = true;
    m_bAnalogConfigChanged = true;
    for (bool* changed : {&m_scart.changed, &m_hdcp.changed, &m_macrovision.changed, &m_ntscPedestal.changed,
                          &m_rgbSync.changed}) {
        *changed = true;
    }
    m_worker.PostCommand(CInterfaceSettingsWorker::kStartPolling, 0, 0);
}

void CInterfaceSettingsIo::Disable() {
    m_worker.PostCommand(CInterfaceSettingsWorker::kStopPolling, 0, 0);
}

void CInterfaceSettingsIo::SetOwnerId(std::int32_t iOwnerId) {
    CSectionLock lock(m_lock);
    m_iOwnerId = iOwnerId;
}

std::int32_t CInterfaceSettingsIo::GetOwnerId() {
    CSectionLock lock(m_lock);
    return m_iOwnerId;
}

void CInterfaceSettingsIo::ApplyConfigs(const HdmiConfig* pHdmiConfig, const AnalogConfig* pAnalogConfig) {
    RequireArgument(pHdmiConfig, "pHdmiConfig == NULL");
    RequireArgument(pAnalogConfig, "pAnalogConfig == NULL");
    CSectionLock lock(m_lock);
    m_hdmiConfig = *pHdmiConfig;
    m_analogConfig = *pAnalogConfig;
    // The flags are cleared because the worker sends both configurations for this command without
    // looking at them; a later TakeHdmiConfig then does not report the same data as still to be
    // sent. Two quick calls can send the newer pair twice and the older one never.
    m_bHdmiConfigChanged = false;
    m_bAnalogConfigChanged = false;
    m_worker.PostCommand(CInterfaceSettingsWorker::kSendConfigs, 0, 0);
}

void CInterfaceSettingsIo::SetHdmiConfig(const HdmiConfig* pHdmiConfig) {
    RequireArgument(pHdmiConfig, "pHdmiConfig == NULL");
    CSectionLock lock(m_lock);
    // Compares the byte form, which is also what the board receives. An equal configuration leaves
    // a flag that is already set as it is.
    if (pHdmiConfig->bytes() == m_hdmiConfig.bytes()) return;
    m_hdmiConfig = *pHdmiConfig;
    m_bHdmiConfigChanged = true;
}

void CInterfaceSettingsIo::SetAnalogConfig(const AnalogConfig* pAnalogConfig) {
    RequireArgument(pAnalogConfig, "pAnalogConfig == NULL");
    CSectionLock lock(m_lock);
    if (pAnalogConfig->bytes() == m_analogConfig.bytes()) return;
    m_analogConfig = *pAnalogConfig;
    m_bAnalogConfigChanged = true;
}

bool CInterfaceSettingsIo::TakeHdmiConfig(HdmiConfig* pConfig, bool bClear) {
    RequireArgument(pConfig, "pConfig == NULL");
    CSectionLock lock(m_lock);
    *pConfig = m_hdmiConfig;
    // Read before the clearing below, so the caller learns of the change it is taking over. The
    // configuration is copied out even when the result is false.
    const bool bChanged = m_bHdmiConfigChanged;
    if (bClear) m_bHdmiConfigChanged = false;
    return bChanged;
}

bool CInterfaceSettingsIo::TakeAnalogConfig(AnalogConfig* pConfig, bool bClear) {
    RequireArgument(pConfig, "pConfig == NULL");
    CSectionLock lock(m_lock);
    *pConfig = m_analogConfig;
    const bool bChanged = m_bAnalogConfigChanged;
    if (bClear) m_bAnalogConfigChanged = false;
    return bChanged;
}

void CInterfaceSettingsIo::SetScart(const ScartRecord* pSettings) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    m_scart.Update(*pSettings);
    // Tests the stored flag, not whether this call changed something, so a change still waiting to
    // be fetched is posted again.
    if (m_scart.changed) m_worker.PostCommand(CInterfaceSettingsWorker::kSendScart, 0, 0);
}

void CInterfaceSettingsIo::SetHdcp(bool bOn) {
    CSectionLock lock(m_lock);
    UpdateSwitch(m_hdcp, bOn);
    if (m_hdcp.changed) m_worker.PostCommand(CInterfaceSettingsWorker::kSendHdcp, 0, 0);
}

void CInterfaceSettingsIo::SetComposite(bool bMacrovision, bool bNtscPedestal) {
    CSectionLock lock(m_lock);
    UpdateSwitch(m_macrovision, bMacrovision);
    UpdateSwitch(m_ntscPedestal, bNtscPedestal);
    // One command serves both switches. If only the pedestal changes, the worker finds only that
    // flag set and leaves Macrovision alone on the board.
    if (m_macrovision.changed || m_ntscPedestal.changed)
        m_worker.PostCommand(CInterfaceSettingsWorker::kSendComposite, 0, 0);
}

void CInterfaceSettingsIo::SetRgbSync(bool bOn) {
    CSectionLock lock(m_lock);
    UpdateSwitch(m_rgbSync, bOn);
    if (m_rgbSync.changed) m_worker.PostCommand(CInterfaceSettingsWorker::kSendRgbSync, 0, 0);
}

void CInterfaceSettingsIo::TakeScart(ScartRecord* pSettings, bool bClear) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    *pSettings = m_scart;
    if (bClear) m_scart.changed = false;
}

void CInterfaceSettingsIo::TakeHdcp(SwitchRecord* pSettings, bool bClear) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    CopySwitch(m_hdcp, pSettings, bClear);
}

void CInterfaceSettingsIo::TakeComposite(SwitchRecord* pMacrovision, SwitchRecord* pNtscPedestal, bool bClear) {
    RequireArgument(pMacrovision, "pSettings == NULL");
    RequireArgument(pNtscPedestal, "pSettings == NULL");
    // Both switches are copied under one lock, so the pair always comes from the same state and
    // never half from a SetComposite in progress.
    CSectionLock lock(m_lock);
    CopySwitch(m_macrovision, pMacrovision, bClear);
    CopySwitch(m_ntscPedestal, pNtscPedestal, bClear);
}

void CInterfaceSettingsIo::TakeRgbSync(SwitchRecord* pSettings, bool bClear) {
    RequireArgument(pSettings, "pSettings == NULL");
    CSectionLock lock(m_lock);
    CopySwitch(m_rgbSync, pSettings, bClear);
}

bool CInterfaceSettingsIo::IsHdmiEdidChanged() {
    CSectionLock lock(m_lock);
    // The worker stores text and bytes in separate calls, so one flag can be up while the other
    // half is still the old value.
    return m_hdmiEdid.text.m_bChanged || m_hdmiEdid.bytes.m_bChanged;
}

bool CInterfaceSettingsIo::IsVgaEdidChanged() {
    CSectionLock lock(m_lock);
    return m_vgaEdid.text.m_bChanged || m_vgaEdid.bytes.m_bChanged;
}

void CInterfaceSettingsIo::CopyText(SinkEdid& sink, EdidText* pText, bool bClear) {
    RequireArgument(pText, "pSettings == NULL");
    CSectionLock lock(m_lock);
    pText->Assign(sink.text);
    if (bClear) sink.text.m_bChanged = false;
}

void CInterfaceSettingsIo::CopyBytes(SinkEdid& sink, EdidBytes* pBytes, bool bClear) {
    RequireArgument(pBytes, "pSettings == NULL");
    CSectionLock lock(m_lock);
    pBytes->Assign(sink.bytes);
    if (bClear) sink.bytes.m_bChanged = false;
}

void CInterfaceSettingsIo::GetHdmiEdidText(EdidText* pText, bool bClear) { CopyText(m_hdmiEdid, pText, bClear); }
void CInterfaceSettingsIo::GetHdmiEdidBytes(EdidBytes* pBytes, bool bClear) { CopyBytes(m_hdmiEdid, pBytes, bClear); }
void CInterfaceSettingsIo::GetVgaEdidText(EdidText* pText, bool bClear) { CopyText(m_vgaEdid, pText, bClear); }
void CInterfaceSettingsIo::GetVgaEdidBytes(EdidBytes* pBytes, bool bClear) { CopyBytes(m_vgaEdid, pBytes, bClear); }

void CInterfaceSettingsIo::AcknowledgeHdmiEdid(bool bFlag) {
    CSectionLock lock(m_lock);
    m_hdmiEdid.text.m_bChanged = bFlag;
    m_hdmiEdid.bytes.m_bChanged = bFlag;
}

void CInterfaceSettingsIo::AcknowledgeVgaEdid(bool bFlag) {
    CSectionLock lock(m_lock);
    m_vgaEdid.text.m_bChanged = bFlag;
    m_vgaEdid.bytes.m_bChanged = bFlag;
}

void CInterfaceSettingsIo::RefreshHdmiEdid() {
    m_worker.PostCommand(CInterfaceSettingsWorker::kRefreshHdmiEdid, 0, 0);
}

void CInterfaceSettingsIo::RefreshVgaEdid() {
    m_worker.PostCommand(CInterfaceSettingsWorker::kRefreshVgaEdid, 0, 0);
}

void CInterfaceSettingsIo::StoreText(SinkEdid& sink, const char* pszText) {
    EdidText text;
    // Null and an empty string are treated alike. The marker is compared like any other text, so a
    // sink that is reported missing twice in a row raises the flag at most once.
    text.Assign(pszText == nullptr || *pszText == '\0' ? kNoEdid : pszText);
    CSectionLock lock(m_lock);
    if (!text.Differs(sink.text)) return;
    sink.text.Assign(text.Text().c_str());
    sink.text.m_bChanged = true;
}

void CInterfaceSettingsIo::StoreBytes(SinkEdid& sink, const std::uint8_t* pData, std::uint32_t length) {
    EdidBytes bytes;
    if (pData == nullptr || length == 0) {
        // The size leaves out the terminating zero: "---" occupies four chars and is stored as
        // three bytes.
        bytes.Assign(reinterpret_cast<const std::uint8_t*>(kNoEdid), sizeof kNoEdid - 1);
    } else {
        bytes.Assign(pData, length);
    }
    CSectionLock lock(m_lock);
    if (!bytes.Differs(sink.bytes)) return;
    bytes.m_bChanged = true;
    sink.bytes.Assign(bytes);
}

// The worker reaches these four setters through member pointers, so the HDMI and VGA versions must
// keep identical signatures.
void CInterfaceSettingsIo::SetHdmiEdidText(const char* pszText) { StoreText(m_hdmiEdid, pszText); }
void CInterfaceSettingsIo::SetHdmiEdidBytes(const std::uint8_t* pData, std::uint32_t length) {
    StoreBytes(m_hdmiEdid, pData, length);
}
void CInterfaceSettingsIo::SetVgaEdidText(const char* pszText) { StoreText(m_vgaEdid, pszText); }
void CInterfaceSettingsIo::SetVgaEdidBytes(const std::uint8_t* pData, std::uint32_t length) {
    StoreBytes(m_vgaEdid, pData, length);
}
