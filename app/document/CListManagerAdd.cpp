// Adding measured and entered data as entries, and freeing taken names.

#include <algorithm>

#include "ApplicationValues.h"
#include "CListManager.h"
#include "ItemComposite.h"
#include "ListStrings.h"
#include "NameCommentEditor.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/ResourceHandle.h"

// Stores the records first and then hands the number to AddEntryForRecords, which builds the entry
// from what the store holds under it. When the store turns the data down, nothing is added to the
// lists.
void CListManager::AddMeasuredEntry(CSerializeData* settings, int dataClass, int number, const CString& name,
                                    const CString& comment, int kind, const std::vector<MeasData>& measurements,
                                    const FormatMap& format) {
    if (!m_records.AddMeasData(dataClass, number, kind, name, comment, measurements, format)) return;
    AddEntryForRecords(settings, dataClass, number);
}

void CListManager::AddEntryForRecords(CSerializeData* settings, int dataClass, int number) {
    // The entry reads records that are in the store already, so they must be added under this
    // number before the call.
    ItemComposite* entry = MakeEntry(dataClass, number, settings, true);
    if (entry == nullptr) return;
    const std::vector<CBaseData*> own = RecordsOf(*entry);
    if (dataClass == CBaseData::kTarget) {
        m_items.CalculateForList(0, dataClass, own, {});
    } else {
        // Stays empty when no target is current (-1) or when the number finds no records. The
        // sample is calculated with an empty target side then.
        std::vector<CBaseData*> targets;
        if (m_currentTargetNo != -1) m_records.FindByNumber(CBaseData::kTarget, m_currentTargetNo, targets);
        m_items.CalculateForList(0, dataClass, targets, own);
    }
    AddEntryToLists(dataClass, entry);
}

// Takes over the entry: a target or sample goes into its lists, and an entry of another class is
// deleted, so the caller must not use it after that.
void CListManager::AddEntryToLists(int dataClass, ItemComposite* entry) {
    if (entry == nullptr) return;
    if (dataClass == CBaseData::kTarget) {
        GetAllTargetList()->push_back(entry);
    } else if (dataClass == CBaseData::kSample) {
        GetAllSampleList()->push_back(entry);
        AddSampleToCurrentList(entry);
    } else {
        delete entry;
    }
}

void CListManager::AddSampleToCurrentList(int number) {
    if (ItemComposite* sample = FindByNumber(*GetAllSampleList(), number)) AddSampleToCurrentList(sample);
}

void CListManager::AddSampleToCurrentList(ItemComposite* sample) {
    // The link comes from the current target fields. During a load, LoadEntry sets them from the
    // sample's first record just before it gets here.
    sample->SetTargetNo(m_currentTargetNo);
    sample->SetTargetName(m_currentTargetName);
    // The two all-lists hold every entry of their class already: a sample added while one of them is
    // current belongs to no list rather than being listed there twice.
    const CString key = m_currentKey == kAllSamples || m_currentKey == kAllTargets ? CString(kNoList) : m_currentKey;
    if (key != kNoList) sample->SetListName(key);
    if (EntryList* list = SampleList(key)) {
        list->push_back(sample);
        return;
    }
    // A key without a list gets one that starts with this sample, so samples read from a file
    // create their lists as they arrive.
    m_sampleMap[key] = std::make_shared<EntryList>(1, sample);
    if (!m_currentTargetName.IsEmpty() && m_currentTargetName != key) SetCurrentList(m_currentTargetName, m_currentIndex);
}

bool CListManager::ResolveDuplicateName(int dataClass, CString& name, CString& comment) {
    return ResolveName(dataClass, name, comment, {});
}

bool CListManager::ResolveName(int dataClass, CString& name, CString& comment, const std::vector<CString>& alsoTaken) {
    auto taken = [&] {
        return m_records.ContainsName(dataClass, name) ||
               std::find(alsoTaken.begin(), alsoTaken.end(), name) != alsoTaken.end();
    };
    // The edited name is tested again, so a second collision asks again. If "A" is taken, "~A" is
    // proposed; if that is kept and taken too, "~~A" follows. When the editor returns false, name
    // keeps its changed text.
    while (taken()) {
        name = CString("~") + name;
        AfxMessageBox(ListStrings::kNameTaken, MB_OK);
        if (!EditNameAndComment(name, comment)) return false;
    }
    return true;
}

// Fills both vectors in the order of the entries, because CopyEntries pairs them by position. On
// false they may be partly filled and must not be used.
bool CListManager::PrepareNames(int dataClass, const EntryList& entries, std::vector<CString>& names,
                                std::vector<CString>& comments) {
    names.clear();
    comments.clear();
    for (ItemComposite* entry : entries) {
        CString name = entry->GetFirstName();
        CString comment = entry->GetFirstComment();
        // A name chosen for an earlier entry of the same transfer counts as taken.
        if (!ResolveName(dataClass, name, comment, names)) return false;
        names.push_back(name);
        comments.push_back(comment);
    }
    return true;
}

void CListManager::MessageWithMaximum(UINT id, UINT type) const {
    CString maximum;
    maximum.Format("%d", GetMaxNumberOfData());
    CString text;
    // Puts the number into the message text in place of its %1.
    AfxFormatString1(text, id, maximum);
    // The id goes along as the help id: the text alone no longer names the message.
    AfxMessageBox(text, type, id);
}
