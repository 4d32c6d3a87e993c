#include "ui/FolderBrowser.h"

#include <cstring>
#include <string>

#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "mfc/ResourceHandle.h"
#include "win32/CommonControls.h"
#include "win32/FileOperations.h"
#include "win32/MessageBeep.h"
#include "win32/Module.h"

struct ITEMIDLIST {
    std::string path;
};

namespace {

const DialogItemTemplate kBrowserItems[] = {
    {"Static", UI_IDC_FOLDERTITLE, "", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 7, 7, 226, 20},
    {"Edit", UI_IDC_FOLDEREDIT, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 7, 32, 226, 12},
    {"Button", IDOK, "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 129, 52, 50, 14},
    {"Button", IDCANCEL, "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 183, 52, 50, 14},
};

const DialogTemplate kBrowser[] = {
    {UI_IDD_FOLDERBROWSER, "Browse for Folder", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 240, 73,
     "", 0, kBrowserItems, sizeof kBrowserItems / sizeof kBrowserItems[0]},
};

const DialogTemplateRegistration kRegistration(kBrowser, 1);

constexpr UINT kBeepRefused = 0x00000030;  // MB_ICONEXCLAMATION

std::string withoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/') && path[path.size() - 2] != ':')
        path.pop_back();
    return path;
}

class FolderBrowserDialog : public CDialog {
public:
    FolderBrowserDialog(const BROWSEINFO& info) : CDialog(UI_IDD_FOLDERBROWSER, CWnd::FromHandle(info.hwndOwner)), m_info(info) {}

    std::string m_folder;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDlgItemText(UI_IDC_FOLDERTITLE, m_info.lpszTitle != nullptr ? m_info.lpszTitle : "");
        if (m_info.lpfn != nullptr) m_info.lpfn(m_hWnd, BFFM_INITIALIZED, 0, m_info.lParam);
        return TRUE;
    }
    void OnOK() override {
        CString typed;
        GetDlgItemText(UI_IDC_FOLDEREDIT, typed);
        std::string folder = withoutTrailingSeparators(static_cast<const char*>(typed));
        if (folder.empty() || ((m_info.ulFlags & BIF_RETURNONLYFSDIRS) != 0 && !isFolder(folder))) {
            MessageBeep(kBeepRefused);
            return;
        }
        m_folder = std::move(folder);
        EndDialog(IDOK);
    }
    LRESULT OnSetSelection(WPARAM byPath, LPARAM path) {
        if (byPath != FALSE && path != 0) SetDlgItemText(UI_IDC_FOLDEREDIT, reinterpret_cast<LPCSTR>(path));
        return 0;
    }

    DECLARE_MESSAGE_MAP()

private:
    static bool isFolder(const std::string& folder) {
        const DWORD attributes = GetFileAttributes(folder.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }

    BROWSEINFO m_info;
};

BEGIN_MESSAGE_MAP(FolderBrowserDialog, CDialog)
    ON_MESSAGE(BFFM_SETSELECTIONA, OnSetSelection)
END_MESSAGE_MAP()

}  // namespace

LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi) {
    if (lpbi == nullptr) return nullptr;
    // The browser is this library's own dialog, whatever module the program reads its dialogs from.
    CResourceScope resources(thisModule());
    FolderBrowserDialog dialog(*lpbi);
    if (dialog.DoModal() != IDOK) return nullptr;
    if (lpbi->pszDisplayName != nullptr) {
        const std::size_t cut = dialog.m_folder.find_last_of("\\/");
        const std::string name = cut == std::string::npos ? dialog.m_folder : dialog.m_folder.substr(cut + 1);
        std::strncpy(lpbi->pszDisplayName, name.c_str(), MAX_PATH - 1);
        lpbi->pszDisplayName[MAX_PATH - 1] = '\0';
    }
    return new ITEMIDLIST{dialog.m_folder};
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPSTR pszPath) {
    if (pidl == nullptr || pszPath == nullptr) return FALSE;
    if (pidl->path.size() >= MAX_PATH) {
        pszPath[0] = '\0';
        return FALSE;
    }
    std::memcpy(pszPath, pidl->path.c_str(), pidl->path.size() + 1);
    return TRUE;
}

void ILFree(LPITEMIDLIST pidl) { delete pidl; }
