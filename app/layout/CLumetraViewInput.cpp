// What reaches a layout view from outside: focus, mouse, keys, the context menu, activation and the
// instrument's remote data.

#include "CDrawObj.h"
#include "CDrawTool.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "Devolux.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CMenu.h"
#include "mfc/ResourceHandle.h"
#include "win32/VirtualKeys.h"

namespace {

// Routes window events to the parts that handle them: mouse input to the current drawing tool,
// keys to the selection, and remote measurements to the document. The active flag set in
// OnActivateView decides whether mouse input reaches a tool. Gaining and losing the focus switches
// the list focus flag, which the edit commands read to choose between list entries and layout
// objects. The context menu is picked by edit mode and object kind, and gets an extra settings
// entry for some kinds.
constexpr UINT kContextMenu = 10001;
constexpr UINT kPropertiesCommand = 10601;
constexpr UINT kTrendItemCommand = 10605;
constexpr UINT kLabelItemCommand = 10608;
constexpr UINT kPseudoColorCommand = 10611;
constexpr UINT kItemSettingText = 40002;
constexpr UINT kPseudoColorText = 40011;
constexpr UINT kCopyCursor = 991;

// Loads a text of the application's resource library.
CString AppText(UINT id) {
    // The resource handle is shared state of the module, so the previous one is put back once the
    // text is loaded.
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(GetAppResourceHandle());
    CString text;
    text.LoadString(id);
    AfxSetResourceHandle(previous);
    return text;
}

}  // namespace

// The document takes the measurement before the driver is given its approval. The approval is
// given even without a document.
LRESULT CLumetraView::OnRemoteDataReady(WPARAM, LPARAM) {
    if (CLumetraDoc* doc = GetDocument()) doc->ReceiveRemoteMeasurement();
    // The driver's thread waits for this whether or not anything was fetched.
    if (CLumetraApp* app = GetLumetraApp(); app != nullptr && app->m_pDevolux != nullptr) app->m_pDevolux->approveGetData();
    return 0;
}

void CLumetraView::OnSetFocus(CWnd* pOldWnd) {
    SetListFocus(0);
    // When a control active in place takes the focus over, the base class must not handle the
    // message as if the view had kept it.
    if (FocusInPlaceItem()) return;
    CScrollView::OnSetFocus(pOldWnd);
}

void CLumetraView::OnKillFocus(CWnd* pNewWnd) {
    CScrollView::OnKillFocus(pNewWnd);
    SetListFocus(1);
}

// Every paint covers its whole clip box.
BOOL CLumetraView::OnEraseBkgnd(CDC*) { return TRUE; }

void CLumetraView::OnLButtonDown(UINT nFlags, CPoint point) {
    // The list focus flag is cleared even when the view is inactive and the click goes no further.
    SetListFocus(0);
    if (!m_active) return;
    // No tool may be found for the current shape, in which case the click is ignored.
    if (CDrawTool* tool = CDrawTool::FindTool(CDrawTool::s_currentShape)) tool->OnLButtonDown(this, nFlags, point);
}

void CLumetraView::OnLButtonUp(UINT nFlags, CPoint point) {
    if (!m_active) return;
    if (CDrawTool* tool = CDrawTool::FindTool(CDrawTool::s_currentShape)) tool->OnLButtonUp(this, nFlags, point);
}

void CLumetraView::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (!m_active) return;
    if (CDrawTool* tool = CDrawTool::FindTool(CDrawTool::s_currentShape)) tool->OnLButtonDblClk(this, nFlags, point);
}

void CLumetraView::OnMouseMove(UINT nFlags, CPoint point) {
    // Outside edit mode the tools see clicks but no mouse moves, and the cursor stays an arrow.
    if (!IsEditMode()) {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return;
    }
    if (!m_active) return;
    if (CDrawTool* tool = CDrawTool::FindTool(CDrawTool::s_currentShape)) tool->OnMouseMove(this, nFlags, point);
}

void CLumetraView::MoveSelection(int dx, int dy) {
    for (POSITION pos = m_selection.GetHeadPosition(); pos != nullptr;) {
        CDrawObj* object = m_selection.GetNext(pos);
        // The offset is applied to a copy, so the object itself changes through MoveTo alone.
        CRect position = object->GetPosition();
        position.OffsetRect(dx, dy);
        object->MoveTo(position, this, TRUE);
    }
}

void CLumetraView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    switch (nChar) {
    case VK_CONTROL:
        if (!m_selection.IsEmpty() && IsEditMode()) ::SetCursor(::LoadCursor(GetAppResourceHandle(), MAKEINTRESOURCE(kCopyCursor)));
        break;
    case VK_ESCAPE:
        // The objects are invalidated while they are still listed. After RemoveAll there would be
        // nothing left to tell which areas need repainting. This works outside edit mode too.
        InvalidateList(&m_selection);
        m_selection.RemoveAll();
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (IsEditMode()) {
            // One grid step; the y axis points up.
            const int dx = nChar == VK_LEFT ? -kGridStep : nChar == VK_RIGHT ? kGridStep : 0;
            const int dy = nChar == VK_UP ? kGridStep : nChar == VK_DOWN ? -kGridStep : 0;
            MoveSelection(dx, dy);
        }
        break;
    default: break;
    }
    // The base class gets the key in all cases, including those handled above.
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CLumetraView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    CScrollView::OnKeyUp(nChar, nRepCnt, nFlags);
}

// Gives the index of the submenu in the context menu resource. Edit mode has one submenu for all
// kinds, at 0. Otherwise kinds 4 and 9 both give 5, kinds 6 and 7 both give 7, and a kind outside
// the table, such as -1 or 11, gives 1.
int CLumetraView::ContextMenuPosition(const CDrawObj& object) const {
    if (IsEditMode()) return 0;
    // Submenus by object kind; the statistic object shares the trend menu, colour plot 2 the colour plot's.
    static constexpr int kByKind[] = {1, 2, 3, 4, 5, 6, 7, 7, 8, 5, 3};
    const int kind = object.GetKind();
    return kind >= 0 && kind < static_cast<int>(std::size(kByKind)) ? kByKind[kind] : 1;
}

void CLumetraView::OnContextMenu(CWnd*, CPoint point) {
    if (CFrameWnd* frame = GetParentFrame()) frame->ActivateFrame();
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    // The screen point is kept, since TrackPopupMenu needs it. Only the copy is converted for the
    // hit test.
    CPoint local = point;
    ScreenToClient(&local);
    CDrawObj* object = doc->ObjectAt(WindowToPage(local), m_pageIndex);
    if (object == nullptr) return;
    // An object that is already selected keeps the whole selection, so the menu's commands can
    // apply to several objects.
    if (!IsSelected(object)) Select(object, false);

    const int position = ContextMenuPosition(*object);
    CMenu menu;
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(GetAppResourceHandle());
    const BOOL loaded = menu.LoadMenu(kContextMenu);
    AfxSetResourceHandle(previous);
    // The resource may hold fewer submenus than the table expects.
    if (!loaded || position >= static_cast<int>(menu.GetMenuItemCount())) return;
    CMenu* popup = menu.GetSubMenu(position);
    if (popup == nullptr) return;

    const int kind = object->GetKind();
    UINT extra = 0;
    UINT text = kItemSettingText;
    if (IsEditMode()) {
        // The extra entry depends on the kind. In edit mode kinds 4, 8 and 9 get the trend entry
        // and kinds 5, 6 and 7 the label entry. Outside it kind 7 alone gets one.
        if (kind == 4 || kind == 8 || kind == 9) extra = kTrendItemCommand;
        if (kind == 5 || kind == 6 || kind == 7) extra = kLabelItemCommand;
    } else if (kind == 7) {
        extra = kPseudoColorCommand;
        text = kPseudoColorText;
    }
    if (extra != 0) {
        popup->InsertMenu(kPropertiesCommand, MF_BYCOMMAND | MF_STRING, extra, AppText(text));
        // Both insertions go directly before the properties command, so the separator ends up
        // between the new entry and that command.
        popup->InsertMenu(kPropertiesCommand, MF_BYCOMMAND | MF_SEPARATOR);
    }
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, AfxGetMainWnd());
    menu.DestroyMenu();
}

void CLumetraView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    const bool active = bActivate != FALSE;
    // The selection is repainted just when the state changes, while the instrument context is
    // renewed on each activation.
    if (active != m_active) {
        m_active = active;
        InvalidateList(&m_selection);
    }
    if (active) MakeInstrumentContext();
}
