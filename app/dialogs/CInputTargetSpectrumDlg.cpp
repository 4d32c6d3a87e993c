#include "CInputTargetSpectrumDlg.h"

#include <cstdlib>

#include "CLumetraApp.h"
#include "CNumericalEdit.h"
#include "InputTargetIds.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "grid/CGXFont.h"
#include "grid/CGXRange.h"
#include "grid/CGXStyle.h"
#include "grid/CellText.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/Locale.h"

using namespace InputTargetIds;

CInputTargetSpectrumDlg::CInputTargetSpectrumDlg(CWnd* pParent) : CDialog(kSpectrumDialog, pParent) {}

BEGIN_MESSAGE_MAP(CInputTargetSpectrumDlg, CDialog)
    ON_CBN_SELCHANGE(kBankCombo, OnSelchangeBank)
    ON_BN_CLICKED(IDOK, OnClickedOk)
    ON_BN_CLICKED(kLoadButton, OnLoadSpectrum)
    ON_BN_CLICKED(kSaveButton, OnSaveSpectrum)
    ON_MESSAGE(CNumericalEdit::WM_CELL_CLAMPED, OnCellClamped)
    ON_MESSAGE(CNumericalEdit::WM_CELL_LEFT, OnCellLeft)
END_MESSAGE_MAP()

void CInputTargetSpectrumDlg::SetBank(int bankCount, int measurementType) {
    m_nLastEntry = bankCount > 0 ? bankCount - 1 : 0;
    m_nMeasurementType = measurementType;
    const double value = Reflectance() ? 1.0 : 0.001;
    for (int entry = 0; entry < InputTargetBanks::EntryCountFor(m_nLastEntry); ++entry)
        m_entries[entry].spectrum.assign(kPointCount, value);
}

void CInputTargetSpectrumDlg::SetSpectrum(const int& entry, const double* values) {
    if (values == nullptr || entry < 0) return;
    m_entries[entry].spectrum.assign(values, values + kPointCount);
}

void CInputTargetSpectrumDlg::GetDataFormat(FormatMap& out) const {
    out.type = Reflectance() ? 1 : 3;
    out.amount = kPointCount;
    out.output = m_nLastEntry + 1;
    out.pitch = kStep;
    out.shortWave = kFirstWavelength;
    out.longWave = kLastWavelength;
}

void CInputTargetSpectrumDlg::GetTargetData(const int& entry, std::vector<double>& values, TargetPair& bank,
                                            TargetPair& second, TargetPair& third) const {
    if (!InputTargetBanks::IsHandedOut(entry, m_nLastEntry)) return;
    const auto found = m_entries.find(entry);
    if (found == m_entries.end()) return;
    values = found->second.spectrum;
    bank = found->second.bank;
    second = {0, CString()};
    third = {0, CString()};
}

void CInputTargetSpectrumDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kBankCombo, m_bankCombo);
    DDX_Text(pDX, kNameEdit, m_strName);
    DDV_MaxChars(pDX, m_strName, kNameLength);
}

void CInputTargetSpectrumDlg::TakePlaceOf(int id, int otherId) {
    CWnd* control = GetDlgItem(id);
    CWnd* other = GetDlgItem(otherId);
    if (control == nullptr || other == nullptr) return;
    CRect mine;
    CRect theirs;
    control->GetWindowRect(&mine);
    other->GetWindowRect(&theirs);
    ScreenToClient(&mine);
    ScreenToClient(&theirs);
    control->MoveWindow(theirs.left, mine.top, theirs.Width(), mine.Height());
}

BOOL CInputTargetSpectrumDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const int id : m_nNameMode != 0 ? std::vector<int>{kBankCombo, kBankLabel} : std::vector<int>{kNameLabel, kNameEdit}) {
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
    // The description puts the name beside the bank; asked for instead of the bank, it takes its place.
    if (m_nNameMode != 0) {
        TakePlaceOf(kNameLabel, kBankLabel);
        TakePlaceOf(kNameEdit, kBankCombo);
    }
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    FillBankList();
    InitSpectrumGrid();
    UpdateData(FALSE);
    return TRUE;
}

void CInputTargetSpectrumDlg::FillBankList() {
    m_banks = InputTargetBanks::MakeBankList(m_nMeasurementType, m_nLastEntry + 1);
    InputTargetBanks::FillComboFromItemMaps(m_bankCombo, m_banks, m_nLastEntry + 1);
    for (auto& [index, entry] : m_entries) entry.bank = InputTargetBanks::BankOf(m_banks, index);
}

void CInputTargetSpectrumDlg::InitSpectrumGrid() {
    m_grid.SubclassDlgItem(kSpectrumGrid, this);
    m_grid.Initialize();
    LOGFONT font{};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    m_grid.SetStyleRange(CGXRange().SetTable(), CGXStyle().SetFont(CGXFont().SetLogFont(font)));
    m_grid.SetRowCount(kPointCount);
    m_grid.SetColCount(1);
    m_grid.SetValueRange(CGXRange(0, 0), LoadAppString(kTextWavelengthHeader));
    m_grid.SetValueRange(CGXRange(0, 1), LoadAppString(kTextValueHeader));
    m_grid.SetColWidth(0, 1, 90);
    m_grid.SetRowHeight(0, kPointCount, m_grid.GetRowHeight(0) + 1);

    m_pNumbers = new CNumericalEdit(&m_grid, &m_hWnd, 0, ControlForm::Application);
    m_grid.RegisterControl(kNumberControl, m_pNumbers);
    m_pNumbers->SetMessageIds(kTextCellRange, kTextCellSecond, kTextCellBelow, kTextCellAbove);
    m_pNumbers->SetExponentMode(!Reflectance());
    m_grid.SetStyleRange(CGXRange(1, 1, kPointCount, 1), CGXStyle().SetControl(kNumberControl));
    for (int row = 1; row <= kPointCount; ++row) {
        if (Reflectance()) {
            m_pNumbers->SetCellRange(row, 1, 0.01f, 200.0f);
            m_pNumbers->SetCellDecimals(row, 1, 2);
        } else {
            m_pNumbers->SetCellRange(row, 1, 0.0f, 300.0f);
            m_pNumbers->SetCellDecimals(row, 1, 3);
        }
        const int wavelength = kFirstWavelength + (row - 1) * kStep;
        m_grid.SetValueRange(CGXRange(static_cast<ROWCOL>(row), 0), formatInCLocale("%d", wavelength).c_str());
    }
    ShowEntry(0);
}

void CInputTargetSpectrumDlg::ShowEntry(int entry) {
    const std::vector<double>& spectrum = m_entries[entry].spectrum;
    for (std::size_t i = 0; i < spectrum.size() && i < static_cast<std::size_t>(kPointCount); ++i)
        m_grid.SetValueRange(CGXRange(static_cast<ROWCOL>(i + 1), 1), spectrum[i]);
}

void CInputTargetSpectrumDlg::ReadGridInto(int entry) {
    // A value still being edited counts as typed.
    if (m_grid.IsActiveCurrentCell()) m_grid.TransferCurrentCell();
    std::vector<double>& spectrum = m_entries[entry].spectrum;
    spectrum.clear();
    for (ROWCOL row = 1; row <= static_cast<ROWCOL>(kPointCount); ++row) {
        const CString text = m_grid.GetValueRowCol(row, 1);
        // Numbers the grid stores are in its own form; any other text is read as the user writes numbers.
        if (const auto stored = grid::parseStoredNumber(text.str())) {
            spectrum.push_back(*stored);
        } else {
            CUserNumericLocaleScope user;
            spectrum.push_back(std::atof(text.GetString()));
        }
    }
}

void CInputTargetSpectrumDlg::OnSelchangeBank() {
    ReadGridInto(m_nCurrentEntry);
    const int selected = m_bankCombo.GetCurSel();
    m_nCurrentEntry = selected < 0 ? 0 : selected;
    ShowEntry(m_nCurrentEntry);
}

void CInputTargetSpectrumDlg::OnClickedOk() {
    if (!UpdateData(TRUE)) return;
    if (m_nNameMode != 0) {
        m_strName.TrimRight(" ");
        if (m_strName.IsEmpty()) {
            UpdateData(FALSE);
            AfxMessageBox(kTextNoName);
            return;
        }
    }
    ReadGridInto(m_nCurrentEntry);
    EndDialog(IDOK);
}

void CInputTargetSpectrumDlg::FocusCell(WPARAM row, LPARAM column) {
    m_grid.SetFocus();
    m_grid.SetCurrentCell(static_cast<ROWCOL>(row), static_cast<ROWCOL>(column));
    m_grid.ScrollCellInView(static_cast<ROWCOL>(row), static_cast<ROWCOL>(column));
}

LRESULT CInputTargetSpectrumDlg::OnCellClamped(WPARAM row, LPARAM column) {
    FocusCell(row, column);
    return 0;
}

LRESULT CInputTargetSpectrumDlg::OnCellLeft(WPARAM row, LPARAM column) {
    if (Reflectance()) FocusCell(row, column);
    return 0;
}
