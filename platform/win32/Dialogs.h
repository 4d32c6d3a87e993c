#pragma once
// Dialog windows made from dialog descriptions (win32/DialogTemplate.h), the dialog manager's keyboard
// handling and the dialog-item helpers.
//
// A dialog is a window of class "#32770" whose procedure is DefDlgProc: it hands every message to the
// dialog procedure first and does the default dialog work with what that leaves. Modal loops belong to the
// caller (the MFC layer runs them): EndDialog marks the dialog ended and the loop ends on seeing it.
//
// Dialog units become pixels with base units of 6 × 13 pixels (a character cell of the dialog font):
// x and widths × 6 / 4, y and heights × 13 / 8.

#include "win32/ControlMessages.h"
#include "win32/DialogTemplate.h"
#include "win32/Window.h"
#include "win32/DialogIds.h"

// The id of controls that need none.
constexpr int IDC_STATIC = -1;

constexpr const char* WC_DIALOG = "#32770";

using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The dialog window's own values (Get/SetWindowLongPtr).
constexpr int DWLP_MSGRESULT = 0;
constexpr int DWLP_DLGPROC = DWLP_MSGRESULT + static_cast<int>(sizeof(LRESULT));
constexpr int DWLP_USER = DWLP_DLGPROC + static_cast<int>(sizeof(DLGPROC));
constexpr int DLGWINDOWEXTRA = DWLP_USER + 2 * static_cast<int>(sizeof(LONG_PTR));

constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

// Creates the dialog and its controls (hidden until made visible), sends WM_SETFONT, then WM_INITDIALOG
// with initParam; shows it when its description has WS_VISIBLE. Null when a control's class is unknown
// (unless DS_NOFAILCREATE) or the dialog procedure destroyed the dialog.
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner,
                               DLGPROC dialogProc, LPARAM initParam);
// The same with the description of dialog `id` in the module `instance` (findModuleDialog).
HWND CreateDialogParam(HINSTANCE instance, UINT id, HWND owner, DLGPROC dialogProc, LPARAM initParam);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Marks the dialog ended with `result`; the modal loop running it ends and destroys it.
BOOL EndDialog(HWND dialog, INT_PTR result);

// Handles keyboard messages for the dialog (Tab, Enter for the default button, Escape for Cancel) and
// dispatches every other message of the dialog and its controls. FALSE for a message of another window.
BOOL IsDialogMessage(HWND dialog, LPMSG msg);
// The next (or previous) enabled, visible child with WS_TABSTOP, wrapping around.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) enabled, visible child of the control's group (WS_GROUP starts a group), wrapping.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maxCount);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// A whole number with optional blanks around it; *translated FALSE (and 0) for anything else.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

BOOL MapDialogRect(HWND dialog, LPRECT rect);
LONG GetDialogBaseUnits();

namespace win32 {

// Whether EndDialog was called for the dialog, and with which result.
bool dialogEnded(HWND dialog, INT_PTR* result);
// Takes back an EndDialog (a modal loop that starts again on the same window).
void clearDialogEnded(HWND dialog);
// The id of the description the dialog was made from (0 when none).
UINT dialogTemplateId(HWND dialog);

}  // namespace win32
