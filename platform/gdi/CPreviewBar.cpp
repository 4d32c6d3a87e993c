// The print preview's bar of buttons along the top of the frame.

#include <cctype>

#include "gdi/CGdiObject.h"
#include "gdi/PrintPreview.h"
#include "gdi/SystemMetrics.h"
#include "mfc/AfxRes.h"
#include "mfc/MessageMap.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"

BEGIN_MESSAGE_MAP(CPreviewBar, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

constexpr struct {
    UINT id;
    const char* text;
    int width;
} kPreviewButtons[] = {
    {AFX_ID_PREVIEW_PRINT, "&Print...", 72},  {AFX_ID_PREVIEW_NEXT, "&Next Page", 80},
    {AFX_ID_PREVIEW_PREV, "Pre&v Page", 80},  {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In", 72},
    {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out", 72}, {AFX_ID_PREVIEW_CLOSE, "&Close", 64},
};
constexpr int kPreviewBarGap = 4;

// The letter a button's text marks with '&' ("&&" is a plain '&'), in lower case; 0 when it marks none.
char underlinedLetter(const char* text) {
    for (const char* c = text; c[0] != '\0' && c[1] != '\0'; ++c) {
        if (c[0] != '&') continue;
        if (c[1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(c[1])));
        ++c;
    }
    return 0;
}
constexpr int kPreviewButtonHeight = CPreviewBar::kHeight - 2 * kPreviewBarGap;

}  // namespace

BOOL CPreviewBar::Create(CFrameWnd* pFrame) {
    if (pFrame == nullptr) return FALSE;
    CRect client;
    pFrame->GetClientRect(&client);
    if (!CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, client.Width(), kHeight), pFrame,
                      AFX_IDW_PREVIEW_BAR))
        return FALSE;
    CFont* font = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    int x = kPreviewBarGap;
    for (int i = 0; i < kButtons; ++i) {
        const auto& button = kPreviewButtons[i];
        if (!m_buttons[i].Create(button.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(x, kPreviewBarGap, x + button.width, kPreviewBarGap + kPreviewButtonHeight),
                                 this, button.id))
            return FALSE;
        m_buttons[i].SetFont(font, FALSE);
        x += button.width + kPreviewBarGap;
    }
    return TRUE;
}

CButton* CPreviewBar::GetButton(UINT nID) {
    for (int i = 0; i < kButtons; ++i) {
        if (kPreviewButtons[i].id == nID && m_buttons[i].m_hWnd != nullptr) return &m_buttons[i];
    }
    return nullptr;
}

void CPreviewBar::EnableButton(UINT nID, BOOL bEnable) {
    CButton* button = GetButton(nID);
    if (button == nullptr || (button->IsWindowEnabled() != FALSE) == (bEnable != FALSE)) return;
    // A button that goes grey while it has the focus hands it to the preview.
    if (!bEnable && ::GetFocus() == button->m_hWnd) {
        if (CWnd* view = GetParent() ? GetParent()->GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)) : nullptr) view->SetFocus();
    }
    button->EnableWindow(bEnable);
}

BOOL CPreviewBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The command goes to the frame once the button has done with the click: it may end the preview, and
    // the bar and its buttons with it.
    if (lParam != 0 && HIWORD(wParam) == BN_CLICKED) {
        if (CWnd* frame = GetParent()) frame->PostMessage(WM_COMMAND, MAKEWPARAM(LOWORD(wParam), 0), 0);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CPreviewBar::PressMnemonic(const MSG* pMsg) {
    if (pMsg->message != WM_SYSCHAR && pMsg->message != WM_CHAR) return FALSE;
    const char typed = static_cast<char>(std::tolower(static_cast<int>(pMsg->wParam & 0xFF)));
    for (int i = 0; i < kButtons; ++i) {
        CButton& button = m_buttons[i];
        if (button.m_hWnd == nullptr || underlinedLetter(kPreviewButtons[i].text) != typed) continue;
        // A grey button takes no key, and the letter does nothing else in the preview.
        if (button.IsWindowEnabled() && button.IsWindowVisible()) button.SendMessage(BM_CLICK, 0, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL CPreviewBar::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return CWnd::PreTranslateMessage(pMsg);
    // Escape on a button closes the preview as it does on the page.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        if (CWnd* frame = GetParent()) frame->PostMessage(WM_COMMAND, MAKEWPARAM(AFX_ID_PREVIEW_CLOSE, 0), 0);
        return TRUE;
    }
    if (PressMnemonic(pMsg)) return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CPreviewBar::OnEraseBkgnd(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}
