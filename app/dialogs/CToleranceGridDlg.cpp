/*
 * Edits a tolerance map in a grid with a use box, an upper and a lower limit per item, and beside
 * it a fixed number of optional polygons. BuildRowItems decides which item sits in which row,
 * FillToleranceGrid writes the map given by ShownTolerances into those rows, and OnCellChanged and
 * ReadGridInto carry the cells back. m_rowItems links both directions, so the grid must be filled
 * again whenever the rows are rebuilt. SetUpGrid comes before any filling, since FillRow uses the
 * number control made there. Polygons travel separately, from the document by LoadPolygons and
 * back by StorePolygons.
 */
#include "CToleranceGridDlg.h"

#include <algorithm>
#include <array>
#include <set>

#include "CGridCheckBox.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CNumericalEdit.h"
#include "COptionalToleranceDlg.h"
#include "ToleranceCellRules.h"
#include "ToleranceIds.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "gdi/SystemMetrics.h"
#include "grid/CGXFont.h"
#include "grid/CGXGridParam.h"
#include "grid/CGXRange.h"
#include "grid/CGXStyle.h"
#include "grid/CellText.h"
#include "grid/GridTypes.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "mfc/ResourceHandle.h"
#include "win32/VirtualKeys.h"

using namespace ToleranceIds;

namespace {

constexpr ROWCOL kUseColumn = 1;
constexpr ROWCOL kUpperColumn = 2;
constexpr ROWCOL kLowerColumn = 3;
constexpr int kNameColumnsWidth = 80;
constexpr int kLimitColumnsWidth = 60;

}  // namespace

CToleranceGridDlg::CToleranceGridDlg(UINT templateId, const std::vector<ItemMap>& items, CWnd* pParent)
    : CDialog(templateId, pParent), m_itemList(items) {}

BEGIN_MESSAGE_MAP(CToleranceGridDlg, CDialog)
    ON_MESSAGE(kCellChanged, OnCellChanged)
    ON_MESSAGE(kCellEditEnd, OnCellEditEnd)
    ON_MESSAGE(kCellEditRefused, OnCellEditRefused)
    ON_COMMAND_RANGE(kFirstPolygonControl, kLastPolygonControl, OnPolygonButton)
END_MESSAGE_MAP()

BOOL CToleranceGridDlg::PreTranslateMessage(MSG* pMsg) {
    // Remembers that Enter or Escape was pressed. The notices of an ended or refused cell edit
    // clear the flag; if it is still set, EndPendingCellEdit acts on it.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) m_bEnterPressed = true;
    return CDialog::PreTranslateMessage(pMsg);
}

void CToleranceGridDlg::BuildRowItems(const std::vector<const ToleranceMap*>& maps, bool withUnlistedLimits) {
    m_rowItems.clear();
    // held collects the ids found in at least one map, inUse those enabled in at least one.
    // Erasing an id from held when it gets its row is what stops a second row.
    std::set<int> held;
    std::set<int> inUse;
    for (const ToleranceMap* map : maps) {
        for (const auto& [id, entry] : *map) {
            held.insert(id);
            if (entry.enabled) inUse.insert(id);
        }
    }
    // Rows count from 1 because grid row 0 holds the headers. With the list 7, 5, 7 and maps
    // holding 5, 7 and 9, item 7 gets row 1 and item 5 row 2; item 9 gets row 3 only if it is
    // enabled somewhere and unlisted limits are wanted.
    int row = 1;
    for (const ItemMap& item : m_itemList) {
        // An item listed twice keeps its first row.
        if (held.erase(item.id) != 0) {
            m_rowItems[row++] = RowItem{item.id, item.name, item.data1};
            inUse.erase(item.id);
        }
    }
    if (!withUnlistedLimits) return;
    for (const int id : inUse) m_rowItems[row++] = UnlistedItem(id);
}

// Looks for the name and the decimals in the document's catalogue. Failing that, only the name is
// asked for and the decimals stay -1; without a document the name stays empty too.
CToleranceGridDlg::RowItem CToleranceGridDlg::UnlistedItem(int id) const {
    RowItem item{id, CString(), -1};
    if (m_pDocument == nullptr) return item;
    for (const ItemMap& known : m_pDocument->GetItemCatalogue()) {
        if (known.id == id) return RowItem{id, known.name, known.data1};
    }
    m_pDocument->GetItemName(id, item.name);
    return item;
}

void CToleranceGridDlg::SetUpGrid() {
    m_grid.SubclassDlgItem(kGridControl, this);
    m_grid.Initialize();
    LOGFONT font{};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    m_grid.SetStyleRange(CGXRange().SetTable(), CGXStyle().SetFont(CGXFont().SetLogFont(font)));
    m_grid.SetRowCount(0);
    m_grid.SetColCount(3);
    // The pointer is kept because FillRow sets range and decimals per cell on this control, and
    // LimitsStayInOrder asks it for the typed value.
    m_pNumbers = new CNumericalEdit(&m_grid, &m_hWnd, 0, ControlForm::Application);
    m_pNumbers->SetMessageIds(kTextRange, kTextCaption, kTextBelow, kTextAbove);
    // The messages name the limit typed.
    m_pNumbers->SetColumnMessageIds(kUpperColumn, kTextUpperBelow, kTextUpperAbove);
    m_pNumbers->SetColumnMessageIds(kLowerColumn, kTextLowerBelow, kTextLowerAbove);
    // The check captures this dialog, so it must not be called once the dialog is gone.
    m_grid.SetCellCheck([this](ROWCOL row, ROWCOL col) { return LimitsStayInOrder(row, col); });
    m_grid.RegisterControl(kNumberControl, m_pNumbers);
    m_grid.RegisterControl(kCheckBoxControl, new CGridCheckBox(&m_grid, m_hWnd));
    m_nRowHeight = m_grid.GetDefaultRowHeight() + 2;
}

void CToleranceGridDlg::FillRow(ROWCOL row, const RowItem& item, const ToleranceEntry& entry) {
    const int id = item.id;
    // The rule turns the item's decimals, which may be -1 for an unlisted item, into those used
    // for the text and for the number control alike.
    const ToleranceCellRule rule = toleranceCellRuleOf(id, item.decimals);
    const int r = static_cast<int>(row);
    const ToleranceCellRange upper = upperLimitRange(id, entry);
    m_grid.SetValueRange(CGXRange(row, kUpperColumn), formatLimit(entry.upper, rule.decimals).c_str());
    m_pNumbers->SetCellRange(r, kUpperColumn, upper.minimum, upper.maximum);
    m_pNumbers->SetCellDecimals(r, kUpperColumn, rule.decimals);
    // Such an item has no lower limit to type: the cell becomes grey read-only text, and
    // LimitsStayInOrder skips the row.
    if (hasFixedLowerLimit(id)) {
        m_grid.SetStyleRange(CGXRange(row, kLowerColumn), CGXStyle()
                                                              .SetControl(GX_IDS_CTRL_STATIC)
                                                              .SetReadOnly(TRUE)
                                                              .SetInterior(GetSysColor(COLOR_BTNFACE))
                                                              .SetValue(LoadAppString(kTextNoLimit)));
    } else {
        const ToleranceCellRange lower = lowerLimitRange(id, entry);
        m_grid.SetStyleRange(CGXRange(row, kLowerColumn),
                             CGXStyle().SetControl(kNumberControl).SetValue(formatLimit(entry.lower, rule.decimals).c_str()));
        m_pNumbers->SetCellRange(r, kLowerColumn, lower.minimum, lower.maximum);
        m_pNumbers->SetCellDecimals(r, kLowerColumn, rule.decimals);
    }
    // The box's state is the text "1" or "0"; ReadGridInto compares with "1" to read it back.
    m_grid.SetStyleRange(CGXRange(row, kUseColumn), CGXStyle().SetControl(kCheckBoxControl).SetValue(entry.enabled ? "1" : "0"));
}

void CToleranceGridDlg::FillToleranceGrid() {
    CGXGridParam* param = m_grid.GetParam();
    // Set back to FALSE after the filling, so an early return must not be added in between.
    param->SetProgramChange(TRUE);
    m_grid.ClearCells(CGXRange().SetTable());
    m_grid.SetRowCount(0);
    m_grid.SetColCount(3);
    m_grid.SetValueRange(CGXRange(0, kUseColumn), LoadAppString(kTextUseHeader));
    m_grid.SetValueRange(CGXRange(0, kUpperColumn), LoadAppString(kTextUpperHeader));
    m_grid.SetValueRange(CGXRange(0, kLowerColumn), LoadAppString(kTextLowerHeader));
    // Without a shown map only the header row remains.
    if (const ToleranceMap* shown = ShownTolerances()) {
        ROWCOL row = 1;
        // The counter and the keys of m_rowItems agree because BuildRowItems numbers without gaps
        // from 1. The handlers rely on this when they look up an item by its grid row.
        for (const auto& [rowNumber, item] : m_rowItems) {
            m_grid.InsertRows(row, 1);
            m_grid.SetValueRange(CGXRange(row, 0), item.name);
            m_grid.SetStyleRange(CGXRange(row, kUpperColumn), CGXStyle().SetControl(kNumberControl));
            // Rows can come from several maps, so the shown one may lack an item; its row then has
            // a name but no limits and no check box.
            if (const auto found = shown->find(item.id); found != shown->end()) FillRow(row, item, found->second);
            ++row;
        }
        m_grid.SetRowHeight(0, m_grid.GetRowCount(), m_nRowHeight);
        m_grid.ResizeColWidthsToFit(CGXRange().SetTable());
        for (ROWCOL col = 0; col <= 3; ++col) {
            // Fitting to the text may leave a column too narrow. A fitted width of 45 is raised to
            // 80 in columns 0 and 1 and to 60 in the limit columns, while wider columns keep their
            // width.
            const int least = col <= kUseColumn ? kNameColumnsWidth : kLimitColumnsWidth;
            if (m_grid.GetColWidth(col) < least) m_grid.SetColWidth(col, col, least);
        }
    }
    param->SetProgramChange(FALSE);
    m_grid.Redraw();
}

// The cell holds the limit without the raise; kRaisedUpperLimit is added only on the way into the
// map, for the items that have it and only while RaisesUpperLimits says so.
float CToleranceGridDlg::UpperLimitOfRow(ROWCOL row, int id) {
    double upper = parseLimit(m_grid.GetValueRowCol(row, kUpperColumn));
    if (RaisesUpperLimits() && hasRaisedUpperLimit(id)) upper += kRaisedUpperLimit;
    return static_cast<float>(upper);
}

// Called by the grid before it leaves an edited cell. It returns true where there is nothing to
// compare: another column, a row without an item, an item not in the shown map, or one with a
// fixed lower limit.
bool CToleranceGridDlg::LimitsStayInOrder(ROWCOL row, ROWCOL col) {
    if (col != kUpperColumn && col != kLowerColumn) return true;
    const ToleranceMap* shown = ShownTolerances();
    const auto item = m_rowItems.find(static_cast<int>(row));
    if (shown == nullptr || item == m_rowItems.end() || !shown->contains(item->second.id) ||
        hasFixedLowerLimit(item->second.id))
        return true;
    const int decimals = toleranceCellRuleOf(item->second.id, item->second.decimals).decimals;
    // The typed number is still in the control and not yet in the cell, so it is taken from there;
    // the other limit comes from its cell.
    const double typed = m_pNumbers->ValueToStore();
    const ROWCOL other = col == kUpperColumn ? kLowerColumn : kUpperColumn;
    // Formatted and parsed again, so that the kept limit has the same decimals as the one typed.
    // With two decimals a kept lower limit of 1.004 counts as 1.00, and typing 1.00 as the upper
    // limit is accepted.
    const double kept = parseLimit(CString(formatLimit(parseLimit(m_grid.GetValueRowCol(row, other)), decimals)));
    // Equal limits are in order.
    const bool inOrder = col == kUpperColumn ? typed >= kept : typed <= kept;
    if (inOrder) return true;
    const std::string separator = grid::userDecimalSeparator();
    CString message;
    AfxFormatString2(message, col == kUpperColumn ? kTextUpperBelowLower : kTextLowerAboveUpper,
                     grid::formatNumber(typed, GX_FMT_FIXED, decimals, separator).c_str(),
                     grid::formatNumber(kept, GX_FMT_FIXED, decimals, separator).c_str());
    AfxMessageBox(message, MB_OK);
    // The cell stays being edited, where the person's keys go on.
    m_grid.SetFocus();
    return false;
}

void CToleranceGridDlg::ReadGridInto(ToleranceMap& tolerances) {
    for (const auto& [row, item] : m_rowItems) {
        const auto found = tolerances.find(item.id);
        // Rows whose item is missing from this map are passed over; reading the grid never adds an
        // entry.
        if (found == tolerances.end()) continue;
        const auto r = static_cast<ROWCOL>(row);
        found->second.upper = UpperLimitOfRow(r, item.id);
        found->second.lower = static_cast<float>(parseLimit(m_grid.GetValueRowCol(r, kLowerColumn)));
        found->second.enabled = m_grid.GetValueRowCol(r, kUseColumn) == "1";
    }
}

// Writes one changed row into the shown map at once. A row without an item, such as the header,
// changes no entry, but OnToleranceTouched is still called.
LRESULT CToleranceGridDlg::OnCellChanged(WPARAM row, LPARAM column) {
    ToleranceMap* shown = ShownTolerances();
    if (shown == nullptr) return 1;
    if (const auto item = m_rowItems.find(static_cast<int>(row)); item != m_rowItems.end()) {
        if (const auto found = shown->find(item->second.id); found != shown->end()) {
            ToleranceEntry& entry = found->second;
            const auto r = static_cast<ROWCOL>(row);
            // The flag is flipped, not read from the cell, so each toggle of the box must arrive
            // here exactly once.
            if (column == static_cast<LPARAM>(kUseColumn)) entry.enabled = !entry.enabled;
            entry.upper = UpperLimitOfRow(r, item->second.id);
            entry.lower = static_cast<float>(parseLimit(m_grid.GetValueRowCol(r, kLowerColumn)));
        }
    }
    OnToleranceTouched();
    return 1;
}

LRESULT CToleranceGridDlg::OnCellEditEnd(WPARAM row, LPARAM column) {
    m_bEnterPressed = false;
    // The notice of a cell the grid has left for another one since is stale (a number cell taken clears
    // it away, a check box or a header does not): the cell the person went to stays current, so that the
    // release of the click that took a check box still toggles it.
    ROWCOL currentRow = 0;
    ROWCOL currentCol = 0;
    const auto r = static_cast<ROWCOL>(row);
    const auto c = static_cast<ROWCOL>(column);
    // Without a current cell, or when it is still the cell of the notice, focus and current cell
    // are set to that cell.
    if (!m_grid.GetCurrentCell(currentRow, currentCol) || (currentRow == r && currentCol == c)) {
        m_grid.SetFocus();
        m_grid.SetCurrentCell(r, c);
    }
    // The values are taken over even for a stale notice; only the move of the current cell is
    // skipped.
    return OnCellChanged(row, column);
}

// Brings the person back to the refused cell. The map is not touched, so it keeps the last
// accepted limits.
LRESULT CToleranceGridDlg::OnCellEditRefused(WPARAM row, LPARAM column) {
    m_bEnterPressed = false;
    m_grid.SetFocus();
    m_grid.SetCurrentCell(static_cast<ROWCOL>(row), static_cast<ROWCOL>(column));
    return 0;
}

bool CToleranceGridDlg::TakeShownTolerances() {
    // Puts a pending edit into its cell first. If the cell refuses it, nothing is read and the
    // caller learns that the limits were not taken.
    if (!m_grid.TransferCurrentCell()) return false;
    if (ToleranceMap* shown = ShownTolerances()) ReadGridInto(*shown);
    return true;
}

void CToleranceGridDlg::EndPendingCellEdit() {
    if (!m_bEnterPressed) return;
    // Moving the focus to the OK button takes it off the cell editor. The flag is cleared so that
    // this happens once per key press.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->SetFocus();
    m_bEnterPressed = false;
}

void CToleranceGridDlg::ExchangePolygons(CDataExchange* pDX) {
    for (int k = 0; k < kPolygonSlots; ++k) {
        DDX_Check(pDX, polygonCheck(k), m_nPolygonInUse[static_cast<std::size_t>(k)]);
        DDX_Text(pDX, polygonName(k), m_strPolygonName[static_cast<std::size_t>(k)]);
    }
}

// Only a slot with a name can be ticked or cleared. It reads the name held in the member, so that
// must be current before the call.
void CToleranceGridDlg::EnablePolygonSlot(int slot) {
    const BOOL named = !m_strPolygonName[static_cast<std::size_t>(slot)].IsEmpty();
    if (CWnd* check = GetDlgItem(polygonCheck(slot))) check->EnableWindow(named);
    if (CWnd* clear = GetDlgItem(polygonClear(slot))) clear->EnableWindow(named);
}

void CToleranceGridDlg::LoadPolygons() {
    if (m_pDocument != nullptr) {
        const CSerializeData& settings = m_pDocument->GetSerializeData();
        for (int k = 0; k < kPolygonSlots; ++k) {
            OptionalTolerancePolygon polygon;
            // A slot the document does not have keeps what m_polygons already held for it.
            if (settings.HasOptionalTolerance(k) && settings.GetOptionalTolerance(k, polygon)) m_polygons[k] = polygon;
        }
    }
    for (const auto& [slot, polygon] : m_polygons) {
        m_strPolygonName[static_cast<std::size_t>(slot)] = polygon.name;
        m_nPolygonInUse[static_cast<std::size_t>(slot)] = polygon.inUse;
    }
    // Names and ticks must be in the members before this writes them to the controls.
    UpdateData(FALSE);
    for (int k = 0; k < kPolygonSlots; ++k) EnablePolygonSlot(k);
}

// Makes the document match m_polygons slot by slot: a slot without a polygon is removed there, the
// others are written with their present tick.
void CToleranceGridDlg::StorePolygons() {
    if (m_pDocument == nullptr) return;
    CSerializeData& settings = m_pDocument->GetSerializeData();
    for (int k = 0; k < kPolygonSlots; ++k) {
        const auto found = m_polygons.find(k);
        if (found == m_polygons.end()) {
            settings.RemoveOptionalTolerance(k);
            continue;
        }
        // The tick lives in the dialog's member while the dialog is open, so UpdateData(TRUE) must
        // have run for the stored value to match the screen.
        found->second.inUse = m_nPolygonInUse[static_cast<std::size_t>(k)];
        settings.SetOptionalTolerance(m_pDocument->GetObserver(), k, found->second);
    }
}

void CToleranceGridDlg::OnPolygonButton(UINT id) {
    const int offset = static_cast<int>(id) - kFirstPolygonControl;
    // Each slot takes four consecutive ids, so offsets 0 to 3 give slot 0 and 4 to 7 give slot 1.
    // Of these only the edit and the clear button are acted on.
    const int slot = offset / 4;
    if (id == static_cast<UINT>(polygonEdit(slot)))
        EditOptionalTolerance(slot);
    else if (id == static_cast<UINT>(polygonClear(slot)))
        ClearOptionalTolerance(slot);
}

void CToleranceGridDlg::EditOptionalTolerance(int slot) {
    // Brings the ticks of all slots into the members first; the UpdateData(FALSE) at the end
    // rewrites every slot and would otherwise undo a tick just made.
    if (!UpdateData(TRUE)) return;
    const auto k = static_cast<std::size_t>(slot);
    COptionalToleranceDlg editor;
    if (m_pDocument != nullptr) {
        editor.SetMeasurementType(m_pDocument->GetMeasurementType());
        editor.SetObserver(m_pDocument->GetObserver());
        // The polygon lies in the xy plane of the first illuminant's Yxy.
        std::array<CString, 3> names;
        // Asks for the names of items 11301, 11302 and 11303 in turn.
        for (std::size_t i = 0; i < names.size(); ++i) m_pDocument->GetItemName(11301 + static_cast<int>(i), names[i]);
        editor.SetItemNames(names[0], names[1], names[2]);
    }
    // An empty slot opens the editor without a name or points, to make a new polygon.
    if (const auto found = m_polygons.find(slot); found != m_polygons.end()) {
        const OptionalTolerancePolygon& polygon = found->second;
        editor.SetName(polygon.name);
        editor.SetPointCount(static_cast<int>(polygon.points.size()));
        editor.SetGroupFlags(polygon.groupFlags);
        for (std::size_t i = 0; i < polygon.points.size(); ++i) {
            const OptionalTolerancePoint& p = polygon.points[i];
            editor.AddPoint(static_cast<int>(i), p.x, p.y, p.wavelength);
        }
    }
    if (editor.DoModal() == IDOK) {
        // Built anew from the editor, so points removed there do not survive. On Cancel the stored
        // polygon stays as it was.
        OptionalTolerancePolygon edited;
        edited.name = editor.GetName();
        edited.groupFlags = editor.GetGroupFlags();
        for (int i = 0; i < editor.GetPointCount(); ++i) {
            OptionalTolerancePoint p;
            editor.GetPoint(i, p.x, p.y, p.wavelength);
            edited.points.push_back(p);
        }
        m_strPolygonName[k] = edited.name;
        m_polygons[slot] = edited;
        // An accepted polygon is in use at once, even if its slot was not ticked before.
        m_nPolygonInUse[k] = 1;
    }
    UpdateData(FALSE);
    EnablePolygonSlot(slot);
}

void CToleranceGridDlg::ClearOptionalTolerance(int slot) {
    const auto k = static_cast<std::size_t>(slot);
    m_strPolygonName[k].Empty();
    // The document still has the polygon after this; StorePolygons removes it there because the
    // slot is missing from the map.
    m_polygons.erase(slot);
    m_nPolygonInUse[k] = 0;
    UpdateData(FALSE);
    // The name is empty now, so this disables the slot's check box and clear button.
    EnablePolygonSlot(slot);
}
