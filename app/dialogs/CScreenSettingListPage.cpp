/*
 * Moves the list settings between the page's fields and its controls. The base class and DDX carry
 * the colours and checks, while the zoom combo is filled and read by hand. The fields must be set
 * before the page opens, since OnInitDialog shows them; the zoom field changes only in OnOK.
 */
#include "CScreenSettingListPage.h"

#include <array>
#include <string>

#include "mfc/CComboBox.h"
#include "mfc/CDataExchange.h"

namespace {

constexpr std::array<int, 5> kZooms = {80, 90, 100, 110, 120};
constexpr int kPlainZoom = 100;

}  // namespace

CScreenSettingListPage::CScreenSettingListPage() : CScreenSettingPage(IDD, 0) {
    AddWell(1902, m_crColor1902);
    AddWell(1904, m_crColor1904);
    AddWell(1906, m_crColor1906);
    AddWell(1907, m_crColor1907);
}

void CScreenSettingListPage::DoDataExchange(CDataExchange* pDX) {
    CScreenSettingPage::DoDataExchange(pDX);
    DDX_Check(pDX, 1903, m_nCheck1903);
    DDX_Check(pDX, 1905, m_nCheck1905);
    DDX_Check(pDX, 1908, m_nCheck1908);
}

BOOL CScreenSettingListPage::OnInitDialog() {
    CScreenSettingPage::OnInitDialog();
    auto* zoom = static_cast<CComboBox*>(GetDlgItem(kZoomCombo));
    if (!zoom) return TRUE;
    zoom->ResetContent();
    int chosen = -1;
    int plain = 0;
    // Each entry carries its percentage as item data, so OnOK never parses the text. A stored zoom
    // outside the table, such as 95, leaves chosen at -1 and selects 100%.
    for (int percent : kZooms) {
        const int at = zoom->AddString((std::to_string(percent) + "%").c_str());
        zoom->SetItemData(at, static_cast<DWORD_PTR>(percent));
        if (percent == m_nZoom) chosen = at;
        if (percent == kPlainZoom) plain = at;
    }
    zoom->SetCurSel(chosen >= 0 ? chosen : plain);
    return TRUE;
}

void CScreenSettingListPage::OnOK() {
    UpdateData(TRUE);
    if (auto* zoom = static_cast<CComboBox*>(GetDlgItem(kZoomCombo))) {
        const int selected = zoom->GetCurSel();
        if (selected >= 0) m_nZoom = static_cast<int>(zoom->GetItemData(selected));
    }
    CScreenSettingPage::OnOK();
}
