/*
 * Runs a modal folder picker and hands the choice back as a heap-allocated ITEMIDLIST that holds
 * only a path string. SHBrowseForFolder gives the dialog a copy of the caller's BROWSEINFO. Inside
 * the dialog, ShowFolder alone changes the folder on show and refreshes m_shown, m_names, the list
 * and the edit together. OnOK reads the edit's text and not the list's selection, so clicks,
 * typing and the caller's BFFM_SETSELECTION all take effect by writing to the edit. The caller
 * reads the result with SHGetPathFromIDList and ends with ILFree.
 */
#include "ui/FolderBrowser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "mfc/CDialog.h"
#include "mfc/FileDialogPaths.h"
#include "mfc/MessageMap.h"
#include "mfc/ResourceHandle.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/FileOperations.h"
#include "win32/FindFile.h"
#include "win32/MessageBeep.h"
#include "win32/Module.h"

// Callers know this type only by its forward declaration, so they can hold the pointer but need
// SHGetPathFromIDList to read the path.
struct ITEMIDLIST {
    std::string path;
};

using namespace mfc::detail;

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Dialog units: the title, the sub-folders of the folder shown, the folder that OK takes, then Up, OK and
// Cancel.
const DialogItemTemplate kBrowserItems[] = {
    {"Static", UI_IDC_FOLDERTITLE, "", kChild | SS_LEFT, 0, 7, 7, 226, 20},
    {"SysListView32", UI_IDC_FOLDERLIST, "",
     kChild | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0, 7, 30, 226, 100},
    {"Edit", UI_IDC_FOLDEREDIT, "", kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 7, 136, 226, 12},
    {"Button", UI_IDC_FOLDERUP, "&Up", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, 7, 154, 50, 14},
    {"Button", IDOK, "OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 129, 154, 50, 14},
    {"Button", IDCANCEL, "Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, 183, 154, 50, 14},
};

const DialogTemplate kBrowser[] = {
    {UI_IDD_FOLDERBROWSER, "Browse for Folder", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 240, 175,
     "", 0, kBrowserItems, sizeof kBrowserItems / sizeof kBrowserItems[0]},
};

const DialogTemplateRegistration kRegistration(kBrowser, 1);

constexpr UINT kBeepRefused = 0x00000030;  // MB_ICONEXCLAMATION
// The list's one column, in pixels.
constexpr int kNameWidth = 320;
constexpr const char* kNameColumn = "Folder";

// A lone separator stays, and so does one straight after a colon: "C:\Data\\" becomes "C:\Data",
// while "C:\" and "/" come back unchanged.
std::string withoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/') && path[path.size() - 2] != ':')
        path.pop_back();
    return path;
}

bool lessByName(const CString& a, const CString& b) {
    const std::string& x = a.str();
    const std::string& y = b.str();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char l, char r) {
        // The casts matter: tolower is undefined for negative values, which a plain char can give
        // for characters above 127.
        return std::tolower(static_cast<unsigned char>(l)) < std::tolower(static_cast<unsigned char>(r));
    });
}

// The folders in the folder, hidden ones left out as the desktop's own dialogs leave them, by name.
std::vector<CString> subFolders(const CString& folder) {
    std::vector<CString> names;
    WIN32_FIND_DATA found{};
    const HANDLE search = ::FindFirstFile(joined(folder, "*").GetString(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const CString name(found.cFileName);
        const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // The test for a leading dot also drops the "." and ".." entries, which would otherwise be
        // listed as sub-folders.
        if (folder && !name.IsEmpty() && name[0] != '.') names.push_back(name);
    } while (::FindNextFile(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end(), lessByName);
    return names;
}

// The BROWSEINFO is copied, but its title and callback data are still the caller's and must stay
// valid until DoModal returns.
class FolderBrowserDialog : public CDialog {
public:
    FolderBrowserDialog(const BROWSEINFO& info) : CDialog(UI_IDD_FOLDERBROWSER, CWnd::FromHandle(info.hwndOwner)), m_info(info) {}

    // Set by OnOK just before the dialog ends with IDOK; a refused or cancelled choice never
    // reaches it.
    std::string m_folder;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDlgItemText(UI_IDC_FOLDERTITLE, m_info.lpszTitle != nullptr ? m_info.lpszTitle : "");
        LVCOLUMN column;
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = kNameWidth;
        column.pszText = const_cast<LPSTR>(kNameColumn);
        SendDlgItemMessage(UI_IDC_FOLDERLIST, LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&column));
        // Without a starting folder the browser shows the current one.
        std::error_code failed;
        // The error_code overload reports a failure, such as a current folder that has been
        // deleted, instead of throwing out of the dialog's initialisation; "." then stands in.
        const std::filesystem::path current = std::filesystem::current_path(failed);
        ShowFolder(failed ? CString(".") : CString(current.string()));
        // The callback comes last because it may send BFFM_SETSELECTION straight back. By now the
        // list has its column, and no later ShowFolder call here can overwrite the folder the
        // caller selects.
        if (m_info.lpfn != nullptr) m_info.lpfn(m_hWnd, BFFM_INITIALIZED, 0, m_info.lParam);
        return TRUE;
    }
    void OnOK() override {
        CString typed;
        GetDlgItemText(UI_IDC_FOLDEREDIT, typed);
        std::string folder = withoutTrailingSeparators(static_cast<const char*>(typed));
        // Without BIF_RETURNONLYFSDIRS any text that is not empty is accepted, so the caller may
        // receive a folder that does not exist.
        if (folder.empty() || ((m_info.ulFlags & BIF_RETURNONLYFSDIRS) != 0 && !isFolder(folder.c_str()))) {
            MessageBeep(kBeepRefused);
            return;
        }
        m_folder = std::move(folder);
        EndDialog(IDOK);
    }
    // The caller's folder: the edit holds it as given, the list its sub-folders.
    LRESULT OnSetSelection(WPARAM byPath, LPARAM path) {
        // In the shell's convention a FALSE wParam means that lParam is an item list and not a
        // string, so only the path form may be cast below.
        if (byPath == FALSE || path == 0) return 0;
        const CString given(reinterpret_cast<LPCSTR>(path));
        if (isFolder(given)) ShowFolder(given);
        // This must follow ShowFolder, which writes its own tidied path into the edit. A path that
        // is not a folder leaves the list as it was and reaches only the edit.
        SetDlgItemText(UI_IDC_FOLDEREDIT, given);
        return 0;
    }
    void OnUp() {
        const CString above = parentFolder(m_shown);
        // A folder whose parent is itself has nothing above it. ShowFolder disables the Up button
        // by the same comparison, so the two should change together.
        if (above != tidiedFolder(m_shown)) ShowFolder(above);
    }
    // A folder chosen in the list is the one OK takes.
    void OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
        *pResult = 0;
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
        // Only the change from unselected to selected counts. Moving from row 2 to row 5 also
        // reports row 2 losing its selection, and that must not write row 2's path into the edit.
        const bool chosen = (change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
                            !(change->uOldState & LVIS_SELECTED);
        if (!chosen) return;
        if (change->iItem < 0 || static_cast<std::size_t>(change->iItem) >= m_names.size()) return;
        SetDlgItemText(UI_IDC_FOLDEREDIT, joined(m_shown, m_names[static_cast<std::size_t>(change->iItem)]));
    }
    // A double-click opens the folder.
    void OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult) {
        *pResult = 0;
        const int row = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem;
        // A double-click on the empty part of the list arrives with row -1.
        if (row < 0 || static_cast<std::size_t>(row) >= m_names.size()) return;
        ShowFolder(joined(m_shown, m_names[static_cast<std::size_t>(row)]));
    }

    DECLARE_MESSAGE_MAP()

private:
    // The folder's sub-folders in the list; the edit names the folder itself until one is chosen.
    void ShowFolder(const CString& folder) {
        m_shown = withoutTrailingSeparator(tidiedFolder(folder));
        // Row i of the list is m_names[i]: the rows are inserted in this order and the list has no
        // sort style. Both list handlers index m_names by row, so sorting or filtering the control
        // alone would make them pick the wrong folder.
        m_names = subFolders(m_shown);
        const HWND list = ::GetDlgItem(m_hWnd, UI_IDC_FOLDERLIST);
        ::SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            LVITEM item;
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = static_cast<int>(i);
            item.pszText = const_cast<LPSTR>(m_names[i].GetString());
            item.lParam = static_cast<LPARAM>(i);
            ::SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
        }
        SetDlgItemText(UI_IDC_FOLDEREDIT, m_shown);
        if (CWnd* up = GetDlgItem(UI_IDC_FOLDERUP)) up->EnableWindow(parentFolder(m_shown) != tidiedFolder(m_shown));
    }

    BROWSEINFO m_info;
    CString m_shown;
    std::vector<CString> m_names;
};

BEGIN_MESSAGE_MAP(FolderBrowserDialog, CDialog)
    ON_MESSAGE(BFFM_SETSELECTIONA, OnSetSelection)
    ON_BN_CLICKED(UI_IDC_FOLDERUP, OnUp)
    ON_NOTIFY(LVN_ITEMCHANGED, UI_IDC_FOLDERLIST, OnListItemChanged)
    ON_NOTIFY(NM_DBLCLK, UI_IDC_FOLDERLIST, OnListDoubleClick)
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
        // The part after the last separator: "C:\Data\Maps" gives "Maps". The root "C:\" ends in
        // its separator and so gives an empty name.
        const std::string name = cut == std::string::npos ? dialog.m_folder : dialog.m_folder.substr(cut + 1);
        // strncpy adds no terminator when the name fills the space, hence the explicit one below.
        std::strncpy(lpbi->pszDisplayName, name.c_str(), MAX_PATH - 1);
        lpbi->pszDisplayName[MAX_PATH - 1] = '\0';
    }
    return new ITEMIDLIST{dialog.m_folder};
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPSTR pszPath) {
    if (pidl == nullptr || pszPath == nullptr) return FALSE;
    // The terminator needs room too, so the longest path that fits has MAX_PATH - 1 characters. A
    // longer one leaves an empty string and not a shortened path that names another folder.
    if (pidl->path.size() >= MAX_PATH) {
        pszPath[0] = '\0';
        return FALSE;
    }
    std::memcpy(pszPath, pidl->path.c_str(), pidl->path.size() + 1);
    return TRUE;
}

void ILFree(LPITEMIDLIST pidl) { delete pidl; }
