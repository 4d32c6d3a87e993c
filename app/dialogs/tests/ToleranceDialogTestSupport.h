#pragma once
// The kit of the tolerance dialogs' tests: a new document, targets whose records hold the tolerances a
// test gives them, the tolerance grid as shown, and a polygon made in the editor by the operator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CBaseData.h"
#include "CLumetraDoc.h"
#include "DialogTestSupport.h"
#include "ItemComposite.h"
#include "ListManagerTestSupport.h"
#include "OptionalToleranceIds.h"
#include "ToleranceIds.h"
#include "com/ui/COleControlSite.h"
#include "grid/CGXGridWnd.h"
#include "win32/ControlMessages.h"

namespace tolerance_test {

inline ToleranceEntry Entry(float upper, float lower, bool enabled = true, float upperBound = 5.0f, float lowerBound = -5.0f) {
    return ToleranceEntry{upper, lower, upperBound, lowerBound, enabled};
}

// One grid row as shown: the item name, the check, the upper and the lower cell.
using Row = std::vector<std::string>;

inline CGXGridWnd* ToleranceGrid(HWND dialog) {
    return dynamic_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, ToleranceIds::kGridControl)));
}

inline std::vector<Row> ShownRows(HWND dialog) {
    std::vector<Row> rows;
    CGXGridWnd* grid = ToleranceGrid(dialog);
    if (grid == nullptr) return rows;
    for (ROWCOL row = 1; row <= grid->GetRowCount(); ++row) {
        Row cells;
        for (ROWCOL col = 0; col <= 3; ++col) cells.push_back(grid->GetValueRowCol(row, col).str());
        rows.push_back(cells);
    }
    return rows;
}

// The lines of a combo box: text and item data.
struct ComboLine {
    std::string text;
    int data;
    bool operator==(const ComboLine&) const = default;
};

inline std::vector<ComboLine> ComboLines(HWND dialog, int id) {
    std::vector<ComboLine> lines;
    const HWND combo = GetDlgItem(dialog, id);
    const auto count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        lines.push_back({text, static_cast<int>(SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0))});
    }
    return lines;
}
inline void PrintTo(const ComboLine& line, std::ostream* os) { *os << "{\"" << line.text << "\", " << line.data << "}"; }

inline int ComboSelection(HWND dialog, int id) {
    return static_cast<int>(SendMessage(GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0));
}

class ToleranceDialogTest : public dialog_test::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(AfxEnableControlContainer());
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
    }

    // A target of one record per group (501, 502, ... shown as "B1", "B2", ...), selected in the list of
    // all targets; record i holds exactly the tolerances of tolerances[i].
    ItemComposite* AddTarget(const char* name, const std::vector<ToleranceMap>& tolerances) {
        CListManager& lists = doc->GetListManager();
        list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kTarget, name, static_cast<int>(tolerances.size()));
        ItemComposite* target = lists.GetAllTargetList()->back();
        target->ClearTolerances();
        for (std::size_t i = 0; i < tolerances.size(); ++i)
            for (const auto& [code, entry] : tolerances[i]) RecordOf(*target, i)->SetTolerance(code, entry);
        lists.SetCurrentList(CListManager::kAllTargets, CListManager::kAllTargetsId);
        lists.SelectRows(true, {1});
        return target;
    }

    static ItemComponent* RecordOf(ItemComposite& target, std::size_t index) {
        target.First();
        for (std::size_t i = 0; i < index; ++i) target.Next();
        return target.CurrentItem();
    }

    // What a record holds: code -> entry, as the dialog reads it.
    static ToleranceMap Held(ItemComposite& target, std::size_t index, const std::vector<int>& codes) {
        ToleranceMap held;
        ItemComponent* record = RecordOf(target, index);
        for (const int code : codes) {
            ToleranceEntry entry;
            if (record->GetToleranceEntry(code, entry)) held[code] = entry;
        }
        return held;
    }

    // The operator draws a triangle named name in the polygon editor and confirms it.
    void ScriptTriangle(const char* name) {
        using namespace OptionalToleranceIds;
        op.onDialog(kEditorDialog)
            .setText(kXEdit, "0.2").setText(kYEdit, "0.2").click(kAddPointButton)
            .setText(kXEdit, "0.4").setText(kYEdit, "0.2").click(kAddPointButton)
            .setText(kXEdit, "0.3").setText(kYEdit, "0.4").click(kAddPointButton)
            .setText(kNameEdit, name)
            .click(IDOK);
    }

    static OptionalTolerancePolygon Square(const char* name, int inUse) {
        OptionalTolerancePolygon polygon;
        polygon.name = name;
        polygon.inUse = inUse;
        polygon.groupFlags = 1;
        polygon.points = {{0.2, 0.2, 0}, {0.4, 0.2, 0}, {0.4, 0.4, 0}, {0.2, 0.4, 0}};
        return polygon;
    }

    CLumetraDoc* doc = nullptr;
};

}  // namespace tolerance_test

inline bool operator==(const ToleranceEntry& a, const ToleranceEntry& b) {
    return a.upper == b.upper && a.lower == b.lower && a.upper2 == b.upper2 && a.lower2 == b.lower2 && a.enabled == b.enabled;
}
inline void PrintTo(const ToleranceEntry& e, std::ostream* os) {
    *os << "{" << e.upper << ", " << e.lower << ", " << e.upper2 << ", " << e.lower2 << ", " << e.enabled << "}";
}
