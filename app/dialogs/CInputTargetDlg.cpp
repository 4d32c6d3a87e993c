/*
 * Lets the user enter three colour values per bank in a chosen colour space and keeps them as XYZ
 * in m_entries. m_XYZ is the working triple of the current bank, m_shown the one written to the
 * edits. Changing the bank and pressing OK both run OnSelchangeColorSpace first, stop if m_bError
 * is set, and only then store m_XYZ. SetBank belongs before the window opens, since the bank and
 * space lists are built from its values.
 */
#include "CInputTargetDlg.h"

#include "CLumetraApp.h"
#include "InputTargetIds.h"
#include "ItemIterator.h"
#include "mfc/MessageMap.h"

using namespace InputTargetIds;

namespace {

// A null or empty list leaves code and name as the caller had them.
void FirstEntry(ItemIterator* list, int& code, CString& name) {
    if (list == nullptr) return;
    list->First();
    if (list->IsDone()) return;
    const ItemMap first = list->Next();
    code = first.id;
    name = first.name;
}

}  // namespace

CInputTargetDlg::CInputTargetDlg(CalculateColorControl* calculator, ItemIterator* observers, ItemIterator* illuminants,
                                 CWnd* pParent)
    : CDialog(kValuesDialog, pParent),
      m_pCalculator(calculator),
      m_nCurrentSpace(kSpaceXYZ),
      m_nPreviousSpace(kSpaceXYZ),
      m_XYZ{kDefaultTristimulus, kDefaultTristimulus, kDefaultTristimulus} {
    FirstEntry(observers, m_nObserver, m_strObserver);
    FirstEntry(illuminants, m_nIlluminant, m_strIlluminant);
    for (int entry = 0; entry < kEntryCount; ++entry) m_entries[entry] = Entry{{0, CString()}, m_XYZ};
}

BEGIN_MESSAGE_MAP(CInputTargetDlg, CDialog)
    ON_CBN_SELCHANGE(kColorSpaceCombo, OnSelchangeColorSpace)
    ON_CBN_SELCHANGE(kBankCombo, OnSelchangeBank)
    ON_BN_CLICKED(IDOK, OnClickedOk)
    ON_EN_CHANGE(kFirstValue, OnChangeValue)
    ON_EN_CHANGE(kFirstValue + 1, OnChangeValue)
    ON_EN_CHANGE(kFirstValue + 2, OnChangeValue)
END_MESSAGE_MAP()

void CInputTargetDlg::SetBank(int bankCount, int measurementType) {
    m_nLastEntry = bankCount > 0 ? bankCount - 1 : 0;
    m_nMeasurementType = measurementType;
    // Every bank has an entry, also beyond the first five.
    for (int entry = kEntryCount; entry < InputTargetBanks::EntryCountFor(m_nLastEntry); ++entry)
        m_entries.try_emplace(entry, Entry{{0, CString()}, {kDefaultTristimulus, kDefaultTristimulus, kDefaultTristimulus}});
}

// Three values per bank and no wavelength range; the output count is the last index plus one.
void CInputTargetDlg::GetDataFormat(FormatMap& out) const {
    out.type = 2;
    out.amount = 3;
    out.output = m_nLastEntry + 1;
    out.pitch = 0;
    out.shortWave = 0;
    out.longWave = 0;
}

// Fails for an entry that is not handed out or not stored, and then leaves the output arguments
// untouched. Observer and illuminant are the same for all entries; the second and third pairs are
// returned empty.
bool CInputTargetDlg::GetTargetData(const int& entry, const int&, std::vector<double>& values, int& observer,
                                    CString& observerName, int& illuminant, CString& illuminantName, TargetPair& bank,
                                    TargetPair& second, TargetPair& third) const {
    if (!InputTargetBanks::IsHandedOut(entry, m_nLastEntry)) return false;
    const auto found = m_entries.find(entry);
    if (found == m_entries.end()) return false;
    values.assign(found->second.XYZ.begin(), found->second.XYZ.end());
    observer = m_nObserver;
    observerName = m_strObserver;
    illuminant = m_nIlluminant;
    illuminantName = m_strIlluminant;
    bank = found->second.bank;
    second = {0, CString()};
    third = {0, CString()};
    return true;
}

BOOL CInputTargetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillBankList();
    m_nPreviousSpace = kSpaceXYZ;
    FillColorSpaceList();
    // The working triple has to be loaded before DeriveAllSpaces and the writing of the controls.
    m_XYZ = m_entries[0].XYZ;
    DeriveAllSpaces();
    m_shown = m_XYZ;
    WriteControls();
    m_bInitialised = true;
    m_bEdited = false;
    m_nCurrentSpace = kSpaceXYZ;
    OnSelchangeColorSpace();
    return TRUE;
}

// The list must exist before the loop, which gives the stored entries their banks from it.
void CInputTargetDlg::FillBankList() {
    m_banks = InputTargetBanks::MakeBankList(m_nMeasurementType, m_nLastEntry + 1);
    InputTargetBanks::FillComboFromItemMaps(m_bankCombo, m_banks, m_nLastEntry + 1);
    for (auto& [index, entry] : m_entries) entry.bank = InputTargetBanks::BankOf(m_banks, index);
}

// Measurement type 3 offers XYZ, Lab and Hunter Lab. Other types offer XYZ, joined by Yxy and Yuv
// only for observer code 2.
void CInputTargetDlg::FillColorSpaceList() {
    std::vector<std::pair<int, UINT>> offer;
    if (m_nMeasurementType == 3) {
        offer = {{kSpaceXYZ, kTextXYZ}, {kSpaceLab, kTextLab}, {kSpaceHunterLab, kTextHunterLab}};
    } else {
        offer = {{kSpaceXYZ, kTextXYZ}};
        if (m_nObserver == 2) offer.insert(offer.end(), {{kSpaceYxy, kTextYxy}, {kSpaceYuv, kTextYuv}});
    }
    m_spaceCombo.ResetContent();
    for (const auto& [code, text] : offer) {
        const int index = m_spaceCombo.AddString(LoadAppString(text));
        // The row carries the space's code, as the same row number means different spaces in the
        // two offers.
        m_spaceCombo.SetItemData(index, static_cast<DWORD_PTR>(code));
    }
    SelectSpace(m_nCurrentSpace);
}

// The combo already shows the new bank while m_nCurrentEntry still names the old one. Going from
// bank 0 to 2, the values are stored in entry 0 before entry 2 is loaded; invalid input puts the
// selection back to 0.
void CInputTargetDlg::OnSelchangeBank() {
    if (!UpdateData(TRUE)) {
        m_bankCombo.SetCurSel(m_nCurrentEntry);
        return;
    }
    OnSelchangeColorSpace();
    if (m_bError) {
        m_bankCombo.SetCurSel(m_nCurrentEntry);
        return;
    }
    m_entries[m_nCurrentEntry].XYZ = m_XYZ;
    const int selected = m_bankCombo.GetCurSel();
    m_nCurrentEntry = selected < 0 ? 0 : selected;
    m_XYZ = m_entries[m_nCurrentEntry].XYZ;
    DeriveAllSpaces();
    const int space = SelectedSpace();
    // Without a selected space the values are shown as XYZ.
    m_shown = TripleOf(space == 0 ? kSpaceXYZ : space);
    WriteControls();
    OnSelchangeColorSpace();
    m_bEdited = false;
}

// Only the current bank needs storing here, since OnSelchangeBank stored the others when they were
// left.
void CInputTargetDlg::OnClickedOk() {
    if (!UpdateData(TRUE)) return;
    m_nCurrentSpace = SelectedSpace();
    OnSelchangeColorSpace();
    if (m_bError) return;
    m_entries[m_nCurrentEntry].XYZ = m_XYZ;
    CDialog::OnOK();
}

void CInputTargetDlg::OnChangeValue() {
    // An edit also reports changes made by the program, so those arriving while m_bWriting is set
    // do not count as the user's.
    if (!m_bWriting) m_bEdited = true;
}
