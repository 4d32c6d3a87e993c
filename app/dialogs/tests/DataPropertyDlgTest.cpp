// The data property dialog worked by the scripted operator: stepping through the selected entries, names
// saved and reported.

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "CTabDataPropertyDlg.h"
#include "DialogTestSupport.h"
#include "ItemComposite.h"
#include "ListManagerTestSupport.h"

namespace {

class DataPropertyDlgTest : public dialog_test::DialogTest {
protected:
    // Entries of a class, all selected in their all-entries list, which is made current.
    void SelectedEntries(int dataClass, std::initializer_list<const char*> names) {
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        CListManager& lists = doc->GetListManager();
        for (const char* name : names) list_test::AddEntry(lists, &doc->GetSerializeData(), dataClass, name);
        const bool targets = dataClass == CBaseData::kTarget;
        lists.SetCurrentList(targets ? CListManager::kAllTargets : CListManager::kAllSamples,
                             targets ? CListManager::kAllTargetsId : CListManager::kAllSamplesId);
        std::vector<int> rows;
        for (int row = 1; row <= static_cast<int>(names.size()); ++row) rows.push_back(row);
        lists.SelectRows(targets, rows);
    }
    ItemComposite* Entry(int dataClass, const char* name) {
        CListManager& lists = doc->GetListManager();
        return list_test::EntryNamed(dataClass == CBaseData::kTarget ? lists.GetAllTargetList() : lists.GetAllSampleList(),
                                     name);
    }
    // The name typed into the data page.
    static std::function<bool(HWND)> TypeName(CTabDataPropertyDlg& dialog, std::string name) {
        return [&dialog, name](HWND) {
            ::SetDlgItemText(dialog.GetTabCtrl().DataPage().m_hWnd, CTabDataPageDlg::kNameEdit, name.c_str());
            return true;
        };
    }

    CLumetraDoc* doc = nullptr;
};

struct Buttons {
    bool next = false;
    bool previous = false;
};

}  // namespace

TEST_F(DataPropertyDlgTest, ThreeTargetsAreSteppedAndARenamedTargetIsReported) {
    SelectedEntries(CBaseData::kTarget, {"T1", "T2", "T3"});
    CTabDataPropertyDlg dialog(doc);
    Buttons opened, atEnd;
    std::string secondName;
    auto buttons = [](Buttons& seen) {
        return [&seen](HWND window) {
            seen = {Enabled(window, CTabDataPropertyDlg::kNextButton), Enabled(window, CTabDataPropertyDlg::kPreviousButton)};
            return true;
        };
    };
    op.onDialog(CTabDataPropertyDlg::IDD)
        .call("look at the steps", buttons(opened))
        .call("rename the first", TypeName(dialog, "T1 new"))
        .click(CTabDataPropertyDlg::kNextButton)
        .call("read the second name",
              [&](HWND) {
                  secondName = ControlText(dialog.GetTabCtrl().DataPage().m_hWnd, CTabDataPageDlg::kNameEdit);
                  return true;
              })
        .click(CTabDataPropertyDlg::kNextButton)
        .call("look at the steps", buttons(atEnd))
        .click(IDOK);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_TRUE(opened.next);
    EXPECT_FALSE(opened.previous);
    EXPECT_EQ(secondName, "T2");
    EXPECT_FALSE(atEnd.next);
    EXPECT_TRUE(atEnd.previous);
    EXPECT_TRUE(dialog.HasChanges());
    std::vector<CString> oldNames, newNames;
    dialog.GetChangedItems(oldNames, newNames);
    EXPECT_EQ(oldNames, std::vector<CString>{"T1"});
    EXPECT_EQ(newNames, std::vector<CString>{"T1 new"});
    ASSERT_NE(Entry(CBaseData::kTarget, "T1 new"), nullptr);
    EXPECT_EQ(MessageIds(), std::vector<UINT>{});
}

TEST_F(DataPropertyDlgTest, ABlankNameIsRefusedAndARenamedSampleIsSavedButNotReported) {
    SelectedEntries(CBaseData::kSample, {"S1"});
    CTabDataPropertyDlg dialog(doc);
    Buttons opened;
    op.onDialog(CTabDataPropertyDlg::IDD)
        .call("look at the steps",
              [&opened](HWND window) {
                  opened = {Enabled(window, CTabDataPropertyDlg::kNextButton),
                            Enabled(window, CTabDataPropertyDlg::kPreviousButton)};
                  return true;
              })
        .call("blank the name", TypeName(dialog, "   "))
        .click(IDOK)
        .call("rename", TypeName(dialog, "S 1 b"))
        .click(IDOK);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_FALSE(opened.next);
    EXPECT_FALSE(opened.previous);
    EXPECT_EQ(MessageIds(), std::vector<UINT>{CTabDataPropertyDlg::kNoName});
    EXPECT_NE(Entry(CBaseData::kSample, "S 1 b"), nullptr);
    EXPECT_FALSE(dialog.HasChanges());
    std::vector<CString> oldNames, newNames;
    dialog.GetChangedItems(oldNames, newNames);
    EXPECT_TRUE(oldNames.empty());
}
