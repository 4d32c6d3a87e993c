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
// Asks the control's parent to draw an owner-drawn item (WM_DRAWITEM), the whole item unless `action` says
// what changed.
void drawItem(HWND hwnd, UINT type, UINT itemId, UINT state, HDC dc, const RECT& rect, ULONG_PTR data,
              UINT action = ODA_DRAWENTIRE);
// An owner-drawn button gained or lost the focus: its owner draws that change alone (ODA_FOCUS) on the
// button as it stands, as on Windows, where a whole new picture would show the focus frame of an owner that
// toggles it.
void drawButtonFocus(HWND hwnd);
// The header of a list view: the columns' titles, as the list places them.
void paintHeader(HWND hwnd, HDC dc, const RECT& client);
// The tree view's outline: lines, buttons, pictures and labels, the selection and the focus.
void paintTreeView(HWND hwnd, HDC dc, const RECT& client);
// The tab control's row of tabs and the panel under it, into the device context.
void paintTabControl(HWND hwnd, HDC dc, const RECT& client);
// Paints a document view as MFC's CView does (a CPaintDC and OnDraw); false for a window that is no view.
bool paintAsView(HWND hwnd);
// DefWindowProc's answer to a WM_CTLCOLOR... message: sets the colours and gives the brush.
LRESULT defaultControlColourOf(UINT message, HDC dc);
// The scroll bar control's picture (its bar over the whole client area), into the device context.
void paintScrollBarControl(HWND hwnd, HDC dc, const RECT& client);
// A scroll bar of the window (SB_HORZ, SB_VERT or SB_CTL) at `bar` in the device context's coordinates,
// in the classic look: arrows, trough and thumb, the part held down drawn pressed.
void paintScrollBar(HWND hwnd, int bar, HDC dc, const RECT& area, bool vertical);
// WM_NCPAINT: the window's frame, caption and scroll bars (win32/NonClient.h).
void paintWindowFrame(HWND hwnd);

}  // namespace gdi::detail
