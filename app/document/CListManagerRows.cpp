// Rows of the grids, the selection and the texts of grid cells.

#include <algorithm>

#include "CListManager.h"
#include "ItemComposite.h"
#include "ItemStrings.h"

namespace {

// An entry takes one row per record, and one row when it has none.
int RowsOf(const ItemComposite& entry) { return std::max(1, entry.GetChildCount()); }

int RowCount(const CListManager::EntryList& list) {
    int rows = 0;
    for (const ItemComposite* entry : list) rows += RowsOf(*entry);
    return rows;
}

}  // namespace

bool CListManager::FindNodeByRow(EntryList& list, int row, EntryList::iterator& node) {
    node = list.end();
    if (row < 1) return false;
    int last = 0;
    for (auto it = list.begin(); it != list.end(); ++it) {
        last += RowsOf(**it);
        if (row <= last) {
            node = it;
            return true;
        }
    }
    return false;
}

bool CListManager::SelectRows(bool targetSide, const std::vector<int>& rows) {
    EntryList* list = targetSide ? GetCurrentTargetList() : GetCurrentSampleList();
    if (list == nullptr) return false;
    if (!rows.empty() && rows == m_selection) return false;

    // Every entry of the list loses its mark, not only those at the rows selected before: a sort moves
    // the entries under those rows, and a mark left behind would keep an entry selected.
    for (ItemComposite* entry : *list) entry->SetSelected(false);
    if (rows.empty()) {
        const bool changed = !m_selection.empty();
        m_selection.clear();
        return changed;
    }
    m_selection.clear();
    EntryList::iterator node;
    const ItemComposite* lastAppended = nullptr;
    for (int row : rows) {
        if (!FindNodeByRow(*list, row, node) || *node == lastAppended) continue;
        (*node)->SetSelected(true);
        m_selection.push_back(row);
        lastAppended = *node;
    }
    return true;
}

void CListManager::GetSelectedItems(EntryList& entries) {
    EntryList* list = FindList();
    if (list == nullptr) return;
    EntryList::iterator node;
    const ItemComposite* previous = nullptr;
    for (int row : m_selection) {
        if (!FindNodeByRow(*list, row, node)) continue;
        if (*node != previous) entries.push_back(*node);
        previous = *node;
    }
}

int CListManager::CountSelectedItems() {
    EntryList entries;
    GetSelectedItems(entries);
    return static_cast<int>(entries.size());
}

bool CListManager::SetCurrentList(const CString& key, int index) {
    bool changed = false;
    if (key != m_currentKey) {
        m_currentKey = key;
        m_selection.clear();
        ClearSelectedFlags();
        UpdateCurrentTarget(key);
        changed = true;
    }
    m_currentIndex = index;
    return changed;
}

bool CListManager::GetItemText(int row, int itemId, int childIndex, CString& text) {
    text.LoadString(ItemStrings::kDefaultText);
    EntryList* list = FindList();
    // Rows, not entries: an entry of several records takes several rows.
    if (list == nullptr || row < 1 || row > RowCount(*list)) return false;
    EntryList::iterator node;
    if (!FindNodeByRow(*list, row, node)) return false;
    ItemComposite& entry = **node;
    for (entry.First(); !entry.IsDone(); entry.Next()) {
        ItemComponent* child = entry.CurrentItem();
        if (child->GetIndex() == childIndex) child->GetItemText(itemId, text, false);
    }
    return true;
}
