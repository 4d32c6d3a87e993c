/*
 * Runs the open and save dialogs. DoModal splits the proposed name into m_strFolder and m_strName,
 * then either shows the window or takes a path straight from the operator. Both ways end in
 * CheckName, which completes the name, lets the program and the person object, and writes the full
 * path to m_ofn.lpstrFile. The chosen type is m_ofn.nFilterIndex, counted from 1, with 0 for none.
 * The path getters join the folder and the name afresh, so those two members must stay in step.
 */
#include "mfc/CFileDialog.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxOperator.h"
#include "mfc/AfxUiThread.h"
#include "mfc/FileDialogPaths.h"
#include "mfc/FileTypes.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/Focus.h"
#include "win32/Module.h"
#include "win32/Window.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

BEGIN_MESSAGE_MAP(CFileDialog, CDialog)
    ON_CBN_SELCHANGE(cmb1, OnTypeSelected)
    ON_BN_CLICKED(psh1, OnUp)
    ON_NOTIFY(LVN_ITEMCHANGED, lst1, OnListItemChanged)
    ON_NOTIFY(NM_DBLCLK, lst1, OnListDoubleClick)
END_MESSAGE_MAP()

using namespace mfc::detail;

namespace {

// Dialog units. The folder and its list on top, the name and the type below them, as a person knows the
// dialog; the name box has the focus first.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// The order of the rows is the tab order, and a label's mnemonic leads to the control after it, so
// each label must stay just ahead of its control: Alt+N reaches edt1 through "File &name:".
const DialogItemTemplate kItems[] = {
    // The labels have room for "Files of type:" whole.
    {"Static", stc4, "Look &in:", kChild | SS_LEFT, 0, 7, 9, 74, 8},
    {"Static", stc1, "", kChild | SS_LEFTNOWORDWRAP | SS_NOPREFIX | WS_BORDER, 0, 84, 7, 152, 12},
    {"SysListView32", lst1, "", kChild | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0,
     7, 24, 286, 110},
    {"Static", stc3, "File &name:", kChild | SS_LEFT, 0, 7, 142, 74, 8},
    {"Edit", edt1, "", kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 84, 140, 152, 12},
    {"Static", stc2, "Files of &type:", kChild | SS_LEFT, 0, 7, 158, 74, 8},
    {"ComboBox", cmb1, "", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 84, 156, 152, 80},
    {"Button", chx1, "Open as &read-only", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 84, 173, 100, 10},
    {"Button", IDOK, "OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 243, 139, 50, 14},
    {"Button", IDCANCEL, "Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, 243, 156, 50, 14},
    {"Button", psh1, "&Up", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, 243, 6, 50, 14},
};
const DialogTemplate kTemplate = {FILEOPENORD, "", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 300, 187,
                                  "", 0, kItems, std::size(kItems)};

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter,
                         CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt) {
    m_pParentWnd = pParentWnd;
    if (lpszFilter != nullptr && *lpszFilter != '\0') {
        std::string filter(lpszFilter);
        // "Text|*.txt||" becomes Text, NUL, *.txt, NUL, NUL, the form that Filters walks.
        std::replace(filter.begin(), filter.end(), '|', '\0');
        // The list ends in two NULs however the caller ended it.
        while (filter.size() < 2 || filter[filter.size() - 1] != '\0' || filter[filter.size() - 2] != '\0') filter += '\0';
        m_strFilter = CString(std::move(filter));
    }
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    // m_ofn points into this object's own strings, so m_strFilter and m_strDefExt must not be
    // changed while these pointers are in use.
    m_ofn.lpstrFilter = m_strFilter.IsEmpty() ? nullptr : m_strFilter.GetString();
    m_ofn.lpstrDefExt = lpszDefExt ? m_strDefExt.GetString() : nullptr;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    if (lpszFileName) std::strncpy(m_szFileName, lpszFileName, sizeof m_szFileName - 1);
}

// Reads name and pattern pairs up to an empty name. It goes by m_ofn.lpstrFilter, not m_strFilter,
// so a list the program puts there itself is honoured.
std::vector<std::pair<CString, CString>> CFileDialog::Filters() const {
    std::vector<std::pair<CString, CString>> filters;
    const char* at = m_ofn.lpstrFilter;
    while (at != nullptr && *at != '\0') {
        const CString name(at);
        at += name.GetLength() + 1;
        const CString patterns(at);
        // For Text, NUL, *.txt, NUL, NUL the patterns start at 5 and the step is 5 + 1, landing on
        // the final NUL at 11. Empty patterns add no step, so the walk does not pass the
        // terminator.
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
    // Puts the list back into its bar form, closed by a double bar; with no filters the text stays
    // empty.
    for (const auto& [name, patterns] : Filters()) request.filter += name + "|" + patterns + "|";
    if (!request.filter.IsEmpty()) request.filter += "|";
    request.filterIndex = m_ofn.nFilterIndex;
    request.initialFolder = m_strFolder;
    request.flags = m_ofn.Flags;
    return request;
}

INT_PTR CFileDialog::DoModal() {
    // On another thread the whole call is repeated on the UI thread, and its result is handed back
    // here.
    if (!AfxIsUiThread()) return static_cast<INT_PTR>(AfxRunOnUiThread([this]() -> LRESULT { return DoModal(); }));
    // A proposed name with a folder opens the dialog in that folder, as on Windows.
    const CString proposed = m_ofn.lpstrFile ? m_ofn.lpstrFile : "";
    // The folder must be set before TakeTypedName, which resolves a relative folder in the
    // proposed name against it.
    m_strFolder = withoutTrailingSeparator(m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "");
    m_strName.Empty();
    TakeTypedName(proposed);
    AfxOperator* op = AfxGetOperator();
    if (op == nullptr) return IDCANCEL;
    // The operator decides from the request whether the dialog is worked as a window or answered
    // with a path.
    if (op->worksFileDialog(MakeRequest())) return RunWindow();
    return AnswerRequest(*op);
}

// Puts the answer through the same checks as a typed name. There is no window in which to correct
// it, so a refusal of any kind ends as a cancel.
INT_PTR CFileDialog::AnswerRequest(AfxOperator& op) {
    CString path;
    if (!op.fileDialog(MakeRequest(), path) || path.IsEmpty()) return IDCANCEL;
    TakeTypedName(path);
    // An answer brings a path but no type, so the type is fitted to the name before CheckName uses
    // it for the extension.
    ChooseTypeShowingName();
    return CheckName() == Answer::Taken ? IDOK : IDCANCEL;
}

INT_PTR CFileDialog::RunWindow() {
    m_nIDTemplate = FILEOPENORD;
    const HWND owner = PreModal();
    CWnd* ownerWnd = owner ? CWnd::FromHandle(owner) : nullptr;
    // The window is made inside the callback. The lambda captures locals by reference, so it may
    // run only during this call.
    return AfxRunModalWindow(*this, owner, FILEOPENORD,
                             [&] { return CreateIndirect(&kTemplate, m_pParentWnd ? m_pParentWnd : ownerWnd); });
}

BOOL CFileDialog::OnInitDialog() {
    SetWindowText(MakeRequest().title);
    const HWND types = ::GetDlgItem(m_hWnd, cmb1);
    // The combo box has no sorting style, so row i stays filter i + 1; OnTypeSelected relies on
    // that.
    for (const auto& filter : Filters()) ::SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter.first.GetString()));
    ::SendMessage(types, CB_SETCURSEL, m_ofn.nFilterIndex > 0 ? m_ofn.nFilterIndex - 1 : 0, 0);
    SetDlgItemText(edt1, m_strName);
    // A save dialog has no read-only box whatever the flags say: nothing is opened.
    if ((m_ofn.Flags & OFN_HIDEREADONLY) || !m_bOpenFileDialog) ::ShowWindow(::GetDlgItem(m_hWnd, chx1), SW_HIDE);
    // Without a folder of its own the dialog shows the one names are taken relative to.
    if (m_strFolder.IsEmpty()) {
        std::error_code error;
        // The error_code form does not throw when the working folder cannot be found, for instance
        // after its removal; the folder then stays empty.
        const std::filesystem::path current = std::filesystem::current_path(error);
        if (!error) m_strFolder = current.string().c_str();
    }
    m_bListColumns = false;
    ShowFolder();
    GotoDlgCtrl(GetDlgItem(edt1));
    // FALSE tells the dialog manager that the focus is already set; TRUE would move it to the
    // first tab stop, the list.
    return FALSE;
}

void CFileDialog::OnTypeSelected() {
    const LRESULT selected = ::SendMessage(::GetDlgItem(m_hWnd, cmb1), CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives -1 when no row is selected.
    if (selected < 0) return;
    // Fetched before OnTypeChange, so that an override sees the name as it now stands in the box.
    GetDlgItemText(edt1, m_strName);
    m_ofn.nFilterIndex = static_cast<DWORD>(selected) + 1;
    OnTypeChange();
    ShowFolder();
}

void CFileDialog::OnOK() {
    // Enter on a folder chosen in the list opens it.
    const FolderEntry* chosen = ChosenEntry();
    if (chosen && chosen->folder && ::GetFocus() == ::GetDlgItem(m_hWnd, lst1) && OpensFolder(chosen->name)) return;
    CString typed;
    GetDlgItemText(edt1, typed);
    // Kept so that the list is filled again only if the typed text led to another folder.
    const CString folderBefore = m_strFolder;
    TakeTypedName(typed);
    // A name that is itself a folder opens it and clears the box, so OK does not close the dialog.
    // Typing "sub/" also stays open: the name is then empty, and CheckName refuses it.
    if (!m_strName.IsEmpty() && OpensFolder(m_strName)) {
        m_strName.Empty();
        SetDlgItemText(edt1, m_strName);
        return;
    }
    SetDlgItemText(edt1, m_strName);
    if (m_strFolder != folderBefore) ShowFolder();
    if (CheckName() == Answer::Taken) EndDialog(IDOK);
}

// Splits at the last separator: "sub/a.txt" has it at 3, so "sub/" is joined to the current folder
// and "a.txt" becomes the name. An absolute folder replaces the current one, and text without a
// separator leaves it alone.
void CFileDialog::TakeTypedName(const CString& typed) {
    const int separator = lastSeparator(typed);
    if (separator < 0) {
        m_strName = typed;
        return;
    }
    const CString folder = typed.Left(separator + 1);
    m_strFolder = withoutTrailingSeparator(tidiedFolder(isAbsolute(folder) ? folder : joined(m_strFolder, folder)));
    m_strName = typed.Mid(separator + 1);
}

// The current type is kept if it already shows the name; otherwise the first that does is chosen.
// A name without a dot, or one that no type shows, changes nothing.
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

// With the type "*.txt" chosen, "report" becomes "report.txt". Any dot counts as an extension, so
// "report.v2" stays as it is, and a null lpstrDefExt turns the completion off even if the type has
// an extension.
CString CFileDialog::WithDefaultExtension(const CString& name) const {
    if (name.IsEmpty() || name.Find('.') >= 0 || m_ofn.lpstrDefExt == nullptr) return name;
    // The chosen type's extension, as the Explorer-style dialogs give it; the default one for a type of
    // wildcards only.
    const std::vector<std::pair<CString, CString>> filters = Filters();
    const DWORD type = m_ofn.nFilterIndex;
    CString extension = type >= 1 && type <= filters.size() ? firstExtensionOf(filters[type - 1].second) : CString();
    if (extension.IsEmpty()) extension = m_ofn.lpstrDefExt;
    return extension.IsEmpty() ? name : name + "." + extension;
}

// The checks run in a fixed order: foreign file type, the program's OnFileNameOK, an empty name, a
// missing file to open, an existing file to save over. The members and the caller's buffer receive
// the result only after the last one passes.
CFileDialog::Answer CFileDialog::CheckName() {
    // The name as typed is the one taken, whatever OnFileNameOK shows in the name box meanwhile, as on
    // Windows: a typed extension stays.
    const CString typed = m_strName;
    const CString name = WithDefaultExtension(m_strName);
    // With a window a refusal leaves the dialog open for another try; without one, the built-in
    // checks that put a message to the person give Cancelled.
    const bool keepsOpen = m_hWnd != nullptr;
    // Before the program's own check, which may show another name in the box.
    if (!m_bOpenFileDialog && RefusesOtherType(name)) {
        if (!keepsOpen) return Answer::Cancelled;
        SetDlgItemText(edt1, m_strName);
        GotoDlgCtrl(GetDlgItem(edt1));
        return Answer::Refused;
    }
    // While the program checks it, the path is the one OK takes, as on Windows.
    m_strChecked = name;
    const BOOL refused = OnFileNameOK();
    // Emptied before any return below, so that GetPathName goes back to m_strName.
    m_strChecked.Empty();
    if (refused) return Answer::Refused;
    // Tested after the hook, so OnFileNameOK can be called with an empty name.
    if (name.IsEmpty()) return Answer::Refused;
    const CString path = joined(m_strFolder, name);
    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !pathExists(path)) {
        AfxMessageBox(AfxFormatFrameworkText(AFX_IDP_FILE_NOT_FOUND, path), MB_OK | MB_ICONWARNING);
        return keepsOpen ? Answer::Refused : Answer::Cancelled;
    }
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && pathExists(path) &&
        AfxMessageBox(AfxFormatFrameworkText(AFX_IDP_FILE_EXISTS, path), MB_YESNO | MB_ICONWARNING) != IDYES) {
        if (!keepsOpen) return Answer::Cancelled;
        // The person chooses another name from the one asked about, selected so that typing replaces it.
        m_strName = typed;
        SetDlgItemText(edt1, m_strName);
        GotoDlgCtrl(GetDlgItem(edt1));
        return Answer::Refused;
    }
    m_strName = name;
    if (m_ofn.lpstrFile && m_ofn.nMaxFile > 0) {
        std::strncpy(m_ofn.lpstrFile, path.GetString(), m_ofn.nMaxFile - 1);
        // strncpy writes no terminator when the path fills the buffer; a longer path is cut to
        // nMaxFile - 1 bytes.
        m_ofn.lpstrFile[m_ofn.nMaxFile - 1] = '\0';
    }
    return Answer::Taken;
}

// Stops a save under an extension registered to another kind of file. Names of no registered type
// pass, as do names that fit any of the filters, not just the chosen one, or the default
// extension.
BOOL CFileDialog::RefusesOtherType(const CString& name) {
    const CString otherType = AfxRegisteredFileType(name);
    if (otherType.IsEmpty()) return FALSE;
    const std::vector<std::pair<CString, CString>> filters = Filters();
    for (const auto& filter : filters) {
        if (patternsName(filter.second, name)) return FALSE;
    }
    const CString defaultExt = m_ofn.lpstrDefExt ? m_ofn.lpstrDefExt : "";
    if (!defaultExt.IsEmpty() && patternsName("*." + defaultExt, name)) return FALSE;
    // What the dialog saves: the chosen type, else the files of its default extension.
    const DWORD type = m_ofn.nFilterIndex;
    CString saved = type >= 1 && type <= filters.size() ? filters[type - 1].first : CString();
    if (saved.IsEmpty() && !defaultExt.IsEmpty()) saved = "*." + defaultExt;
    // The dot is kept for the message: "a.b.bmp" gives ".bmp".
    const CString extension = name.Mid(name.ReverseFind('.'));
    AfxMessageBox(AfxFormatFrameworkText(AFX_IDP_FILE_OTHER_TYPE, name, extension, otherType, saved), MB_OK | MB_ICONWARNING,
                  AFX_IDP_FILE_OTHER_TYPE);
    return TRUE;
}

// Called after nFilterIndex has changed, both by a person's choice and by ChooseTypeShowingName,
// which may run without a window.
void CFileDialog::OnTypeChange() {}

// An override returns TRUE to refuse the name; it can read the completed path from GetPathName
// meanwhile.
BOOL CFileDialog::OnFileNameOK() { return FALSE; }

void CFileDialog::SetControlText(int nID, LPCSTR lpsz) {
    // The name is kept here as well, so that setting it works before the window exists.
    if (nID == edt1) m_strName = lpsz ? lpsz : "";
    if (m_hWnd != nullptr) SetDlgItemText(nID, lpsz);
}

CString CFileDialog::GetPathName() const {
    // m_strChecked is filled just while OnFileNameOK runs. GetFileName, GetFileExt and
    // GetFileTitle do not consult it, so during that call they may lack the added extension.
    const CString& name = m_strChecked.IsEmpty() ? m_strName : m_strChecked;
    return name.IsEmpty() ? CString() : joined(m_strFolder, name);
}

CString CFileDialog::GetFileName() const { return m_strName; }

CString CFileDialog::GetFileExt() const {
    const int dot = m_strName.ReverseFind('.');
    return dot < 0 ? CString() : m_strName.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
    // The last dot divides the name: "a.tar.gz" has the title "a.tar" and the extension "gz".
    const int dot = m_strName.ReverseFind('.');
    return dot < 0 ? m_strName : m_strName.Left(dot);
}

CString CFileDialog::GetFolderPath() const { return m_strFolder; }
