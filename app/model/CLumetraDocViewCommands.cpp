// The document's view commands: the list panel shown or hidden, the zoom of its grids, the screen settings
// and the layout edit mode.

#include "CChildFrame.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CScreenSettingListPage.h"
#include "CScreenSettingStatusPage.h"
#include "CScreenSettingTotalPage.h"
#include "CScreenSettingViewPage.h"
#include "CTreeListDlg.h"
#include "EditCommandIds.h"
#include "MainWindowDisplay.h"
#include "mfc/CCmdUI.h"
#include "mfc/CPropertySheet.h"

namespace {

// The active frame's list panel while it is shown; null otherwise.
CTreeListDlg* VisibleTreeList() {
    CChildFrame* frame = CChildFrame::GetActive();
    if (frame == nullptr || !frame->IsTreeListVisible()) return nullptr;
    return &frame->GetTreeList();
}

}  // namespace

void CLumetraDoc::OnToggleTreeList() {
    if (CChildFrame* frame = CChildFrame::GetActive()) frame->ShowTreeList(!frame->IsTreeListVisible());
}

// Without an active frame the command is simply shown unchecked.
void CLumetraDoc::OnUpdateToggleTreeList(CCmdUI* pCmdUI) {
    const CChildFrame* frame = CChildFrame::GetActive();
    pCmdUI->SetCheck(frame != nullptr && frame->IsTreeListVisible() ? 1 : 0);
}

// Raises the zoom by one step in the grid and in the document's settings together, so that both
// hold the same value. At the maximum it returns early, and the document is not marked as
// modified.
void CLumetraDoc::OnZoomIn() {
    CTreeListDlg* tree = GetActiveTreeList();
    if (tree == nullptr) return;
    const int zoom = tree->GetGridZoom();
    if (zoom >= EditCommands::kZoomMaximum) return;
    tree->SetGridZoom(zoom + EditCommands::kZoomStep);
    m_settings.SetListZoom(zoom + EditCommands::kZoomStep);
    SetModifiedFlag();
}

// The counterpart of OnZoomIn, stopping at the minimum.
void CLumetraDoc::OnZoomOut() {
    CTreeListDlg* tree = GetActiveTreeList();
    if (tree == nullptr) return;
    const int zoom = tree->GetGridZoom();
    if (zoom <= EditCommands::kZoomMinimum) return;
    tree->SetGridZoom(zoom - EditCommands::kZoomStep);
    m_settings.SetListZoom(zoom - EditCommands::kZoomStep);
    SetModifiedFlag();
}

// Goes back to the zoom chosen in the screen settings, which is kept apart from the current list
// zoom. The current value is reset even when there is no active list panel.
void CLumetraDoc::OnZoomReset() {
    if (CTreeListDlg* tree = GetActiveTreeList()) tree->SetGridZoom(m_settings.GetListZoomSetting());
    m_settings.SetListZoom(m_settings.GetListZoomSetting());
}

// Does more than enable the command: it also copies the grid's zoom into the settings, so they
// follow a zoom that was changed in the grid itself. The command needs both a data list and a
// visible panel.
void CLumetraDoc::OnUpdateZoomIn(CCmdUI* pCmdUI) {
    CTreeListDlg* tree = m_listManager.IsDataList() ? VisibleTreeList() : nullptr;
    if (tree == nullptr) return pCmdUI->Enable(FALSE);
    const int zoom = tree->GetGridZoom();
    m_settings.SetListZoom(zoom);
    pCmdUI->Enable(zoom != EditCommands::kZoomMaximum);
}

// Copies the grid's zoom into the settings as OnUpdateZoomIn does, and differs only in the limit
// it tests.
void CLumetraDoc::OnUpdateZoomOut(CCmdUI* pCmdUI) {
    CTreeListDlg* tree = m_listManager.IsDataList() ? VisibleTreeList() : nullptr;
    if (tree == nullptr) return pCmdUI->Enable(FALSE);
    const int zoom = tree->GetGridZoom();
    m_settings.SetListZoom(zoom);
    pCmdUI->Enable(zoom != EditCommands::kZoomMinimum);
}

void CLumetraDoc::OnUpdateZoomReset(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_listManager.IsDataList() && VisibleTreeList() != nullptr);
}

// Copies the settings into five pages, runs them as one modal sheet and copies them back on OK.
// The pages work on copies, so cancelling changes neither the settings nor the profile.
void CLumetraDoc::OnScreenSetting() {
    // The pages outlive the sheet, which lets go of them when it ends.
    CScreenSettingListPage listPage;
    // One page class serves both layout sheets; the title and the values loaded below tell the two
    // apart.
    CScreenSettingViewPage sheet1Page(EditStrings::kSheet1Title);
    CScreenSettingViewPage sheet2Page(EditStrings::kSheet2Title);
    CScreenSettingStatusPage statusPage;
    CScreenSettingTotalPage totalPage;
    CPropertySheet sheet(EditStrings::kScreenSettingTitle);
    // Removes the Apply button, which leaves OK as the one moment when values are taken over. The
    // flag must be set before DoModal builds the sheet.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;

    listPage.SetColor1902(m_settings.GetListColor1902());
    listPage.SetColor1904(m_settings.GetListColor1904());
    listPage.SetColor1906(m_settings.GetListColor1906());
    listPage.SetColor1907(m_settings.GetListColor1907());
    // Check boxes work with 1 and 0 while the settings hold yes or no, hence this conversion and
    // the comparison with 1 on the way back.
    listPage.SetCheck1903(m_settings.GetListCheck1903() ? 1 : 0);
    listPage.SetCheck1905(m_settings.GetListCheck1905() ? 1 : 0);
    listPage.SetCheck1908(m_settings.GetListCheck1908() ? 1 : 0);
    listPage.SetZoom(m_settings.GetListZoomSetting());
    sheet1Page.SetColor2202(m_settings.GetSheet1BackColor());
    sheet1Page.SetColor2204(m_settings.GetSheet1GridColor());
    sheet1Page.SetCheck2203(m_settings.IsSheet1GridShown() ? 1 : 0);
    sheet2Page.SetColor2202(m_settings.GetSheet2BackColor());
    sheet2Page.SetColor2204(m_settings.GetSheet2GridColor());
    sheet2Page.SetCheck2203(m_settings.IsSheet2GridShown() ? 1 : 0);
    statusPage.SetColor2002(m_settings.GetStatusWindowColor());
    // This choice comes from the application's profile and not from the document, so it is common
    // to all documents.
    totalPage.SetCheck2103(ProfileInt(EditProfile::kViewEditMode, 0));

    // The tabs appear in the order in which the pages are added.
    sheet.AddPage(&listPage);
    sheet.AddPage(&sheet1Page);
    sheet.AddPage(&sheet2Page);
    sheet.AddPage(&statusPage);
    sheet.AddPage(&totalPage);
    if (sheet.DoModal() != IDOK) return;

    m_settings.SetListColor1902(listPage.GetColor1902());
    m_settings.SetListColor1904(listPage.GetColor1904());
    m_settings.SetListColor1906(listPage.GetColor1906());
    m_settings.SetListColor1907(listPage.GetColor1907());
    m_settings.SetListCheck1903(listPage.GetCheck1903() == 1);
    m_settings.SetListCheck1905(listPage.GetCheck1905() == 1);
    m_settings.SetListCheck1908(listPage.GetCheck1908() == 1);
    // This is the zoom that OnZoomReset returns to, not the current one that the zoom commands
    // step.
    m_settings.SetListZoomSetting(listPage.GetZoom());
    m_settings.SetSheet1BackColor(sheet1Page.GetColor2202());
    m_settings.SetSheet1GridColor(sheet1Page.GetColor2204());
    m_settings.SetSheet1GridShown(sheet1Page.GetCheck2203() == 1);
    m_settings.SetSheet2BackColor(sheet2Page.GetColor2202());
    m_settings.SetSheet2GridColor(sheet2Page.GetColor2204());
    m_settings.SetSheet2GridShown(sheet2Page.GetCheck2203() == 1);
    COLORREF statusColour = statusPage.GetColor2002();
    m_settings.SetStatusWindowColor(statusColour);

    MainWindowDisplay* display = GetMainWindowDisplay();
    // Allowing edit mode shows the toolbar only if this document is already in that mode.
    // Forbidding it also ends the mode here, because OnUpdateToggleEditMode then disables the
    // command that could switch it off.
    if (totalPage.GetCheck2103() == 1) {
        WriteProfileInt(EditProfile::kViewEditMode, 1);
        if (display != nullptr) display->ShowDrawObjToolBar(m_settings.IsEditMode());
    } else {
        m_settings.SetEditMode(false);
        WriteProfileInt(EditProfile::kViewEditMode, 0);
        if (display != nullptr) display->ShowDrawObjToolBar(false);
    }
    if (display != nullptr) display->SetStatusWindowColor(statusColour);
    SetModifiedFlag();
    if (CTreeListDlg* tree = GetActiveTreeList()) {
        tree->ReloadGridKeepingSelection();
        tree->ApplyTreeColor();
    }
    // A null sender means that no view is left out of the update.
    UpdateAllViews(nullptr, 0);
}

// The old state is read once, and the toolbar and the setting both get its opposite, so they
// cannot drift apart within this call.
void CLumetraDoc::OnToggleEditMode() {
    const bool on = m_settings.IsEditMode();
    if (MainWindowDisplay* display = GetMainWindowDisplay()) display->ShowDrawObjToolBar(!on);
    m_settings.SetEditMode(!on);
    UpdateAllViews(nullptr, 0);
}

// The check mark follows the document, but whether the command can be used follows the profile
// entry written by OnScreenSetting.
void CLumetraDoc::OnUpdateToggleEditMode(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_settings.IsEditMode() ? 1 : 0);
    pCmdUI->Enable(ProfileInt(EditProfile::kViewEditMode, 0) != 0);
}
