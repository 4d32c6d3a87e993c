// Views that do not handle WM_PAINT themselves paint as MFC's CView does.

#include "gdi/CDC.h"
#include "gdi/ControlPainting.h"
#include "mfc/CView.h"

namespace gdi::detail {

bool paintAsView(HWND hwnd) {
    auto* view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(hwnd));
    if (!view) return false;
    CPaintDC dc(view);
    view->OnPrepareDC(&dc, nullptr);
    view->OnDraw(&dc);
    return true;
}

}  // namespace gdi::detail
