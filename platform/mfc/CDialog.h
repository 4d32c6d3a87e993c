#pragma once
// CDialog: a dialog made from a dialog description of the current resource module (or of the program).
// DoModal runs the modal loop until EndDialog and returns the end code as given (any int; -1 when the
// dialog could not be made); Create makes a modeless dialog. OnInitDialog loads the dialog data, OnOK
// saves and checks it and ends the dialog with IDOK only when that succeeded, OnCancel ends with IDCANCEL.

#include <functional>

#include "mfc/CWnd.h"
#include "win32/DialogTemplate.h"
#include "win32/Dialogs.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // A worker thread's call runs on the user-interface thread and waits for the end.
    virtual INT_PTR DoModal();
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const DialogTemplate* dialogTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;

    // The description of the dialog: the current resource module's, else the program's.
    const DialogTemplate* FindTemplate() const;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL ContinueModal() override;
    UINT GetOperatorId() const override { return m_nIDTemplate; }
    void PostNcDestroy() override;
    // The window a modal dialog is owned by (and disables while it runs).
    HWND PreModal();

    bool m_bModeless = false;

    DECLARE_MESSAGE_MAP()
};

// The window a modal window opened for `parent` is owned by, as Windows has it: the top-level window the
// parent lies in; without a parent, the window the person last worked in of the main window's (the
// modal dialog over it, if any). Null when there is none.
HWND AfxModalOwner(CWnd* parent);

// Runs a modal window: disables its owner, makes it (create), gives it to the operator, runs its loop,
// destroys it and gives the owner back; returns the end code (-1 when it could not be made).
INT_PTR AfxRunModalWindow(CWnd& wnd, HWND owner, UINT operatorId, const std::function<BOOL()>& create);
