#pragma once
// Cursors. The system cursors and the cursor resources of modules (win32/MenuTemplate.h) stand behind
// HCURSOR values that live as long as the process; each thread has its own current cursor.

#include "win32/ResourceIds.h"
#include "win32/WinTypes.h"

struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)

struct ICONINFO {
    BOOL fIcon = FALSE;
    DWORD xHotspot = 0;
    DWORD yHotspot = 0;
    void* hbmMask = nullptr;
    void* hbmColor = nullptr;
};
using PICONINFO = ICONINFO*;

// Hit-test codes of WM_SETCURSOR and WM_NCHITTEST.
constexpr UINT HTERROR = static_cast<UINT>(-2);
constexpr UINT HTNOWHERE = 0;
constexpr UINT HTCLIENT = 1;

// A system cursor (null instance and an IDC_ id) or cursor resource `name` (an id) of the module; null
// when there is no such cursor.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// The calling thread's cursor becomes `cursor` (null: none); returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// Loaded cursors are shared and stay; TRUE for a cursor, FALSE for anything else.
BOOL DestroyCursor(HCURSOR cursor);
BOOL GetIconInfo(HICON icon, PICONINFO info);
// The mouse position in screen coordinates: where a person (or a test) last put it.
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);

namespace win32 {
// The resource id a cursor was loaded by (the IDC_ number of a system cursor); 0 for no cursor.
UINT cursorId(HCURSOR cursor);
}  // namespace win32
