#pragma once
// Where dialogs, message boxes and file dialogs meet a person. There is no screen: an operator installed
// with AfxSetOperator plays the person's part (platform/ui has the scripted operator of the tests and the
// default operator of batch runs). Everything an operator is asked happens on the user-interface thread.
//
// Without an operator, a message box gets its default button, a file dialog and a print dialog are
// cancelled, a pop-up menu gets no pick and a dialog waits for its own timers and for other threads.

#include <vector>

#include "mfc/AfxMessageBox.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

struct HMENU__;
using HMENU = HMENU__*;

struct AfxFileDialogRequest {
    BOOL open = TRUE;
    CString title;
    // The file name the dialog proposes (may be empty).
    CString fileName;
    CString defaultExt;
    // "Text (*.txt)|*.txt|All (*.*)|*.*||"
    CString filter;
    // The type selected when the dialog opens, from 1.
    DWORD filterIndex = 1;
    CString initialFolder;
    DWORD flags = 0;
};

// One command of a pop-up menu (its sub-menus' commands included), after the owner's update handlers ran.
struct AfxPopupMenuItem {
    UINT id = 0;
    CString text;
    BOOL enabled = TRUE;
    BOOL checked = FALSE;
};

struct AfxPopupMenuRequest {
    // The menu itself, its items' states set by the owner's update handlers; a person on a screen picks
    // from it.
    HMENU menu = nullptr;
    HWND owner = nullptr;
    // Where the menu opens, in screen coordinates.
    POINT point{};
    // In menu order.
    std::vector<AfxPopupMenuItem> items;
};

struct AfxPrintDialogRequest {
    CString printerName;
    // Where the choice of the file the job is printed to starts; empty: the current folder.
    CString outputFolder;
    UINT minPage = 1;
    UINT maxPage = 0xFFFF;
    UINT fromPage = 1;
    UINT toPage = 0xFFFF;
};

class AfxOperator {
public:
    virtual ~AfxOperator() = default;

    // A dialog was created and initialised; a modal one is about to run its loop.
    virtual void dialogOpened(HWND dialog, UINT dialogId, bool modal);
    // The dialog's loop found nothing to do. Act once (click, type, select) through the dialog's controls and
    // return true; or return false to let the dialog wait for its timers and for other threads.
    virtual bool dialogIdle(HWND dialog, UINT dialogId, bool modal) = 0;
    virtual void dialogClosed(HWND dialog, UINT dialogId, INT_PTR result);
    // The answer: one of the box's buttons (IDOK, IDCANCEL, IDYES, ...).
    virtual int messageBox(const AfxMessageBoxRequest& request) = 0;
    // True with the chosen path; false for Cancel.
    virtual bool fileDialog(const AfxFileDialogRequest& request, CString& path) = 0;
    // True when the person works the file dialog's own window (its type list, name box, OK and Cancel)
    // under dialogIdle instead of answering fileDialog; the default answers fileDialog.
    virtual bool worksFileDialog(const AfxFileDialogRequest& request);
    // The command the person picks from a pop-up menu; 0 for none (the default).
    virtual UINT popupMenu(const AfxPopupMenuRequest& request);
    // The print dialog: true with the file the job is printed to; false for Cancel (the default).
    virtual bool printDialog(const AfxPrintDialogRequest& request, CString& outputPath);
};

// Installs the operator (null: none); the caller keeps it alive while installed.
void AfxSetOperator(AfxOperator* op);
AfxOperator* AfxGetOperator();

// Offers every open modeless dialog to the operator once; true when the operator did something.
bool AfxOperatorIdleModeless();
// Modeless dialogs report here so that the operator can reach them.
void AfxRegisterModeless(HWND dialog, UINT dialogId);
void AfxUnregisterModeless(HWND dialog);
