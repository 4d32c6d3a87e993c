#include "CEditCalPointDlg.h"

#include "CSingleMeasureDlg.h"
#include "CalculateColorControl.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CEdit.h"
#include "mfc/MessageMap.h"

namespace zeltvaro20 {

namespace {

// The setting values the instrument takes: non-zero ones from 0.01 up; chromaticities up to 1.
constexpr double kSettingLow = 0.01;
constexpr double kSettingHigh = 9.9999e10;

// Whether the chromaticity of a shown triple belongs to a colour: one whose Z would come out below 0 (x + y
// above 1; 3u' + 20v' above 12, the same bound in u', v') does not.
bool isRealChromaticity(int code, const DisplayTriple& shown) {
    if (code == kSpaceLvxy)
        return shown[1] + shown[2] <= 1.0;
    if (code == kSpaceLvuv)
        return 3.0 * shown[1] + 20.0 * shown[2] <= 12.0;
    return true;
}

}  // namespace

DisplayTriple pointDisplayOf(CalculateColorControl& calc, const ZeltVaro20Pro& sensor, int code, const double xyz[3]) {
    return displayOf(calc, sensor.getObserverOfSettings(), code, xyz, luminanceDivisorOf(sensor));
}

CString pointValueText(double value, int code, int index) {
    return value == 0.0 ? CString() : fixedText(value, decimalsOf(code, index));
}

BEGIN_MESSAGE_MAP(CEditCalPointDlg, CDialog)
    ON_BN_CLICKED(IDC_MEASURE, OnMeasure)
END_MESSAGE_MAP()

CEditCalPointDlg::CEditCalPointDlg(CWnd* parent)
    : CDialog(IDD, parent), m_calc(std::make_unique<CalculateColorControl>()) {}

CEditCalPointDlg::~CEditCalPointDlg() = default;

void CEditCalPointDlg::setMeasuredXYZ(const double xyz[3]) { std::copy_n(xyz, 3, m_measured.begin()); }

void CEditCalPointDlg::getMeasuredXYZ(double xyz[3]) const { std::copy_n(m_measured.begin(), 3, xyz); }

void CEditCalPointDlg::setSettingXYZ(const double xyz[3]) { std::copy_n(xyz, 3, m_setting.begin()); }

void CEditCalPointDlg::getSettingXYZ(double xyz[3]) const { std::copy_n(m_setting.begin(), 3, xyz); }

void CEditCalPointDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        for (int i = 0; i < 3; ++i)
            SetDlgItemText(IDC_MEASURED_FIRST + i,
                           pointValueText(m_measuredDisplay[static_cast<std::size_t>(i)], m_colorSpace, i));
        return;
    }
    if (!m_check)
        return;
    for (int i = 0; i < 3; ++i) {
        double& value = m_settingDisplay[static_cast<std::size_t>(i)];
        DDX_Text(pDX, IDC_SETTING_FIRST + i, value);
        if (value == 0.0)
            continue;
        if (decimalsOf(m_colorSpace, i) == 4)
            DDV_MinMaxDouble(pDX, value, kChromaticityLow, kChromaticityHigh);
        else
            DDV_MinMaxDouble(pDX, value, kSettingLow, kSettingHigh);
    }
}

BOOL CEditCalPointDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::array<UINT, 3> headings = headingsOf(m_colorSpace);
    for (int i = 0; i < 3; ++i) {
        const CString heading = driver_text::driverString(headings[static_cast<std::size_t>(i)]);
        SetDlgItemText(IDC_MEASURED_HEADING + i, heading);
        SetDlgItemText(IDC_SETTING_HEADING + i, heading);
    }
    if (m_measured[0] != 0.0)
        computeMeasuredDisplay();
    UpdateData(FALSE);
    return TRUE;
}

void CEditCalPointDlg::computeMeasuredDisplay() {
    if (m_sensor != nullptr)
        m_measuredDisplay = pointDisplayOf(*m_calc, *m_sensor, m_colorSpace, m_measured.data());
}

void CEditCalPointDlg::OnMeasure() {
    m_check = false;
    if (!UpdateData(TRUE))
        return;
    CSingleMeasureDlg measurement;
    measurement.setSensor(m_sensor);
    if (measurement.DoModal() != framework_ids::kResultOk)
        return;
    measurement.getXYZ(m_measured.data());
    computeMeasuredDisplay();
    UpdateData(FALSE);
}

bool CEditCalPointDlg::settingToXYZ() {
    const DisplayTriple& shown = m_settingDisplay;
    if (!isRealChromaticity(m_colorSpace, shown)) {
        AfxMessageBox(driver_text::driverString(kStringIncorrectInput), MB_OK);
        if (auto* x = static_cast<CEdit*>(GetDlgItem(IDC_SETTING_FIRST + 1)); x != nullptr) {
            GotoDlgCtrl(x);
            x->SetSel(0, -1);
        }
        return false;
    }
    const double factor = m_sensor != nullptr ? luminanceDivisorOf(*m_sensor) : 1.0;
    double xyz[3] = {};
    // A luminance of 0 gives no chromaticity to convert: the point is all 0.
    const bool dark = m_colorSpace != kSpaceXYZ && shown[0] == 0.0;
    if (!dark && !xyzOf(*m_calc, m_colorSpace, shown, factor, xyz)) {
        AfxMessageBox(driver_text::driverString(kStringIncorrectInput), MB_OK);
        return false;
    }
    for (const double value : xyz) {
        if (value > kSettingHigh) {
            AfxMessageBox(driver_text::driverString(kStringTooLarge), MB_OK);
            return false;
        }
    }
    std::copy_n(xyz, 3, m_setting.begin());
    return true;
}

void CEditCalPointDlg::OnOK() {
    m_check = true;
    const bool read = UpdateData(TRUE) != FALSE;
    m_check = false;
    if (!read)
        return;
    if (m_measuredDisplay[0] == 0.0 && m_measuredDisplay[1] == 0.0 && m_measuredDisplay[2] == 0.0) {
        AfxMessageBox(driver_text::driverString(kStringNotMeasured), MB_OK);
        return;
    }
    if (!settingToXYZ())
        return;
    EndDialog(IDOK);
}

}  // namespace zeltvaro20
