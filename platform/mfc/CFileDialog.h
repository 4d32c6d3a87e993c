#pragma once
// CFileDialog: the open and save-as dialogs. The operator chooses the path (mfc/AfxOperator.h); a save
// dialog with OFN_OVERWRITEPROMPT asks before replacing an existing file, an open dialog with
// OFN_FILEMUSTEXIST refuses a missing one, and a name typed without extension gets the chosen type's
// extension (the default extension for a type of wildcards only) when the program gave a default
// extension; a typed extension stays. A save dialog refuses a name whose extension is registered for a
// type of file the program opens (mfc/FileTypes.h) when none of its own types is that extension: the
// program would open the file saved as that other type. It says which type the extension stands for and
// which the dialog saves, and keeps the name, chosen, for the person to change.
//
// A person either answers with a path (AfxOperator::fileDialog; a name without a folder lands in the
// folder the dialog shows, and a type showing the file's extension is chosen first, as the file list only
// shows files of the chosen type) or works the dialog's window (AfxOperator::worksFileDialog): the folder
// shown stc1 (the current folder when none was given) with its list lst1 (its sub-folders, then its files
// of the chosen type) and the Up button psh1 that climbs to the folder above, the type list cmb1, the name
// box edt1, the read-only box chx1 (hidden with OFN_HIDEREADONLY, and in a save dialog), OK and Cancel.
// A file clicked in the list goes into the name box; a double-click opens a folder or takes the file, as
// Enter on it does; a folder's name (or "..") typed and taken opens that folder, a name with a folder
// moves to the folder.
// Choosing a type calls OnTypeChange and shows the folder's files of that type; OK calls OnFileNameOK,
// which may keep the dialog open, and the path taken is the folder with the name the person gave (what
// OnFileNameOK shows in the name box meanwhile only shows). A refusal of an answered path cancels: the
// person has nothing else to type.

#include <utility>
#include <vector>

#include "mfc/CDialog.h"
#include "mfc/CString.h"

class AfxOperator;
struct AfxFileDialogRequest;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// The window of the file dialog as the operator knows it, and its controls, numbered as the common
// dialogs number them.
constexpr UINT FILEOPENORD = 1536;
constexpr int psh1 = 0x0400;
constexpr int chx1 = 0x0410;
constexpr int stc1 = 0x0440;
constexpr int stc2 = 0x0441;
constexpr int stc3 = 0x0442;
constexpr int stc4 = 0x0443;
constexpr int lst1 = 0x0460;
constexpr int cmb1 = 0x0470;
constexpr int edt1 = 0x0480;

struct OPENFILENAME {
    DWORD lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner = nullptr;
    // Pairs of a type name and its patterns, each ending in a NUL, the list ending in a second NUL.
    LPCSTR lpstrFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    // From 1.
    DWORD nFilterIndex = 1;
    LPSTR lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    LPCSTR lpstrInitialDir = nullptr;
    LPCSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    LPCSTR lpstrDefExt = nullptr;
};

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // The filter separates its parts with '|', as MFC writes it: "Text (*.txt)|*.txt|All (*.*)|*.*||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    // IDOK with the chosen path, IDCANCEL.
    INT_PTR DoModal() override;

    // The folder joined with the name; while the dialog runs, the name being checked, and in OnFileNameOK
    // the path OK takes (a name typed without an extension with the one the dialog gives it).
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    // The folder the dialog shows (the chosen one afterwards), without a trailing separator.
    CString GetFolderPath() const;
    // edt1 sets the name the dialog shows.
    void SetControlText(int nID, LPCSTR lpsz);

    OPENFILENAME m_ofn;
    BOOL m_bOpenFileDialog;

protected:
    // The person chose another type; m_ofn.nFilterIndex is already the new one.
    virtual void OnTypeChange();
    // The person pressed OK on GetFileName: FALSE takes it, TRUE keeps the dialog open.
    virtual BOOL OnFileNameOK();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTypeSelected();
    // The folder's list (CFileDialogFolder.cpp).
    void OnUp();
    void OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    enum class Answer { Taken, Refused, Cancelled };
    struct FolderEntry {
        CString name;
        bool folder = false;
    };

    // The type names and patterns of m_ofn.lpstrFilter.
    std::vector<std::pair<CString, CString>> Filters() const;
    AfxFileDialogRequest MakeRequest() const;
    INT_PTR AnswerRequest(AfxOperator& op);
    INT_PTR RunWindow();
    // A typed text with a folder moves the dialog to that folder.
    void TakeTypedName(const CString& typed);
    void ChooseTypeShowingName();
    // The name with an extension when it has none and the program gave a default one: the chosen type's
    // first, else the default extension.
    CString WithDefaultExtension(const CString& name) const;
    Answer CheckName();
    // The message that the name stands for a type the dialog does not save, when it does; TRUE then.
    BOOL RefusesOtherType(const CString& name);
    // Shows m_strFolder and its entries of the chosen type in the window.
    void ShowFolder();
    void OpenFolder(const CString& folder);
    // The entry chosen in the list; null when none is.
    const FolderEntry* ChosenEntry() const;
    // A name typed or chosen that is a folder of the one shown (or ".."): the dialog opens it (true).
    bool OpensFolder(const CString& name);

    CString m_strFilter;
    CString m_strDefExt;
    CString m_strFolder;
    CString m_strName;
    // The name OK takes, while OnFileNameOK checks it.
    CString m_strChecked;
    CString m_strTitle;
    std::vector<FolderEntry> m_entries;
    bool m_bListColumns = false;
    char m_szFileName[4096] = {};
};
