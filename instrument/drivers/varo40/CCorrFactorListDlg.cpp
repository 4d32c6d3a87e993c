#include "CCorrFactorListDlg.h"

#include "DriverReply.h"
#include "FrameworkIds.h"
#include "Varo40Text.h"
#include "mfc/CDataExchange.h"
#include "win32/CommonControls.h"

namespace zeltvaro40 {

namespace {

constexpr COLORREF kListBackground = RGB(192, 192, 192);
constexpr COLORREF kListTextBackground = RGB(210, 210, 210);
constexpr UINT kStringWavelengthWidth = 20614;
constexpr UINT kStringValueWidth = 20615;

}  // namespace

CCorrFactorListDlg::CCorrFactorListDlg(UINT templateId, int listId, const char* wavelengthFormat, CWnd* parent)
    : CDialog(templateId, parent), m_listId(listId), m_wavelengthFormat(wavelengthFormat) {}

CCorrFactorListDlg::~CCorrFactorListDlg() = default;

void CCorrFactorListDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, m_listId, m_list);
}

BOOL CCorrFactorListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetBkColor(kListBackground);
    m_list.SetTextBkColor(kListTextBackground);
    if (CHeaderCtrl* header = m_list.GetHeaderCtrl())
        header->EnableWindow(FALSE);
    m_list.InsertColumn(0, "", LVCFMT_CENTER, driver_reply::fieldInt(varo40::driverString(kStringWavelengthWidth)));
    m_list.InsertColumn(1, "", LVCFMT_CENTER, driver_reply::fieldInt(varo40::driverString(kStringValueWidth)));
    for (int point = 0; point < framework_ids::kSpectrumPoints; ++point) {
        CString wavelength;
        wavelength.Format(m_wavelengthFormat, framework_ids::kSpectrumFirstNm + point);
        m_list.InsertItem(point, wavelength);
        CString value;
        value.Format("%f", m_pData != nullptr ? m_pData[point] : 0.0);
        m_list.SetItemText(point, 1, value);
    }
    return TRUE;
}

}  // namespace zeltvaro40
