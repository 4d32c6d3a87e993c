/*
 * Edits working copies of the document's default tolerances, one map per bank, and writes them
 * back only on OK. The grid shows one bank at a time: ShownTolerances picks the map by
 * m_nCurrentBank, and TakeShownTolerances has to succeed before another bank is shown or the
 * dialog closes with OK. Tolerances and weights are parallel lists indexed by bank.
 */
#include "CDefaultToleranceDlg.h"

#include "CLumetraDoc.h"
#include "ToleranceIds.h"
#include "mfc/CComboBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"

using namespace ToleranceIds;

CDefaultToleranceDlg::CDefaultToleranceDlg(const std::vector<ItemMap>& items, int bankCount, CWnd* pParent)
    : CToleranceGridDlg(IDD, items, pParent), m_nBankCount(bankCount) {}

CDefaultToleranceDlg::~CDefaultToleranceDlg() = default;

void CDefaultToleranceDlg::DoDataExchange(CDataExchange* pDX) {
    CToleranceGridDlg::DoDataExchange(pDX);
    ExchangePolygons(pDX);
}

BEGIN_MESSAGE_MAP(CDefaultToleranceDlg, CToleranceGridDlg)
    ON_CBN_SELCHANGE(kRecordCombo, OnSelchangeBank)
END_MESSAGE_MAP()

BOOL CDefaultToleranceDlg::OnInitDialog() {
    CToleranceGridDlg::OnInitDialog();
    SetUpGrid();
    // Comes before the grid is filled, because ShownTolerances returns null as long as no maps
    // exist.
    BuildBankTolerances();
    FillToleranceGrid();
    FillBankCombo();
    LoadPolygons();
    m_bInitialised = true;
    return TRUE;
}

void CDefaultToleranceDlg::BuildBankTolerances() {
    // Without a document the list of maps stays empty, which OnOK treats as a cancel.
    if (m_pDocument == nullptr) return;
    const CSerializeData& settings = m_pDocument->GetSerializeData();
    for (int bank = 0; bank < m_nBankCount; ++bank) {
        auto tolerances = std::make_unique<ToleranceMap>();
        for (const ItemMap& item : m_itemList) {
            ToleranceEntry entry{1.0f, -1.0f, 5.0f, -5.0f, false};
            // The limits preset above do not put an item into the map by themselves; an item for
            // which the settings report no tolerance is left out.
            if (settings.GetDefaultTolerance(bank, item.id, entry)) (*tolerances)[item.id] = entry;
        }
        m_bankTolerances.push_back(std::move(tolerances));
        std::vector<float> weights;
        if (!settings.GetToleranceWeights(bank, weights)) weights.clear();
        // A bank without weights still gets an empty list, so that the index remains the bank
        // number.
        m_bankWeights.push_back(std::move(weights));
    }
    std::vector<const ToleranceMap*> maps;
    for (const auto& tolerances : m_bankTolerances) maps.push_back(tolerances.get());
    // The rows are built from the maps of all banks together, not just from the one shown first.
    // The raw pointers are borrowed; m_bankTolerances stays the owner.
    BuildRowItems(maps);
}

void CDefaultToleranceDlg::FillBankCombo() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kRecordCombo));
    if (combo == nullptr) return;
    std::map<int, CString> banks;
    for (int bank = 0; bank < m_nBankCount; ++bank) {
        CString name;
        if (m_pDocument != nullptr) m_pDocument->GetBankName(1 << bank, name);
        // The key is a bit mask: banks 0, 1 and 2 become 1, 2 and 4. The map sorts by it, so the
        // combo is filled in bank order and its index can serve as the bank number in
        // OnSelchangeBank.
        banks[1 << bank] = name;
    }
    combo->ResetContent();
    // With a single bank there is nothing to choose; the combo stays empty and m_nCurrentBank
    // remains 0.
    if (banks.size() == 1) {
        combo->EnableWindow(FALSE);
        return;
    }
    for (const auto& [mask, name] : banks) {
        const int index = combo->AddString(name);
        combo->SetItemData(index, static_cast<DWORD_PTR>(mask));
    }
    combo->SetCurSel(0);
}

ToleranceMap* CDefaultToleranceDlg::ShownTolerances() {
    if (m_nCurrentBank < 0 || m_nCurrentBank >= static_cast<int>(m_bankTolerances.size())) return nullptr;
    return m_bankTolerances[static_cast<std::size_t>(m_nCurrentBank)].get();
}

void CDefaultToleranceDlg::OnSelchangeBank() {
    if (!m_bInitialised) return;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kRecordCombo));
    // A limit refused keeps its bank on show, to be mended there.
    if (!TakeShownTolerances()) {
        // m_nCurrentBank still names the old bank here. SetCurSel sends no selection message, so
        // this does not call the handler again.
        if (combo != nullptr) combo->SetCurSel(m_nCurrentBank);
        return;
    }
    // Moved on only after the limits were taken, since ShownTolerances follows this index and they
    // would otherwise go to the newly chosen bank.
    if (combo != nullptr) m_nCurrentBank = combo->GetCurSel();
    FillToleranceGrid();
}

void CDefaultToleranceDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_bankTolerances.empty()) {
        EndDialog(IDCANCEL);
        return;
    }
    // Closes a cell that is still being edited, so that its text counts when the limits are taken
    // next.
    EndPendingCellEdit();
    // Returns before the first write, so a refused limit leaves the document's tolerances as they
    // were.
    if (!TakeShownTolerances()) return;
    if (m_pDocument != nullptr) {
        CSerializeData& settings = m_pDocument->GetSerializeData();
        for (std::size_t bank = 0; bank < m_bankTolerances.size(); ++bank) {
            for (const auto& [id, entry] : *m_bankTolerances[bank]) settings.SetDefaultTolerance(static_cast<int>(bank), id, entry);
            settings.SetToleranceWeights(static_cast<int>(bank), m_bankWeights[bank]);
        }
    }
    StorePolygons();
    // Used in place of CDialog::OnOK, which would run the data exchange a second time.
    EndDialog(IDOK);
}
