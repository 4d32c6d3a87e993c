#pragma once
// The lists of a document: every target and sample as an entry (one child per record; a multi-point
// measurement is one entry of several records sharing one number), arranged in the lists that the
// sample/target tree, the grids, the graphs and the document's commands show.
//
// Keys: "TREE_ALLTARGET" (every target; owns the target entries), "TREE_ALLSAMPLE" (every sample; owns
// the sample entries), "TREE_ABS" (samples in no list), and names: in the sample map a named list or the
// sample list of a target, in the target map the target list of a target. A list object may be reached
// under several keys (linked targets share their samples); it lives while a key refers to it.
//
// Rows: the grids number the rows of a list from 1; an entry takes one row per child, at least one.
//
// Sources: CListManager.cpp (construction, lookups), CListManagerRows.cpp (rows, selection, item texts),
// CListManagerTargets.cpp (current list and target, tree names), CListManagerSort.cpp (sorting,
// judgement, bank texts), CListManagerAdd.cpp (adding entries, names), CListManagerDelete.cpp (lists,
// deleting, renaming and relinking), CListManagerCalculate.cpp (calculation, tolerances),
// CListManagerArchive.cpp (the file block), CListManagerTransfer.cpp (transfers between documents),
// CListManagerMove.cpp (moves and copies inside one document).

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "BankObserver.h"
#include "CBaseManager.h"
#include "CItemManager.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

class CArchive;
class CSerializeData;
class CalculateColorControl;
class ItemComposite;
struct DataTransferInfo;

// One element of the tree's list names.
struct ListNameEntry {
    CString name;
    // Entries of the sample-map list of that name; 0 when there is none.
    int count = 0;
    // 1 top level, 2 below a master target.
    short level = 1;
};

class CListManager : public CObject, public BankObserver {
    DECLARE_SERIAL(CListManager)
public:
    using EntryList = std::list<ItemComposite*>;

    static constexpr const char* kAllTargets = "TREE_ALLTARGET";
    static constexpr const char* kAllSamples = "TREE_ALLSAMPLE";
    static constexpr const char* kNoList = "TREE_ABS";
    // Tree ids of the two all-lists.
    static constexpr int kAllTargetsId = -6;
    static constexpr int kAllSamplesId = -5;

    CListManager();
    ~CListManager() override;
    CListManager(const CListManager&) = delete;
    CListManager& operator=(const CListManager&) = delete;

    // The records of an entry, in child order.
    static std::vector<CBaseData*> RecordsOf(ItemComposite& entry);
    // Whether the key is one of the three fixed keys.
    static bool IsFixedKey(const CString& key);
    // Whether a group may not take the name: a fixed key, the text shown for one, or the key of a tree
    // entry that is no data list. Such a group would stand beside the fixed entry under the same text.
    static bool IsReservedName(const CString& name);

    CBaseManager& GetRecordManager() { return m_records; }
    CItemManager& GetItemManager() { return m_items; }

    // ---- lookups ----
    // The list of the current key: the target map's for "TREE_ALLTARGET", else the sample map's.
    EntryList* FindList();
    EntryList* GetCurrentList() { return FindList(); }
    EntryList* GetCurrentSampleList();
    EntryList* GetAllTargetList();
    EntryList* GetAllSampleList();
    int GetEntryCount(const CString& key);
    // Whether the sample map holds a list of the key, with entries or without.
    bool HasSampleList(const CString& key) const { return SampleList(key) != nullptr; }
    bool GetTargetCount(int& count);
    bool GetSampleCount(int& count);
    bool HasCurrentEntries();
    bool IsGroupListWithEntries();
    bool IsAllTargetsCurrent() const;
    bool IsNamedListCurrent() const;
    // Neither of the two tree entries that hold no data.
    bool IsDataList() const;
    bool HasListSelection() const;
    bool HasSampleSelection() const;
    void GetCurrentListKey(CString& key, int& index) const;
    const std::vector<int>& GetItemIds() const;
    bool NameExists(int dataClass, const CString& name) const;
    void GetUnlinkedTargets(EntryList& targets);

    // ---- rows and selection ----
    // The entry that holds the row (from 1); the end of the list beyond the last row. True when found.
    bool FindNodeByRow(EntryList& list, int row, EntryList::iterator& node);
    // Replaces the selection by the rows of the current target list (targetSide) or of the current
    // sample list; each entry once per run of its rows. True when the selection changed.
    bool SelectRows(bool targetSide, const std::vector<int>& rows);
    int CountSelectedItems();
    bool HasSelectedItems() { return CountSelectedItems() > 0; }
    // Appends the selected entries in selection order, each once per run of rows.
    void GetSelectedItems(EntryList& entries);
    const std::vector<int>& GetSelection() const { return m_selection; }
    // True when the key changed (the selection is then emptied); the index is stored in any case.
    bool SetCurrentList(const CString& key, int index);
    // The text of an item of one child (by its index in the entry) of the entry at the row of the
    // current list; the default text when no child has that index. False when there is no such row.
    bool GetItemText(int row, int itemId, int childIndex, CString& text);

    // ---- current target ----
    void UpdateCurrentTarget(const CString& key);
    // Relinks the current list to the target; name receives the current key.
    void SetCurrentTarget(int targetNo, CString& targetName);
    // The target a sample list of the key is linked to: that of its entries, or for a list without entries
    // the target bearing the key's name. False, -1 and empty when there is none.
    bool GetLinkedTarget(const CString& key, int& targetNo, CString& targetName);
    int GetCurrentTargetNo() const { return m_currentTargetNo; }
    const CString& GetCurrentTargetName() const { return m_currentTargetName; }
    EntryList* GetCurrentTargetList();
    void GetTargetAndSamples(EntryList& targets, EntryList& samples);
    void GetDownloadTargets(EntryList& targets);

    // ---- tree, sorting, judgement ----
    void GetListNames(std::vector<ListNameEntry>& names);
    void SortCurrentList(int itemId, bool ascending, int childIndex);
    // 1 pass, -1 fail, 2 warning, 0 not judged; -101 when no sample has the number.
    int JudgeSample(int number);

    // ---- forwarders ----
    bool AddRecord(int dataClass, int number, const CString& name, const CString& comment, int kind,
                   const std::vector<double>& slot1, const std::vector<double>& slot2,
                   const std::vector<double>& slot3, const std::vector<int>& illuminants, int observer,
                   const std::vector<PropertyMap>& properties, const FormatMap& format);
    void SetItems(const std::vector<ItemMap>& items) { m_items.SetItems(items); }
    void SetCalculateColorControl(CalculateColorControl* calculator) { m_items.SetCalculateColorControl(calculator); }

    // ---- bank observer ----
    void UpdateBank(CBankSubject* subject) override;
    // The bank entries of the new measurement type become property 2010 of the records of bank kinds.
    void UpdateMeasurementType(CBankSubject* subject) override;

    // ---- adding entries ----
    void AddMeasuredEntry(CSerializeData* settings, int dataClass, int number, const CString& name,
                          const CString& comment, int kind, const std::vector<MeasData>& measurements,
                          const FormatMap& format);
    void AddEntryForRecords(CSerializeData* settings, int dataClass, int number);
    void AddEntryToLists(int dataClass, ItemComposite* entry);
    void AddSampleToCurrentList(int number);
    // While the name is taken in the class: "~" in front, message 11170, and the person edits name and
    // comment. False when the person cancelled.
    bool ResolveDuplicateName(int dataClass, CString& name, CString& comment);
    // Message 11072, 11073 or 11081 (the id) with the maximum number of data as its insert.
    void MessageWithMaximum(UINT id, UINT type = MB_OK) const;

    // ---- the file block ----
    using CObject::Serialize;
    // multiPoint: records per entry (the document's bank number), -1 when unknown or when storing.
    virtual void Serialize(CArchive& ar, CSerializeData* settings, int multiPoint);

    // ---- lists, deleting, renaming ----
    bool CreateList(const CString& name);
    bool RenameList(const CString& oldName, const CString& newName);
    void DeleteList(const CString& name);
    // Asks, then deletes the selected entries of the current list. True when deleted.
    bool DeleteSelected();
    // The entries (targets for "TREE_ALLTARGET", else samples) leave every list and are destroyed with
    // their records; their class is renumbered.
    void DeleteEntries(const EntryList& entries, const CString& key);
    void RenameTargets(const std::vector<CString>& oldNames, const std::vector<CString>& newNames);
    void RelinkCurrentList(int targetNo, const CString& targetName);
    // After targets were deleted or renumbered: the sample lists follow their targets' numbers.
    void RelinkSamples();
    // After loading: linked targets join their masters' lists.
    void RebuildTargetLinks();

    // ---- calculation and tolerances ----
    void CalculateEntry(int dataClass, ItemComposite* entry);
    void RecalculateAll();
    void RecalculateLinkedSamples();
    void UpdateItems(const std::vector<ItemMap>& chosen, const std::vector<ItemMap>& fixed, bool recalculateFirst);
    // Mode 1 plain, 2 full, 3 linked samples only.
    void Recalculate(int mode, const EntryList& targets, const EntryList& samples);
    // Every target's records: with defaults, the default sets' entries of the listed items; otherwise the
    // default entry of each id to set that a record lacks (one it holds stays), and the ids to remove go.
    void ApplyTolerances(CSerializeData* settings, const std::vector<int>& setIds, const std::vector<int>& removeIds,
                         bool defaults);
    bool CheckAllData(bool showMessage);

    // ---- transfers ----
    bool CopyDraggedData(DataTransferInfo& transfer, CSerializeData* settings);
    bool InsertDroppedData(DataTransferInfo& transfer, CSerializeData* settings);
    void DiscardDragCopies(DataTransferInfo& transfer);
    bool MoveDroppedData(DataTransferInfo& transfer, CSerializeData* settings);
    // The list that entries dropped on the key go to, with the target and list name they take; makes a
    // missing sample-map list.
    EntryList* GetListForKey(const CString& key, int& targetNo, CString& targetName, CString& listName);
    bool PrepareNames(int dataClass, const EntryList& entries, std::vector<CString>& names,
                      std::vector<CString>& comments);
    bool AreTargetsLinked(const CString& a, const CString& b);

private:
    using ListMap = std::map<CString, std::shared_ptr<EntryList>>;

    static EntryList* Lookup(const ListMap& map, const CString& key);
    // Leaves each entry of the owner once, in order: an entry chosen twice is transferred once, and one
    // that the owner does not hold is none of this manager's.
    static void KeepDistinctOwned(EntryList& entries, const EntryList* owner);
    // The target list of a target's name; never the all-targets list.
    EntryList* NamedTargetList(const CString& name) const;
    EntryList* SampleList(const CString& key) const;
    // The entry of that first record number in the list; null when none has it.
    static ItemComposite* FindByNumber(const EntryList& list, int number);
    // The records of the all-targets entries of that name.
    std::vector<CBaseData*> TargetRecordsNamed(const CString& name);
    // The records of the target of that number; none for -1 or a number no target has.
    std::vector<CBaseData*> TargetRecordsNumbered(int number);
    // The entry over the records of a number; null when the class has none of it.
    ItemComposite* MakeEntry(int dataClass, int number, CSerializeData* settings, bool applyTolerances);
    // The entry leaves every list but the one it belongs to by class (and the scratch list).
    void DetachFromLists(ItemComposite* entry, bool target);
    // Removes the entry's records and destroys it.
    void DestroyEntry(int dataClass, ItemComposite* entry);
    void ClearSelectedFlags();
    // Minds the fixed keys: they are never moved, replaced or removed.
    void MoveKey(ListMap& map, const CString& from, const CString& to);
    void RemoveKey(ListMap& map, const CString& key);
    // Back to the state of a new manager: no entries, records or lists.
    void Reset();
    // AddSampleToCurrentList for the sample entry itself.
    void AddSampleToCurrentList(ItemComposite* sample);
    // The records of each number of a class, in list order; what a load looks records up in.
    using RecordIndex = std::map<int, std::vector<CBaseData*>>;
    RecordIndex IndexRecords(int dataClass) const;
    // The entries of the numbers 1 to the count that have records.
    void LoadEntries(CSerializeData* settings, int dataClass, int count, const RecordIndex& records,
                     const RecordIndex& targets);
    void LoadEntry(CSerializeData* settings, int dataClass, int number, const RecordIndex& records,
                   const RecordIndex& targets);
    bool ResolveName(int dataClass, CString& name, CString& comment, const std::vector<CString>& alsoTaken);
    // Appends the entries to the destination and to the list that also holds them: "TREE_ABS" for the
    // all-samples list, the all-samples list for any other sample list, none for the all-targets list.
    void AppendToLists(const CString& key, EntryList* destination, ItemComposite* entry);
    // New entries over copies of the entries' records in the destination class, under the names and
    // comments and the next numbers of that class, with the default tolerances; not yet listed.
    EntryList CopyEntries(const EntryList& entries, int sourceClass, int destinationClass,
                          const std::vector<CString>& names, const std::vector<CString>& comments,
                          CSerializeData* settings);
    void InsertEntriesIntoList(const CString& key, const EntryList& entries, DataTransferInfo& transfer);
    void CopyEntriesToList(const EntryList& entries, const CString& destinationKey, const std::vector<CString>& names,
                           const std::vector<CString>& comments, CSerializeData* settings);
    // Entries already linked to the destination stay where they are and leave the entries.
    void MoveSamplesToList(EntryList& entries, const CString& destinationKey);
    void ConvertSamplesToTargets(const EntryList& entries, const CString& sourceKey, const std::vector<CString>& names,
                                 const std::vector<CString>& comments, bool copy, CSerializeData* settings);
    bool ConvertTargetsToSamples(const EntryList& entries, const CString& destinationKey,
                                 const std::vector<CString>& names, const std::vector<CString>& comments, bool copy,
                                 CSerializeData* settings);

    EntryList m_scratch;
    ListMap m_sampleMap;
    ListMap m_targetMap;
    std::map<CString, int> m_groupMap;
    CBaseManager m_records;
    CItemManager m_items;
    std::vector<int> m_selection;
    CString m_currentKey;
    int m_currentIndex = 1;
    int m_currentTargetNo = -1;
    CString m_currentTargetName;
};
