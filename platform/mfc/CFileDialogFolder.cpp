// The file dialog's folder: the folder shown, its sub-folders and its files of the chosen type in the
// list, and moving from folder to folder.

#include <algorithm>
#include <cctype>
#include <string>

#include "mfc/CFileDialog.h"
#include "mfc/FileDialogPaths.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/FindFile.h"
#include "win32/Focus.h"

using namespace mfc::detail;

namespace {

// The list's columns (pixels) and what its second column says.
constexpr int kNameWidth = 300;
constexpr int kTypeWidth = 110;
constexpr const char* kNameColumn = "Name";
constexpr const char* kTypeColumn = "Type";
constexpr const char* kFolderType = "Folder";
constexpr const char* kFileType = "File";
constexpr const char* kFileKind = "file";

// Orders names without regard to case, so "b.txt" falls between "A.txt" and "C.txt". The casts
// matter because std::tolower is undefined for negative char values, which bytes outside ASCII may
// be.
bool lessByName(const CString& a, const CString& b) {
    const std::string& x = a.str();
    const std::string& y = b.str();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char l, char r) {
        return std::tolower(static_cast<unsigned char>(l)) < std::tolower(static_cast<unsigned char>(r));
    });
}

// "LMB file" for "sample.lmb"; "File" for a name without an extension.
CString typeOf(const CString& name) {
    const int dot = name.ReverseFind('.');
    // A dot that is missing (-1), leading (0) or last leaves no extension to name, so the plain
    // type is given; "a.tar.gz" has its last dot at 5 and becomes "GZ file".
    if (dot <= 0 || dot + 1 == name.GetLength()) return kFileType;
    CString extension = name.Mid(dot + 1);
    extension.MakeUpper();
    return extension + " " + kFileKind;
}

void insertColumn(HWND list, int index, const char* title, int width) {
    LVCOLUMN column;
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = width;
    column.pszText = const_cast<LPSTR>(title);
    ::SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

// The row number is also the entry's index in m_entries. The type text needs a message of its own,
// as inserting an item sets its first column only.
void insertRow(HWND list, int row, const CString& name, const CString& type) {
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    item.pszText = const_cast<LPSTR>(name.GetString());
    item.lParam = row;
    ::SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    LVITEM second;
    second.iSubItem = 1;
    second.pszText = const_cast<LPSTR>(type.GetString());
    ::SendMessage(list, LVM_SETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&second));
}

}  // namespace

// Refills m_entries and the list together, so that row i stands for m_entries[i]; ChosenEntry and
// both list handlers index by that rule. Without a window or a list it leaves the entries as they
// were.
void CFileDialog::ShowFolder() {
    if (m_hWnd == nullptr) return;
    const HWND list = ::GetDlgItem(m_hWnd, lst1);
    if (list == nullptr) return;
    m_entries.clear();
    std::vector<CString> folders;
    std::vector<CString> files;
    const std::vector<std::pair<CString, CString>> filters = Filters();
    const DWORD type = m_ofn.nFilterIndex;
    // nFilterIndex counts from 1: with three types, 2 picks filters[1], while 0 or 4 falls outside
    // and shows every file.
    const CString patterns = type >= 1 && type <= filters.size() ? filters[type - 1].second : CString("*");
    WIN32_FIND_DATA found{};
    const HANDLE search = ::FindFirstFile(joined(m_strFolder, "*").GetString(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const CString name(found.cFileName);
            // Hidden entries stay hidden, as the desktop's own dialogs keep them.
            if (name.IsEmpty() || name[0] == '.') continue;
            // Folders skip the pattern test, so the person can still move through them whatever
            // type is chosen.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) folders.push_back(name);
            else if (patternsShow(patterns, name)) files.push_back(name);
        } while (::FindNextFile(search, &found));
        ::FindClose(search);
    }
    std::sort(folders.begin(), folders.end(), lessByName);
    std::sort(files.begin(), files.end(), lessByName);
    for (const CString& name : folders) m_entries.push_back({name, true});
    for (const CString& name : files) m_entries.push_back({name, false});

    ::SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
    // Deleting the items leaves the columns in place, so the flag keeps a second call from
    // inserting them again.
    if (!m_bListColumns) {
        insertColumn(list, 0, kNameColumn, kNameWidth);
        insertColumn(list, 1, kTypeColumn, kTypeWidth);
        m_bListColumns = true;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        insertRow(list, static_cast<int>(i), m_entries[i].name, m_entries[i].folder ? CString(kFolderType) : typeOf(m_entries[i].name));
    SetDlgItemText(stc1, m_strFolder);
    // Where the parent comes out as the folder itself there is nothing above, and Up is disabled;
    // OnUp makes the same comparison.
    if (CWnd* up = GetDlgItem(psh1)) up->EnableWindow(parentFolder(m_strFolder) != tidiedFolder(m_strFolder));
}

// Also works before the window exists: the folder is stored and ShowFolder returns early.
void CFileDialog::OpenFolder(const CString& folder) {
    m_strFolder = withoutTrailingSeparator(tidiedFolder(folder));
    ShowFolder();
}

// Searching from -1 starts before the first row, and a negative answer means no selection. The
// pointer refers into m_entries, so it is no longer valid once ShowFolder has run again.
const CFileDialog::FolderEntry* CFileDialog::ChosenEntry() const {
    if (m_hWnd == nullptr) return nullptr;
    const LRESULT row = ::SendMessage(::GetDlgItem(m_hWnd, lst1), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    return row >= 0 && static_cast<std::size_t>(row) < m_entries.size() ? &m_entries[static_cast<std::size_t>(row)] : nullptr;
}

// On false the folder shown has not changed, and the caller can go on to treat the name as a file.
// The path is built before OpenFolder refills m_entries.
bool CFileDialog::OpensFolder(const CString& name) {
    const CString path = name == ".." ? parentFolder(m_strFolder) : joined(m_strFolder, name);
    if (!isFolder(path)) return false;
    OpenFolder(path);
    return true;
}

void CFileDialog::OnUp() {
    const CString above = parentFolder(m_strFolder);
    if (above != tidiedFolder(m_strFolder)) OpenFolder(above);
}

void CFileDialog::OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // Acts only when a row goes from unselected to selected; losing the selection or a change of
    // another state leaves the name box alone.
    if (!(change->uChanged & LVIF_STATE) || !(change->uNewState & LVIS_SELECTED) || (change->uOldState & LVIS_SELECTED)) return;
    if (change->iItem < 0 || static_cast<std::size_t>(change->iItem) >= m_entries.size()) return;
    // A file chosen in the list is the name to take; a folder leaves the name as it is.
    const FolderEntry& entry = m_entries[static_cast<std::size_t>(change->iItem)];
    if (entry.folder) return;
    m_strName = entry.name;
    SetDlgItemText(edt1, m_strName);
}

void CFileDialog::OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const int row = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem;
    if (row < 0 || static_cast<std::size_t>(row) >= m_entries.size()) return;
    // Copied, not referenced: opening the folder clears m_entries while the name is still in use.
    const FolderEntry entry = m_entries[static_cast<std::size_t>(row)];
    if (entry.folder) {
        OpensFolder(entry.name);
        return;
    }
    // The file goes through the name box and OnOK, the same way as a name confirmed with the OK
    // button.
    SetDlgItemText(edt1, entry.name);
    OnOK();
}
