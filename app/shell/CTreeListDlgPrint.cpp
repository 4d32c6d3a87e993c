// The list panel prints the grid on show when the child frame hands it the view's print steps: the
// document's page header and footer with the date and time filled in, its margins, and only the rows in
// use.

#include <algorithm>

#include "CLumetraDoc.h"
#include "CSerializeData.h"
#include "CTreeListDlg.h"
#include "gdi/CDC.h"
#include "gdi/CPrintInfo.h"
#include "grid/CGXProperties.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CView.h"

namespace {

// The page settings keep margins in hundredths of a millimetre.
constexpr int kMarginDivisor = 20;
constexpr ROWCOL kHeaderRow = 1;
constexpr ROWCOL kFooterRow = 10;
constexpr ROWCOL kMiddleColumn = 2;

}  // namespace

// Placeholders are case-sensitive: $M is the month and $m the minute, so "$h:$m" at five past two
// in the afternoon becomes "14:05". The inserted values are digits only, so a later replacement
// cannot hit an earlier one.
CString CTreeListDlg::ExpandPrintText(const CString& text, const CTime& now) {
    CString expanded = text;
    const struct {
        const char* placeholder;
        const char* format;
    } fields[] = {{"$Y", "%Y"}, {"$M", "%m"}, {"$D", "%d"}, {"$h", "%H"}, {"$m", "%M"}, {"$s", "%S"}};
    for (const auto& field : fields) expanded.Replace(field.placeholder, now.Format(field.format));
    return expanded;
}

// Shows all rows again before hiding the last kEmptyRows, so that rows hidden under an earlier row
// count come back. They stay hidden on the grid until EndPrinting.
void CTreeListDlg::HideEmptyPrintRows() {
    CMyGridWnd& grid = GridOnShow();
    const ROWCOL count = grid.GetRowCount();
    if (count == 0) return;
    grid.HideLogicalRows(1, count, FALSE);
    const ROWCOL firstData = grid.GetFixedRowCount() + 1;
    // With kEmptyRows + 5 rows this gives 6, so rows 1 to 5 stay. A grid with no more rows than
    // kEmptyRows gives 1, which also keeps the subtraction from running below zero; the maximum
    // with firstData then spares the fixed rows.
    const ROWCOL firstEmpty = count > CMyGridWnd::kEmptyRows ? count - CMyGridWnd::kEmptyRows + 1 : 1;
    grid.HideLogicalRows(std::max(firstEmpty, firstData), count, TRUE);
}

// Leaves the grid untouched when it has no parameter object or the panel has no document.
void CTreeListDlg::SetUpPrinting() {
    CMyGridWnd& grid = GridOnShow();
    CGXGridParam* param = grid.GetParam();
    if (param == nullptr || m_pDocument == nullptr) return;
    const CSerializeData& settings = m_pDocument->GetSerializeData();
    // Read once, so that header and footer carry the same moment.
    const CTime now = CTime::GetCurrentTime();
    const CString header = ExpandPrintText(settings.GetPrintHeaderText(), now);
    const CString footer = ExpandPrintText(settings.GetPrintFooterText(), now);

    CGXProperties& properties = *param->GetProperties();
    // Integer division drops the remainder: a stored 1990 becomes 99.
    properties.SetMargins(settings.GetPrintMarginTop() / kMarginDivisor, settings.GetPrintMarginLeft() / kMarginDivisor,
                          settings.GetPrintMarginBottom() / kMarginDivisor,
                          settings.GetPrintMarginRight() / kMarginDivisor);
    CGXProperties::ClearPrintCells(properties.GetDataFooter());
    if (settings.IsPrintHeader()) {
        CGXProperties::SetPrintCellValue(properties.GetDataHeader(), kHeaderRow, kMiddleColumn, header);
    } else {
        CGXProperties::ClearPrintCells(properties.GetDataHeader());
    }
    if (settings.IsPrintFooter()) {
        CGXProperties::SetPrintCellValue(properties.GetDataFooter(), kFooterRow, kMiddleColumn, footer);
    } else {
        CGXProperties::ClearPrintCells(properties.GetDataFooter());
    }
    HideEmptyPrintRows();
    grid.MoveToCell(grid.GetFixedRowCount() + 1, 0);
}

// The settings and hidden rows must be in place before the grid's own begin step. m_printState
// remembers which grid was begun, so that Print can notice a change of grid.
void CTreeListDlg::BeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    m_printSetupStale = false;
    SetUpPrinting();
    GridOnShow().OnGridBeginPrinting(pDC, pInfo);
    m_printState = ShowsListGrid() ? kPrintingList : kPrintingCategory;
}

void CTreeListDlg::PrepareGridPrintDC(CDC* pDC, CPrintInfo* pInfo) { GridOnShow().OnGridPrepareDC(pDC, pInfo); }

void CTreeListDlg::Print(CDC* pDC, CPrintInfo* pInfo) {
    const int stateOnShow = ShowsListGrid() ? kPrintingList : kPrintingCategory;
    // Printing starts over when the setup is marked stale or the other grid has come on show since
    // it was begun. The grid recorded in m_printState is ended first, as GridOnShow may already be
    // a different one.
    if (m_printSetupStale || (m_printState != kNotPrinting && m_printState != stateOnShow)) {
        if (m_printState != kNotPrinting) {
            CMyGridWnd& printed = m_printState == kPrintingList ? static_cast<CMyGridWnd&>(m_listGrid) : m_categoryGrid;
            printed.OnGridEndPrinting(pDC, pInfo);
        }
        SetUpPrinting();
        GridOnShow().OnGridBeginPrinting(pDC, pInfo);
        // An earlier PrepareGridPrintDC call may have gone to the other grid, so the device
        // context is prepared again for this one.
        GridOnShow().OnGridPrepareDC(pDC, pInfo);
        m_printState = stateOnShow;
        m_printSetupStale = false;
        if (auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) {
            CFrameWnd* frame = main->GetActiveFrame();
            if (CView* view = frame != nullptr ? frame->GetActiveView() : nullptr) view->Invalidate();
        }
    }
    // Repeated for each call, so that a row count changed since the setup is taken into account.
    HideEmptyPrintRows();
    GridOnShow().OnGridPrint(pDC, pInfo);
}

void CTreeListDlg::EndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    CMyGridWnd& grid = GridOnShow();
    grid.OnGridEndPrinting(pDC, pInfo);
    const ROWCOL count = grid.GetRowCount();
    // The same start as firstEmpty in HideEmptyPrintRows, without the limit for fixed rows, so for
    // an unchanged row count it covers all that was hidden.
    if (count > 0) grid.HideLogicalRows(count > CMyGridWnd::kEmptyRows ? count - CMyGridWnd::kEmptyRows + 1 : 1, count, FALSE);
    m_printState = kNotPrinting;
}
