#pragma once
// Device contexts of windows. A top-level window and its children draw on one picture as large as the
// top-level window; each window's device context covers its own client area of it (GetWindowDC: the whole
// window, its frame included), so a child drawn after its parent appears over it, a window can read what
// its parent drew under it, and the whole family renders to one image (gdi/Pictures.h). A window with
// WS_CLIPCHILDREN leaves its children's areas alone, one with WS_CLIPSIBLINGS the siblings drawn over it. BeginPaint clips to the window's invalid area, sends WM_ERASEBKGND when an erase was asked
// for (DefWindowProc fills with the class brush; dialogs and controls with what their WM_CTLCOLOR answer
// gives) and validates the window.

#include "win32/Paint.h"
#include "win32/Window.h"

HDC GetDC(HWND hwnd);
// The whole window: its frame (win32/NonClient.h) and client area, (0, 0) at the window's top left.
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
HWND WindowFromDC(HDC dc);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRgn(HWND hwnd, HRGN region);
