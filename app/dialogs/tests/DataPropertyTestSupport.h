#pragma once
// The data property dialog's tests: a document whose entries of one class are all selected in the list
// made current, and the data page's name typed by the person.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "CTabDataPropertyDlg.h"
#include "DialogTestSupport.h"
#include "ItemComposite.h"
#include "ListManagerTestSupport.h"

namespace data_property_test {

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

}  // namespace data_property_test
