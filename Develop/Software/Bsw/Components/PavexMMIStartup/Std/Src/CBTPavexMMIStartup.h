#pragma once
// The front-panel start-up component, on the GUI thread. On Connect it prepares the front panel (icon,
// hidden menu bar, style, palette, key bindings) and shows the start-up window in the main window; it
// lists the progress texts the platform reports until "System started", which makes the saved current
// application current again; Hide, Defocus, Sleep and Disconnect take the window down.

#include <QPointer>

#include "CComponentShellObjects.h"
#include "CEStartupAnimation.h"
#include "CPavexMMIStartup.h"
#include "CQKorrinAction.h"
#include "generator/componentshell/CComponentShellBase.h"
#include "generator/componentshell/CELogicalInstrumentEventControl.h"

namespace BtPavexMMIStartup {

inline constexpr CLSID CLSID_BTPavexMMIStartup = com::guid("{812622EC-F460-46B6-834C-A8BB6A654187}");

extern CCoClassData sCoClassData;

// The text that ends the start-up, compared exactly.
inline constexpr const char* kSystemStarted = "System started";

class CBTPavexMMIStartup final : public CComponentShellBase<CBTPavexMMIStartup, &sCoClassData>,
                                 public CComponentShellObjects<CBTPavexMMIStartup>,
                                 public CELogicalInstrumentEventControl<CBLogicalInstrumentEventControl>,
                                 public CEStartupAnimation<CBStartupAnimation>,
                                 public CQKorrinAction {
public:
    BT_COMPONENT_SHELL_IUNKNOWN({IID_IBTObjectRegistration, static_cast<IBTObjectRegistration*>(this)},
                                {IID_IBTLogicalInstrumentEventControl,
                                 static_cast<IBTLogicalInstrumentEventControl*>(this)},
                                {IID_IBTStartupAnimation, static_cast<IBTStartupAnimation*>(this)})

    CBTPavexMMIStartup() = default;
    ~CBTPavexMMIStartup() override = default;

    HRESULT FinalConstruct();

    // Life cycle.
    HRESULT DoInitializeOperation() override;
    HRESULT DoConnect() override;
    HRESULT DoDisconnect() override;

    // The logical instrument's events.
    void DoHide() override;
    void DoDefocus() override;
    void DoSleep() override;

    // The start-up's progress, taken here without tracing; RestoreDone passes the wrapper.
    HRESULT SetProgressValue(CLSID clsidCaller, double fProgressValue) override;
    HRESULT SetProgressText(CLSID clsidCaller, LONG iInfoHierarchy, BSTR bsProgressText) override;

    CPavexMMIStartup* StartupWindow() const { return m_pStartupWindow; }
    bool IsStartupRunning() const { return m_bStartupRunning; }

private:
    void restoreCurrentApplication();

    // Guarded: the main window deletes the start-up window with itself.
    QPointer<CPavexMMIStartup> m_pStartupWindow;
    bool m_bStartupRunning = false;
};

}  // namespace BtPavexMMIStartup
