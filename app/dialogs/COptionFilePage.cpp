/*
 * Edits the save folder, the template folder and the auto save settings, holding them in members
 * that DoDataExchange moves to and from the controls. Opening the page brings the minutes into
 * range and starts a tooltip for each folder edit. The browse buttons share BrowseFolder, which
 * changes the member first and then refreshes the edit and its tooltip. Nothing is stored until
 * OnApply, which writes the profile and then restarts or stops the main frame's auto save timer.
 */
#include "COptionFilePage.h"

#include <string>

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "PathParts.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "ui/FolderBrowser.h"
#include "win32/CommonControls.h"
#include "win32/Module.h"

namespace {

// OnApply stores under these names; code that loads the settings has to use the same ones.
constexpr const char* kSavePathValue = "OptionSavePath";
constexpr const char* kTemplatePathValue = "OptionTemplatePath";
constexpr const char* kAutoSaveValue = "OptionAutoSaveCK";
constexpr const char* kAutoSaveTimeValue = "OptionAutoSaveTime";

// The browser starts at the folder the page shows.
int StartAtFolder(HWND browser, UINT message, LPARAM, LPARAM folder) {
    // The dialog accepts a selection only once it is initialized. TRUE says that the folder is
    // given as a path string, not as an item list.
    if (message == BFFM_INITIALIZED) ::SendMessage(browser, BFFM_SETSELECTION, TRUE, folder);
    return 0;
}

}  // namespace

COptionFilePage::COptionFilePage() : CPropertyPage(IDD) {}

BEGIN_MESSAGE_MAP(COptionFilePage, CPropertyPage)
    ON_BN_CLICKED(kAutoSaveCheck, OnClickedAutoSave)
    ON_BN_CLICKED(kSaveFolderBrowse, OnClickedBrowseSave)
    ON_BN_CLICKED(kTemplateFolderBrowse, OnClickedBrowseTemplate)
    ON_EN_CHANGE(kMinutesEdit, OnChangeMinutes)
    ON_EN_KILLFOCUS(kMinutesEdit, OnChangeMinutes)
END_MESSAGE_MAP()

void COptionFilePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, kSaveFolderEdit, m_strSaveFolder);
    DDX_Text(pDX, kTemplateFolderEdit, m_strTemplateFolder);
    DDX_Check(pDX, kAutoSaveCheck, m_nAutoSave);
    DDX_Text(pDX, kMinutesEdit, m_dAutoSaveMinutes);
    // The cast drops the fraction before the check: 120.9 passes as 120, while 0.5 counts as 0 and
    // is refused.
    DDV_MinMaxInt(pDX, static_cast<int>(m_dAutoSaveMinutes), kMinMinutes, kMaxMinutes);
}

BOOL COptionFilePage::OnInitDialog() {
    // Must come first: it fills the controls from the members, and the lines below need the
    // controls to exist.
    CPropertyPage::OnInitDialog();
    m_minutesEdit.SubclassDlgItem(kMinutesEdit, this);
    m_toolTips.Start(this, kSaveFolderEdit, m_strSaveFolder);
    m_toolTips.Start(this, kTemplateFolderEdit, m_strTemplateFolder);
    // UDM_SETRANGE takes the upper limit in the low word and the lower limit in the high word,
    // hence the maximum first.
    SendDlgItemMessage(kMinutesSpin, UDM_SETRANGE, 0, MAKELONG(kMaxMinutes, kMinMinutes));
    if (m_nAutoSave != 0) EnableMinutes(true);
    // A stored period outside the range is pulled to the nearer limit: 0 becomes 1, 500 becomes
    // 120. The base class has already shown the old value, so the controls are refreshed only if
    // it changed.
    bool clamped = false;
    if (m_dAutoSaveMinutes > kMaxMinutes) {
        m_dAutoSaveMinutes = kMaxMinutes;
        clamped = true;
    } else if (m_dAutoSaveMinutes < kMinMinutes) {
        m_dAutoSaveMinutes = kMinMinutes;
        clamped = true;
    }
    if (clamped) UpdateData(FALSE);
    return TRUE;
}

BOOL COptionFilePage::PreTranslateMessage(MSG* pMsg) {
    // The tooltips must see the mouse messages before these are dispatched to the edits.
    m_toolTips.Relay(pMsg);
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void COptionFilePage::EnableMinutes(bool enable) {
    m_minutesEdit.SetReadOnly(enable ? FALSE : TRUE);
    for (int id : {kMinutesSpin, kMinutesEdit, kMinutesLabel})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}

void COptionFilePage::OnClickedAutoSave() {
    SetModified();
    UpdateData(TRUE);
    // DoDataExchange reads the check box before the minutes, so m_nAutoSave is current here even
    // if the minutes are refused.
    EnableMinutes(m_nAutoSave != 0);
}

// Only marks the page as changed; a half-typed number is not checked here.
void COptionFilePage::OnChangeMinutes() { SetModified(); }

void COptionFilePage::OnClickedBrowseSave() { BrowseFolder(m_strSaveFolder, kSaveFolderEdit); }

void COptionFilePage::OnClickedBrowseTemplate() { BrowseFolder(m_strTemplateFolder, kTemplateFolderEdit); }

void COptionFilePage::BrowseFolder(CString& folder, int editId) {
    CString title;
    title.LoadString(kBrowseTitle);
    char name[MAX_PATH] = {};
    BROWSEINFO info;
    info.hwndOwner = m_hWnd;
    info.pszDisplayName = name;
    info.lpszTitle = title;
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_USENEWUI;
    info.lpfn = StartAtFolder;
    // The callback receives this pointer, so the folder must keep its text until the browser has
    // closed.
    info.lParam = reinterpret_cast<LPARAM>(folder.GetString());
    LPITEMIDLIST chosen = SHBrowseForFolder(&info);
    if (chosen == nullptr) return;
    char path[MAX_PATH] = {};
    const BOOL found = SHGetPathFromIDList(chosen, path);
    // The list belongs to the caller and is freed before the result is looked at, so that both
    // ways out release it.
    ILFree(chosen);
    if (!found) return;
    // "C:\Data" gets a separator added, while "C:\" already ends in one and stays as it is.
    folder = path;
    // Kept in the path form the browser gives, with its own separator at the end.
    if (path_parts::LastSeparator(folder) != folder.GetLength() - 1) folder += path_parts::SeparatorOf(folder);
    // The folder is a reference to one of the page's members, so this exchange puts the new path
    // into its edit.
    UpdateData(FALSE);
    m_toolTips.Update(this, editId, folder);
    SetModified();
}

CString COptionFilePage::GetAppParentFolderPath() const {
    char file[MAX_PATH] = {};
    GetModuleFileName(nullptr, file, MAX_PATH);
    std::string path = file;
    // From "C:\Lumetra\bin\app.exe" the first cut leaves "C:\Lumetra\bin" and the second
    // "C:\Lumetra\". The first drops its separator so that the second search finds the one before
    // it.
    for (int cut = 0; cut < 2; ++cut) {
        const std::size_t at = path.find_last_of("\\/");
        if (at == std::string::npos) return CString(path.c_str());
        path.erase(cut == 0 ? at : at + 1);
    }
    return CString(path.c_str());
}

BOOL COptionFilePage::OnApply() {
    if (CWinApp* app = AfxGetApp()) {
        app->WriteProfileString(CLumetraApp::kSection, kSavePathValue, m_strSaveFolder);
        app->WriteProfileString(CLumetraApp::kSection, kTemplatePathValue, m_strTemplateFolder);
        app->WriteProfileInt(CLumetraApp::kSection, kAutoSaveValue, m_nAutoSave != 0 ? 1 : 0);
        app->WriteProfileInt(CLumetraApp::kSection, kAutoSaveTimeValue, static_cast<int>(m_dAutoSaveMinutes));
    }
    const CLumetraApp* lumetra = GetLumetraApp();
    if (CMainFrame* frame = lumetra != nullptr ? lumetra->GetMainFrame() : nullptr) {
        // A running timer is stopped first so that a new period replaces the old one; with auto
        // save off, stopping is all that happens.
        if (frame->IsAutoSaveTimerSet()) frame->StopAutoSaveTimer();
        if (m_nAutoSave != 0) frame->StartAutoSaveTimer(static_cast<int>(m_dAutoSaveMinutes));
    }
    return CPropertyPage::OnApply();
}
