// How a pop-up menu meets the person: the owner's update handlers set each command's state, then the
// operator picks (mfc/AfxOperator.h). Installed into the menus of platform/win32 when this library loads.

#include <vector>

#include "mfc/AfxOperator.h"
#include "mfc/CCmdUI.h"
#include "mfc/CWnd.h"
#include "win32/Menus.h"

namespace {

constexpr UINT kFirstSystemCommand = 0xF000;

// Puts what an update handler sets on the menu item.
class CMenuCmdUI : public CCmdUI {
public:
    HMENU m_hMenu = nullptr;

    void Enable(BOOL bOn) override {
        CCmdUI::Enable(bOn);
        ::EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    }
    void SetCheck(int nCheck) override {
        CCmdUI::SetCheck(nCheck);
        ::CheckMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    }
    void SetText(LPCTSTR lpszText) override {
        CCmdUI::SetText(lpszText);
        const UINT state = ::GetMenuState(m_hMenu, m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        ::ModifyMenu(m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
    }
};

void updateAndCollect(HMENU menu, CCmdTarget* target, std::vector<AfxPopupMenuItem>& items) {
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        if (HMENU popup = ::GetSubMenu(menu, position)) {
            updateAndCollect(popup, target, items);
            continue;
        }
        const UINT state = ::GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
        if (state & MF_SEPARATOR) continue;
        CMenuCmdUI ui;
        ui.m_hMenu = menu;
        ui.m_nID = ::GetMenuItemID(menu, position);
        ui.m_nIndex = static_cast<UINT>(position);
        ui.m_nIndexMax = static_cast<UINT>(count);
        // System commands (a window's system menu) are the window's, as the frame leaves its system menu alone.
        if (target && ui.m_nID < kFirstSystemCommand) ui.DoUpdate(target, TRUE);
        const UINT now = ::GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
        AfxPopupMenuItem item;
        item.id = ui.m_nID;
        char text[256] = {};
        ::GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        item.text = text;
        item.enabled = (now & (MF_GRAYED | MF_DISABLED)) == 0;
        item.checked = (now & MF_CHECKED) != 0;
        items.push_back(item);
    }
}

UINT choosePopupItem(HMENU menu, HWND owner, POINT point) {
    AfxPopupMenuRequest request;
    request.menu = menu;
    request.owner = owner;
    request.point = point;
    updateAndCollect(menu, CWnd::FromHandle(owner), request.items);
    AfxOperator* op = AfxGetOperator();
    return op ? op->popupMenu(request) : 0;
}

const struct ChooserInstaller {
    ChooserInstaller() { win32::setPopupMenuChooser(&choosePopupItem); }
} g_installer;

}  // namespace
