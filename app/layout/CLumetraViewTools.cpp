// The layout view's tool commands: the select, line and round-rectangle tools, the component tools of the
// object toolbar's entries with their menu items, and the properties of the selected object.

#include "CDrawObj.h"
#include "CDrawObjToolBar.h"
#include "CDrawTool.h"
#include "CLumetraView.h"
#include "mfc/CCmdUI.h"
#include "mfc/CMenu.h"
#include "mfc/CWinApp.h"

namespace {

// The menu whose items choose the tools, and where the object entries start in it.
constexpr int kToolMenu = 5;
constexpr int kFirstObjectItem = 4;

// The commands count up from kSelectTool: offset 0 selects, offset 1 draws lines. Every other id
// gives the round rectangle, so a further tool command needs a case of its own here.
int ShapeOfCommand(UINT nID) {
    switch (nID) {
    case CLumetraView::kSelectTool: return CDrawTool::kSelect;
    case CLumetraView::kSelectTool + 1: return CDrawTool::kLine;
    default: return CDrawTool::kRoundRect;
    }
}

}  // namespace

void CLumetraView::OnDrawTool(UINT nID) {
    // The choice is a static of CDrawTool, so it holds for the whole program and not for one view.
    if (IsEditMode()) CDrawTool::s_currentShape = ShapeOfCommand(nID);
}

void CLumetraView::OnUpdateDrawTool(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsEditMode());
    // The check mark follows the shared shape and not the last command, so it goes back to the
    // select tool by itself when CRectTool resets s_currentShape after a drawing.
    pCmdUI->SetCheck(CDrawTool::s_currentShape == ShapeOfCommand(pCmdUI->m_nID));
}

void CLumetraView::OnObjectTool(UINT nID) {
    if (!IsEditMode()) return;
    CDrawTool::s_currentShape = CDrawTool::kComponent;
    // The distance from kFirstObjectTool is the toolbar entry: kFirstObjectTool + 2 makes entry 2
    // current. CRectTool::InsertComponent later reads the class from that entry.
    if (CDrawObjToolBar* toolBar = CDrawObjToolBar::GetMainToolBar()) toolBar->SetCurrentIndex(static_cast<int>(nID - kFirstObjectTool));
}

void CLumetraView::OnUpdateObjectTool(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsEditMode());
    const CDrawObjToolBar* toolBar = CDrawObjToolBar::GetMainToolBar();
    pCmdUI->SetCheck(CDrawTool::s_currentShape == CDrawTool::kComponent && toolBar != nullptr &&
                     pCmdUI->m_nID == kFirstObjectTool + static_cast<UINT>(toolBar->GetCurrentIndex()));
}

void CLumetraView::OnEditProperties() {
    if (CDrawTool* tool = CDrawTool::FindTool(CDrawTool::s_currentShape)) tool->OnEditProperties(this);
}

void CLumetraView::OnUpdateEditProperties(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_selection.GetCount() == 1 && CDrawTool::s_currentShape == CDrawTool::kSelect);
}

void CLumetraView::InsertObjectMenuItems() {
    static bool inserted = false;
    if (inserted) return;
    CWnd* main = AfxGetMainWnd();
    CMenu* menu = main != nullptr ? main->GetMenu() : nullptr;
    if (menu == nullptr || menu->GetMenuItemCount() == 0) return;
    // Set only once a menu with items has been found, so calls made before the main window has its
    // menu can be repeated. After that, further calls must not insert the entries twice.
    inserted = true;
    if (const CDrawObjToolBar* toolBar = CDrawObjToolBar::GetMainToolBar()) InsertObjectMenuItems(*menu, *toolBar);
}

bool CLumetraView::InsertObjectMenuItems(CMenu& menuBar, const CDrawObjToolBar& toolBar) {
    CMenu* tools = menuBar.GetSubMenu(kToolMenu);
    if (tools == nullptr) return false;
    for (int i = 0; i < toolBar.GetEntryCount(); ++i) {
        // Going upwards keeps the toolbar's order: entry 0 goes in at position 4, entry 1 at 5,
        // and the items that stood there move down. The ids are the ones OnObjectTool turns back
        // into entry numbers.
        tools->InsertMenu(static_cast<UINT>(kFirstObjectItem + i), MF_BYPOSITION | MF_STRING,
                          kFirstObjectTool + static_cast<UINT>(i), toolBar.GetMenuText(i));
    }
    return true;
}
