// The chosen-items list: filling, adding, removing, clearing and reordering.

#include <algorithm>
#include <cstdlib>

#include "CSelectColorSpaceItemDlg.h"
#include "CalculateColorControl.h"
#include "ItemSelectionOrder.h"

namespace {

constexpr int kSlotStep = 10000;
constexpr int kOtherItemsSlot = 4;
constexpr int kWavelengthItem = -44000;

// Light-source items that the document lists under any illuminant slot are offered only among the items
// without an illuminant of their own, so they open there.
int OpeningCode(int code) {
    const int item = code % kSlotStep;
    const int slot = code / kSlotStep;
    if (slot >= 1 && slot <= 3 && item >= 1701 && item <= 1703) return kOtherItemsSlot * kSlotStep + item;
    return code;
}

}  // namespace

int CSelectColorSpaceItemDlg::CodeAt(const CListBox& list, int index) {
    return static_cast<int>(static_cast<LONG_PTR>(list.GetItemData(index)));
}

void CSelectColorSpaceItemDlg::FillChosenList() {
    m_chosen.ResetContent();
    for (const ItemMap& item : m_chosenItems) InsertChosen(-1, item.name, OpeningCode(item.id));
}

void CSelectColorSpaceItemDlg::InsertChosen(int index, const CString& text, int code) {
    const int at = m_chosen.InsertString(index, text);
    if (at >= 0) m_chosen.SetItemData(at, static_cast<DWORD_PTR>(static_cast<LONG_PTR>(code)));
}

std::vector<ItemMap> CSelectColorSpaceItemDlg::ChosenItems() const {
    std::vector<ItemMap> items;
    for (int i = 0; i < m_chosen.GetCount(); ++i) {
        ItemMap item;
        item.id = CodeAt(m_chosen, i);
        m_chosen.GetText(i, item.name);
        items.push_back(item);
    }
    return items;
}

std::vector<int> CSelectColorSpaceItemDlg::SelectedChosen() const {
    std::vector<int> indexes;
    for (int i = 0; i < m_chosen.GetCount(); ++i) {
        if (m_chosen.GetSel(i) > 0) indexes.push_back(i);
    }
    return indexes;
}

CString CSelectColorSpaceItemDlg::ChosenText(int code, const CString& offerText) const {
    if (m_pCalculator == nullptr) return offerText;
    CString text;
    if (std::abs(code) > kSlotStep) {
        text = m_pCalculator->getColorSpaceShortName(code % kSlotStep);
    } else if (code >= 800 && code < 1000) {
        text.Format("%s(%s)", m_pCalculator->getColorSpaceShortName(code < 900 ? 800 : 900).GetString(),
                    offerText.Left(3).GetString());
        return text;
    } else {
        return offerText;
    }
    // An item without a short name would be an empty line that nobody could tell apart.
    return text.IsEmpty() ? offerText : text;
}

void CSelectColorSpaceItemDlg::OnAdd() {
    int insertAt = -1;
    if (m_bInsertAtCaret && m_chosen.GetCount() > 0) insertAt = m_chosen.GetCaretIndex();
    if (insertAt < 0) insertAt = -1;
    for (int i = 0; i < m_available.GetCount(); ++i) {
        if (m_available.GetSel(i) <= 0) continue;
        int code = CodeAt(m_available, i);
        if (code == kWavelengthItem) code -= std::max(m_wavelengthBox.GetCurSel(), 0);
        bool present = false;
        for (int j = 0; j < m_chosen.GetCount() && !present; ++j) present = CodeAt(m_chosen, j) == code;
        if (present) continue;
        CString offerText;
        m_available.GetText(i, offerText);
        InsertChosen(insertAt, ChosenText(code, offerText), code);
        m_formulas.AddFormulaItem(code);
        if (m_bInsertAtCaret && insertAt >= 0) ++insertAt;
    }
    if (m_bInsertAtCaret && insertAt >= 0) m_chosen.SetCaretIndex(insertAt);
    m_available.SetSel(-1, FALSE);
    m_wavelengthBox.EnableWindow(FALSE);
    RevalidateFormulas();
}

std::vector<int> CSelectColorSpaceItemDlg::PositionsKeptByFormulas() const {
    std::vector<int> positions;
    for (int j = 0; j < UserFormulaSet::kSlotCount; ++j) {
        const UserFormulaSlot& slot = m_formulas.Slot(j);
        if (!slot.used) continue;
        const int formulaCode = UserFormulaSet::kFirstFormulaItem + j;
        bool formulaSelected = false;
        for (const int index : SelectedChosen()) formulaSelected = formulaSelected || CodeAt(m_chosen, index) == formulaCode;
        if (formulaSelected) continue;
        for (const FormulaReference& reference : slot.references) positions.push_back(reference.listIndex);
    }
    return positions;
}

void CSelectColorSpaceItemDlg::UpdateRemoveButton() {
    const std::vector<int> kept = PositionsKeptByFormulas();
    const std::vector<int> selected = SelectedChosen();
    const bool removable = std::none_of(selected.begin(), selected.end(), [&kept](int index) {
        return std::find(kept.begin(), kept.end(), index) != kept.end();
    });
    if (CWnd* remove = GetDlgItem(kRemoveButton)) remove->EnableWindow(removable);
}

void CSelectColorSpaceItemDlg::OnRemove() {
    m_bInsertAtCaret = false;
    const std::vector<int> kept = PositionsKeptByFormulas();
    const std::vector<int> selected = SelectedChosen();
    // From the highest index down, so that the lower ones stay where they are.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        const int code = CodeAt(m_chosen, *it);
        if (UserFormulaSet::IsFormulaItem(code)) {
            m_formulas.RemoveFormulaItem(code);
        } else if (std::find(kept.begin(), kept.end(), *it) != kept.end()) {
            continue;
        }
        m_chosen.DeleteString(static_cast<UINT>(*it));
    }
    m_chosen.SetSel(-1, FALSE);
    RevalidateFormulas();
    OnSelchangeChosen();
}

void CSelectColorSpaceItemDlg::OnClearAll() {
    m_bInsertAtCaret = false;
    m_chosen.ResetContent();
    m_formulas.ClearAll();
    OnSelchangeChosen();
}

void CSelectColorSpaceItemDlg::Reorder(void (*move)(std::vector<ChosenEntry>&)) {
    std::vector<ChosenEntry> entries;
    for (int i = 0; i < m_chosen.GetCount(); ++i) {
        ChosenEntry entry;
        m_chosen.GetText(i, entry.text);
        entry.code = CodeAt(m_chosen, i);
        entry.selected = m_chosen.GetSel(i) > 0;
        entries.push_back(entry);
    }
    move(entries);
    const int caret = m_chosen.GetCaretIndex();
    m_chosen.ResetContent();
    for (const ChosenEntry& entry : entries) InsertChosen(-1, entry.text, entry.code);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].selected) m_chosen.SetSel(static_cast<int>(i), TRUE);
    }
    if (caret >= 0 && caret < m_chosen.GetCount()) m_chosen.SetCaretIndex(caret);
    RevalidateFormulas();
}

void CSelectColorSpaceItemDlg::OnMoveTop() { Reorder(&ItemSelectionOrder::MoveToTop); }
void CSelectColorSpaceItemDlg::OnMoveUp() { Reorder(&ItemSelectionOrder::MoveUp); }
void CSelectColorSpaceItemDlg::OnMoveDown() { Reorder(&ItemSelectionOrder::MoveDown); }
void CSelectColorSpaceItemDlg::OnMoveBottom() { Reorder(&ItemSelectionOrder::MoveToBottom); }
