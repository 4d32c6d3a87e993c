// The data grids with their document: set-up, selection mirroring, mouse, context menu and drag start.

#include "CMyGridWnd.h"

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "gdi/CGdiObject.h"
#include "mfc/CMenu.h"
#include "mfc/ResourceHandle.h"
#include "win32/Menus.h"

namespace {

constexpr UINT kContextMenu = 10002;
// Commands that need a selection of rows.
constexpr UINT kSelectionCommands[] = {57635, 57634, 57637, 10101, 10501, 10503, 10504};
constexpr ROWCOL kInitialRows = 100;

}  // namespace

// Binds the grid to the document and sets its look and its rules. The document may be null; then
// the headers are left out and the columns are still fitted.
void CMyGridWnd::SetUpForDocument(CLumetraDoc* pDoc) {
    m_pDoc = pDoc;
    // The SetParam calls below do nothing without a parameter object, so Initialize has to come
    // first.
    if (!GetParam()) Initialize();
    LOGFONT logFont{};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
    CGXFont font;
    font.SetLogFont(logFont);
    SetStyleRange(CGXRange().SetTable(), CGXStyle().SetFont(font));

    SetParamNumberedRowHeaders(0);
    // Entries keep their order: neither rows nor columns move; their sizes may be dragged.
    SetParamMoveRows(0);
    SetParamMoveCols(0);
    if (m_pDoc) SetItemHeaders(m_pDoc->GetItemList());
    SetRowCount(kInitialRows);
    // Row 0 is the measure for the header and the rows alike: a height of 17 there gives 18 for
    // rows 0 to 100.
    SetLogicalRowHeight(0, GetRowCount(), GetLogicalRowHeight(0) + 1);
    // On a sideways grid the line above set column widths, header column included; the header
    // column goes back to the default width here.
    if (IsTransposed()) SetColWidth(0, 0, GetDefaultColWidth());
    SetStyleRange(CGXRange().SetTable(), CGXStyle().SetVerticalAlignment(GX_VCENTER).SetReadOnly(TRUE).SetWrapText(FALSE));
    // Columns keep at least the default width: an empty column is not shrunk to its header.
    if (!m_pDoc || m_pDoc->GetSerializeData().GetListCheck1908())
        FitColumnsToContent(CGXRange().SetTable(), GX_UPDATENOW | GX_NOSHRINKSIZE);
    if (GetSafeHwnd()) SetFocus();
}

BOOL CMyGridWnd::OnLeftHit(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point, UINT flags,
                           WORD nHitState) {
    if (m_pDoc) m_pDoc->GetSerializeData().SetListZoom(GetZoom());
    CLumetraApp* app = GetLumetraApp();
    // Read at each click, so a changed option works from the next click on. It must be applied
    // before the base class handles the hit.
    const UINT option = app ? app->GetProfileInt(CLumetraApp::kSection, "OptionRowSelectCK", 0) : 0;
    SetRowSelectMode(option == 1);
    return CSidewayGridWnd::OnLeftHit(nHitRow, nHitCol, nDragRow, nDragCol, point, flags, nHitState);
}

// Hands the logical row numbers to the document and marks the grid as having a selection, which
// keeps the context menu's selection commands enabled.
void CMyGridWnd::MirrorSelectedRows(const CRowColArray& rows) {
    std::vector<int> selected;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) selected.push_back(static_cast<int>(rows[i]));
    if (m_pDoc) m_pDoc->SelectRows(selected, ShowsTargets());
    m_bHasSelection = true;
}

void CMyGridWnd::ClearDocumentSelection() {
    if (m_pDoc) m_pDoc->SelectRows({}, ShowsTargets());
}

// A null range means that nothing is selected any more. The selection mark drops first and comes
// back only through MirrorSelectedRows, so it stays off during a drag.
void CMyGridWnd::OnSelectionChanged(const CGXRange* pChangedRect, BOOL bIsDragging, BOOL) {
    m_bHasSelection = false;
    if (!pChangedRect) {
        if (m_bMirrorSelection) ClearDocumentSelection();
        m_nRowPosition = kAtBoth;
    } else if (!bIsDragging && m_bMirrorSelection) {
        CRowColArray rows;
        GetSelectedRows(rows, TRUE);
        if (rows.GetSize() == 0) {
            m_nRowPosition = kAtBoth;
        } else {
            const ROWCOL first = rows[0];
            const ROWCOL last = rows[rows.GetSize() - 1];
            if (IsColumn0Empty(first)) {
                m_nRowPosition = kAtBoth;
            } else {
                m_nRowPosition = kMiddle;
                if (IsTopRow(BlockFirst(first) - 1)) m_nRowPosition = kAtFirst;
                // If the only block is rows 1 to 3, with the top row above it and row 4 empty,
                // kAtFirst from the line before turns into kAtBoth.
                if (IsColumn0Empty(last) || IsColumn0Empty(BlockLast(last) + 1))
                    m_nRowPosition = m_nRowPosition == kAtFirst ? kAtBoth : kAtLast;
            }
            MirrorSelectedRows(rows);
        }
    }
    // Switched on again in every case, so a cleared flag silences a single notification.
    m_bMirrorSelection = true;
}

BOOL CMyGridWnd::OnRightClick(ROWCOL, ROWCOL, UINT, CPoint point) {
    CMenu menu;
    const HINSTANCE previous = AfxGetResourceHandle();
    // LoadMenu searches the current resource module, so that is switched for this one call and put
    // back before the early returns.
    AfxSetResourceHandle(GetAppResourceHandle());
    const BOOL loaded = menu.LoadMenu(kContextMenu);
    AfxSetResourceHandle(previous);
    if (!loaded) return TRUE;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return TRUE;
    if (!m_bHasSelection)
        for (const UINT command : kSelectionCommands) popup->EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
    // The click comes in client coordinates, but TrackPopupMenu expects screen coordinates.
    ClientToScreen(&point);
    // The main window is the menu's owner, so the chosen command goes there and not to the grid.
    popup->TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, AfxGetMainWnd());
    return TRUE;
}

BOOL CMyGridWnd::OnStartDrag(int, CGXRangeList&, ROWCOL, ROWCOL) {
    CLumetraApp* app = GetLumetraApp();
    if (m_pDoc && app) {
        CString key;
        int index = 0;
        m_pDoc->GetCurrentListKey(key, index);
        app->DragEntries(m_pDoc, key, index);
    }
    // The entries travel as the application's transfer, not as the grid's own drag.
    return FALSE;
}
