// The user-formula controls below the chosen-items list: the edit mode, inserting item tokens, clearing,
// and validating the formula whenever the operator leaves it.

#include "CSelectColorSpaceItemDlg.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Focus.h"

namespace {

constexpr int kFirstUnusableCode = 1000;  // data attributes and instrument properties
constexpr int kLastUnusableCode = 9999;

bool UsableInFormulas(int code) {
    return !UserFormulaSet::IsFormulaItem(code) && (code < kFirstUnusableCode || code > kLastUnusableCode);
}

}  // namespace

std::vector<FormulaLookupEntry> CSelectColorSpaceItemDlg::LookupEntries() const {
    return UserFormulaSet::MakeLookupEntries(ChosenItems());
}

bool CSelectColorSpaceItemDlg::ValidateFormulas(const int& slotNumber) {
    CString text;
    if (slotNumber != 0) m_formulaEdit.GetWindowText(text);
    return m_formulas.ValidateFormulas(slotNumber, text, LookupEntries());
}

void CSelectColorSpaceItemDlg::RevalidateFormulas() { ValidateFormulas(0); }

void CSelectColorSpaceItemDlg::EnableFormulaButtons(bool enable) {
    for (const int id : {kFormulaFrame, kFormulaLabel, kEditFormulaButton}) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
    }
}

void CSelectColorSpaceItemDlg::ShowFormula(const CString& text) {
    CString current;
    m_formulaEdit.GetWindowText(current);
    m_formulaEdit.DeleteChars(current.GetLength(), 0);
    m_formulaEdit.InsertText(text, 0);
    m_formulaEdit.RefreshWindowText();
    m_formulaEdit.SetSelection(0, 0);
}

void CSelectColorSpaceItemDlg::OnSelchangeChosen() {
    m_bInsertAtCaret = true;
    UpdateFormulaControls();
    if (!m_bFormulaEntrySelected && !m_bEditMode) UpdateRemoveButton();
}

void CSelectColorSpaceItemDlg::UpdateFormulaControls() {
    m_bFormulaEntrySelected = false;
    const std::vector<int> selected = SelectedChosen();
    const int singleCode = selected.size() == 1 ? CodeAt(m_chosen, selected.front()) : 0;
    CWnd* insert = GetDlgItem(kInsertItemButton);
    if (UserFormulaSet::IsFormulaItem(singleCode)) {
        EnableFormulaButtons(true);
        if (insert != nullptr) insert->EnableWindow(FALSE);
        if (!m_bEditMode) {
            if (CWnd* remove = GetDlgItem(kRemoveButton)) remove->EnableWindow(TRUE);
            m_nCurrentSlot = singleCode - UserFormulaSet::kFirstFormulaItem + 1;
            ShowFormula(m_formulas.Slot(m_nCurrentSlot - 1).displayText);
        }
        m_bFormulaEntrySelected = true;
    } else if (m_bEditMode) {
        EnableFormulaButtons(true);
        const bool insertable = selected.size() == 1 && UsableInFormulas(singleCode);
        if (insert != nullptr) insert->EnableWindow(insertable);
    } else {
        EnableFormulaButtons(false);
        if (insert != nullptr) insert->EnableWindow(FALSE);
        ShowFormula(CString());
    }
    if (CWnd* clear = GetDlgItem(kClearFormulaButton)) clear->ShowWindow(m_bEditMode ? SW_SHOW : SW_HIDE);
}

bool CSelectColorSpaceItemDlg::ValidateCurrentFormula() {
    if (m_nCurrentSlot < 1 || m_nCurrentSlot > UserFormulaSet::kSlotCount) return true;
    return ValidateFormulas(m_nCurrentSlot);
}

void CSelectColorSpaceItemDlg::ReportInvalidFormula() {
    AfxMessageBox(kInvalidFormulaMessage, MB_OK);
    m_formulaEdit.SetFocus();
}

void CSelectColorSpaceItemDlg::OnEditFormula() {
    CString caption;
    if (!m_bEditMode) {
        caption.LoadString(kFinishEditText);
        SetDlgItemText(kEditFormulaButton, caption);
        if (CWnd* clear = GetDlgItem(kClearFormulaButton)) clear->ShowWindow(SW_SHOW);
        m_formulaEdit.EnableWindow(TRUE);
        for (const int id : {kAddButton, kRemoveButton, kClearAllButton}) {
            if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
        }
        m_bEditMode = true;
        return;
    }
    if (!ValidateCurrentFormula()) {
        ReportInvalidFormula();
        return;
    }
    caption.LoadString(kStartEditText);
    SetDlgItemText(kEditFormulaButton, caption);
    if (CWnd* clear = GetDlgItem(kClearFormulaButton)) clear->ShowWindow(SW_HIDE);
    m_formulaEdit.EnableWindow(FALSE);
    for (const int id : {kAddButton, kRemoveButton, kClearAllButton}) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(TRUE);
    }
    if (m_bFormulaEntrySelected) {
        const std::vector<int> selected = SelectedChosen();
        const int code = selected.size() == 1 ? CodeAt(m_chosen, selected.front()) : 0;
        ShowFormula(UserFormulaSet::IsFormulaItem(code)
                        ? m_formulas.Slot(code - UserFormulaSet::kFirstFormulaItem).displayText
                        : CString());
    } else {
        ShowFormula(CString());
    }
    m_bEditMode = false;
}

void CSelectColorSpaceItemDlg::OnInsertItem() {
    const std::vector<int> selected = SelectedChosen();
    if (selected.size() != 1 || !UsableInFormulas(CodeAt(m_chosen, selected.front()))) return;
    CString name;
    m_chosen.GetText(selected.front(), name);
    CString token;
    token.Format("[%s$0]", name.GetString());
    int start = 0;
    int end = 0;
    m_formulaEdit.GetSelection(start, end);
    if (start < 0) start = 0;
    if (end > start) {
        start = m_formulaEdit.DeleteChars(end, start);
        m_formulaEdit.RefreshWindowText();
        m_formulaEdit.SetSelection(start, start);
    }
    m_formulaEdit.InsertText(token, start);
    m_formulaEdit.RefreshWindowText();
    const int after = start + m_formulaEdit.GetTextLength(token);
    m_formulaEdit.SetSelection(after, after);
    m_formulaEdit.SetFocus();
}

void CSelectColorSpaceItemDlg::OnDblclkChosen() {
    if (m_bEditMode) OnInsertItem();
}

void CSelectColorSpaceItemDlg::OnClearFormula() {
    ShowFormula(CString());
    if (!ValidateCurrentFormula()) ReportInvalidFormula();
}

void CSelectColorSpaceItemDlg::OnKillfocusFormulaEdit() {
    if (!m_bEditMode) return;
    // Nothing takes the focus while the dialog goes away.
    const HWND next = ::GetFocus();
    if (next == nullptr) return;
    for (const int id : {kClearFormulaButton, static_cast<int>(IDCANCEL)}) {
        const CWnd* control = GetDlgItem(id);
        if (control != nullptr && control->GetSafeHwnd() == next) return;
    }
    if (!ValidateCurrentFormula()) ReportInvalidFormula();
}
