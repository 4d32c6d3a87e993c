#include "mfc/CToolTipCtrl.h"

#include "mfc/ResourceHandle.h"

namespace {

constexpr UINT kFirstMouseMessage = 0x0200;  // WM_MOUSEMOVE
constexpr UINT kLastMouseMessage = 0x0209;   // WM_MBUTTONDBLCLK

}  // namespace

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD) {
    m_pToolParent = pParentWnd;
    return TRUE;
}

CToolTipCtrl::Tool* CToolTipCtrl::find(CWnd* pWnd, UINT_PTR nIDTool) {
    const HWND window = pWnd ? pWnd->m_hWnd : nullptr;
    for (Tool& tool : m_tools) {
        if (tool.window == window && tool.id == nIDTool) return &tool;
    }
    return nullptr;
}

const CToolTipCtrl::Tool* CToolTipCtrl::find(CWnd* pWnd, UINT_PTR nIDTool) const {
    return const_cast<CToolTipCtrl*>(this)->find(pWnd, nIDTool);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT, UINT_PTR nIDTool) {
    if (pWnd == nullptr) return FALSE;
    if (Tool* tool = find(pWnd, nIDTool)) {
        tool->text = lpszText ? lpszText : "";
        return TRUE;
    }
    m_tools.push_back({pWnd->m_hWnd, nIDTool, CString(lpszText ? lpszText : "")});
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    CString text;
    text.LoadString(nIDText);
    return AddTool(pWnd, text.GetString(), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    const HWND window = pWnd ? pWnd->m_hWnd : nullptr;
    std::erase_if(m_tools, [&](const Tool& tool) { return tool.window == window && tool.id == nIDTool; });
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
    if (Tool* tool = find(pWnd, nIDTool)) tool->text = lpszText ? lpszText : "";
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
    const Tool* tool = find(pWnd, nIDTool);
    str = tool ? tool->text : CString();
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg) {
    if (lpMsg == nullptr || lpMsg->message < kFirstMouseMessage || lpMsg->message > kLastMouseMessage) return;
    ++m_nRelayedEvents;
    m_hLastRelayed = lpMsg->hwnd;
}
