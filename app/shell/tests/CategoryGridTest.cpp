// The category grid of one group: the target's rows, the statistics blocks of every record position with
// values computed apart from the grid (tools/category_statistics/expected_statistics.py, Python's
// statistics module), appended entries joining the statistics, user-formula statistics waiting for the
// last block, and selection and keys on the sample rows below the frozen ones.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "CGridCategoryWnd.h"
#include "DocumentTestSupport.h"
#include "GridTextWidth.h"
#include "Devolux.h"
#include "ItemComposite.h"
#include "ListManagerTestSupport.h"
#include "win32/VirtualKeys.h"

namespace {

using Texts = std::vector<std::string>;

// Columns: 1 L* (two decimals, deviation with three), 2 the group name, 3 the formula "=A@0*2".
constexpr ROWCOL kLStar = 1;
constexpr ROWCOL kGroupName = 2;
constexpr ROWCOL kFormula = 3;

// The records of the type-5 entries, by record position (banks 503, 504, 505) and entry.
const std::vector<std::vector<double>> kTypeFive = {
    {50.12, 51.37, 49.88, 50.95},
    {60.40, 58.91, 61.23, 59.62},
    {70.05, 70.55, 69.80, 71.12},
};

class CategoryGridTest : public document_test::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        control = std::make_unique<Devolux>();
        app->m_pDevolux = control.get();
        doc->SetMeasurementType(5);
        CSerializeData& settings = doc->GetSerializeData();
        settings.SetItemList({item(11101, "L*"), item(1004, "Group"), item(42501, "Twice")});
        settings.AddFormula(42501, "=A@0*2", "twice");
        settings.SetListCheck1903(true);
        ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &host, 1000));
        grid.AttachDocument(doc);
    }
    void TearDown() override {
        // The group list lends the test's entries; the document owns none of them.
        if (group) group->clear();
        grid.DestroyWindow();
        host.DestroyWindow();
        DocumentTest::TearDown();
    }

    static ItemMap item(int code, const char* name) {
        ItemMap m;
        m.id = code;
        m.name = name;
        m.data1 = 2;
        m.data2 = 3;
        return m;
    }
    // An entry with one record per value, of the banks 503, 504, ... in turn.
    ItemComposite* makeEntry(int number, const std::vector<double>& lStar, const char* name = "") {
        std::vector<CBaseData*> records;
        for (std::size_t i = 0; i < lStar.size(); ++i) {
            auto record = std::make_unique<CBaseData>();
            record->SetNumber(number);
            record->SetName(name);
            PropertyMap bank;
            bank.id = 2010;
            bank.value = 503 + static_cast<int>(i);
            record->SetProperties({bank});
            record->GetColorValues().push_back(ColorValue{lStar[i], 11101});
            records.push_back(record.get());
            m_records.push_back(std::move(record));
        }
        m_entries.push_back(std::make_unique<ItemComposite>(records, &doc->GetSerializeData(), false));
        return m_entries.back().get();
    }
    // The four type-5 sample entries.
    void makeTypeFiveSamples() {
        for (std::size_t e = 0; e < kTypeFive[0].size(); ++e)
            samples.push_back(makeEntry(static_cast<int>(e + 1), {kTypeFive[0][e], kTypeFive[1][e], kTypeFive[2][e]},
                                        ("s" + std::to_string(e + 1)).c_str()));
    }
    // The samples as the document's current group, so that the document selects among them.
    void makeCurrentGroup() {
        ASSERT_TRUE(doc->GetListManager().CreateList("G"));
        doc->SetCurrentList("G", 1);
        group = doc->GetCurrentSampleList();
        ASSERT_NE(group, nullptr);
        group->assign(samples.begin(), samples.end());
    }

    Texts column(ROWCOL top, ROWCOL count, ROWCOL col) {
        Texts texts;
        for (ROWCOL row = top; row < top + count; ++row) texts.push_back(grid.GetShownCellText(row, col).GetString());
        return texts;
    }
    std::vector<std::string> selectedNames() {
        CListManager::EntryList entries;
        doc->GetSelectedItems(entries);
        return list_test::Names(&entries);
    }

    CLumetraDoc* doc = nullptr;
    std::unique_ptr<Devolux> control;
    CWnd host;
    CGridCategoryWnd grid;
    CListManager::EntryList targets;
    CListManager::EntryList samples;
    CListManager::EntryList* group = nullptr;
    std::vector<std::unique_ptr<CBaseData>> m_records;
    std::vector<std::unique_ptr<ItemComposite>> m_entries;
};

TEST_F(CategoryGridTest, TypeFiveGroupHasAStatisticsBlockPerBankUnderItsName) {
    doc->SetMultiPoint(3);
    targets.push_back(makeEntry(1, {50.0, 60.0, 70.0}));
    makeTypeFiveSamples();
    EXPECT_EQ(grid.LoadGroup(&targets, &samples), 4);

    const std::string target = text(11500).GetString();
    EXPECT_EQ(column(1, 3, 0), (Texts{target, target, target}));
    // Three blocks of five rows (several measuring points) after the target's three rows, all frozen.
    EXPECT_EQ(grid.GetFirstStatisticsRow(), 4u);
    EXPECT_EQ(grid.GetFixedRowCount(), 18u);
    const Texts headers = {text(11502).GetString(), text(11501).GetString(), text(11503).GetString(),
                           text(11504).GetString(), text(11516).GetString()};
    // Maximum, minimum, average, standard deviation, non-uniformity: expected_statistics.py, "type 5,
    // four entries".
    const struct {
        const char* bank;
        Texts lStar;
        Texts formula;
    } blocks[] = {
        {"Red", {"51.37", "49.88", "50.58", "0.698", "2.90"}, {"102.74", "99.76", "101.16", "1.396", "2.90"}},
        {"Green", {"61.23", "58.91", "60.04", "1.000", "3.79"}, {"122.46", "117.82", "120.08", "2.000", "3.79"}},
        {"Blue", {"71.12", "69.80", "70.38", "0.584", "1.86"}, {"142.24", "139.60", "140.76", "1.167", "1.86"}},
    };
    ROWCOL top = 4;
    for (const auto& block : blocks) {
        SCOPED_TRACE(block.bank);
        EXPECT_EQ(column(top, 5, 0), headers);
        EXPECT_EQ(column(top, 5, kGroupName), Texts(5, block.bank));
        EXPECT_EQ(column(top, 5, kLStar), block.lStar);
        EXPECT_EQ(column(top, 5, kFormula), block.formula);
        top += 5;
    }
    // The samples follow, numbered from 1; the last entry is selected as the document's selection.
    EXPECT_STREQ(grid.GetShownCellText(19, 0).GetString(), "       1 ");
    EXPECT_STREQ(grid.GetShownCellText(19, kLStar).GetString(), "50.12");
    EXPECT_STREQ(grid.GetShownCellText(30, 0).GetString(), "       4 ");
    EXPECT_TRUE(grid.HasSelection());
    // Every column has room for the statistics it shows, written after the samples were loaded.
    for (ROWCOL row = 1; row <= grid.GetFixedRowCount(); ++row)
        for (ROWCOL col = 0; col <= kFormula; ++col) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << col);
            EXPECT_GE(grid.GetColWidth(col), grid_text::width(grid.GetShownCellText(row, col)));
        }
}

TEST_F(CategoryGridTest, WhatTheSettingsAndTheTargetLeaveOfTheFrozenRows) {
    const std::string target = text(11500).GetString(), maximum = text(11502).GetString(),
                      minimum = text(11501).GetString(), average = text(11503).GetString(),
                      deviation = text(11504).GetString();
    const struct {
        const char* name;
        bool withTarget;
        bool showTarget;
        bool statistics;
        ROWCOL firstStatisticsRow;
        ROWCOL frozen;
        Texts column0;  // rows 1 to 5
    } cases[] = {
        // One measuring point: four rows a block. Hidden target rows stay frozen, the block follows.
        {"target hidden", true, false, true, 4, 15, {target, target, target, maximum, minimum}},
        {"no target", false, true, true, 1, 12, {maximum, minimum, average, deviation, maximum}},
        {"no target, no statistics", false, true, false, 0, 0, {"       1 ", "       1 ", "       1 ", "       2 ", "       2 "}},
    };
    doc->SetMultiPoint(1);
    makeTypeFiveSamples();
    targets.push_back(makeEntry(1, {50.0, 60.0, 70.0}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc->GetSerializeData().SetListCheck1905(c.showTarget);
        doc->GetSerializeData().SetListCheck1903(c.statistics);
        CListManager::EntryList none;
        EXPECT_EQ(grid.LoadGroup(c.withTarget ? &targets : &none, &samples), 4);
        EXPECT_EQ(grid.GetFirstStatisticsRow(), c.firstStatisticsRow);
        EXPECT_EQ(grid.GetFixedRowCount(), c.frozen);
        Texts shown;
        for (ROWCOL row = 1; row <= 5; ++row) shown.push_back(grid.GetValueRowCol(row, 0).GetString());
        EXPECT_EQ(shown, c.column0);
        for (ROWCOL row = 1; row <= 3; ++row) EXPECT_EQ(bool(grid.IsRowHidden(row)), c.withTarget && !c.showTarget);
        // The first sample row's L*.
        EXPECT_STREQ(grid.GetShownCellText(c.frozen + 1, kLStar).GetString(), "50.12");
    }
}

TEST_F(CategoryGridTest, AnAppendedEntryJoinsTheStatisticsWithoutRecomputingTheOthers) {
    doc->SetMultiPoint(3);
    makeTypeFiveSamples();
    ASSERT_EQ(grid.LoadGroup(nullptr, &samples), 4);
    // Were the old records counted again, this changed value would show.
    m_records.front()->GetColorValues().front().value = 10.0;
    samples.push_back(makeEntry(5, {52.44, 57.75, 70.31}));
    EXPECT_EQ(grid.AppendLastEntry(&samples), 5);

    // expected_statistics.py, "type 5, five entries after the append".
    const struct {
        Texts lStar;
        Texts formula;
    } blocks[] = {
        {{"52.44", "49.88", "50.95", "1.028", "4.88"}, {"104.88", "99.76", "101.90", "2.057", "4.88"}},
        {{"61.23", "57.75", "59.58", "1.341", "5.68"}, {"122.46", "115.50", "119.16", "2.682", "5.68"}},
        {{"71.12", "69.80", "70.37", "0.506", "1.86"}, {"142.24", "139.60", "140.73", "1.013", "1.86"}},
    };
    ROWCOL top = grid.GetFirstStatisticsRow();
    ASSERT_EQ(top, 1u);
    for (const auto& block : blocks) {
        SCOPED_TRACE(top);
        EXPECT_EQ(column(top, 5, kLStar), block.lStar);
        EXPECT_EQ(column(top, 5, kFormula), block.formula);
        top += 5;
    }
    // The new entry's rows after the old ones, selected, its last row current.
    const ROWCOL first = 16 + 4 * 3;
    EXPECT_EQ(column(first, 3, 0), Texts(3, "       5 "));
    EXPECT_EQ(column(first, 3, kLStar), (Texts{"52.44", "57.75", "70.31"}));
    CRowColArray rows;
    grid.GetSelectedRows(rows, TRUE);
    ASSERT_EQ(rows.GetSize(), 3);
    EXPECT_EQ(rows[0], first);
    ROWCOL row = 0, col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, first + 2);
    EXPECT_STREQ(grid.GetShownCellText(16, kLStar).GetString(), "50.12") << "old rows are not written again";
}

TEST_F(CategoryGridTest, FormulaStatisticsOfALongGroupWaitForTheTopBlock) {
    doc->SetMultiPoint(1);
    // Entry 1 stands out: counted twice, it would move the average and the deviation.
    samples.push_back(makeEntry(1, {95.5}));
    for (int n = 2; n <= 1500; ++n) samples.push_back(makeEntry(n, {40.0 + ((n * 37) % 101) * 0.1}));
    makeCurrentGroup();
    ASSERT_EQ(grid.LoadGroup(nullptr, group), 1500);
    ASSERT_EQ(grid.GetFixedRowCount(), 4u);
    EXPECT_FALSE(grid.AllEntriesFilled());
    EXPECT_EQ(grid.GetFirstFilledEntry(), 501);

    // expected_statistics.py, "1500 entries": L* covers every record at once.
    EXPECT_EQ(column(1, 4, kLStar), (Texts{"95.50", "40.00", "45.03", "3.193"}));
    EXPECT_EQ(column(1, 4, kFormula), Texts(4, text(11515).GetString()));

    grid.SetTopRow(1504);
    EXPECT_FALSE(grid.AllEntriesFilled());
    grid.SetTopRow(5);
    EXPECT_TRUE(grid.AllEntriesFilled());
    EXPECT_EQ(column(1, 4, kFormula), (Texts{"191.00", "80.00", "90.07", "6.386"}));
    EXPECT_EQ(column(1, 4, kLStar), (Texts{"95.50", "40.00", "45.03", "3.193"}));
    EXPECT_STREQ(grid.GetShownCellText(5 + 250, 0).GetString(), "     251 ");
}

TEST_F(CategoryGridTest, SampleRowsReachTheDocumentNumberedFromTheFirstSampleRow) {
    doc->SetMultiPoint(3);
    makeTypeFiveSamples();
    makeCurrentGroup();
    EXPECT_EQ(grid.Reload(1), 4);
    EXPECT_EQ(grid.GetShownGroup(), 1);
    // Statistics rows 1-15; entry 1 in rows 16-18, entry 2 in 19-21.
    const struct {
        ROWCOL first, last;
        std::vector<std::string> names;
    } cases[] = {
        {19, 19, {"s2"}},
        {16, 21, {"s1", "s2"}},
        // Statistics rows are no sample's.
        {14, 16, {"s1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        grid.DeselectAll();
        grid.SelectRange(CGXRange().SetRows(c.first, c.last));
        EXPECT_EQ(selectedNames(), c.names);
    }

    // Dragging begins a transfer only with entries selected, and it lasts as long as the drag: let go where
    // nothing takes the entries, no transfer is left behind.
    grid.DeselectAll();
    CGXRangeList ranges;
    EXPECT_FALSE(grid.OnStartDrag(0, ranges, 16, 1));
    EXPECT_FALSE(app->HasTransferSource());
    grid.SelectRange(CGXRange().SetRows(16));
    grid.PostMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(grid.OnStartDrag(0, ranges, 16, 1));
    EXPECT_FALSE(app->HasTransferSource());
}

TEST_F(CategoryGridTest, ArrowKeysMoveOnlyFromASelectionAndStopAtTheFrozenRows) {
    doc->SetMultiPoint(3);
    makeTypeFiveSamples();
    makeCurrentGroup();
    grid.Reload(1);
    MSG msg;
    while (PeekMessage(&msg, main->m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
    }

    grid.DeselectAll();
    ASSERT_FALSE(grid.HasSelection());
    EXPECT_FALSE(grid.HandleGridKey(VK_DOWN, 1, 0));
    ASSERT_TRUE(PeekMessage(&msg, main->m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_DOWN));
    EXPECT_EQ(selectedNames(), std::vector<std::string>{});

    grid.SelectRange(CGXRange().SetRows(16, 18));
    EXPECT_TRUE(grid.HandleGridKey(VK_DOWN, 1, 0));
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"s2"});
    EXPECT_TRUE(grid.HasSelection());
    EXPECT_TRUE(grid.HandleGridKey(VK_UP, 1, 0));
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"s1"});
    // Above the first entry stand the statistics rows: the selection stays.
    EXPECT_TRUE(grid.HandleGridKey(VK_UP, 1, 0));
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"s1"});
    EXPECT_EQ(grid.GetRowPositionState(), CMyGridWnd::kAtFirst);
    EXPECT_FALSE(PeekMessage(&msg, main->m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
}

}  // namespace
