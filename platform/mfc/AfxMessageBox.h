#pragma once
// AfxMessageBox and MessageBox with the Windows button, icon and answer constants. With the window half of
// the framework loaded, a box is shown on the user-interface thread (a worker's box is sent there and the
// worker waits for the answer) and answered by the operator (mfc/AfxOperator.h; without one, by its default
// button). Every box is recorded.

#include <vector>

#include "mfc/CString.h"
#include "win32/WinTypes.h"
#include "win32/DialogIds.h"

// Macros, as in the Windows headers, so that other headers of the platform may define them too.
#ifndef MB_OK
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_CANCELTRYCONTINUE 0x00000006u
#define MB_ICONHAND 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFBUTTON4 0x00000300u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_HELP 0x00004000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONMASK 0x000000F0u
#define MB_DEFMASK 0x00000F00u
#define MB_MODEMASK 0x00003000u
#define MB_MISCMASK 0x0000C000u
#endif

struct AfxMessageBoxRequest {
    HWND owner = nullptr;
    CString text;
    CString caption;
    UINT type = 0;
    // The string id the text was loaded from; 0 for a text given as such.
    UINT textId = 0;
    UINT helpId = 0;
};

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// The text is string idPrompt of the current resource module.
int AfxMessageBox(UINT idPrompt, UINT type = MB_OK, UINT helpId = 0);
// A null caption is the application's name.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
int AfxShowMessageBox(const AfxMessageBoxRequest& request);

// How a box reaches a person: the window half of the framework installs the presenter and the source of
// the application's name (the caption of boxes without one) when it is loaded. Without them a box gets its
// default button and an empty caption.
using AfxMessageBoxPresenter = int (*)(const AfxMessageBoxRequest& request);
using AfxAppNameSource = const char* (*)();
void AfxSetMessageBoxPresenter(AfxMessageBoxPresenter presenter, AfxAppNameSource appName);
// While a library's code runs on this thread (a control during a call into it), boxes without a caption of
// their own take the library's name instead of the application's. Null gives the application's name back.
// Returns the name that was current.
const char* AfxSetCurrentAppName(const char* name);

// The button that has the focus when a box of this type opens.
int AfxDefaultMessageBoxAnswer(UINT type);
// Whether a box of this type has the button.
bool AfxMessageBoxHasButton(UINT type, int answer);

struct AfxMessageBoxRecord {
    CString text;
    UINT type = 0;
    UINT helpId = 0;
    int answer = 0;
    UINT textId = 0;
    CString caption;
};

// The boxes shown so far, oldest first, across all threads.
std::vector<AfxMessageBoxRecord> AfxGetMessageBoxRecords();
void AfxClearMessageBoxRecords();
