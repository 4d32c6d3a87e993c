// The toolkit's menu bar over the frame's menus.

#include "grid/SECMDIFrameWnd.h"
#include "mfc/CMenu.h"
#include "win32/Menus.h"
#include "win32/WindowObserver.h"

SECMenuBar::~SECMenuBar() {
    for (HMENU menu : m_menus)
        if (menu != nullptr) ::DestroyMenu(menu);
}

void SECMenuBar::LoadMenus(const std::vector<UINT>& menuIds) {
    // The position of an id in the list is its state number. An id that fails to load still passes
    // null to SetMenu, so the later states keep their numbers and an older menu of that state is
    // destroyed.
    for (std::size_t state = 0; state < menuIds.size(); ++state) {
        CMenu menu;
        // Detach takes the handle out of the local CMenu, whose destructor would otherwise destroy
        // the menu the bar now owns.
        SetMenu(static_cast<int>(state), menu.LoadMenu(menuIds[state]) ? menu.Detach() : nullptr);
    }
}

void SECMenuBar::ShowOnFrame() {
    if (!win32::windowsObserved() || m_pFrame == nullptr || m_pFrame->m_hWnd == nullptr) return;
    const HMENU shown = ShownMenu();
    // A null menu here takes the frame's menu away; an unchanged one is not set again.
    if (::GetMenu(m_pFrame->m_hWnd) != shown) ::SetMenu(m_pFrame->m_hWnd, shown);
}

void SECMenuBar::SetMenu(int state, HMENU menu) {
    if (state < 0) {
        // Ownership passed with the call, so a menu that has no place is destroyed here.
        if (menu != nullptr) ::DestroyMenu(menu);
        return;
    }
    const auto place = static_cast<std::size_t>(state);
    // States may be filled in any order: state 2 on an empty bar makes three places, the first two
    // null.
    if (place >= m_menus.size()) m_menus.resize(place + 1, nullptr);
    if (m_menus[place] != nullptr) ::DestroyMenu(m_menus[place]);
    m_menus[place] = menu;
    ShowOnFrame();
}

HMENU SECMenuBar::ShownMenu() const {
    const int state = GetState();
    return state >= 0 && static_cast<std::size_t>(state) < m_menus.size() ? m_menus[static_cast<std::size_t>(state)] : nullptr;
}

std::vector<CString> SECMenuBar::GetItemTexts() const {
    std::vector<CString> texts;
    HMENU menu = ShownMenu();
    const int count = menu != nullptr ? ::GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        ::GetMenuString(menu, static_cast<UINT>(i), text, static_cast<int>(sizeof text), MF_BYPOSITION);
        texts.emplace_back(text);
    }
    return texts;
}

UINT SECMenuBar::TrackItem(int index) {
    HMENU menu = ShownMenu();
    HMENU popup = menu != nullptr && index >= 0 ? ::GetSubMenu(menu, index) : nullptr;
    if (popup == nullptr || m_pFrame == nullptr || m_pFrame->m_hWnd == nullptr) return 0;
    // TPM_RETURNCMD makes the call return the picked id instead of posting WM_COMMAND, so the send
    // below is the only one.
    const auto picked = static_cast<UINT>(::TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, m_pFrame->m_hWnd, nullptr));
    if (picked != 0) m_pFrame->SendMessage(WM_COMMAND, picked & 0xFFFF, 0);
    return picked;
}

void SECMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    CMDIFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    // A print preview shows no menu; it gives the frame its menu back when it ends.
    if (m_pMenuBar != nullptr && !IsPreviewMode()) m_pMenuBar->ShowOnFrame();
}

void SECMDIFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
    CMDIFrameWnd::OnSetPreviewMode(bPreview, pState);
    if (!bPreview && m_pMenuBar != nullptr) m_pMenuBar->ShowOnFrame();
}

int SECMDIMenuBar::GetState() const {
    // A null frame or one that is not an MDI frame fails the cast and counts as state 0.
    auto* frame = dynamic_cast<CMDIFrameWnd*>(m_pFrame);
    return frame != nullptr && frame->MDIGetActive() != nullptr ? 1 : 0;
}
