#include "CCorrFactorListDlg.h"

#include "DriverListStyle.h"
#include "DriverReply.h"
#include "FrameworkIds.h"
#include "Varo40Text.h"
#include "mfc/CDataExchange.h"
#include "win32/CommonControls.h"

namespace zeltvaro40 {

namespace {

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
    driver_list::applyDriverListStyle(m_list);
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
