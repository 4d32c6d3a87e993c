/*
 * Fills the two customisation pages from the toolbar manager and applies the operator's choices
 * straight to its live toolbars. SetManager takes a snapshot of toolbar ids and titles; a row
 * chosen in a dialog is an index into it, and the id found there leads back to the manager's
 * toolbar. SetManager must come before DoModal, because OnInitDialog fills the controls from the
 * snapshot, and before DefineMenuGroup, which reads the manager's menus.
 */
#include "grid/SECToolBarSheet.h"

#include "grid/SECMDIFrameWnd.h"
#include "grid/SECToolBarManager.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/MessageMap.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

IMPLEMENT_DYNAMIC(SECToolBarSheet, CPropertySheet)

namespace {

// Read while the application's resources are current, before the sheet makes the toolkit's current.
std::vector<SECToolBarTitle> ToolBarTitles(const SECToolBarManager& manager) {
    std::vector<SECToolBarTitle> titles;
    for (SECCustomToolBar* bar : manager.GetToolBars()) {
        // GetDlgCtrlID asks the window for its id, so a toolbar without a window cannot be listed.
        if (bar == nullptr || bar->m_hWnd == nullptr) continue;
        SECToolBarTitle entry;
        entry.nID = static_cast<UINT>(bar->GetDlgCtrlID());
        // A toolbar whose title is missing or empty is listed by its number, such as "59392", so
        // that its row is never blank.
        if (!entry.title.LoadString(manager.GetToolBarTitleId(bar)) || entry.title.IsEmpty()) entry.title.Format("%u", entry.nID);
        titles.push_back(entry);
    }
    return titles;
}

// Callers use the row number as an index into titles, so the control must keep the order of
// insertion; a sorting style would make a row lead to another toolbar. The message is a parameter
// because list boxes and combo boxes use different ones.
void FillToolBarList(CWnd* list, UINT addMessage, const std::vector<SECToolBarTitle>& titles) {
    if (list == nullptr) return;
    for (const SECToolBarTitle& entry : titles)
        list->SendMessage(addMessage, 0, reinterpret_cast<LPARAM>(entry.title.GetString()));
}

}  // namespace

// ---- the sheet ----

SECToolBarSheet::SECToolBarSheet(UINT nIDCaption, CWnd* pParentWnd) : CPropertySheet(nIDCaption, pParentWnd) {
    CString caption;
    {
        // The base constructor ran with whatever resources the caller had current, so the caption
        // is loaded again here from this module. When that finds nothing, the base's title stays.
        const CResourceScope resources(thisModule());
        caption.LoadString(nIDCaption);
    }
    if (!caption.IsEmpty()) SetTitle(caption);
    // A click on either page changes the toolbars at once, which leaves nothing for an Apply
    // button to do.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

INT_PTR SECToolBarSheet::DoModal() {
    // Holds for the whole modal loop: any text looked up through the current handle while the
    // sheet is open comes from this module. Application texts therefore have to be read
    // beforehand.
    const CResourceScope resources(thisModule());
    return CPropertySheet::DoModal();
}

// ---- the toolbars page ----

BEGIN_MESSAGE_MAP(SECToolBarsPage, CPropertyPage)
    ON_LBN_SELCHANGE(SEC_IDC_TOOLBARS_LIST, OnToolBarChosen)
    ON_BN_CLICKED(SEC_IDC_TOOLBARS_SHOW, OnShowClicked)
END_MESSAGE_MAP()

SECToolBarsPage::SECToolBarsPage(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {}

// The pointer is kept, so the manager must outlive the page's use of it. A toolbar defined after
// this call is not listed until SetManager runs again; null empties the list.
void SECToolBarsPage::SetManager(SECToolBarManager* pManager) {
    m_pManager = pManager;
    m_toolBars = pManager != nullptr ? ToolBarTitles(*pManager) : std::vector<SECToolBarTitle>();
}

BOOL SECToolBarsPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CWnd* list = GetDlgItem(SEC_IDC_TOOLBARS_LIST);
    FillToolBarList(list, LB_ADDSTRING, m_toolBars);
    // A selection set by message sends no LBN_SELCHANGE, hence the direct call of OnToolBarChosen
    // that sets the check box.
    if (list != nullptr && !m_toolBars.empty()) list->SendMessage(LB_SETCURSEL, 0);
    OnToolBarChosen();
    return TRUE;
}

SECCustomToolBar* SECToolBarsPage::ChosenToolBar() const {
    CWnd* list = GetDlgItem(SEC_IDC_TOOLBARS_LIST);
    const auto item = list != nullptr ? static_cast<int>(list->SendMessage(LB_GETCURSEL)) : -1;
    // LB_GETCURSEL answers -1 when nothing is selected. The toolbar is then looked up by id on
    // each call, and callers have to expect null.
    if (m_pManager == nullptr || item < 0 || item >= static_cast<int>(m_toolBars.size())) return nullptr;
    return m_pManager->GetToolBar(m_toolBars[static_cast<std::size_t>(item)].nID);
}

void SECToolBarsPage::OnToolBarChosen() {
    const SECCustomToolBar* bar = ChosenToolBar();
    CheckDlgButton(SEC_IDC_TOOLBARS_SHOW, bar != nullptr && bar->IsWindowVisible() ? BST_CHECKED : BST_UNCHECKED);
}

void SECToolBarsPage::OnShowClicked() {
    SECCustomToolBar* bar = ChosenToolBar();
    auto* frame = m_pManager != nullptr ? dynamic_cast<SECMDIFrameWnd*>(m_pManager->GetFrame()) : nullptr;
    if (bar == nullptr || frame == nullptr) return;
    // The box is read after the click, so it must be one that toggles itself: checked now means
    // the toolbar is to be shown.
    frame->ShowControlBar(bar, IsDlgButtonChecked(SEC_IDC_TOOLBARS_SHOW) == BST_CHECKED ? TRUE : FALSE);
}

// ---- the commands page ----

BEGIN_MESSAGE_MAP(SECToolBarCmdPage, CPropertyPage)
    ON_LBN_SELCHANGE(SEC_IDC_CMDPAGE_GROUPS, OnGroupChosen)
    ON_BN_CLICKED(SEC_IDC_CMDPAGE_ADD, OnAdd)
END_MESSAGE_MAP()

SECToolBarCmdPage::SECToolBarCmdPage(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {
    // The caption is the application's string; the page is made while the toolkit's resources are current.
    if (nIDCaption != 0 && m_strCaption.LoadString(nIDCaption) && !m_strCaption.IsEmpty()) {
        m_psp.dwFlags |= PSP_USETITLE;
        // The page header keeps only a pointer into m_strCaption, so that string must stay
        // unchanged for as long as the page is in use.
        m_psp.pszTitle = m_strCaption.GetString();
    }
}

void SECToolBarCmdPage::SetManager(SECToolBarManager* pManager) {
    m_pManager = pManager;
    m_toolBars = pManager != nullptr ? ToolBarTitles(*pManager) : std::vector<SECToolBarTitle>();
}

void SECToolBarCmdPage::DefineBtnGroup(LPCTSTR lpszTitle, int nBtnCount, const UINT* lpBtnIds) {
    SECCommandList buttons;
    // A null array gives an empty group whatever the count says; the group is still added and
    // keeps its row.
    for (int i = 0; lpBtnIds != nullptr && i < nBtnCount; ++i) buttons.AddCommand(lpBtnIds[i]);
    m_groups.push_back({lpszTitle, buttons.GetCommands()});
}

void SECToolBarCmdPage::DefineMenuGroup(LPCTSTR lpszTitle) {
    SECCommandList commands;
    // Without a manager the group is added empty and is not filled later.
    if (m_pManager != nullptr)
        for (UINT menu : m_pManager->GetMenus()) commands.AddMenuCommands(menu);
    m_groups.push_back({lpszTitle, commands.GetCommands()});
}

BOOL SECToolBarCmdPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (CWnd* groups = GetDlgItem(SEC_IDC_CMDPAGE_GROUPS)) {
        for (const Group& group : m_groups) groups->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(group.title.GetString()));
        if (!m_groups.empty()) groups->SendMessage(LB_SETCURSEL, 0);
    }
    CWnd* toolBars = GetDlgItem(SEC_IDC_CMDPAGE_TOOLBARS);
    FillToolBarList(toolBars, CB_ADDSTRING, m_toolBars);
    if (toolBars != nullptr && !m_toolBars.empty()) toolBars->SendMessage(CB_SETCURSEL, 0);
    OnGroupChosen();
    return TRUE;
}

void SECToolBarCmdPage::OnGroupChosen() {
    CWnd* groups = GetDlgItem(SEC_IDC_CMDPAGE_GROUPS);
    CWnd* buttons = GetDlgItem(SEC_IDC_CMDPAGE_BUTTONS);
    if (groups == nullptr || buttons == nullptr) return;
    // Cleared before the group is checked, so that with no group chosen the list ends up empty
    // instead of showing the previous group's buttons.
    buttons->SendMessage(LB_RESETCONTENT);
    const auto group = static_cast<int>(groups->SendMessage(LB_GETCURSEL));
    if (group < 0 || group >= static_cast<int>(m_groups.size())) return;
    for (const SECCommandInfo& button : m_groups[static_cast<std::size_t>(group)].buttons) {
        const auto item = buttons->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(button.description.GetString()));
        // The command id travels with the row, and OnAdd reads it back from there. Rows of this
        // list therefore need not match positions in the group.
        buttons->SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(item), static_cast<LPARAM>(button.nID));
    }
}

void SECToolBarCmdPage::OnAdd() {
    CWnd* buttons = GetDlgItem(SEC_IDC_CMDPAGE_BUTTONS);
    CWnd* toolBars = GetDlgItem(SEC_IDC_CMDPAGE_TOOLBARS);
    if (m_pManager == nullptr || buttons == nullptr || toolBars == nullptr) return;
    const auto item = static_cast<int>(buttons->SendMessage(LB_GETCURSEL));
    const auto place = static_cast<int>(toolBars->SendMessage(CB_GETCURSEL));
    if (item < 0 || place < 0 || place >= static_cast<int>(m_toolBars.size())) return;
    SECCustomToolBar* bar = m_pManager->GetToolBar(m_toolBars[static_cast<std::size_t>(place)].nID);
    if (bar == nullptr) return;
    std::vector<UINT> ids;
    // SetButtons takes a complete list, so the present ids are collected first and the new one
    // goes last: 40100, 40102 with 40103 chosen becomes 40100, 40102, 40103. A command already on
    // the toolbar is not filtered out here.
    for (int i = 0; i < bar->GetBtnCount(); ++i) ids.push_back(bar->GetItemID(i));
    ids.push_back(static_cast<UINT>(buttons->SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(item))));
    bar->SetButtons(ids.data(), static_cast<int>(ids.size()));
}
