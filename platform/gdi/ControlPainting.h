#pragma once
// Inside the platform only: how windows without a WM_PAINT handler of their own paint.

#include "win32/GdiTypes.h"

namespace gdi::detail {

// Paints a standard control (button, static, edit, combo box, list box, progress bar and the frames of
// the other common controls); false for a window of any other class.
bool paintStandardControl(HWND hwnd);
// The list view's picture (its colours, header band and rows), into the device context.
void paintListView(HWND hwnd, HDC dc, const RECT& client);
// The edit's text, selection and caret; the combo box's field and button, and its drop-down list; the
// up-down control's arrows; the date and time picker's fields. Each into the device context.
void paintEdit(HWND hwnd, HDC dc, const RECT& client);
void paintComboBox(HWND hwnd, HDC dc, const RECT& client);
void paintComboList(HWND hwnd, HDC dc, const RECT& client);
void paintUpDown(HWND hwnd, HDC dc, const RECT& client);
void paintDateTime(HWND hwnd, HDC dc, const RECT& client);
// The brush the parent answers for the control's colours (WM_CTLCOLOR..., setting the text and background
// colours of the device context), or the default one.
HBRUSH controlBrush(HWND hwnd, HDC dc, UINT message);
// Asks the control's parent to draw an owner-drawn item (WM_DRAWITEM).
void drawItem(HWND hwnd, UINT type, UINT itemId, UINT state, HDC dc, const RECT& rect, ULONG_PTR data);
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
