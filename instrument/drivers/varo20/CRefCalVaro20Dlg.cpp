/*
 * Lets the user enter the known values of the white reference in a chosen colour space and keeps
 * them as X, Y, Z. m_reference is the master and m_display its form in the current colour space:
 * referenceToDisplay and showValues carry it to the fields, UpdateData(TRUE) and
 * displayToReference carry it back. The way back is taken only after a real edit, so switching the
 * colour space does not wear the reference down by rounding. m_colorSpace must name the space the
 * fields were filled in until they have been read.
 */
#include "CRefCalVaro20Dlg.h"

#include "CalculateColorControl.h"
#include "DriverText.h"
#include "ZeltVaro20Pro.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "Varo20Ids.h"

namespace zeltvaro20 {

namespace {

// The method code for which the reference is fixed at 100, 100, 100 and the fields are locked.
constexpr int kMethodSingle = 2;
constexpr int kObserverTwoDegrees = 2;
// The luminance, and X, Y, Z, lie in 0.01 .. 200; chromaticities in 0.0001 .. 1.
constexpr double kValueLow = 0.01;
constexpr double kValueHigh = 200.0;

}  // namespace

BEGIN_MESSAGE_MAP(CRefCalVaro20Dlg, CDialog)
    ON_CBN_SELCHANGE(IDC_COLOR_SPACE, OnColorSpaceChange)
    ON_EN_CHANGE(IDC_VALUE_FIRST, OnValueChange)
    ON_EN_CHANGE(IDC_VALUE_FIRST + 1, OnValueChange)
    ON_EN_CHANGE(IDC_VALUE_FIRST + 2, OnValueChange)
END_MESSAGE_MAP()

CRefCalVaro20Dlg::CRefCalVaro20Dlg(CWnd* parent)
    : CDialog(IDD, parent), m_calc(std::make_unique<CalculateColorControl>()) {}

// Defined here, where CalculateColorControl is complete, as its unique_ptr requires.
CRefCalVaro20Dlg::~CRefCalVaro20Dlg() = default;

void CRefCalVaro20Dlg::setReferenceXYZ(const double xyz[3]) {
    for (std::size_t i = 0; i < m_reference.size(); ++i)
        m_reference[i] = xyz[i];
}

void CRefCalVaro20Dlg::getReferenceXYZ(double xyz[3]) const {
    for (std::size_t i = 0; i < m_reference.size(); ++i)
        xyz[i] = m_reference[i];
}

BOOL CRefCalVaro20Dlg::PreTranslateMessage(MSG* pMsg) { return CDialog::PreTranslateMessage(pMsg); }

// Both the limits and the decimals follow m_colorSpace. With X, Y, Z all three fields take the
// value range; otherwise the first is a luminance and the other two take the chromaticity range.
// Output bypasses DDX_Text so that the number of decimals can be set for each field.
void CRefCalVaro20Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_METHOD, m_methodCombo);
    DDX_Control(pDX, IDC_OBSERVER, m_observerCombo);
    DDX_Control(pDX, IDC_ILLUMINANT, m_illuminantCombo);
    DDX_Control(pDX, IDC_COLOR_SPACE, m_colorSpaceCombo);
    const bool xyz = m_colorSpace == kSpaceXYZ;
    for (int i = 0; i < 3; ++i) {
        const int id = IDC_VALUE_FIRST + i;
        double& value = m_display[static_cast<std::size_t>(i)];
        const bool chromaticity = !xyz && i > 0;
        if (pDX->m_bSaveAndValidate) {
            DDX_Text(pDX, id, value);
            if (chromaticity)
                DDV_MinMaxDouble(pDX, value, kChromaticityLow, kChromaticityHigh);
            else
                DDV_MinMaxDouble(pDX, value, kValueLow, kValueHigh);
        } else {
            SetDlgItemText(id, fixedText(value, decimalsOf(m_colorSpace, i)));
        }
    }
}

BOOL CRefCalVaro20Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // These three lists are for information: each gets a single entry and is disabled.
    const std::pair<CComboBox*, const CString*> information[] = {
        {&m_methodCombo, &m_methodText}, {&m_observerCombo, &m_observerText}, {&m_illuminantCombo, &m_illuminantText}};
    for (const auto& [combo, text] : information) {
        combo->AddString(*text);
        combo->SetCurSel(0);
        combo->EnableWindow(FALSE);
    }
    fillColorSpaceList(m_colorSpaceCombo, m_colorSpace);
    m_colorSpace = selectedColorSpace(m_colorSpaceCombo, m_colorSpace);
    if (m_method == kMethodSingle) {
        m_reference = {100.0, 100.0, 100.0};
        for (int i = 0; i < 3; ++i)
            GetDlgItem(IDC_VALUE_FIRST + i)->EnableWindow(FALSE);
    }
    showHeadings();
    referenceToDisplay();
    showValues();
    return TRUE;
}

// Without a sensor the luminance is shown undivided.
double CRefCalVaro20Dlg::luminanceDivisor() const {
    return m_sensor != nullptr ? luminanceDivisorOf(*m_sensor) : 1.0;
}

void CRefCalVaro20Dlg::showHeadings() {
    const std::array<UINT, 3> headings = headingsOf(m_colorSpace);
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(IDC_HEADING_FIRST + i, driver_text::driverString(headings[static_cast<std::size_t>(i)]));
}

void CRefCalVaro20Dlg::referenceToDisplay() {
    // The reference is shown under the 2-degree observer and illuminant C whatever the instrument's.
    m_display = displayOf(*m_calc, kObserverTwoDegrees, m_colorSpace, m_reference.data(), luminanceDivisor());
}

// Unedited fields leave m_reference at full precision; otherwise a reference of 95.0468 would come
// back as the rounded number on show. If the conversion fails, the former reference stays.
void CRefCalVaro20Dlg::displayToReference() {
    if (!m_edited)
        return;
    m_edited = false;
    double xyz[3] = {};
    if (xyzOf(*m_calc, m_colorSpace, m_display, luminanceDivisor(), xyz))
        setReferenceXYZ(xyz);
}

void CRefCalVaro20Dlg::showValues() {
    // Setting a field's text raises EN_CHANGE during the call; the flag lets OnValueChange tell
    // this from typing.
    m_showing = true;
    UpdateData(FALSE);
    m_showing = false;
}

void CRefCalVaro20Dlg::OnValueChange() {
    if (!m_showing)
        m_edited = true;
}

// The order matters: the fields are checked and converted under the old code, and only then is the
// new one taken from the list. If the check fails, the list returns to the old code.
void CRefCalVaro20Dlg::OnColorSpaceChange() {
    if (!UpdateData(TRUE)) {
        selectColorSpace(m_colorSpaceCombo, m_colorSpace);
        return;
    }
    displayToReference();
    m_colorSpace = selectedColorSpace(m_colorSpaceCombo, m_colorSpace);
    showHeadings();
    referenceToDisplay();
    showValues();
}

// Invalid input keeps the dialog open. The conversion comes before the list is read, as in
// OnColorSpaceChange.
void CRefCalVaro20Dlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    displayToReference();
    m_colorSpace = selectedColorSpace(m_colorSpaceCombo, m_colorSpace);
    EndDialog(IDOK);
}

}  // namespace zeltvaro20
