/*
 * Runs the calculator window. On opening, the selected entry's spectrum becomes m_first and also
 * the initial m_result; another entry, a file or typed text then supplies the second side.
 * Handlers change m_second or m_result and call RedrawGraph, which draws from those vectors. Row 0
 * of the combo is shared by the blank, a loaded file's name and a typed constant, all with item
 * data 0, so m_bConstantTyped has to tell the constant from the other two. OnOK accepts the result
 * only at exactly kPointCount values.
 */
#include "CEditSpectralDlg.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "CInputTargetSpectrumDlg.h"
#include "CLumetraDoc.h"
#include "CurveFile.h"
#include "ItemComposite.h"
#include "com/ui/DispatchMap.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CException.h"
#include "mfc/CFileDialog.h"
#include "mfc/CFileException.h"
#include "mfc/MessageMap.h"
#include "win32/Locale.h"
#include "win32/Module.h"

namespace {

// The curves are floats: what a float cannot hold is drawn as the missing value.
float CurveValue(double value) {
    // NaN needs its own test because both comparisons are false for it, and casting a double
    // outside the float range is undefined, so the check comes before the cast.
    if (std::isnan(value) || value > FLT_MAX || value < -FLT_MAX) return FLT_MAX;
    return static_cast<float>(value);
}

}  // namespace

// The second curve's check shares its handler with the combo selection, so toggling it also looks
// the second operand up again.
BEGIN_MESSAGE_MAP(CEditSpectralDlg, CDialog)
    ON_BN_CLICKED(CEditSpectralDlg::kAddButton, OnAdd)
    ON_BN_CLICKED(CEditSpectralDlg::kSubtractButton, OnSubtract)
    ON_BN_CLICKED(CEditSpectralDlg::kMultiplyButton, OnMultiply)
    ON_BN_CLICKED(CEditSpectralDlg::kDivideButton, OnDivide)
    ON_BN_CLICKED(CEditSpectralDlg::kLog10Button, OnLog10)
    ON_BN_CLICKED(CEditSpectralDlg::kExpButton, OnExp)
    ON_BN_CLICKED(CEditSpectralDlg::kSqrtButton, OnSqrt)
    ON_BN_CLICKED(CEditSpectralDlg::kReciprocalButton, OnReciprocal)
    ON_BN_CLICKED(CEditSpectralDlg::kShowSecond, OnSelectOperand)
    ON_CBN_SELCHANGE(CEditSpectralDlg::kOperandCombo, OnSelectOperand)
    ON_CBN_EDITCHANGE(CEditSpectralDlg::kOperandCombo, OnEditchangeOperand)
    ON_BN_CLICKED(CEditSpectralDlg::kLoadButton, OnLoadOperand)
    ON_BN_CLICKED(CEditSpectralDlg::kClearButton, OnClearOperand)
    ON_BN_CLICKED(CEditSpectralDlg::kShowFirst, OnClickedShowFirst)
END_MESSAGE_MAP()

CEditSpectralDlg::CEditSpectralDlg(CLumetraDoc* pDoc, CWnd* pParent) : CDialog(IDD, pParent), m_pDoc(pDoc) {}

// Keeps the index of the last bank, not the count: 3 banks give 2, and a count of zero or less
// gives 0, which GetDataFormat reports as one output.
void CEditSpectralDlg::SetBank(int bankCount, int measurementType) {
    m_nLastEntry = bankCount > 0 ? bankCount - 1 : 0;
    m_nMeasurementType = measurementType;
}

// The amount agrees with the range and pitch: (780 - 380) / 1 + 1 = 401, the size OnOK insists on.
void CEditSpectralDlg::GetDataFormat(FormatMap& out) const {
    out.type = m_nMeasurementType == 3 ? 1 : 3;
    out.amount = kPointCount;
    out.output = m_nLastEntry + 1;
    out.pitch = 1;
    out.shortWave = kFirstWavelength;
    out.longWave = kLastWavelength;
}

void CEditSpectralDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Binds the combo to its window; FillOperandList relies on this having happened.
    DDX_Control(pDX, kOperandCombo, m_operandCombo);
    DDX_Text(pDX, kFirstName, m_strFirstName);
    DDX_Text(pDX, kSecondName, m_strSecondName);
    DDX_Check(pDX, kShowFirst, m_nShowFirst);
    DDX_Check(pDX, kShowSecond, m_nShowSecond);
}

BOOL CEditSpectralDlg::OnInitDialog() {
    // The base call runs the first data exchange and so attaches m_operandCombo. Filling the list
    // before it would address no window.
    CDialog::OnInitDialog();
    CreateGraph();
    FillOperandList();
    LoadFirstOperand();
    m_nShowFirst = 1;
    // OK without any operation hands over the unchanged first spectrum. With no usable selection
    // both vectors are empty and OnOK refuses.
    m_result = m_first;
    // The first call writes the name and the set check into the controls, the second reads the
    // controls back into the members before drawing.
    UpdateData(FALSE);
    UpdateData(TRUE);
    RedrawGraph();
    return TRUE;
}

// The template's placeholder gives the graph its place and id. Its rectangle has to be read before
// the window is destroyed, and is converted from screen to client coordinates because the graph is
// created as a child of the dialog.
void CEditSpectralDlg::CreateGraph() {
    CWnd* placeholder = GetDlgItem(kGraph);
    if (placeholder == nullptr) return;
    RECT place{};
    placeholder->GetWindowRect(&place);
    ScreenToClient(&place);
    ::DestroyWindow(placeholder->m_hWnd);
    // Without the control class the calculator works without its graph.
    m_graph.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, place, this, kGraph);
}

// The item data encodes where a row comes from: sample 7 is stored as 7, target 7 as 10007, and 0
// marks row 0, which stands for no entry. This holds for sample numbers from 1 to 9999.
void CEditSpectralDlg::FillOperandList() {
    m_operandCombo.ResetContent();
    m_operandCombo.SetItemData(m_operandCombo.AddString(""), 0);
    if (m_pDoc != nullptr) {
        const auto append = [this](const CListManager::EntryList* list, int offset) {
            if (list == nullptr) return;
            for (ItemComposite* entry : *list) {
                if (!entry->IsFirstKindFlagged()) continue;
                // The returned index is used instead of a running count, since a sorted combo may
                // insert the row elsewhere.
                const int index = m_operandCombo.AddString(entry->GetFirstName());
                m_operandCombo.SetItemData(index, static_cast<DWORD_PTR>(entry->GetFirstNumber() + offset));
            }
        };
        append(m_pDoc->GetAllSampleList(), 0);
        append(m_pDoc->GetAllTargetList(), kTargetOffset);
    }
    m_operandCombo.SetCurSel(0);
}

// Anything but exactly one selected entry leaves m_first empty; RunOperation and RunFunction then
// return without a result.
void CEditSpectralDlg::LoadFirstOperand() {
    m_first.clear();
    m_strFirstName.Empty();
    if (m_pDoc == nullptr) return;
    CListManager::EntryList selected;
    m_pDoc->GetSelectedItems(selected);
    if (selected.size() != 1) return;
    ItemComposite* entry = selected.front();
    // Reading the name puts the entry's cursor on its first record.
    m_strFirstName = entry->GetFirstName();
    if (ItemComponent* record = entry->CurrentItem()) m_first = record->GetSpectralData();
}

// Undoes the encoding of FillOperandList: 10007 selects the target list and number 7, while 7
// searches the samples. Returns null without a document, a list or a matching number.
ItemComposite* CEditSpectralDlg::FindOperandEntry(DWORD_PTR data) const {
    if (m_pDoc == nullptr) return nullptr;
    const bool target = data >= static_cast<DWORD_PTR>(kTargetOffset);
    const CListManager::EntryList* list = target ? m_pDoc->GetAllTargetList() : m_pDoc->GetAllSampleList();
    if (list == nullptr) return nullptr;
    const long long number = static_cast<long long>(data) - (target ? kTargetOffset : 0);
    for (ItemComposite* entry : *list) {
        if (entry->GetFirstNumber() == number) return entry;
    }
    return nullptr;
}

void CEditSpectralDlg::EnableButton(int id, bool enable) {
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable ? TRUE : FALSE);
}

void CEditSpectralDlg::OnSelectOperand() {
    if (!UpdateData(TRUE)) return;
    SelectSecondOperand();
}

// Empties m_second first, so that a row without a usable spectrum leaves no operand behind from
// the previous choice. The Load and Clear buttons follow the row, as both act on row 0 only.
void CEditSpectralDlg::SelectSecondOperand() {
    m_second.clear();
    const int selected = m_operandCombo.GetCurSel();
    const DWORD_PTR data = selected >= 0 ? m_operandCombo.GetItemData(selected) : static_cast<DWORD_PTR>(CB_ERR);
    if (data == 0) {
        EnableButton(kLoadButton, true);
        CString text;
        m_operandCombo.GetLBText(selected, text);
        // A constant or a blank has no curve to draw, so m_second stays empty. Otherwise the row
        // shows a file name, and the spectrum comes back from m_fileOperand, which outlives a
        // detour to another entry.
        if (m_bConstantTyped || text.IsEmpty()) {
            EnableButton(kClearButton, false);
        } else {
            EnableButton(kClearButton, true);
            m_second = m_fileOperand;
        }
    } else {
        // A missing selection (CB_ERR) also lands here, not just entry rows.
        EnableButton(kLoadButton, false);
        EnableButton(kClearButton, false);
        if (ItemComposite* entry = FindOperandEntry(data)) {
            // A shorter spectrum has no value at some of the points: it is no operand.
            if (ItemComponent* record = entry->CurrentItem(); record && HoldsFullSpectrum(record->GetSpectralData()))
                m_second = record->GetSpectralData();
        }
    }
    RedrawGraph();
}

// Computes m_result from m_first and either a spectrum or the typed constant. The length check
// precedes the clearing, so a refused operation keeps the previous result.
void CEditSpectralDlg::RunOperation(Operation operation) {
    if (!UpdateData(TRUE)) return;
    if (!HoldsFullSpectrum(m_first)) return;
    m_result.clear();
    int selected = m_operandCombo.GetCurSel();
    const DWORD_PTR data = selected >= 0 ? m_operandCombo.GetItemData(selected) : static_cast<DWORD_PTR>(CB_ERR);
    // An entry row wins even if a constant was typed earlier. On row 0, or with nothing selected,
    // the flag decides: typed text is a constant, otherwise m_second is used, and if that is empty
    // the result is a copy of m_first.
    if ((data != 0 && data != static_cast<DWORD_PTR>(CB_ERR)) || !m_bConstantTyped) {
        m_result = CombineSpectra(operation, m_first, m_second);
    } else {
        // The typed text is kept in row 0, so that row is selected when the combo reports no
        // selection.
        if (selected < 0) selected = m_operandCombo.SetCurSel(0);
        CString text;
        m_operandCombo.GetLBText(selected, text);
        double constant = 0.0;
        {
            // The constant is written as the user writes numbers.
            CUserNumericLocaleScope user;
            // atof follows the current numeric locale, hence the scope around it. Text without a
            // number, such as a lone minus, gives 0.
            constant = std::atof(text.GetString());
        }
        m_result = CombineConstant(operation, m_first, constant);
    }
    RedrawGraph();
}

// Needs neither the combo nor m_second. A first operand that is too short leaves the previous
// result in place.
void CEditSpectralDlg::RunFunction(Function function) {
    if (!HoldsFullSpectrum(m_first)) return;
    m_result = ApplyFunction(function, m_first);
    RedrawGraph();
}

// Filters the edit text on each change and stores it as row 0. The caret position is fetched first
// because selecting the row rewrites the edit text; it is put back afterwards as an empty
// selection.
void CEditSpectralDlg::OnEditchangeOperand() {
    CString text;
    m_operandCombo.GetWindowText(text);
    DWORD selectionEnd = 0;
    m_operandCombo.SendMessage(CB_GETEDITSEL, 0, reinterpret_cast<LPARAM>(&selectionEnd));
    const CString kept = FilterNumberText(text);
    m_operandCombo.DeleteString(0);
    // InsertString does not sort, unlike AddString, so the text stays at row 0, where the other
    // methods look for it.
    m_operandCombo.InsertString(0, kept);
    m_operandCombo.SetCurSel(0);
    m_operandCombo.SetItemData(0, 0);
    m_operandCombo.SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(selectionEnd, selectionEnd));
    EnableButton(kLoadButton, true);
    EnableButton(kClearButton, false);
    // From here on RunOperation reads row 0 as a number, and SelectSecondOperand no longer takes
    // it for a file name.
    m_bConstantTyped = true;
}

CString CEditSpectralDlg::GetAppFolderPath() { return CInputTargetSpectrumDlg::GetAppFolderPath(); }

bool CEditSpectralDlg::LoadSpectrumFile(const CString& path, std::vector<double>& values, bool& opened) const {
    CurveFile::LoadResult result = CurveFile::LoadResult::Invalid;
    // Light quantities as they stand: no range and no scale.
    const bool loaded = CurveFile::Load(nativePath(path), false, values, result);
    // Reported apart from the return value so that the caller can tell a file that could not be
    // opened from one with unusable content.
    opened = result != CurveFile::LoadResult::CannotOpen;
    return loaded;
}

// Replaces the file operand and row 0 only after a successful load; cancelling or a failed load
// leaves the present operand alone.
void CEditSpectralDlg::OnLoadOperand() {
    if (!UpdateData(TRUE)) return;
    const CString pattern = "*.lrv";
    CFileDialog dialog(TRUE, "lrv", GetAppFolderPath() + pattern, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       pattern + "|" + pattern + "||", this);
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    std::vector<double> values;
    bool opened = false;
    // Cleared so that an old error is not reported for this file; if the failed opening sets none,
    // EIO stands in.
    errno = 0;
    if (!LoadSpectrumFile(path, values, opened)) {
        if (opened) {
            AfxMessageBox(kTextBadFile);
        } else {
            const int error = errno != 0 ? errno : EIO;
            CFileException(CFileException::ErrnoToException(error), error, path).ReportError();
        }
        return;
    }
    // The copy has to come before the move, which leaves values in an unspecified state.
    m_fileOperand = values;
    m_second = std::move(values);
    const std::string native = nativePath(path);
    const std::size_t separator = native.find_last_of('/');
    m_operandCombo.DeleteString(0);
    // Shows the name without its folders: "dir/a.lrv" becomes "a.lrv", and a path without a
    // separator is shown whole.
    m_operandCombo.InsertString(0, native.substr(separator == std::string::npos ? 0 : separator + 1).c_str());
    m_operandCombo.SetItemData(0, 0);
    m_operandCombo.SetCurSel(0);
    RedrawGraph();
    EnableButton(kClearButton, true);
    m_bConstantTyped = false;
}

// With m_second empty, the four operations return the first operand itself. m_bConstantTyped needs
// no reset, because typing a constant disables this button.
void CEditSpectralDlg::OnClearOperand() {
    if (!UpdateData(TRUE)) return;
    m_second.clear();
    m_fileOperand.clear();
    m_operandCombo.DeleteString(0);
    m_operandCombo.InsertString(0, "");
    m_operandCombo.SetItemData(0, 0);
    m_operandCombo.SetCurSel(0);
    RedrawGraph();
    EnableButton(kClearButton, false);
}

void CEditSpectralDlg::OnClickedShowFirst() {
    if (!UpdateData(TRUE)) return;
    RedrawGraph();
}

void CEditSpectralDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    // The document stores the result under a 401-point format: anything else would be read past its end.
    if (m_result.size() != static_cast<std::size_t>(kPointCount)) {
        AfxMessageBox(kTextNoResult, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(IDOK);
}

// Sends one operand to the graph, with point i at 380 + i nm, so point 400 lies at 780. The curve
// is sent whether its check is set or not; the check only travels along as the last argument.
void CEditSpectralDlg::ShowCurve(const std::vector<double>& values, int active) {
    if (values.empty()) return;
    std::vector<float> wavelengths, curve;
    for (std::size_t i = 0; i < values.size(); ++i) {
        wavelengths.push_back(static_cast<float>(kFirstWavelength + static_cast<int>(i)));
        curve.push_back(CurveValue(values[i]));
    }
    const int count = static_cast<int>(values.size());
    m_graph.InvokeHelper(kDispSetWaveLength, DISPATCH_METHOD, VT_EMPTY, nullptr,
                         reinterpret_cast<const BYTE*>(VTS_PR4 VTS_I4), wavelengths.data(), count);
    m_graph.InvokeHelper(kDispAddData, DISPATCH_METHOD, VT_EMPTY, nullptr,
                         reinterpret_cast<const BYTE*>(VTS_PR4 VTS_I4 VTS_COLOR VTS_BOOL), curve.data(), count, 0,
                         active != 0 ? TRUE : FALSE);
}

// Rebuilds the whole picture from the vectors after clearing it, so callers need not track which
// curve changed. Without a created control only the repaint at the end happens.
void CEditSpectralDlg::RedrawGraph() {
    if (m_graph.GetControlUnknown() != nullptr) {
        try {
            m_graph.InvokeHelper(kDispClearAll, DISPATCH_METHOD, VT_EMPTY, nullptr,
                                 reinterpret_cast<const BYTE*>(VTS_NONE));
            ShowCurve(m_first, m_nShowFirst);
            ShowCurve(m_second, m_nShowSecond);
            // The result goes through its own dispatch call and brings no wavelengths with it.
            if (!m_result.empty()) {
                std::vector<float> curve;
                for (const double value : m_result) curve.push_back(CurveValue(value));
                m_graph.InvokeHelper(kDispSetTarget, DISPATCH_METHOD, VT_EMPTY, nullptr,
                                     reinterpret_cast<const BYTE*>(VTS_PR4 VTS_I4 VTS_COLOR), curve.data(),
                                     static_cast<int>(curve.size()), 0);
            }
        } catch (CException* error) {
            // A graph that refuses a curve leaves the calculation as it is.
            error->Delete();
        }
    }
    Invalidate();
}
