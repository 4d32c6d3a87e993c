/*
 * Gives a static control its own text colour, background brush and font by answering the reflected
 * WM_CTLCOLOR message. The setters only change stored state and force a repaint; CtlColor then
 * hands that state to the device context. Before the window exists RedrawNow does nothing, so
 * values set early show at the first paint.
 */
#include "CStaticCtrl.h"

#include "gdi/CDC.h"
#include "gdi/SystemMetrics.h"

BEGIN_MESSAGE_MAP(CStaticCtrl, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CStaticCtrl::CStaticCtrl() {
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof m_logFont, &m_logFont);
    m_crText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_brush.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
    m_font.CreateFontIndirect(&m_logFont);
}

void CStaticCtrl::RedrawNow() {
    if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CStaticCtrl::SetBkColor(COLORREF colour) {
    // The member holds one GDI handle at a time, so the old brush is freed before the new one is
    // created.
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(colour);
    RedrawNow();
}

void CStaticCtrl::SetTextColor(COLORREF colour) {
    m_crText = colour;
    RedrawNow();
}

void CStaticCtrl::SetBold(BOOL on) {
    if (on) {
        m_logFont.lfWeight = FW_HEAVY;
        m_logFont.lfHeight = kBoldHeight;
    } else {
        m_logFont.lfWeight = FW_NORMAL;
    }
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_logFont);
    RedrawNow();
}

HBRUSH CStaticCtrl::CtlColor(CDC* pDC, UINT nCtlColor) {
    if (nCtlColor == CTLCOLOR_STATIC) {
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(m_crText);
        pDC->SelectObject(&m_font);
    }
    return static_cast<HBRUSH>(m_brush.m_hObject);
}
