#pragma once
// Inside the platform only: how windows without a WM_PAINT handler of their own paint.

#include "win32/GdiTypes.h"

namespace gdi::detail {

// Paints a standard control (button, static, edit, combo box, list box, progress bar and the frames of
// the other common controls); false for a window of any other class.
bool paintStandardControl(HWND hwnd);
// The list view's picture (its colours, header band and rows), into the device context.
void paintListView(HWND hwnd, HDC dc, const RECT& client);
// The header of a list view: the columns' titles, as the list places them.
void paintHeader(HWND hwnd, HDC dc, const RECT& client);
// The tree view's outline: lines, buttons, pictures and labels, the selection and the focus.
void paintTreeView(HWND hwnd, HDC dc, const RECT& client);
// The sunken frame of WS_EX_CLIENTEDGE, the thin one of WS_EX_STATICEDGE or the line of WS_BORDER, drawn
// where the controls' layout leaves room for it; answers the rectangle inside.
RECT drawControlFrame(HWND hwnd, HDC dc, RECT rect);
// The tab control's row of tabs and the panel under it, into the device context.
void paintTabControl(HWND hwnd, HDC dc, const RECT& client);
// Paints a document view as MFC's CView does (a CPaintDC and OnDraw); false for a window that is no view.
bool paintAsView(HWND hwnd);
// DefWindowProc's answer to a WM_CTLCOLOR... message: sets the colours and gives the brush.
LRESULT defaultControlColourOf(UINT message, HDC dc);

}  // namespace gdi::detail
