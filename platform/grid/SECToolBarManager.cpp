/*
 * Creates a frame's toolbars, owns them and keeps the tables they are built from: button sets,
 * button map and menu ids. DefineDefaultToolBar makes a bar, fills it and puts it in its default
 * place. SaveState and LoadState write and read each bar's command list and position in a profile
 * section of its own, and PlaceByDefault is the fallback when no position can be loaded. Bars are
 * found by the control id of their window, so one whose window is gone is passed over in lookups,
 * saving and loading.
 */
#include "grid/SECToolBarManager.h"

#include <charconv>
#include <string>
#include <string_view>

#include "grid/SECMDIFrameWnd.h"
#include "mfc/CWinApp.h"
#include "mfc/ResourceHandle.h"

IMPLEMENT_DYNAMIC(SECToolBarManager, CObject)

namespace {

// The width one button takes on a toolbar.
constexpr int kButtonWidth = 24;

// Name "Main" and id 57 give "Main-ToolBar57". SaveState and LoadState must build the same name,
// or saved state is not found again.
CString sectionOf(LPCTSTR name, UINT id) {
    CString section;
    section.Format("%s-ToolBar%u", name ? name : "", id);
    return section;
}

// "57600,57601,0": the commands of a saved toolbar; false when the text is not such a list.
bool parseButtons(std::string_view text, std::vector<UINT>& buttons) {
    // An empty text is a valid list without buttons. On false the vector may hold the items read
    // so far, so the caller must not use it.
    buttons.clear();
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        UINT id = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), id);
        // The whole item must be a number: "12x" stops early, an empty item as in "1,,2" has no
        // digits, and a value too large for UINT reports an error; each rejects the list.
        if (error != std::errc() || end != item.data() + item.size()) return false;
        buttons.push_back(id);
        // The limit keeps a damaged profile entry from building an endless toolbar.
        if (static_cast<int>(buttons.size()) > SECToolBarManager::kMaxButtons) return false;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return true;
}

}  // namespace

// The resource handle is taken once, at construction; a later change of the application's handle
// doesn't reach this manager.
SECToolBarManager::SECToolBarManager(CFrameWnd* pFrame) : m_pFrame(pFrame), m_hResources(AfxGetResourceHandle()) {}

SECToolBarManager::~SECToolBarManager() {
    for (ToolBar& toolBar : m_toolBars) {
        // The windows are destroyed while their bar objects still exist; the objects go afterwards
        // with m_toolBars.
        if (toolBar.bar->m_hWnd) toolBar.bar->DestroyWindow();
    }
}

// Only the ids are kept here; the result says whether a normal bitmap was named, not whether it
// could be loaded.
BOOL SECToolBarManager::LoadToolBarResource(UINT nNormalBitmapId, UINT nLargeBitmapId) {
    m_nNormalBitmap = nNormalBitmapId;
    m_nLargeBitmap = nLargeBitmapId;
    return nNormalBitmapId != 0;
}

void SECToolBarManager::DefineButtonSet(UINT nID, UINT nTitleId, UINT nBtnCount, const UINT* lpBtnIds) {
    ButtonSet set;
    set.id = nID;
    set.titleId = nTitleId;
    // The ids are copied, so the caller's array need not outlive the call; a null array gives an
    // empty set.
    if (lpBtnIds) set.buttons.assign(lpBtnIds, lpBtnIds + nBtnCount);
    // Defining an id again replaces its set in place, which keeps the order of the sets and one
    // set per id.
    for (ButtonSet& existing : m_sets) {
        if (existing.id == nID) {
            existing = set;
            return;
        }
    }
    m_sets.push_back(set);
}

BOOL SECToolBarManager::GetButtonSet(UINT nID, UINT& nTitleId, std::vector<UINT>& buttons) const {
    for (const ButtonSet& set : m_sets) {
        if (set.id == nID) {
            nTitleId = set.titleId;
            buttons = set.buttons;
            return TRUE;
        }
    }
    return FALSE;
}

// Gives null when the frame has no window, the id already belongs to a toolbar, or the bar can't
// be created or filled. The returned pointer stays owned by the manager; it survives later
// additions because the vector moves only the owning pointers, not the bars.
SECCustomToolBar* SECToolBarManager::DefineDefaultToolBar(UINT nID, UINT nTitleId, UINT nBtnCount, const UINT* lpBtnIds,
                                                          DWORD dwAlignment, UINT nDockBarID, UINT nDockNextToID, BOOL bDocked,
                                                          BOOL bVisible) {
    if (!m_pFrame || !m_pFrame->m_hWnd || GetToolBar(nID)) return nullptr;
    auto bar = std::make_unique<SECCustomToolBar>(this);
    const DWORD style = WS_CHILD | (bVisible ? WS_VISIBLE : 0) | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC;
    if (!bar->Create(m_pFrame, "", style, 0, nID)) return nullptr;
    // Ten buttons give a horizontal width of 240.
    bar->m_szHorz = CSize(static_cast<int>(nBtnCount) * kButtonWidth, kToolBarHeight);
    bar->EnableDocking(dwAlignment);
    if (!bar->SetButtons(lpBtnIds, static_cast<int>(nBtnCount))) {
        // The window must go before the unique_ptr deletes the bar on return.
        bar->DestroyWindow();
        return nullptr;
    }
    m_toolBars.push_back({nTitleId, std::move(bar), nDockBarID, nDockNextToID, bDocked});
    PlaceByDefault(m_toolBars.back());
    return m_toolBars.back().bar.get();
}

// Works only in a SECMDIFrameWnd; with another frame the bar stays where it was created.
void SECToolBarManager::PlaceByDefault(ToolBar& toolBar) {
    auto* frame = DYNAMIC_DOWNCAST(SECMDIFrameWnd, m_pFrame);
    if (!frame) return;
    SECCustomToolBar* bar = toolBar.bar.get();
    if (!toolBar.docked) {
        frame->FloatControlBar(bar, CPoint(0, 0));
        return;
    }
    // Beside a neighbour: the next column of the neighbour's row.
    int row = 0;
    int col = 0;
    // The neighbour must have been defined earlier. One in row 1, column 2 puts this bar in row 1,
    // column 3; without one the bar goes to row 0, column 0.
    if (SECCustomToolBar* neighbour = toolBar.dockNextToId != 0 ? GetToolBar(toolBar.dockNextToId) : nullptr) {
        row = neighbour->GetDockRow();
        col = neighbour->GetDockCol() + 1;
    }
    frame->DockControlBarEx(bar, toolBar.dockBarId, col, row, 1.0F, kToolBarHeight);
}

void SECToolBarManager::SetButtonMap(const SECBtnMapEntry* pMap) {
    m_map.clear();
    // The map ends only where class and command are both zero, so an entry for command 0 with a
    // class, a separator, doesn't end it. Entries are copied, and a null map just clears the old
    // one.
    for (const SECBtnMapEntry* entry = pMap; entry && (entry->m_pBtnClass || entry->m_nID); ++entry) m_map.push_back(*entry);
}

// The first entry for a command wins. The pointer leads into m_map and is invalid after the next
// SetButtonMap.
const SECBtnMapEntry* SECToolBarManager::FindButtonMapEntry(UINT nID) const {
    for (const SECBtnMapEntry& entry : m_map) {
        if (entry.m_nID == nID) return &entry;
    }
    return nullptr;
}

void SECToolBarManager::SetMenuInfo(int nCount, const UINT* pMenuIds) {
    m_menus.clear();
    if (pMenuIds && nCount > 0) m_menus.assign(pMenuIds, pMenuIds + nCount);
}

SECCustomToolBar* SECToolBarManager::GetToolBar(UINT nID) const {
    for (const ToolBar& toolBar : m_toolBars) {
        if (toolBar.bar->m_hWnd && static_cast<UINT>(toolBar.bar->GetDlgCtrlID()) == nID) return toolBar.bar.get();
    }
    return nullptr;
}

std::vector<SECCustomToolBar*> SECToolBarManager::GetToolBars() const {
    std::vector<SECCustomToolBar*> bars;
    for (const ToolBar& toolBar : m_toolBars) bars.push_back(toolBar.bar.get());
    return bars;
}

// A command can stand on several toolbars, so there may be several windows; buttons without a
// window are left out.
std::vector<CWnd*> SECToolBarManager::GetButtonWindows(UINT nBtnID) const {
    std::vector<CWnd*> windows;
    for (const ToolBar& toolBar : m_toolBars) {
        for (int i = 0; i < toolBar.bar->GetBtnCount(); ++i) {
            SECStdBtn* button = toolBar.bar->GetButton(i);
            if (button->m_nID == nBtnID && button->GetWnd()) windows.push_back(button->GetWnd());
        }
    }
    return windows;
}

LRESULT SECToolBarManager::SendMessageToButtons(UINT nBtnID, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The windows are collected before the first message is sent. The result is the last window's
    // answer, or 0 when there is none.
    for (CWnd* wnd : GetButtonWindows(nBtnID)) result = wnd->SendMessage(message, wParam, lParam);
    return result;
}

void SECToolBarManager::SaveState(LPCTSTR lpszProfileName) const {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    for (const ToolBar& toolBar : m_toolBars) {
        SECCustomToolBar& bar = *toolBar.bar;
        if (!bar.m_hWnd) continue;
        const CString section = sectionOf(lpszProfileName, static_cast<UINT>(bar.GetDlgCtrlID()));
        std::string buttons;
        for (int i = 0; i < bar.GetBtnCount(); ++i) {
            // The comma goes before each id but the first, giving the form parseButtons reads:
            // "57600,57601,0".
            if (i > 0) buttons += ',';
            buttons += std::to_string(bar.GetItemID(i));
        }
        app->WriteProfileString(section, "Buttons", buttons.c_str());
        // The bar adds its own state to the same section.
        bar.SaveState(section);
    }
}

void SECToolBarManager::LoadState(LPCTSTR lpszProfileName) {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    for (ToolBar& toolBar : m_toolBars) {
        SECCustomToolBar& bar = *toolBar.bar;
        if (!bar.m_hWnd) continue;
        const CString section = sectionOf(lpszProfileName, static_cast<UINT>(bar.GetDlgCtrlID()));
        // The default "-" marks a missing entry, so a saved empty list can be told from no list.
        const CString saved = app->GetProfileString(section, "Buttons", "-");
        std::vector<UINT> buttons;
        // A damaged list leaves the toolbar as it is.
        if (saved != "-" && parseButtons(saved.view(), buttons)) bar.SetButtons(buttons.data(), static_cast<int>(buttons.size()));
        // The buttons are set before the position is loaded; a bar without a usable saved position
        // returns to its default place.
        if (!bar.LoadState(section)) PlaceByDefault(toolBar);
    }
    // One layout after the loop serves all the bars that were moved.
    if (auto* frame = DYNAMIC_DOWNCAST(SECMDIFrameWnd, m_pFrame)) frame->RecalcLayout();
}
