#pragma once
// Documents' list managers for the tests of lists, rows, operations and transfers: entries made the way
// measurements make them, message boxes answered by text id, a name dialog that the test scripts, and
// the application's maximum number of data given back afterwards. ZeltLumetra is the current resource
// module (ModelTestSupport.h). No calculator is set: calculations leave the records as they are.

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationValues.h"
#include "BankListSource.h"
#include "CListManager.h"
#include "CSerializeData.h"
#include "DataTransferInfo.h"
#include "ItemComposite.h"
#include "ModelTestSupport.h"
#include "NameCommentEditor.h"
#include "mfc/AfxOperator.h"

namespace list_test {

// Answers message boxes by their text id; any other box gets its default button.
class AnswerOperator : public AfxOperator {
public:
    bool dialogIdle(HWND, UINT, bool) override { return false; }
    int messageBox(const AfxMessageBoxRequest& request) override {
        const auto it = answers.find(request.textId);
        return it != answers.end() ? it->second : AfxDefaultMessageBoxAnswer(request.type);
    }
    bool fileDialog(const AfxFileDialogRequest&, CString&) override { return false; }

    std::map<UINT, int> answers;
};

inline std::string Str(const CString& text) { return text.GetString(); }

// First names of the entries, in list order; "<none>" for a missing list.
inline std::vector<std::string> Names(const CListManager::EntryList* list) {
    if (list == nullptr) return {"<none>"};
    std::vector<std::string> names;
    for (ItemComposite* entry : *list) names.push_back(Str(entry->GetFirstName()));
    return names;
}

inline std::vector<int> Numbers(const CListManager::EntryList* list) {
    std::vector<int> numbers;
    if (list == nullptr) return numbers;
    for (ItemComposite* entry : *list) numbers.push_back(entry->GetFirstNumber());
    return numbers;
}

// The record numbers of a class in store order.
inline std::vector<int> RecordNumbers(CListManager& manager, int dataClass) {
    const CBaseList& store = manager.GetRecordManager().GetStore();
    std::vector<int> numbers;
    for (const CBaseData& record : dataClass == CBaseData::kTarget ? store.GetTargets() : store.GetSamples()) {
        numbers.push_back(record.GetNumber());
    }
    return numbers;
}

// The tree's list names as "name count level".
inline std::vector<std::string> ListNames(CListManager& manager) {
    std::vector<ListNameEntry> names;
    manager.GetListNames(names);
    std::vector<std::string> out;
    for (const ListNameEntry& entry : names) {
        out.push_back(Str(entry.name) + " " + std::to_string(entry.count) + " " + std::to_string(entry.level));
    }
    return out;
}

inline ItemComposite* EntryNamed(const CListManager::EntryList* list, const char* name) {
    if (list == nullptr) return nullptr;
    for (ItemComposite* entry : *list) {
        if (entry->GetFirstName() == name) return entry;
    }
    return nullptr;
}

// One entry the way a measurement makes it, numbered next in its class and listed under the current
// key: one record per point, record i with bank group 501 + i shown as "B<i+1>" (or as `bankGroup` when
// given), each a flat 10-nm spectrum of the level.
inline void AddEntry(CListManager& manager, CSerializeData* settings, int dataClass, const char* name, int points = 1,
                     int kind = 2, double level = 50000.0, const char* bankGroup = nullptr) {
    const int number =
        manager.GetEntryCount(dataClass == CBaseData::kTarget ? CListManager::kAllTargets : CListManager::kAllSamples) + 1;
    std::vector<MeasData> measurements(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        PropertyMap group;
        group.id = 2010;
        group.value = 501 + i;
        if (bankGroup != nullptr) group.text = bankGroup;
        else group.text.Format("B%d", i + 1);
        measurements[static_cast<std::size_t>(i)].properties = {group};
        measurements[static_cast<std::size_t>(i)].values = std::vector<double>(43, level);
    }
    FormatMap format;
    format.type = 1;
    format.amount = 43;
    format.pitch = 10;
    format.shortWave = 360;
    format.longWave = 780;
    manager.AddMeasuredEntry(settings, dataClass, number, name, CString("c-") + name, kind, measurements, format);
}

// Samples in a named list, made the way the group commands make it; the current list stays as it was.
inline void AddToList(CListManager& manager, CSerializeData* settings, const char* list, const std::vector<const char*>& samples) {
    manager.CreateList(list);
    CString key;
    int index = 0;
    manager.GetCurrentListKey(key, index);
    manager.SetCurrentList(list, 99);
    for (const char* sample : samples) AddEntry(manager, settings, CBaseData::kSample, sample);
    manager.SetCurrentList(key, index);
}

class ListManagerTest : public model_test::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        m_maximum = GetMaxNumberOfData();
        m_fileVersion = GetReadFileVersion();
        AfxSetOperator(&person);
        settings = std::make_unique<CSerializeData>();
    }
    void TearDown() override {
        SetMaxNumberOfData(m_maximum);
        SetReadFileVersion(m_fileVersion);
        SetNameCommentEditor(nullptr);
        SetBankListSource(nullptr);
        AfxSetOperator(nullptr);
        settings.reset();
        ResourceTest::TearDown();
    }

    static void Add(CListManager& manager, CSerializeData* settings, int dataClass, const char* name, int points = 1,
                    int kind = 2, double level = 50000.0) {
        AddEntry(manager, settings, dataClass, name, points, kind, level);
    }
    void Add(int dataClass, const char* name, int points = 1, int kind = 2, double level = 50000.0) {
        Add(manager, settings.get(), dataClass, name, points, kind, level);
    }

    // The person renames a taken name to the next of these (and cancels when they are used up).
    void NameDialogAnswers(std::vector<std::string> names) {
        auto queue = std::make_shared<std::vector<std::string>>(std::move(names));
        auto asked = m_nameDialogs;
        SetNameCommentEditor([queue, asked](CString& name, CString&) {
            asked->push_back(Str(name));
            if (queue->empty()) return false;
            name = queue->front().c_str();
            queue->erase(queue->begin());
            return true;
        });
    }
    // The names the dialog was opened with.
    std::vector<std::string> NameDialogsShown() const { return *m_nameDialogs; }

    static std::vector<UINT> MessageIds() {
        std::vector<UINT> ids;
        for (const auto& record : AfxGetMessageBoxRecords()) ids.push_back(record.textId);
        return ids;
    }

    AnswerOperator person;
    std::unique_ptr<CSerializeData> settings;
    CListManager manager;

private:
    int m_maximum = 0;
    int m_fileVersion = 0;
    std::shared_ptr<std::vector<std::string>> m_nameDialogs = std::make_shared<std::vector<std::string>>();
};

}  // namespace list_test

namespace list_test {

// A transfer of the entries selected at the given rows of the source's current list.
inline DataTransferInfo Transfer(CListManager& source, const std::vector<int>& rows, const char* destinationKey,
                                 int destinationId, bool copy) {
    DataTransferInfo transfer;
    CString key;
    int index = 0;
    source.GetCurrentListKey(key, index);
    source.SelectRows(key == CListManager::kAllTargets, rows);
    source.GetSelectedItems(transfer.m_draggedEntries);
    transfer.m_sourceKey = key;
    transfer.m_sourceId = index;
    transfer.m_destinationKey = destinationKey;
    transfer.m_destinationId = destinationId;
    transfer.m_copyFlag = copy ? 1 : 0;
    return transfer;
}

// How often each sample of the document is listed in a list other than the all-samples list, over every
// list the tree can reach (each list object counted once).
inline std::map<std::string, int> Listings(CListManager& manager) {
    std::vector<ListNameEntry> names;
    manager.GetListNames(names);
    CString key;
    int index = 0;
    manager.GetCurrentListKey(key, index);
    std::set<const CListManager::EntryList*> lists;
    for (const ListNameEntry& entry : names) {
        manager.SetCurrentList(entry.name, index);
        if (const CListManager::EntryList* list = manager.GetCurrentSampleList()) lists.insert(list);
    }
    manager.SetCurrentList(key, index);
    std::map<std::string, int> listings;
    for (ItemComposite* sample : *manager.GetAllSampleList()) listings[Str(sample->GetFirstName())] = 0;
    for (const CListManager::EntryList* list : lists) {
        for (ItemComposite* sample : *list) ++listings[Str(sample->GetFirstName())];
    }
    return listings;
}

}  // namespace list_test
