/*
 * Handles the reflected colour message itself, so its parent need not colour it.
 */
#include "CEditCtrl.h"

#include "gdi/CDC.h"
#include "gdi/SystemMetrics.h"

BEGIN_MESSAGE_MAP(CEditCtrl, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

HBRUSH CEditCtrl::CtlColor(CDC* pDC, UINT) {
    pDC->SetBkMode(TRANSPARENT);
    return ::GetSysColorBrush(COLOR_WINDOW);
}
