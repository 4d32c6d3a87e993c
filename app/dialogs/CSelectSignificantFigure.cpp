#include "CSelectSignificantFigure.h"

#include "IsSpecialItemId.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"

namespace {

// IsSpecialItemId families: user formulas, 42120, other differences below -10000, other values 10001 ..
// 49998 (neither the display colours, the unjudged differences nor Munsell).
constexpr unsigned char kColorItemFamilies = 8 | 16 | 64 | 128;
constexpr unsigned char kSpectralFamily = 32;

}  // namespace

BEGIN_MESSAGE_MAP(CSelectSignificantFigure, CDialog)
    ON_CBN_SELCHANGE(CSelectSignificantFigure::kItemCombo, OnSelchangeItem)
    ON_BN_CLICKED(CSelectSignificantFigure::kSpectralRadio, OnClickedMode)
    ON_BN_CLICKED(CSelectSignificantFigure::kItemRadio, OnClickedMode)
END_MESSAGE_MAP()

CSelectSignificantFigure::CSelectSignificantFigure(const std::vector<ItemMap>& items, CWnd* pParent)
    : CDialog(IDD, pParent), m_items(items) {}

bool CSelectSignificantFigure::IsOfferedColorItem(int code) { return IsSpecialItemId(code, kColorItemFamilies); }

void CSelectSignificantFigure::GetFigures(std::vector<ItemMap>& items) const {
    for (ItemMap& item : items) {
        if (!IsSpecialItemId(item.id, kSpectralFamily | kColorItemFamilies)) continue;
        const auto found = m_figures.find(item.id);
        const Figures figures = found != m_figures.end() ? found->second : Figures{0, 0};
        item.data1 = figures.first;
        item.data2 = figures.second;
    }
}

void CSelectSignificantFigure::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kDecimalsEdit, m_nDecimals);
    DDV_MinMaxInt(pDX, m_nDecimals, 0, kMostDecimals);
    DDX_Text(pDX, kSecondEdit, m_nSecondDecimals);
    DDV_MinMaxInt(pDX, m_nSecondDecimals, 0, kMostDecimals);
}

void CSelectSignificantFigure::EnableControl(int id, bool enable) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

int CSelectSignificantFigure::CodeAt(int index) const {
    return index >= 0 && index < m_itemCombo.GetCount() ? static_cast<int>(m_itemCombo.GetItemData(index)) : 0;
}

void CSelectSignificantFigure::Show(const Figures& figures) {
    m_nDecimals = figures.first;
    m_nSecondDecimals = figures.second;
}

BOOL CSelectSignificantFigure::OnInitDialog() {
    CDialog::OnInitDialog();
    m_itemCombo.SubclassDlgItem(kItemCombo, this);
    m_figures.clear();
    m_itemCombo.ResetContent();
    int offered = 0;
    int spectral = 0;
    const ItemMap* firstSpectral = nullptr;
    for (const ItemMap& item : m_items) {
        m_figures[item.id] = {item.data1, item.data2};
        if (IsOfferedColorItem(item.id)) {
            m_itemCombo.SetItemData(m_itemCombo.AddString(item.name), static_cast<DWORD_PTR>(static_cast<unsigned>(item.id)));
            ++offered;
        } else if (IsSpectralItem(item.id)) {
            if (firstSpectral == nullptr) firstSpectral = &item;
            ++spectral;
        }
    }
    if (m_items.empty() || spectral == 0) {
        EnableControl(kSpectralRadio, false);
        m_bPerItem = true;
    }
    CheckRadioButton(kSpectralRadio, kItemRadio, m_bPerItem ? kItemRadio : kSpectralRadio);
    m_itemCombo.SetCurSel(0);
    m_nCurrentItem = CodeAt(0);
    if (m_bPerItem) {
        if (const auto found = m_figures.find(m_nCurrentItem); offered > 0 && found != m_figures.end())
            Show(found->second);
    } else {
        Show({firstSpectral->data1, firstSpectral->data2});
    }
    m_itemCombo.EnableWindow(offered > 0 && m_bPerItem ? TRUE : FALSE);
    for (const int id : {kDecimalsEdit, kSecondEdit, kDecimalsSpin, kSecondSpin}) EnableControl(id, offered + spectral > 0);
    EnableControl(kSpectralRadio, spectral > 0);
    EnableControl(kItemRadio, offered > 0);
    SendDlgItemMessage(kDecimalsSpin, UDM_SETRANGE32, 0, kMostDecimals);
    SendDlgItemMessage(kSecondSpin, UDM_SETRANGE32, 0, kMostDecimals);
    UpdateData(FALSE);
    return TRUE;
}

void CSelectSignificantFigure::StoreShownUnderCurrent() {
    // With no colour item on offer there is nothing to store under.
    if (const auto found = m_figures.find(m_nCurrentItem); found != m_figures.end() && m_itemCombo.GetCount() > 0)
        found->second = {m_nDecimals, m_nSecondDecimals};
}

void CSelectSignificantFigure::StoreShownUnderSpectral() {
    for (auto& [code, figures] : m_figures) {
        if (IsSpectralItem(code)) figures = {m_nDecimals, m_nSecondDecimals};
    }
}

void CSelectSignificantFigure::OnSelchangeItem() {
    if (!UpdateData(TRUE)) {
        for (int i = 0; i < m_itemCombo.GetCount(); ++i) {
            if (CodeAt(i) == m_nCurrentItem) m_itemCombo.SetCurSel(i);
        }
        return;
    }
    StoreShownUnderCurrent();
    m_nCurrentItem = CodeAt(m_itemCombo.GetCurSel());
    if (const auto found = m_figures.find(m_nCurrentItem); found != m_figures.end()) Show(found->second);
    UpdateData(FALSE);
}

void CSelectSignificantFigure::OnClickedMode() {
    const bool perItem = IsDlgButtonChecked(kItemRadio) == BST_CHECKED;
    if (perItem == m_bPerItem) return;
    if (!UpdateData(TRUE)) {
        CheckRadioButton(kSpectralRadio, kItemRadio, m_bPerItem ? kItemRadio : kSpectralRadio);
        return;
    }
    m_bPerItem = perItem;
    m_itemCombo.EnableWindow(m_bPerItem ? TRUE : FALSE);
    if (m_bPerItem) {
        StoreShownUnderSpectral();
        if (const auto found = m_figures.find(m_nCurrentItem); found != m_figures.end()) Show(found->second);
    } else {
        StoreShownUnderCurrent();
        Figures shown{1, 1};
        for (const auto& [code, figures] : m_figures) {
            if (IsSpectralItem(code)) {
                shown = figures;
                break;
            }
        }
        Show(shown);
    }
    UpdateData(FALSE);
}

void CSelectSignificantFigure::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_bPerItem)
        StoreShownUnderCurrent();
    else
        StoreShownUnderSpectral();
    EndDialog(IDOK);
}
