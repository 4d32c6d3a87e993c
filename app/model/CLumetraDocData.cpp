// Keeping the sample/target tree and the grids of the active child frame in step with the lists, and
// bringing new data into the document: capacity, adding, recalculating, judging and the sound.

#include <algorithm>
#include <vector>

#include "ApplicationValues.h"
#include "CBaseData.h"
#include "CChildFrame.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CGridCategoryWnd.h"
#include "CGridListWnd.h"
#include "CTreeListDlg.h"
#include "DataTransferInfo.h"
#include "DocumentSound.h"
#include "ListStrings.h"
#include "MeasureStrings.h"
#include "mfc/AfxMessageBox.h"
#include "DocumentInternals.h"

namespace {

// These codes pick rows out of a measurement's property list in ConditionsMatch. The first two are
// compared with the document's codes, while the third only ends the scan.
constexpr int kPropertyObserver = 2022;
constexpr int kPropertyIlluminant = 2023;
constexpr int kPropertyIlluminant2 = 2024;

// The code of the slot's entry of a selection; 0 for a missing slot.
int CodeAt(const ListItemIterator& selection, std::size_t slot) {
    const std::vector<ItemMap>& items = selection.GetItems();
    // A slot past the end of the selection is no error. The 0 it gives is also the value
    // ConditionsMatch takes as unset in a measurement.
    return slot < items.size() ? items[slot].id : 0;
}

// Without an application object, or when the entry is not stored, the result is an empty text.
CString ProfileText(LPCTSTR entry) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetProfileString(CLumetraApp::kSection, entry, "") : CString();
}

}  // namespace

void ClearTransfer() {
    if (CLumetraApp* app = GetLumetraApp()) app->ClearDataTransfer();
}

// Both texts stay until the next call or assignment. AddMeasurements gives them to the new entry
// and does not clear them, so they have to be set before each addition.
void CLumetraDoc::SetNewDataName(const CString& name, const CString& comment) {
    m_newDataName = name;
    m_newDataComment = comment;
}

bool CLumetraDoc::SelectListByName(const CString& name) {
    int index = 0;
    bool found = false;
    if (name == CListManager::kAllTargets) {
        index = CListManager::kAllTargetsId;
        found = true;
    } else if (name == CListManager::kAllSamples) {
        index = CListManager::kAllSamplesId;
        found = true;
    } else {
        // The list names are keys ("TREE_ABS" among them), never the texts the tree shows for them.
        std::vector<ListNameEntry> names;
        m_listManager.GetListNames(names);
        // A named list's index is its position counted from 1, so the third name gives 3. The
        // first match wins if a name occurs twice.
        for (std::size_t i = 0; i < names.size() && !found; ++i) {
            if (names[i].name == name) {
                index = static_cast<int>(i) + 1;
                found = true;
            }
        }
    }
    if (!found) return false;
    SetCurrentList(name, index);
    if (CTreeListDlg* tree = GetActiveTreeList()) {
        // SelectGroup gives false when the selection did not change, and then nothing has reloaded
        // the grid. It is reloaded here, but only while the panel is visible.
        if (!tree->SelectGroup(name) && tree->IsWindowVisible()) tree->ReloadGrid();
    }
    return true;
}

CString CLumetraDoc::GetCurrentListName(bool raw) {
    CString key;
    int index = 0;
    m_listManager.GetCurrentListKey(key, index);
    if (raw) return key;
    if (key == CListManager::kAllTargets) return LoadAppString(MeasureStrings::kAllTargetsText);
    if (key == CListManager::kAllSamples) return LoadAppString(MeasureStrings::kAllSamplesText);
    if (key == CListManager::kNoList) return LoadAppString(MeasureStrings::kNoListText);
    return key;
}

void CLumetraDoc::RefreshCurrentList(int targetFlag) {
    if (CTreeListDlg* tree = GetActiveTreeList()) {
        CString key;
        int index = 0;
        m_listManager.GetCurrentListKey(key, index);
        // A changed selection reloads the grid by itself.
        if (tree->SelectGroup(key)) return;
        const CListManager::EntryList* list =
            targetFlag != 0 ? m_listManager.GetCurrentTargetList() : m_listManager.GetCurrentSampleList();
        // The current list is looked at after the addition. The first sample finds a size of 1 and
        // reloads the grid, the second finds 2 and only refreshes it. Targets and a missing list
        // reload in every case.
        if (list != nullptr && list->size() >= 2 && targetFlag == 0)
            tree->RefreshGrid();
        else
            tree->ReloadGrid();
    }
    ClearTransfer();
}

void CLumetraDoc::SyncListGridSelection() {
    CTreeListDlg* tree = GetActiveTreeList();
    if (tree == nullptr) return;
    CString key;
    int index = 0;
    m_listManager.GetCurrentListKey(key, index);
    CMyGridWnd* grid = nullptr;
    if (index == CListManager::kAllTargetsId || index == CListManager::kAllSamplesId) {
        grid = &tree->GetListGrid();
    } else if (index >= 1) {
        grid = &tree->GetCategoryGrid();
    }
    // An index that is neither one of the two fixed ids nor 1 or more leaves grid null, and the
    // method ends here without moving anything.
    if (grid == nullptr || grid->GetParam() == nullptr) return;
    CRowColArray rows;
    grid->GetSelectedRows(rows, TRUE);
    if (rows.GetSize() == 0) return;
    constexpr ROWCOL kFirstItemColumn = 1;
    grid->MoveToCell(rows[0], kFirstItemColumn);
}

// An index other than the two fixed ids changes nothing, so callers holding a group's index must
// map it first, as FinishDrop does.
void CLumetraDoc::RefreshTreeGroups(int index, CChildFrame* frame, const std::vector<CString>& removedNames) {
    if (frame == nullptr) return;
    CTreeListDlg& tree = frame->GetTreeList();
    std::vector<ListNameEntry> names;
    m_listManager.GetListNames(names);
    if (index == CListManager::kAllTargetsId) {
        tree.RenameGroupItem(CListManager::kNoList, CListManager::kNoList, m_listManager.GetEntryCount(CListManager::kNoList));
        // The items of a removed name go only as far as its lists went: a group of a deleted target's
        // name keeps its item while its list remains, empty or not.
        for (const CString& name : removedNames) {
            // The name list may hold one name several times. With three tree items and one list
            // left under the name, two items are removed. A name that occurs twice in removedNames
            // does no harm, as the second pass finds the count already right.
            int shown = static_cast<int>(std::count_if(names.begin(), names.end(),
                                                       [&name](const ListNameEntry& entry) { return entry.name == name; }));
            if (shown == 0 && m_listManager.HasSampleList(name)) shown = 1;
            while (tree.CountGroupItems(name) > shown) tree.RemoveGroupItem(name);
        }
    } else if (index == CListManager::kAllSamplesId) {
        // Renaming an item to its own name serves to bring its entry count up to date.
        for (const ListNameEntry& entry : names) tree.RenameGroupItem(entry.name, entry.name, entry.count);
        CString key;
        int current = 0;
        m_listManager.GetCurrentListKey(key, current);
        tree.SelectGroup(key);
    }
}

// Works through the source document and then the destination, each with its own frame. A side
// without a document or frame is skipped. Only the document this is called on has its counters
// reset and is marked modified here.
void CLumetraDoc::FinishDrop(DataTransferInfo& transfer) {
    const auto finish = [&transfer](CLumetraDoc* document, CChildFrame* frame, int index) {
        if (document == nullptr || frame == nullptr) return;
        CTreeListDlg& tree = frame->GetTreeList();
        // The tree selects the list the transfer left current (samples dropped onto a group make that group
        // current), so that it names the list the grid shows.
        CString key;
        int current = 0;
        document->GetCurrentListKey(key, current);
        if (!tree.SelectGroup(key)) tree.ReloadGrid();
        // Samples taken from one group into another change the counts of both.
        const int refreshed = index == CListManager::kAllTargetsId ? index : CListManager::kAllSamplesId;
        document->RefreshTreeGroups(refreshed, frame, transfer.m_movedNames);
        tree.MarkRows(false, index == CListManager::kAllTargetsId);
        // Dropped samples take the target of their new group.
        document->ShowNewLinks();
    };
    finish(transfer.m_pSourceDocument, transfer.m_pSourceFrame, transfer.m_sourceId);
    // Within one document the first call has already done everything, so a second one would repeat
    // it on the same tree.
    if (transfer.m_pDestinationDocument != transfer.m_pSourceDocument)
        finish(transfer.m_pDestinationDocument, transfer.m_pDestinationFrame, transfer.m_destinationId);
    // The counters follow the list sizes after the transfer: with 7 samples left the next number
    // is 8.
    m_nextSampleNumber = static_cast<int>(m_listManager.GetAllSampleList()->size()) + 1;
    m_nextTargetNumber = static_cast<int>(m_listManager.GetAllTargetList()->size()) + 1;
    SetModifiedFlag();
}

// Counts the full list of the class, not the current group, and takes a missing list as empty.
bool CLumetraDoc::CheckCapacity(int targetFlag, int adding) {
    const CListManager::EntryList* list =
        targetFlag != 0 ? m_listManager.GetAllTargetList() : m_listManager.GetAllSampleList();
    const int count = list != nullptr ? static_cast<int>(list->size()) : 0;
    if (HasRoomForEntries(count, adding)) return true;
    m_listManager.MessageWithMaximum(targetFlag != 0 ? ListStrings::kTargetsFull : ListStrings::kSamplesFull);
    return false;
}

bool CLumetraDoc::ConditionsMatch(const std::vector<MeasData>& measurements) const {
    // Only the first observer and the first illuminant of the document count. If the document has
    // none, the code is 0 and a measurement with a set value is refused.
    const int observer = CodeAt(m_observers, 0);
    const int illuminant = CodeAt(m_illuminants, 0);
    for (const MeasData& measurement : measurements) {
        for (const PropertyMap& row : measurement.properties) {
            // Rows from the second illuminant on are not compared, so the observer and first
            // illuminant rows must stand before it in the list.
            if (row.id == kPropertyIlluminant2) break;
            const bool otherObserver = row.id == kPropertyObserver && row.value != 0 && row.value != observer;
            const bool otherIlluminant = row.id == kPropertyIlluminant && row.value != 0 && row.value != illuminant;
            if (otherObserver || otherIlluminant) {
                AfxMessageBox(MeasureStrings::kConditionsDiffer, MB_OK | MB_ICONEXCLAMATION);
                return false;
            }
        }
    }
    return true;
}

// Room is not checked here; OnAverageData, for one, calls CheckCapacity first. The number is read
// once at the start and ties the records to their entry, so the counter may not move until the
// end.
void CLumetraDoc::AddMeasurements(int targetFlag, const std::vector<MeasData>& measurements, const FormatMap& format,
                                  int kind) {
    const int dataClass = targetFlag == 1 ? CBaseData::kTarget : CBaseData::kSample;
    const int number = targetFlag == 1 ? m_nextTargetNumber : m_nextSampleNumber;
    int recordKind = kind;
    if (kind == MeasureCommands::kMeasuredKind) {
        const CLumetraApp* app = GetLumetraApp();
        const bool demo = app != nullptr && app->m_bDemoMode;
        // Demonstration mode gives 0 for spectral data and 1 for colour values; otherwise they are
        // 2 and 3. A kind passed in directly, such as the averaging kinds, is kept as it is.
        recordKind = demo ? (IsSpectral(format) ? 0 : 1) : (IsSpectral(format) ? 2 : 3);
    }
    if (IsSpectral(format)) {
        m_listManager.AddMeasuredEntry(&m_settings, dataClass, number, m_newDataName, m_newDataComment, recordKind,
                                       measurements, format);
    } else {
        // Every measurement is checked before the first record is added, so that a refused series leaves
        // no records without an entry behind.
        if (!ConditionsMatch(measurements)) return;
        std::vector<int> illuminants;
        for (std::size_t slot = 0; slot < 3; ++slot) illuminants.push_back(CodeAt(m_illuminants, slot));
        const int observer = CodeAt(m_observers, 0);
        for (const MeasData& measurement : measurements) {
            m_listManager.AddRecord(dataClass, number, m_newDataName, m_newDataComment, recordKind, measurement.values,
                                    measurement.extraValues1, measurement.extraValues2, illuminants, observer,
                                    measurement.properties, format);
        }
        // Has to follow the loop and use the same class and number, since these are what link the
        // entry to the records just added.
        m_listManager.AddEntryForRecords(&m_settings, dataClass, number);
    }
    RefreshCurrentList(targetFlag);
    // Must come before the counter moves on. With quiet 0 the judgement uses the counter itself:
    // sample 5 is judged as 5, and only then does the counter become 6.
    if (kind == MeasureCommands::kMeasuredKind) JudgeAndSound(targetFlag, 0);
    if (targetFlag == 1)
        ++m_nextTargetNumber;
    else
        ++m_nextSampleNumber;
    SetModifiedFlag();
    // RefreshCurrentList returns before its own clearing when the tree's selection changed, so the
    // transfer is cleared here for that case too.
    ClearTransfer();
}

void CLumetraDoc::RecalculateAll(CChildFrame* frame) {
    m_listManager.RecalculateAll();
    SetModifiedFlag();
    // The lists are recalculated first, so that the grid and the views read the new values.
    // Without a frame only the views are updated.
    if (frame != nullptr) frame->GetTreeList().ReloadGridKeepingSelection();
    ClearTransfer();
    UpdateAllViews(nullptr, kHintListData);
}

int CLumetraDoc::JudgeAndSound(int isTarget, int quiet) {
    // The default of -1 means that a setting never stored counts as sounds off.
    const bool beep = ProfileInt("OptionBeepCheck", -1) == 1;
    int result = 0;
    // A quiet call expects the counter to have moved past the entry already: with the counter at 6
    // it judges sample 5. Targets are not judged and keep 0.
    if (isTarget == 0) result = m_listManager.JudgeSample(quiet != 0 ? m_nextSampleNumber - 1 : m_nextSampleNumber);
    if (beep && quiet == 0) {
        // The default sound serves both a warning (2) and no judgement (0), and so also a new
        // target.
        LPCTSTR entry = result == 1 ? "OptionBeepOK" : (result == -1 ? "OptionBeepNG" : "OptionBeepDefault");
        PlayDocumentSound(ProfileText(entry));
    }
    return result;
}
