// The main frame hears the group combo boxes on its toolbars: a picked entry and a box left with a text.

#include "CMainFrame.h"
#include "ToolbarButtonMap.h"
#include "grid/SECToolBarManager.h"
#include "win32/ControlMessages.h"

namespace {

// Holds at most 255 characters and the closing zero; a longer text comes back cut.
CString ComboText(HWND combo) {
    char text[256] = {};
    ::SendMessage(combo, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return CString(text);
}

}  // namespace

// Combo notices arrive as WM_COMMAND with the control id in the low word, the notice in the high
// word and the box's window in lParam. Menu and accelerator commands carry a null lParam, so they
// fall through to the base class even if their id matches.
BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    const auto combo = reinterpret_cast<HWND>(lParam);
    if (LOWORD(wParam) == kGroupComboControl && combo != nullptr) {
        switch (HIWORD(wParam)) {
        case CBN_SELCHANGE: OnGroupComboSelChange(combo); return TRUE;
        case CBN_KILLFOCUS: OnGroupComboKillFocus(combo); return TRUE;
        default: break;
        }
    }
    return SECMDIFrameWnd::OnCommand(wParam, lParam);
}

void CMainFrame::OnGroupComboSelChange(HWND combo) {
    const auto index = static_cast<int>(::SendMessage(combo, CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL answers CB_ERR, which is -1, when nothing is picked. That, an empty text or an
    // index beyond the entries puts the box back on its first entry without running the selection
    // handler below.
    if (ComboText(combo).IsEmpty() || index < 0 || index >= static_cast<int>(m_groupComboEntries.size())) {
        ::SendMessage(combo, CB_SETCURSEL, 0, 0);
        m_groupComboSelection = m_groupComboEntries.empty() ? -1 : 0;
        return;
    }
    m_groupComboSelection = index;
    OnGroupComboSelChange();
}

void CMainFrame::OnGroupComboKillFocus(HWND combo) {
    const CString text = ComboText(combo);
    if (text.IsEmpty()) {
        ::SendMessage(combo, CB_SETCURSEL, 0, 0);
        return;
    }
    // The search starts from the top of the list and ignores case, so a text differing only in
    // case from an entry adds nothing.
    if (::SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.GetString())) == CB_ERR)
        InsertGroupComboText(text);
}

void CMainFrame::InsertGroupComboText(const CString& text) {
    // Entries and keys are parallel, one index serving both, so both take the new text at the
    // front. The boxes insert it at 0 too, which keeps a box's selected index valid for the
    // vectors; this happens even before there is a manager to reach the boxes.
    m_groupComboEntries.insert(m_groupComboEntries.begin(), text);
    m_groupComboKeys.insert(m_groupComboKeys.begin(), GroupComboKey(text));
    m_groupComboSelection = 0;
    if (m_pControlBarManager == nullptr) return;
    m_pControlBarManager->SendMessageToButtons(kGroupComboCommand, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
    m_pControlBarManager->SendMessageToButtons(kGroupComboCommand, CB_SETCURSEL, 0);
}
