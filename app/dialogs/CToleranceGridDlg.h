#pragma once
// What the per-target and the default tolerance dialogs share: the tolerance grid (one row per item, its
// in-use check box and its upper and lower limit cells), the notifications by which the grid's cells keep
// the shown tolerances up to date, Enter and Escape noted so that OK can end a pending cell edit, and the
// five optional polygon slots of the document.

#include <array>
#include <map>
#include <vector>

#include "CToleranceGrid.h"
#include "ItemMap.h"
#include "OptionalTolerancePolygon.h"
#include "ToleranceEntry.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CLumetraDoc;
class CNumericalEdit;

class CToleranceGridDlg : public CDialog {
public:
    struct RowItem {
        int id = 0;
        CString name;
        // The decimals the item is shown with in the lists; negative when it is not listed.
        int decimals = -1;
    };

    void SetDocument(CLumetraDoc* document) { m_pDocument = document; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    CToleranceGridDlg(UINT templateId, const std::vector<ItemMap>& items, CWnd* pParent);

    // The tolerances the grid shows; null while there are none.
    virtual ToleranceMap* ShownTolerances() = 0;
    // A cell may have changed a limit or an in-use flag (also of a row the shown tolerances lack).
    virtual void OnToleranceTouched() {}
    // Whether an upper limit read from its cell is raised for the items that are stored raised.
    virtual bool RaisesUpperLimits() const { return false; }

    // Rows: the items of the item list that any of the maps holds, in item-list order. With unlisted
    // limits, after them the items left out of the list whose limit any map holds in use (they are
    // judged still), in code order.
    void BuildRowItems(const std::vector<const ToleranceMap*>& maps, bool withUnlistedLimits = false);
    void SetUpGrid();
    void FillToleranceGrid();
    // Reads every row the map holds back from the cells.
    void ReadGridInto(ToleranceMap& tolerances);
    // Stores the cell being edited and reads the grid back into the tolerances it shows: before it shows
    // others, and at OK. A cell left for another one tells nothing more, so this is where the typing lands.
    // False when the cell refused what was typed: it stays current, and nothing else is to happen.
    bool TakeShownTolerances();
    void ExchangePolygons(CDataExchange* pDX);
    // From the document settings, into the slot controls.
    void LoadPolygons();
    void StorePolygons();
    // Moves the focus to OK when Enter or Escape was pressed in the grid.
    void EndPendingCellEdit();

    LRESULT OnCellChanged(WPARAM row, LPARAM column);
    LRESULT OnCellEditEnd(WPARAM row, LPARAM column);
    LRESULT OnCellEditRefused(WPARAM row, LPARAM column);
    void OnPolygonButton(UINT id);
    void EditOptionalTolerance(int slot);
    void ClearOptionalTolerance(int slot);

    DECLARE_MESSAGE_MAP()

    CToleranceGrid m_grid;
    std::map<int, RowItem> m_rowItems;
    std::vector<ItemMap> m_itemList;
    CLumetraDoc* m_pDocument = nullptr;
    int m_nRowHeight = 0;
    bool m_bInitialised = false;
    bool m_bEnterPressed = false;
    std::map<int, OptionalTolerancePolygon> m_polygons;
    std::array<int, 5> m_nPolygonInUse = {};
    std::array<CString, 5> m_strPolygonName;

private:
    float UpperLimitOfRow(ROWCOL row, int id);
    // Whether the limit being typed into the cell keeps the row's upper limit at or above its lower one, both
    // as the cells show them; if not, says so, naming both limits.
    bool LimitsStayInOrder(ROWCOL row, ROWCOL col);
    // An item of the document outside its item list, named and with its decimals as the document's
    // catalogue of items has them.
    RowItem UnlistedItem(int id) const;
    void EnablePolygonSlot(int slot);
    void FillRow(ROWCOL row, const RowItem& item, const ToleranceEntry& entry);

    CNumericalEdit* m_pNumbers = nullptr;
};
