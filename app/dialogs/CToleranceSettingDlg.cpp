#include "CToleranceSettingDlg.h"

#include "CBaseData.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "ItemComposite.h"
#include "ToleranceCellRules.h"
#include "ToleranceIds.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"

using namespace ToleranceIds;

namespace {

struct ShownValue {
    const char* label;
    int item;
    int decimals;
};

struct ShownColorSpace {
    int code;
    UINT textId;
    std::array<ShownValue, 3> values;
};

const std::array<ShownColorSpace, 5> kColorSpaces = {{
    {1000, 11711, {{{"X", 11001, 5}, {"Y", 11002, 5}, {"Z", 11003, 5}}}},
    {1100, 11710, {{{"L*", 11101, 2}, {"a*", 11102, 2}, {"b*", 11103, 2}}}},
    {1300, 11712, {{{"Lv", 11301, 5}, {"x", 11302, 4}, {"y", 11303, 4}}}},
    {1500, 11716, {{{"Lv", 11301, 5}, {"u'", 11502, 4}, {"v'", 11503, 4}}}},
    {1600, 11713, {{{"L", 11601, 2}, {"a", 11602, 2}, {"b", 11603, 2}}}},
}};

// Any code not listed shows as XYZ.
const ShownColorSpace& shownColorSpace(int code) {
    for (const ShownColorSpace& space : kColorSpaces)
        if (space.code == code) return space;
    return kColorSpaces[0];
}

constexpr int kReflectanceMeasurement = 3;

}  // namespace

CToleranceSettingDlg::CToleranceSettingDlg(const std::vector<ItemMap>& items, CWnd* pParent)
    : CToleranceGridDlg(IDD, items, pParent) {}

CToleranceSettingDlg::~CToleranceSettingDlg() = default;

void CToleranceSettingDlg::DoDataExchange(CDataExchange* pDX) {
    CToleranceGridDlg::DoDataExchange(pDX);
    ExchangePolygons(pDX);
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, kFirstLabelText + i, m_strLabel[static_cast<std::size_t>(i)]);
        DDX_Text(pDX, kFirstValueText + i, m_strValue[static_cast<std::size_t>(i)]);
    }
    DDX_Text(pDX, kTargetNameText, m_strTargetName);
    DDX_Control(pDX, kColorSpaceCombo, m_comboColorSpace);
}

BEGIN_MESSAGE_MAP(CToleranceSettingDlg, CToleranceGridDlg)
    ON_CBN_SELCHANGE(kRecordCombo, OnSelchangeRecord)
    ON_CBN_SELCHANGE(kColorSpaceCombo, OnSelchangeColorSpace)
END_MESSAGE_MAP()

BOOL CToleranceSettingDlg::OnInitDialog() {
    CToleranceGridDlg::OnInitDialog();
    SetUpGrid();
    LoadTarget();
    FillColorSpaceCombo();
    ShowTargetValues();
    BuildRecordTolerances();
    FillToleranceGrid();
    LoadPolygons();
    m_bInitialised = true;
    return TRUE;
}

ItemComponent* CToleranceSettingDlg::Record(int index) const {
    if (m_pTarget == nullptr || index < 0) return nullptr;
    m_pTarget->First();
    for (int i = 0; i < index && !m_pTarget->IsDone(); ++i) m_pTarget->Next();
    return m_pTarget->CurrentItem();
}

void CToleranceSettingDlg::LoadTarget() {
    if (m_pDocument != nullptr) m_pDocument->GetTargetAndSamples(m_targets, m_samples);
    if (CWnd* combo = GetDlgItem(kRecordCombo)) combo->EnableWindow(FALSE);
    if (m_targets.empty()) return;
    m_pTarget = m_targets.front();
    m_strTargetName = m_pTarget->GetFirstName();
    std::map<int, CString> groups;
    for (int i = 0; i < m_pTarget->GetChildCount(); ++i) {
        ItemComponent* record = Record(i);
        groups[record->GetPropertyValue(kGroupProperty)] = record->GetPropertyText(kGroupProperty);
    }
    FillGroupCombo(groups);
}

void CToleranceSettingDlg::FillGroupCombo(const std::map<int, CString>& groups) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kRecordCombo));
    if (combo == nullptr) return;
    combo->ResetContent();
    int selected = 0;
    for (const auto& [value, text] : groups) {
        const int index = combo->AddString(text);
        combo->SetItemData(index, static_cast<DWORD_PTR>(value));
        if (value == 0) selected = index;
    }
    combo->SetCurSel(selected);
    m_nCurrentRecord = selected;
    combo->EnableWindow(combo->GetCount() != 1);
}

void CToleranceSettingDlg::FillColorSpaceCombo() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kColorSpaceCombo));
    if (combo == nullptr) return;
    combo->ResetContent();
    const bool reflectance = m_pDocument != nullptr && m_pDocument->GetMeasurementType() == kReflectanceMeasurement;
    const std::array<int, 3> codes = reflectance ? std::array<int, 3>{1000, 1100, 1600} : std::array<int, 3>{1000, 1300, 1500};
    int selected = 1;
    for (const int code : codes) {
        const int index = combo->AddString(LoadAppString(shownColorSpace(code).textId));
        combo->SetItemData(index, static_cast<DWORD_PTR>(code));
        if (code == m_nColorSpace) selected = index;
    }
    combo->SetCurSel(selected);
    // The values shown are those of the line selected, also when the stored code is not offered.
    m_nColorSpace = codes[static_cast<std::size_t>(selected)];
}

void CToleranceSettingDlg::ShowTargetValues() {
    const ShownColorSpace& space = shownColorSpace(m_nColorSpace);
    for (std::size_t k = 0; k < 3; ++k) m_strLabel[k] = space.values[k].label;
    if (const ItemComponent* record = Record(m_nCurrentRecord)) {
        for (std::size_t k = 0; k < 3; ++k) {
            double value = 0.0;
            COLORREF textColor = 0;
            COLORREF backColor = 0;
            bool judged = false;
            record->GetValueText(space.values[k].item, space.values[k].decimals, value, m_strValue[k], textColor,
                                 backColor, judged);
        }
    }
    UpdateData(FALSE);
}

void CToleranceSettingDlg::BuildRecordTolerances() {
    if (m_pTarget == nullptr) return;
    for (int i = 0; i < m_pTarget->GetChildCount(); ++i) {
        const ItemComponent* record = Record(i);
        auto tolerances = std::make_unique<ToleranceMap>();
        for (const ItemMap& item : m_itemList) {
            ToleranceEntry entry{1.0f, -1.0f, 5.0f, -5.0f, false};
            if (record->GetToleranceEntry(item.id, entry)) (*tolerances)[item.id] = entry;
        }
        // A limit in use of an item left out of the list judges the records still: it is shown too.
        for (const auto& [code, entry] : record->Record().GetTolerances())
            if (entry.enabled) tolerances->emplace(code, entry);
        m_recordTolerances.push_back(std::move(tolerances));
    }
    std::vector<const ToleranceMap*> maps;
    for (const auto& tolerances : m_recordTolerances) maps.push_back(tolerances.get());
    BuildRowItems(maps, true);
}

ToleranceMap* CToleranceSettingDlg::ShownTolerances() {
    if (m_nCurrentRecord < 0 || m_nCurrentRecord >= static_cast<int>(m_recordTolerances.size())) return nullptr;
    return m_recordTolerances[static_cast<std::size_t>(m_nCurrentRecord)].get();
}

void CToleranceSettingDlg::OnSelchangeRecord() {
    if (!m_bInitialised || !UpdateData(TRUE)) return;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kRecordCombo));
    // A limit refused keeps its record on show, to be mended there.
    if (!TakeShownTolerances()) {
        if (combo != nullptr) combo->SetCurSel(m_nCurrentRecord);
        return;
    }
    if (combo != nullptr) m_nCurrentRecord = combo->GetCurSel();
    ShowTargetValues();
    FillToleranceGrid();
    UpdateData(FALSE);
}

void CToleranceSettingDlg::OnSelchangeColorSpace() {
    if (!m_bInitialised || !UpdateData(TRUE)) return;
    if (const auto* combo = static_cast<const CComboBox*>(GetDlgItem(kRecordCombo))) m_nCurrentRecord = combo->GetCurSel();
    const int index = m_comboColorSpace.GetCurSel();
    if (index != CB_ERR) m_nColorSpace = static_cast<int>(m_comboColorSpace.GetItemData(index));
    ShowTargetValues();
    UpdateData(FALSE);
}

void CToleranceSettingDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_recordTolerances.empty()) {
        EndDialog(IDCANCEL);
        return;
    }
    if (m_bEnterPressed) {
        EndPendingCellEdit();
        if (!UpdateData(TRUE)) return;
    }
    if (!TakeShownTolerances()) return;
    for (std::size_t i = 0; i < m_recordTolerances.size(); ++i) {
        ItemComponent* record = Record(static_cast<int>(i));
        if (record == nullptr) break;
        for (const auto& [id, entry] : *m_recordTolerances[i]) {
            float upper = 0.0f;
            float lower = 0.0f;
            bool enabled = false;
            record->GetTolerance(id, upper, lower, enabled);
            if (upper != entry.upper || lower != entry.lower || enabled != entry.enabled) m_bModified = true;
            record->SetTolerance(id, entry);
        }
    }
    StorePolygons();
    const int index = m_comboColorSpace.GetCurSel();
    if (index != CB_ERR) m_nColorSpace = static_cast<int>(m_comboColorSpace.GetItemData(index));
    EndDialog(IDOK);
}
