// The list grid writes entry 1 and the last 1000 entries when it loads; the others are written in blocks of
// up to 1000 going upwards as they scroll into view.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "CGridListWnd.h"
#include "CSerializeData.h"
#include "ItemComposite.h"
#include "ModelTestSupport.h"

namespace {

// A list grid holding its own list of one-record entries; scrolling fills it as the document's would.
class BlockGrid : public CGridListWnd {
public:
    BlockGrid() : CGridListWnd(false) {
        m_items.resize(1);
        m_items[0].id = 11101;
        m_items[0].name = "L*";
        m_items[0].data1 = 2;
        m_writing.items = &m_items;
    }
    void load(CListManager::EntryList& list) {
        m_list = &list;
        SetRowCount(0);
        SetItemHeaders(m_items);
        SetRowCount(kEmptyRows);
        LoadEntries(list, 1, m_writing, true);
        m_bAllFilled = GetFirstFilledEntry() == 1;
    }
    void append() { AppendEntry(*m_list->back(), static_cast<int>(m_list->size()), m_writing, false); }
    void OnTopRowChanged(ROWCOL nNewTopRow) override { FillEntriesAbove(nNewTopRow, m_list, m_writing, false); }

    // The entries whose row header is written, as ranges "a-b".
    std::string filled(int total) {
        std::string ranges;
        int start = 0;
        for (int entry = 1; entry <= total + 1; ++entry) {
            CString header;
            if (entry <= total) GetValue(static_cast<ROWCOL>(entry), 0, header);
            const bool written = !header.IsEmpty();
            if (written && start == 0) start = entry;
            if (!written && start != 0) {
                ranges += (ranges.empty() ? "" : ",") + std::to_string(start) + "-" + std::to_string(entry - 1);
                start = 0;
            }
        }
        return ranges;
    }

private:
    std::vector<ItemMap> m_items;
    ListWriting m_writing;
    CListManager::EntryList* m_list = nullptr;
};

class BlockLoadingTest : public model_test::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &host, 1000));
    }
    void TearDown() override {
        grid.DestroyWindow();
        host.DestroyWindow();
        ResourceTest::TearDown();
    }
    void makeEntries(int count) {
        for (int number = 1; number <= count; ++number) {
            auto record = std::make_unique<CBaseData>();
            record->SetNumber(number);
            record->GetColorValues().push_back(ColorValue{static_cast<double>(number), 11101});
            m_entries.push_back(std::make_unique<ItemComposite>(std::vector<CBaseData*>{record.get()}, &m_settings, false));
            m_records.push_back(std::move(record));
            list.push_back(m_entries.back().get());
        }
    }
    // Scrolls from the last entry up until the entry's row is the first one on show.
    void scrollTo(int entry) {
        grid.SetTopRow(static_cast<ROWCOL>(list.size()));
        grid.SetTopRow(static_cast<ROWCOL>(entry));
    }

    CWnd host;
    BlockGrid grid;
    CSerializeData m_settings;
    std::vector<std::unique_ptr<CBaseData>> m_records;
    std::vector<std::unique_ptr<ItemComposite>> m_entries;
    CListManager::EntryList list;
};

TEST_F(BlockLoadingTest, LoadWritesEntryOneAndTheLastThousandThenBlocksGoingUp) {
    const struct {
        int total;
        std::string afterLoad;
        int firstFilled;
        // Entries scrolled to in turn, and what is written after each.
        std::vector<std::pair<int, std::string>> scrolls;
    } cases[] = {
        {1000, "1-1000", 1, {}},
        // Entry 1 is written by the load and once more when the top comes into view.
        {1001, "1-1001", 2, {{1, "1-1001"}}},
        {2999, "1-1,2000-2999", 2000, {{1500, "1-1,1000-2999"}, {1, "1-2999"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        list.clear();
        makeEntries(c.total);
        grid.load(list);
        EXPECT_EQ(grid.filled(c.total), c.afterLoad);
        EXPECT_EQ(grid.GetFirstFilledEntry(), c.firstFilled);
        EXPECT_EQ(grid.AllEntriesFilled(), c.firstFilled == 1);
        // 50 empty rows follow the data.
        EXPECT_EQ(grid.GetRowCount(), static_cast<ROWCOL>(c.total) + 50);
        for (const auto& [entry, written] : c.scrolls) {
            SCOPED_TRACE(entry);
            scrollTo(entry);
            EXPECT_EQ(grid.filled(c.total), written);
        }
        EXPECT_TRUE(c.scrolls.empty() || grid.AllEntriesFilled());
        if (c.total == 1001) {
            CString header;
            grid.GetValue(1, 0, header);
            // Entries written after the load carry their number without the trailing blank.
            EXPECT_STREQ(header.GetString(), "       1");
        }
    }
}

TEST_F(BlockLoadingTest, ScrollingBelowTheUnfilledEntriesWritesNothing) {
    makeEntries(2999);
    grid.load(list);
    scrollTo(2500);
    EXPECT_EQ(grid.filled(2999), "1-1,2000-2999");
    EXPECT_FALSE(grid.AllEntriesFilled());
}

TEST_F(BlockLoadingTest, AnAppendedEntryIsWrittenAtOnceAndTheUnfilledStayUnfilled) {
    makeEntries(1500);
    grid.load(list);
    makeEntries(1);
    grid.append();
    EXPECT_EQ(grid.filled(1501), "1-1,501-1501");
    CString header;
    grid.GetValue(1501, 0, header);
    EXPECT_STREQ(header.GetString(), "    1501");
    CString value;
    grid.GetValue(1501, 1, value);
    EXPECT_STREQ(value.GetString(), "1");
    EXPECT_EQ(grid.GetFirstFilledEntry(), 501);
    EXPECT_EQ(grid.GetRowCount(), 1551u);
}

}  // namespace
