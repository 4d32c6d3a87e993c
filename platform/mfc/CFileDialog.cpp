#include "mfc/CFileDialog.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxOperator.h"
#include "mfc/AfxUiThread.h"
#include "win32/AsciiCase.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/Module.h"
#include "win32/Window.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

BEGIN_MESSAGE_MAP(CFileDialog, CDialog)
    ON_CBN_SELCHANGE(cmb1, OnTypeSelected)
END_MESSAGE_MAP()

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
const DialogItemTemplate kItems[] = {
    {"Static", stc3, "File &name:", kChild | SS_LEFT, 0, 7, 9, 50, 8},
    {"Edit", edt1, "", kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 60, 7, 160, 12},
    {"Static", stc2, "Files of &type:", kChild | SS_LEFT, 0, 7, 25, 50, 8},
    {"ComboBox", cmb1, "", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 60, 23, 160, 80},
    {"Button", chx1, "Open as &read-only", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 60, 40, 100, 10},
    {"Button", IDOK, "OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 226, 6, 50, 14},
    {"Button", IDCANCEL, "Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, 226, 23, 50, 14},
};
const DialogTemplate kTemplate = {FILEOPENORD, "", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 282, 56,
                                  "", 0, kItems, std::size(kItems)};

bool fileExists(const CString& path) {
    struct stat info {};
    return ::stat(nativePath(path.GetString()).c_str(), &info) == 0;
}

int lastSeparator(const CString& path) { return std::max(path.ReverseFind('\\'), path.ReverseFind('/')); }

bool isAbsolute(const CString& path) {
    return path.Left(1) == "\\" || path.Left(1) == "/" || (path.GetLength() >= 2 && path[1] == ':');
}

CString withoutTrailingSeparator(CString folder) {
    while (folder.GetLength() > 1 && lastSeparator(folder) == folder.GetLength() - 1) folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

CString joined(const CString& folder, const CString& name) {
    if (folder.IsEmpty()) return name;
    if (lastSeparator(folder) == folder.GetLength() - 1) return folder + name;
    const char separator = folder.Find('\\') < 0 && folder.Find('/') >= 0 ? '/' : '\\';
    return folder + separator + name;
}

// "*.lmb;*.lmt" shows the name when one of its patterns does; only "*" and "*.ext" patterns are known.
bool patternsShow(const CString& patterns, const CString& name) {
    const std::string_view whole = name.str();
    const std::size_t dot = whole.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : whole.substr(dot);
    const std::string_view text = patterns.str();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view pattern = text.substr(start, end - start);
        if (pattern == "*" || pattern == "*.*") return true;
        if (!extension.empty() && pattern.size() > 1 && pattern.front() == '*' &&
            win32::equalNoCase(pattern.substr(1), extension))
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter,
                         CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt) {
    m_pParentWnd = pParentWnd;
    if (lpszFilter != nullptr && *lpszFilter != '\0') {
        std::string filter(lpszFilter);
        std::replace(filter.begin(), filter.end(), '|', '\0');
        // The list ends in two NULs however the caller ended it.
        while (filter.size() < 2 || filter[filter.size() - 1] != '\0' || filter[filter.size() - 2] != '\0') filter += '\0';
        m_strFilter = CString(std::move(filter));
    }
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_ofn.lpstrFilter = m_strFilter.IsEmpty() ? nullptr : m_strFilter.GetString();
    m_ofn.lpstrDefExt = lpszDefExt ? m_strDefExt.GetString() : nullptr;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    if (lpszFileName) std::strncpy(m_szFileName, lpszFileName, sizeof m_szFileName - 1);
}

std::vector<std::pair<CString, CString>> CFileDialog::Filters() const {
    std::vector<std::pair<CString, CString>> filters;
    const char* at = m_ofn.lpstrFilter;
    while (at != nullptr && *at != '\0') {
        const CString name(at);
        at += name.GetLength() + 1;
        const CString patterns(at);
        at += patterns.GetLength() + (*at != '\0' || !patterns.IsEmpty() ? 1 : 0);
        filters.emplace_back(name, patterns);
        if (patterns.IsEmpty()) break;
    }
    return filters;
}

AfxFileDialogRequest CFileDialog::MakeRequest() const {
    AfxFileDialogRequest request;
    request.open = m_bOpenFileDialog;
    request.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : AfxLoadFrameworkText(m_bOpenFileDialog ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE).GetString();
    request.fileName = m_ofn.lpstrFile ? m_ofn.lpstrFile : "";
    request.defaultExt = m_ofn.lpstrDefExt ? m_ofn.lpstrDefExt : "";
    for (const auto& [name, patterns] : Filters()) request.filter += name + "|" + patterns + "|";
    if (!request.filter.IsEmpty()) request.filter += "|";
    request.filterIndex = m_ofn.nFilterIndex;
    request.initialFolder = m_strFolder;
    request.flags = m_ofn.Flags;
    return request;
}

INT_PTR CFileDialog::DoModal() {
    if (!AfxIsUiThread()) return static_cast<INT_PTR>(AfxRunOnUiThread([this]() -> LRESULT { return DoModal(); }));
    // A proposed name with a folder opens the dialog in that folder, as on Windows.
    const CString proposed = m_ofn.lpstrFile ? m_ofn.lpstrFile : "";
    m_strFolder = withoutTrailingSeparator(m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "");
    m_strName.Empty();
    TakeTypedName(proposed);
    AfxOperator* op = AfxGetOperator();
    if (op == nullptr) return IDCANCEL;
    if (op->worksFileDialog(MakeRequest())) return RunWindow();
    return AnswerRequest(*op);
}

INT_PTR CFileDialog::AnswerRequest(AfxOperator& op) {
    CString path;
    if (!op.fileDialog(MakeRequest(), path) || path.IsEmpty()) return IDCANCEL;
    TakeTypedName(path);
    ChooseTypeShowingName();
    return CheckName() == Answer::Taken ? IDOK : IDCANCEL;
}

INT_PTR CFileDialog::RunWindow() {
    m_nIDTemplate = FILEOPENORD;
    const HWND owner = PreModal();
    CWnd* ownerWnd = owner ? CWnd::FromHandle(owner) : nullptr;
    return AfxRunModalWindow(*this, owner, FILEOPENORD,
                             [&] { return CreateIndirect(&kTemplate, m_pParentWnd ? m_pParentWnd : ownerWnd); });
}

BOOL CFileDialog::OnInitDialog() {
    SetWindowText(MakeRequest().title);
    const HWND types = ::GetDlgItem(m_hWnd, cmb1);
    for (const auto& filter : Filters()) ::SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter.first.GetString()));
    ::SendMessage(types, CB_SETCURSEL, m_ofn.nFilterIndex > 0 ? m_ofn.nFilterIndex - 1 : 0, 0);
    SetDlgItemText(edt1, m_strName);
    if (m_ofn.Flags & OFN_HIDEREADONLY) ::ShowWindow(::GetDlgItem(m_hWnd, chx1), SW_HIDE);
    return TRUE;
}

void CFileDialog::OnTypeSelected() {
    const LRESULT selected = ::SendMessage(::GetDlgItem(m_hWnd, cmb1), CB_GETCURSEL, 0, 0);
    if (selected < 0) return;
    GetDlgItemText(edt1, m_strName);
    m_ofn.nFilterIndex = static_cast<DWORD>(selected) + 1;
    OnTypeChange();
}

void CFileDialog::OnOK() {
    CString typed;
    GetDlgItemText(edt1, typed);
    TakeTypedName(typed);
    SetDlgItemText(edt1, m_strName);
    if (CheckName() == Answer::Taken) EndDialog(IDOK);
}

void CFileDialog::TakeTypedName(const CString& typed) {
    const int separator = lastSeparator(typed);
    if (separator < 0) {
        m_strName = typed;
        return;
    }
    const CString folder = typed.Left(separator + 1);
    m_strFolder = withoutTrailingSeparator(isAbsolute(folder) ? folder : joined(m_strFolder, folder));
    m_strName = typed.Mid(separator + 1);
}

void CFileDialog::ChooseTypeShowingName() {
    const std::vector<std::pair<CString, CString>> filters = Filters();
    if (m_strName.Find('.') < 0 || filters.empty()) return;
    const DWORD current = m_ofn.nFilterIndex;
    if (current >= 1 && current <= filters.size() && patternsShow(filters[current - 1].second, m_strName)) return;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (patternsShow(filters[i].second, m_strName)) {
            m_ofn.nFilterIndex = static_cast<DWORD>(i) + 1;
            OnTypeChange();
            return;
        }
    }
}

CFileDialog::Answer CFileDialog::CheckName() {
    if (OnFileNameOK()) return Answer::Refused;
    CString name = m_strName;
    const CString defaultExt = m_ofn.lpstrDefExt ? m_ofn.lpstrDefExt : "";
    if (name.IsEmpty()) return Answer::Refused;
    if (!defaultExt.IsEmpty() && name.Find('.') < 0) name += "." + defaultExt;
    const CString path = joined(m_strFolder, name);
    const bool keepsOpen = m_hWnd != nullptr;
    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !fileExists(path)) {
        AfxMessageBox(AfxFormatFrameworkText(AFX_IDP_FILE_NOT_FOUND, path), MB_OK | MB_ICONWARNING);
        return keepsOpen ? Answer::Refused : Answer::Cancelled;
    }
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && fileExists(path) &&
        AfxMessageBox(AfxFormatFrameworkText(AFX_IDP_FILE_EXISTS, path), MB_YESNO | MB_ICONWARNING) != IDYES) {
        return keepsOpen ? Answer::Refused : Answer::Cancelled;
    }
    m_strName = name;
    if (m_ofn.lpstrFile && m_ofn.nMaxFile > 0) {
        std::strncpy(m_ofn.lpstrFile, path.GetString(), m_ofn.nMaxFile - 1);
        m_ofn.lpstrFile[m_ofn.nMaxFile - 1] = '\0';
    }
    return Answer::Taken;
}

void CFileDialog::OnTypeChange() {}

BOOL CFileDialog::OnFileNameOK() { return FALSE; }

void CFileDialog::SetControlText(int nID, LPCSTR lpsz) {
    if (nID == edt1) m_strName = lpsz ? lpsz : "";
    if (m_hWnd != nullptr) SetDlgItemText(nID, lpsz);
}

CString CFileDialog::GetPathName() const { return m_strName.IsEmpty() ? CString() : joined(m_strFolder, m_strName); }

CString CFileDialog::GetFileName() const { return m_strName; }

CString CFileDialog::GetFileExt() const {
    const int dot = m_strName.ReverseFind('.');
    return dot < 0 ? CString() : m_strName.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
    const int dot = m_strName.ReverseFind('.');
    return dot < 0 ? m_strName : m_strName.Left(dot);
}

CString CFileDialog::GetFolderPath() const { return m_strFolder; }
