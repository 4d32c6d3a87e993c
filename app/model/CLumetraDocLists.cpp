// The operations through which views, dialogs, the tree panel and automation reach the document's lists,
// settings, bank and calculator.

#include "CLumetraDoc.h"

#include "CBaseData.h"
#include "CalculateColorControl.h"
#include "DocumentStrings.h"
#include "MainWindowDisplay.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CCmdUI.h"

// Passes requests from the user interface on to m_listManager, m_settings and m_bank, so that
// callers need not know which of them holds the data. Changes of the current list or of the
// selected rows also refresh the views, but only when the list manager reports true. Queries have
// no such effect, and the item lookup checks bank and column before it reaches the list manager.
void CLumetraDoc::GetListNames(std::vector<ListNameEntry>& names) { m_listManager.GetListNames(names); }

// Callers must expect null: there is no current sample list while all targets are shown, and
// multi-point measuring relies on that.
CListManager::EntryList* CLumetraDoc::GetCurrentSampleList() { return m_listManager.GetCurrentSampleList(); }

CListManager::EntryList* CLumetraDoc::GetAllSampleList() { return m_listManager.GetAllSampleList(); }

CListManager::EntryList* CLumetraDoc::GetCurrentTargetList() { return m_listManager.GetCurrentTargetList(); }

CListManager::EntryList* CLumetraDoc::GetAllTargetList() { return m_listManager.GetAllTargetList(); }

void CLumetraDoc::GetCurrentListKey(CString& key, int& index) const { m_listManager.GetCurrentListKey(key, index); }

void CLumetraDoc::SetCurrentList(const CString& key, int index) {
    // The views are redrawn only when the manager reports true, whereas the group combo is
    // refilled on each call, provided that the main window display exists.
    if (m_listManager.SetCurrentList(key, index)) UpdateAllViews(nullptr, kHintListData);
    if (MainWindowDisplay* display = GetMainWindowDisplay()) display->FillGroupCombo();
}

void CLumetraDoc::SelectRows(const std::vector<int>& rows, bool targetList) {
    // The manager takes the same two arguments in the opposite order.
    if (m_listManager.SelectRows(targetList, rows)) UpdateAllViews(nullptr, kHintListData);
}

void CLumetraDoc::GetSelectedItems(CListManager::EntryList& entries) { m_listManager.GetSelectedItems(entries); }

void CLumetraDoc::GetTargetAndSamples(CListManager::EntryList& targets, CListManager::EntryList& samples) {
    m_listManager.GetTargetAndSamples(targets, samples);
}

int CLumetraDoc::CountSelectedItems() { return m_listManager.CountSelectedItems(); }

bool CLumetraDoc::HasSelectedItems() { return m_listManager.HasSelectedItems(); }

void CLumetraDoc::GetUnlinkedTargets(CListManager::EntryList& targets) { m_listManager.GetUnlinkedTargets(targets); }

const std::vector<int>& CLumetraDoc::GetItemIds() const { return m_listManager.GetItemIds(); }

void CLumetraDoc::IsGroupListWithEntries(CCmdUI* pCmdUI) { pCmdUI->Enable(m_listManager.IsGroupListWithEntries()); }

bool CLumetraDoc::CanDeleteData() {
    // With a single measuring point a selection in whichever list is current is enough.
    if (m_multiPoint == 1) return m_listManager.HasSelectedItems();
    // Several measuring points: only whole targets go, from the all-targets list.
    return m_listManager.IsAllTargetsCurrent() && m_listManager.HasSelectedItems();
}

// Returns true when the name is free. When it is taken the user has already been told on return,
// so the caller only has to stop.
bool CLumetraDoc::CheckNameUnique(int dataClass, const CString& name) {
    if (!m_listManager.NameExists(dataClass, name)) return true;
    AfxMessageBox(dataClass == CBaseData::kTarget ? DocumentStrings::kTargetNameTaken : DocumentStrings::kSampleNameTaken,
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// Sheet 0 is the first sheet and every other number means the second. The two grid functions below
// choose in the same way.
COLORREF CLumetraDoc::GetSheetBackColor(int sheet) const {
    return sheet == 0 ? m_settings.GetSheet1BackColor() : m_settings.GetSheet2BackColor();
}

COLORREF CLumetraDoc::GetSheetGridColor(int sheet) const {
    return sheet == 0 ? m_settings.GetSheet1GridColor() : m_settings.GetSheet2GridColor();
}

bool CLumetraDoc::IsSheetGridShown(int sheet) const {
    return sheet == 0 ? m_settings.IsSheet1GridShown() : m_settings.IsSheet2GridShown();
}


bool CLumetraDoc::GetItem(int entry, int bank, int column, CString& text) {
    // The upper limit is inclusive: a bank equal to m_bank.GetBank() is still accepted. On each
    // refusal here text is left as the caller passed it.
    if (!m_bank.HasBank() || bank < 0 || bank > m_bank.GetBank()) return false;
    const std::vector<ItemMap>& items = m_settings.GetItemList();
    // Columns count from 1. With five items, column 1 reads items[0] and column 5 reads items[4],
    // while 0 and 6 are refused.
    if (column < 1 || column > static_cast<int>(items.size())) return false;
    return m_listManager.GetItemText(entry, items[static_cast<std::size_t>(column - 1)].id, bank, text);
}

void CLumetraDoc::GetListAndItemCounts(int& entries, int& items) {
    const CListManager::EntryList* list = m_listManager.GetCurrentList();
    // No current list counts as zero entries; the item count comes from the settings and does not
    // depend on a list.
    entries = list != nullptr ? static_cast<int>(list->size()) : 0;
    items = static_cast<int>(m_settings.GetItemList().size());
}
