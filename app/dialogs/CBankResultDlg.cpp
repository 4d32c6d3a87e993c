/*
 * Carries the bank handling shared by the measuring dialogs: it loads the bank list, keeps the
 * chosen radio as m_nBankPosition, runs the instrument and shows results in the grid. MeasureBank
 * selects the bank and blocks in the instrument control; results arriving meanwhile are turned
 * into records by MeasuredBank, which relies on that same position. ShowBank then computes and
 * displays a record, using the items and the colour space set beforehand.
 */
#include "CBankResultDlg.h"

#include <cfloat>

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "Devolux.h"
#include "MeasureIds.h"
#include "MultiPointIds.h"
#include "enumBANK.h"
#include "mfc/CComboBox.h"
#include "mfc/MessageMap.h"

using namespace MultiPointIds;

CBankResultDlg::CBankResultDlg(UINT templateId, const Controls& controls, CWnd* pParent)
    : CDialog(templateId, pParent), m_controls(controls) {
    // The items begin as those of X Y Z, whatever m_nColorSpace says, until UseColorSpaceItems
    // rebuilds them.
    for (const int code : bankColorSpace(2).items) m_items.push_back(ItemValue{code, FLT_MIN});
}

BEGIN_MESSAGE_MAP(CBankResultDlg, CDialog)
    ON_BN_CLICKED(kSetupInstrumentButton, OnSetupInstrument)
END_MESSAGE_MAP()

Devolux* CBankResultDlg::Instrument() {
    const CLumetraApp* app = GetLumetraApp();
    return app != nullptr ? app->m_pDevolux : nullptr;
}

void CBankResultDlg::ShowStatus(const CString& text) const {
    const CLumetraApp* app = GetLumetraApp();
    if (app == nullptr) return;
    if (CMainFrame* frame = app->GetMainFrame()) frame->UpdateStatusWindow(app->m_pDevolux, text, app->m_bDemoMode, false);
}

void CBankResultDlg::LoadBankList() {
    m_banks.clear();
    // The five-bank list is loaded whatever m_nBankType is, so a position means the same entry for
    // every type; RGB, for example, uses entries 2 to 4 of it.
    if (Devolux* control = Instrument()) control->getBankList(BANK_RGB_CONTRAST, m_banks);
}

void CBankResultDlg::ShowBanks(const std::vector<int>& disabledRadios, const std::vector<int>& shadedRows) {
    m_grid.ShowBankNames(m_banks);
    // The radios need consecutive control ids: position 3 is firstRadio + 3. The same sum serves
    // for reading and setting the choice.
    for (std::size_t k = 0; k < m_banks.size() && k < static_cast<std::size_t>(kRadioCount); ++k)
        SetDlgItemText(m_controls.firstRadio + static_cast<int>(k), m_banks[k].name);
    for (const int position : disabledRadios) {
        if (CWnd* radio = GetDlgItem(m_controls.firstRadio + position)) radio->EnableWindow(FALSE);
    }
    m_grid.ShadeRows(shadedRows);
}

void CBankResultDlg::FillColorSpaceCombo() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(m_controls.colorSpaceCombo));
    if (combo == nullptr) return;
    combo->ResetContent();
    // The combo index is used as the colour-space entry, so the combo must keep the order of
    // insertion and not sort.
    for (int entry = 0; entry < kBankColorSpaceCount; ++entry) combo->AddString(LoadAppString(bankColorSpace(entry).textId));
    combo->SetCurSel(bankColorSpaceOfProfileCode(GetColorSpace()));
}

int CBankResultDlg::SelectedColorSpace() const {
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(m_controls.colorSpaceCombo));
    const int index = combo != nullptr ? combo->GetCurSel() : CB_ERR;
    return index != CB_ERR ? index : 0;
}

void CBankResultDlg::UseColorSpaceItems() {
    m_items.clear();
    for (const int code : bankColorSpace(m_nColorSpace).items) m_items.push_back(ItemValue{code, FLT_MIN});
}

void CBankResultDlg::TakeBankPosition() {
    // Without a window there are no radios to ask, and the position set earlier stays.
    if (!::IsWindow(m_hWnd)) return;
    const int checked = GetCheckedRadioButton(m_controls.firstRadio, m_controls.firstRadio + kRadioCount - 1);
    // GetCheckedRadioButton returns 0 when no radio is set; the position is then kept, as
    // subtracting the first id would make it negative.
    if (checked != 0) m_nBankPosition = checked - m_controls.firstRadio;
}

void CBankResultDlg::ShowBankPosition() {
    CheckRadioButton(m_controls.firstRadio, m_controls.firstRadio + kRadioCount - 1, m_controls.firstRadio + m_nBankPosition);
}

BankResult CBankResultDlg::MeasuredBank(const std::vector<MeasData>& data, const FormatMap& format, int dataKind) {
    BankResult result;
    if (!data.empty()) result.data = data.front();
    // Follows the copy of the data block, because it overwrites the group property inside that
    // copy.
    nameBankGroup(result.data, m_nBankType, m_banks, m_nBankPosition);
    result.measured = true;
    result.format = format;
    result.dataKind = dataKind;
    return result;
}

BankResult CBankResultDlg::Placeholder(int position) const { return bankPlaceholder(Instrument(), m_nBankType, m_banks, position); }

void CBankResultDlg::ShowBank(int position, const BankResult& result, const BankSampleFeed& feed) {
    // m_items and m_nColorSpace must belong together: after a change of the colour space
    // UseColorSpaceItems has to run first, or values of one space would appear in the format of
    // another.
    const std::array<double, 3> values = calculateBankValues(m_pCalculator, result, position, m_items, feed);
    m_grid.ShowBankRow(position, result.data, values, bankColorSpace(m_nColorSpace), m_strNoValue);
}

int CBankResultDlg::MeasureBank() {
    // Read before the instrument starts, since results that arrive during the call are labelled
    // with m_nBankPosition.
    TakeBankPosition();
    ShowStatus(LoadAppString(MeasureIds::kTextMeasuring));
    int result = 0;
    if (Devolux* control = Instrument()) {
        control->setMeasurementColor(m_nBankPosition);
        // Each finished measurement comes back through the document while the call is still running.
        std::vector<MeasData> unused;
        result = control->doMeasurement(unused, m_nAverageTimes);
    }
    ShowStatus(CString());
    return result;
}

void CBankResultDlg::EnableOk(bool enable) {
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(enable ? TRUE : FALSE);
}

void CBankResultDlg::OnSetupInstrument() {
    TakeBankPosition();
    ShowStatus(LoadAppString(kTextSettingUp));
    Devolux* control = Instrument();
    const int result = control != nullptr ? control->setupInstrument() : 0;
    ShowStatus(CString());
    // Only a lost instrument closes the dialog, with that code as its result; after any other
    // outcome, or without an instrument control, it stays open.
    if (result == MeasureIds::kInstrumentLost) EndDialog(MeasureIds::kInstrumentLost);
}
