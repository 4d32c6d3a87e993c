#pragma once
// Records with calculated values and tolerances, wrapped in an entry composite with document settings,
// for the tests of the item model. ZeltLumetra is the current resource module (ModelTestSupport.h).

#include <memory>
#include <utility>
#include <vector>

#include "CBaseData.h"
#include "CSerializeData.h"
#include "ItemComposite.h"
#include "ModelTestSupport.h"

namespace item_test {

inline ToleranceEntry Tolerance(float upper, float lower, bool enabled = true) {
    ToleranceEntry entry;
    entry.upper = upper;
    entry.lower = lower;
    entry.upper2 = 5.0f;
    entry.lower2 = -5.0f;
    entry.enabled = enabled;
    return entry;
}

inline PropertyMap Property(int id, int value, const char* text) {
    PropertyMap property;
    property.id = id;
    property.value = value;
    property.text = text;
    return property;
}

// Entry composites over records owned by the fixture; the settings are the document's.
class ItemModelTest : public model_test::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        settings = std::make_unique<CSerializeData>();
    }
    void TearDown() override {
        entries.clear();
        settings.reset();
        records.clear();
        ResourceTest::TearDown();
    }

    // A new record with these calculated values (code, value).
    CBaseData& AddRecord(const std::vector<std::pair<int, double>>& values = {}) {
        records.push_back(std::make_unique<CBaseData>());
        for (const auto& [code, value] : values) records.back()->GetColorValues().push_back({value, code});
        return *records.back();
    }

    // One entry over the given records (all records made so far when none are given).
    ItemComposite& MakeEntry(std::vector<CBaseData*> over = {}) {
        if (over.empty()) {
            for (auto& record : records) over.push_back(record.get());
        }
        entries.push_back(std::make_unique<ItemComposite>(over, settings.get(), false));
        return *entries.back();
    }

    // The first child of a new entry over the last record.
    ItemComponent& Component() {
        ItemComposite& entry = MakeEntry({records.back().get()});
        entry.First();
        return *entry.CurrentItem();
    }

    // The item list of the settings: (code, decimals).
    void ShowItems(const std::vector<std::pair<int, int>>& items) {
        std::vector<ItemMap> list;
        for (const auto& [code, decimals] : items) list.push_back({code, CString(), decimals, decimals * 2});
        settings->SetItemList(list);
    }

    std::vector<std::unique_ptr<CBaseData>> records;
    std::unique_ptr<CSerializeData> settings;
    std::vector<std::unique_ptr<ItemComposite>> entries;
};

}  // namespace item_test
