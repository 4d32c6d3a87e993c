// The main frame's creation: placement from the profile, the toolbars, the status bar, the instrument
// status window, the menus and the default shortcut texts.

#include <array>

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "CSplashWnd.h"
#include "ProfileEntries.h"
#include "ShellStrings.h"
#include "ToolbarButtonMap.h"
#include "grid/SECToolBarManager.h"
#include "mfc/ResourceHandle.h"

namespace {

// Fallback for a profile entry that does not exist. It differs from an empty text, which is a
// valid entry for a command without a key.
constexpr const char* kShortcutMissing = "---";
constexpr UINT kNormalButtons = 10701;
constexpr UINT kLargeButtons = 10702;
constexpr UINT kConnectedBitmap = 10825;
constexpr UINT kNotConnectedBitmap = 10824;
constexpr UINT kStatusWindowCaption = 10202;
constexpr DWORD kStatusWindowExStyle = 0x0F10;
constexpr int kStatusWindowHeight = 220;
constexpr UINT kDrawObjToolBar = 10703;
constexpr UINT kMainToolBarTitle = 11658;
// These codes must agree with what SavePlacement writes under "MainFrameState".
constexpr int kMinimised = 2;
constexpr int kNormal = 1;

// One group of buttons as DefineButtonSet takes it: its id, the string id of its title and the
// button commands in order.
struct ButtonSet {
    UINT id;
    UINT title;
    std::vector<UINT> buttons;
};

// The sets are built on the first call and live until the program ends, so the button arrays
// passed to the toolbar manager stay valid. The fourth and fifth sets differ only in their first
// button, Connect (10301) or Disconnect (10302).
const std::array<ButtonSet, 6>& ButtonSets() {
    static const std::array<ButtonSet, 6> sets = {{
        {10900, 10901, {57600, 57601, 57603, 57604, 57607, 57609, 57665}},
        {10902, 10903, {57635, 57634, 57637}},
        {10904, 10905, {10205, 10206, 10207, 10201}},
        {10906, 10907, {10301, 10303, 10304, 10306, 10309, 10315}},
        {10908, 10909, {10302, 10303, 10304, 10306, 10309, 10315}},
        {10916, 10917, {kGroupComboCommand, 10410, 10409, 10413}},
    }};
    return sets;
}

// A 0 is a separator. Only Connect (10301) is listed; SyncConnectButton exchanges it for
// Disconnect in the same place.
constexpr UINT kMainToolBar[] = {57600, 57601, 57603, 0, 10301, 10303, 10304, 10306, 0, 10413, 0, 10201};

// Indexed by Pane, as is kPanes below, so a new or moved pane needs the same change in the enum
// and in both tables. The 0 makes the first pane a plain message pane without a command id.
constexpr UINT kIndicators[CMainFrame::kPaneCount] = {0, 12329, 12330, 12331, 12332, 12333, 12334};
constexpr struct {
    UINT style;
    int width;
} kPanes[CMainFrame::kPaneCount] = {
    {SBPS_STRETCH | SBPS_NOBORDERS, 1}, {SBPS_NORMAL, 60}, {SBPS_NORMAL, 150}, {SBPS_NORMAL, 100},
    {SBPS_NORMAL, 70}, {SBPS_NORMAL, 60}, {SBPS_NORMAL, 80},
};

// Used twice: WriteShortcutDefaults writes these texts to the profile, and LoadAccelerators parses
// the same texts into keys. Each text must therefore be one that ParseKeyName understands.
constexpr struct {
    UINT command;
    const char* key;
} kShortcutDefaults[] = {
    {57600, "Ctrl+N"}, {57601, "Ctrl+O"}, {57603, "Ctrl+S"}, {57607, "Ctrl+P"}, {57635, "Ctrl+X"}, {57634, "Ctrl+C"},
    {57637, "Ctrl+V"}, {10304, "F2"},     {10305, "F3"},     {10306, "F4"},     {10301, "F5"},     {10302, "Shift+F5"},
};
// Keys of the program's table that have no default text: Del deletes the selection (Edit, Delete).
constexpr struct {
    UINT command;
    const char* key;
} kFurtherKeys[] = {{10101, "Del"}};

// The fallback is returned both when the entry is missing and when there is no application object.
int ProfileInt(const char* name, int fallback) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, name, fallback)) : fallback;
}

// OnClose saves under this same string, so a change of the string id has to be made in both
// places.
CString BarStateName() {
    const CResourceScope resources(GetAppResourceHandle());
    CString name;
    name.LoadString(ShellStrings::kMainFrame);
    return name;
}

}  // namespace

// The order matters. The pane bitmaps are loaded before the status bar takes one of them, the
// status window is created before it is placed, and the saved bar state is applied after those
// bars exist. Each return of -1 makes the creation of the frame fail.
int CMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (SECMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // Shown while the program starts, when start-up enabled it.
    CSplashWnd::ShowSplashScreen(this, FALSE);
    RestorePlacement();
    CreateToolBars();
    {
        const CResourceScope resources(GetAppResourceHandle());
        m_pConnectedBitmap->LoadBitmap(kConnectedBitmap);
        m_pNotConnectedBitmap->LoadBitmap(kNotConnectedBitmap);
    }
    if (!CreateStatusBar()) return -1;
    // Mode 0 is shown before any document exists; it needs the status bar created just above.
    ShowModeStatus(0);
    EnableDocking(CBRS_ALIGN_ANY);
    if (!CreateStatusWindow()) return -1;
    RestoreStatusWindow();
    LoadMenus();
    WriteShortcutDefaults();
    LoadAccelerators();
    const CString barState = BarStateName();
    // The saved state is applied to bars that already exist, so it follows the toolbars and the
    // status window. The drawing-object toolbar is created only afterwards.
    LoadBarState(barState);
    m_pControlBarManager->LoadState(barState);
    return CreateDrawObjToolBar() ? 0 : -1;
}

bool CMainFrame::CreateDrawObjToolBar() {
    static const UINT kObjectTools[] = {51000, 51001, 51002};
    const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                        CBRS_SIZE_DYNAMIC;
    {
        // The toolbar bitmap comes from the application's resource module. The steps are chained,
        // so the first failure skips the rest, and OnCreate then fails as well.
        const CResourceScope resources(GetAppResourceHandle());
        if (!m_wndDrawObjToolBar.CreateEx(this, TBSTYLE_FLAT, style, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
            !m_wndDrawObjToolBar.LoadBitmap(kDrawObjToolBar) ||
            !m_wndDrawObjToolBar.SetButtons(kObjectTools, static_cast<int>(std::size(kObjectTools)))) {
            return false;
        }
    }
    m_wndDrawObjToolBar.AddObjectButtons();
    m_wndDrawObjToolBar.EnableDocking(CBRS_ALIGN_BOTTOM);
    // The style contains WS_VISIBLE, but the toolbar starts hidden on every run.
    ShowControlBar(&m_wndDrawObjToolBar, FALSE);
    return true;
}

void CMainFrame::RestorePlacement() {
    // A placement is applied only once one was saved.
    if (ProfileInt("MainFrameXPOS", -1) == -1) return;
    const int state = ProfileInt("MainFrameState", kNormal);
    // A window closed while minimised comes back normal: state 2 becomes 1, while 3 (maximised)
    // stays 3. The command is only kept here for GetRestoredShowCommand, as MoveWindow changes the
    // place and not the show state.
    m_restoredShowCommand = state == kMinimised ? kNormal : state;
    const int left = ProfileInt("MainFrameXPOS", -1);
    const int top = ProfileInt("MainFrameYPOS", -1);
    MoveWindow(left, top, ProfileInt("MainFrameXSIZE", 400), ProfileInt("MainFrameTSIZE", 200), FALSE);
}

// The images, button sets and button map are given to the manager before the default toolbar that
// is built from their commands.
void CMainFrame::CreateToolBars() {
    SECToolBarManager& manager = *m_pControlBarManager;
    manager.LoadToolBarResource(kNormalButtons, kLargeButtons);
    for (const ButtonSet& set : ButtonSets())
        manager.DefineButtonSet(set.id, set.title, static_cast<UINT>(set.buttons.size()), set.buttons.data());
    manager.SetButtonMap(ToolbarButtonMap().data());
    // UpdateConnectButton finds the toolbar by this id, AFX_IDW_TOOLBAR.
    manager.DefineDefaultToolBar(AFX_IDW_TOOLBAR, kMainToolBarTitle, static_cast<UINT>(std::size(kMainToolBar)),
                                 kMainToolBar, CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_TOP, 0, TRUE, TRUE);
}

bool CMainFrame::CreateStatusBar() {
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return false;
    // SetIndicators makes the panes; the loop after it replaces their default style and width, so
    // it cannot come first.
    if (!m_wndStatusBar.SetIndicators(kIndicators, kPaneCount)) return false;
    for (int pane = 0; pane < kPaneCount; ++pane)
        m_wndStatusBar.SetPaneInfo(pane, kIndicators[pane], kPanes[pane].style, kPanes[pane].width);
    SECPaneInfoEx connection;
    // The mask limits the call to the bitmap and leaves the pane's other settings alone. The
    // not-connected picture matches the initial false of m_connectedPane.
    connection.mask = SBP_BITMAP;
    connection.pBitmap = m_pNotConnectedBitmap.get();
    m_wndStatusBar.SetPaneInfoEx(m_wndStatusBar.CommandToIndex(kIndicators[kPaneConnection]), connection);
    // Texts set before the bar existed were kept in m_paneTexts and appear now.
    for (int pane = 0; pane < kPaneCount; ++pane) m_wndStatusBar.SetPaneText(pane, m_paneTexts[static_cast<std::size_t>(pane)]);
    return true;
}

bool CMainFrame::CreateStatusWindow() {
    CString caption;
    {
        const CResourceScope resources(GetAppResourceHandle());
        caption.LoadString(kStatusWindowCaption);
    }
    // Keeps what follows the last line break, so "Long text\nStatus" gives "Status". Without a
    // break ReverseFind returns -1, Mid starts at 0 and the whole string is kept.
    caption = caption.Mid(caption.ReverseFind('\n') + 1);
    const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC;
    if (!m_wndStatus.Create(this, caption, style, kStatusWindowExStyle, SECControlBar::NextBarId())) return false;
    m_wndStatus.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    return true;
}

// Three cases by the saved visibility. With -1 (never saved) the bar is docked at the default
// place and shown; with 0 it is docked there too but hidden; only with 1 are the saved sizes and
// place used.
void CMainFrame::RestoreStatusWindow() {
    const int visible = ProfileInt("StatusWindowVisible", -1);
    if (visible != 1) {
        DockControlBarEx(&m_wndStatus, AFX_IDW_DOCKBAR_LEFT, 0, 0, 1.0F, kStatusWindowHeight);
        ShowControlBar(&m_wndStatus, visible == -1);
        return;
    }
    // The saved sizes are put into the bar before it is docked or floated, so that the placement
    // below works with them.
    m_wndStatus.m_szHorz = CSize(ProfileInt("StatusWindowHSizeX", -1), ProfileInt("StatusWindowHSizeY", -1));
    m_wndStatus.m_ptHorz = CPoint(ProfileInt("StatusWindowHPointX", -1), ProfileInt("StatusWindowHPointY", -1));
    m_wndStatus.m_szVert = CSize(ProfileInt("StatusWindowVSizeX", -1), ProfileInt("StatusWindowVSizeY", -1));
    m_wndStatus.m_szFloat = CSize(ProfileInt("StatusWindowFloatX", -1), ProfileInt("StatusWindowFloatY", -1));
    if (ProfileInt("StatusWindowFloating", -1) == 1) {
        // The saved screen position is used only for a floating bar; a docked one is placed by
        // dock bar, column and row instead.
        FloatControlBar(&m_wndStatus, CPoint(ProfileInt("StatusWindowXPOS", -1), ProfileInt("StatusWindowYPOS", -1)),
                        CBRS_ALIGN_TOP);
    } else {
        // Reverses the ten-thousandths written by SaveStatusWindow: a share of 0.5 was saved as
        // 5000 and becomes 0.5 again, while one third was cut to 3333 and returns as 0.3333.
        const float fraction = static_cast<float>(ProfileInt("StatusWindowDockWidth", -1)) * 0.0001F;
        // The column is passed before the row.
        DockControlBarEx(&m_wndStatus, static_cast<UINT>(ProfileInt("StatusWindowDockBarId", -1)),
                         ProfileInt("StatusWindowDockCol", -1), ProfileInt("StatusWindowDockRow", -1), fraction,
                         ProfileInt("StatusWindowDockHeight", -1));
    }
    ShowControlBar(&m_wndStatus, TRUE);
}

// The last FALSE turns off the delay, so the bar changes at once and not at the next idle layout.
void CMainFrame::ShowStatusWindow(bool show) { ShowControlBar(&m_wndStatus, show ? TRUE : FALSE, FALSE); }

bool CMainFrame::IsStatusWindowVisible() const {
    // The handle is tested first because the window may be asked about before OnCreate has made
    // it.
    return m_wndStatus.m_hWnd != nullptr && m_wndStatus.IsWindowVisible();
}

void CMainFrame::WriteShortcutDefaults() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return;
    // Written once: texts the operator changed are never replaced.
    if (app->GetProfileString(kShortcutSection, "57600", kShortcutMissing) != kShortcutMissing) return;
    for (const auto& shortcut : kShortcutDefaults) {
        CString name;
        // Entries are named by the decimal command id, which is the form the test above looks for.
        name.Format("%d", static_cast<int>(shortcut.command));
        app->WriteProfileString(kShortcutSection, name, shortcut.key);
    }
}

void CMainFrame::LoadAccelerators() {
    // The program's own keys are those whose texts are the defaults; the operator's table replaces them.
    SECShortcutTable keys;
    for (const auto& shortcut : kShortcutDefaults) {
        // A text that cannot be parsed is skipped without a message, and its command simply gets
        // no default key.
        if (const std::optional<ACCEL> key = SECShortcutTable::ParseKeyName(shortcut.key)) keys.Assign(*key, shortcut.command);
    }
    for (const auto& shortcut : kFurtherKeys) {
        if (const std::optional<ACCEL> key = SECShortcutTable::ParseKeyName(shortcut.key)) keys.Assign(*key, shortcut.command);
    }
    // Loaded after the defaults are assigned; in the reverse order the defaults would be laid over
    // the operator's keys.
    keys.Load(kShortcutTableSection);
    // The frame and the toolbar manager get the same table, so both work from the same keys.
    SetAccelTable(keys);
    m_pControlBarManager->SetAccelTable(keys);
}

void CMainFrame::SyncConnectButton(SECCustomToolBar* toolBar) {
    if (toolBar == nullptr) return;
    CLumetraApp* app = GetLumetraApp();
    const bool connected = app != nullptr && app->m_bConnected;
    const UINT from = connected ? kConnectCommand : kDisconnectCommand;
    const UINT to = connected ? kDisconnectCommand : kConnectCommand;
    // Buttons are exchanged in place, which keeps their position: on connecting, 10301 at index 4
    // of the default toolbar becomes 10302 at index 4. When the toolbar already shows the right
    // button nothing matches, so repeated calls change nothing.
    for (int i = 0; i < toolBar->GetBtnCount(); ++i) {
        if (toolBar->GetItemID(i) == from) toolBar->ReplaceButton(i, to);
    }
}

// The manager may have no such toolbar; SyncConnectButton returns at once on null.
void CMainFrame::UpdateConnectButton() { SyncConnectButton(m_pControlBarManager->GetToolBar(AFX_IDW_TOOLBAR)); }
