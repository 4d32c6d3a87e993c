#include "CCalibrationDlg.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "CalculateColorControl.h"
#include "Varo10Ids.h"
#include "Varo10Text.h"
#include "mfc/CDataExchange.h"
#include "mfc/UserNumberExchange.h"
#include "win32/Locale.h"

using namespace varo10;

namespace zeltvaro10 {

namespace {

constexpr int kIndexXyz = 0;
constexpr int kIndexLvxy = 1;
constexpr int kIndexLvuv = 2;

constexpr int kEdits[3] = {kEditFirst, kEditSecond, kEditThird};
constexpr int kLabels[3] = {kLabelFirst, kLabelSecond, kLabelThird};

// The values are shown in the colour conditions the meter reports in.
constexpr int kDisplayObserver = 2;
constexpr int kDisplayIlluminant = 2;

// Ranges of the values: luminance and tristimulus values, and chromaticity coordinates.
constexpr double kLevelMin = 0.01;
constexpr double kLevelMax = 200.0;
constexpr int kLevelDecimals = 2;
constexpr double kChromaticityMin = 0.0001;
constexpr double kChromaticityMax = 1.0;
constexpr int kChromaticityDecimals = 4;

// Positions in the standard values of the colour calculator.
constexpr std::size_t kStandardValueCount = 15;
constexpr std::size_t kPositionsXyz[3] = {0, 1, 2};
constexpr std::size_t kPositionsYxy[3] = {9, 10, 11};
constexpr std::size_t kPositionsYuv[3] = {9, 13, 14};

// Y = Lv, X = 2.25 u' Lv / v', Z = (4X / u' - X - 15 Lv) / 3; false, with nothing written, unless u' and v'
// are above 0.
bool convertLuvToXYZ(const double (&luv)[3], double (&xyz)[3]) {
    const double lv = luv[0];
    const double u = luv[1];
    const double v = luv[2];
    if (!(u > 0.0) || !(v > 0.0))
        return false;
    const double x = 2.25 * u * lv / v;
    xyz[0] = x;
    xyz[1] = lv;
    xyz[2] = (4.0 * x / u - x - 15.0 * lv) / 3.0;
    return true;
}

// Restores the flag also when an exchange fails by throwing.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag), m_previous(flag) { flag = true; }
    ~FlagScope() { m_flag = m_previous; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

}  // namespace

IMPLEMENT_DYNAMIC(CCalibrationDlg, CDialog)

BEGIN_MESSAGE_MAP(CCalibrationDlg, CDialog)
    ON_CBN_SELCHANGE(kComboColorSpace, OnSelchangeColorSpace)
    ON_EN_CHANGE(kEditFirst, OnEditChange)
    ON_EN_CHANGE(kEditSecond, OnEditChange)
    ON_EN_CHANGE(kEditThird, OnEditChange)
END_MESSAGE_MAP()

CCalibrationDlg::CCalibrationDlg(CWnd* parent)
    : CDialog(kDialogCalibration, parent), m_calculator(std::make_unique<CalculateColorControl>()) {}

CCalibrationDlg::~CCalibrationDlg() = default;

void CCalibrationDlg::setColorSpaceCode(int code) {
    switch (code) {
    case kColorSpaceXyz: m_colorSpaceIndex = kIndexXyz; break;
    case kColorSpaceLvuv: m_colorSpaceIndex = kIndexLvuv; break;
    default: m_colorSpaceIndex = kIndexLvxy; break;
    }
    m_appliedIndex = m_colorSpaceIndex;
}

int CCalibrationDlg::getColorSpaceCode() const {
    switch (m_colorSpaceIndex) {
    case kIndexXyz: return kColorSpaceXyz;
    case kIndexLvuv: return kColorSpaceLvuv;
    default: return kColorSpaceLvxy;
    }
}

void CCalibrationDlg::setValue(int index, CString text) {
    if (index < 0 || index >= static_cast<int>(m_values.size()))
        return;
    m_values[static_cast<std::size_t>(index)] = parseDoubleInCLocale(text.GetString());
}

void CCalibrationDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    {
        FlagScope writing(m_writingValues);
        const bool chromaticity = m_colorSpaceIndex != kIndexXyz;
        DDX_UserNumber(pDX, kEdits[0], m_values[0], kLevelDecimals, kLevelMin, kLevelMax);
        for (std::size_t i = 1; i < m_values.size(); ++i) {
            if (chromaticity)
                DDX_UserNumber(pDX, kEdits[i], m_values[i], kChromaticityDecimals, kChromaticityMin,
                               kChromaticityMax);
            else
                DDX_UserNumber(pDX, kEdits[i], m_values[i], kLevelDecimals, kLevelMin, kLevelMax);
        }
    }
    DDX_Control(pDX, kComboMethod, m_methodCombo);
    DDX_Control(pDX, kComboObserver, m_observerCombo);
    DDX_Control(pDX, kComboIlluminant, m_illuminantCombo);
    DDX_Control(pDX, kComboColorSpace, m_colorSpaceCombo);
    m_appliedIndex = m_colorSpaceIndex;
    for (std::size_t i = 0; i < std::size(kLabels); ++i)
        DDX_Text(pDX, kLabels[i], m_labels[i]);
}

BOOL CCalibrationDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::pair<CComboBox*, const CString*> conditions[] = {
        {&m_methodCombo, &m_methodText}, {&m_observerCombo, &m_observerText}, {&m_illuminantCombo, &m_illuminantText}};
    for (const auto& [combo, text] : conditions) {
        combo->SetCurSel(combo->InsertString(-1, *text));
        combo->EnableWindow(FALSE);
    }
    if (m_method == 2) {
        for (const int edit : kEdits)
            GetDlgItem(edit)->EnableWindow(FALSE);
    }
    fillColorSpaceList();
    OnSelchangeColorSpace();
    return TRUE;
}

void CCalibrationDlg::fillColorSpaceList() {
    for (const UINT name : {kTextXyz, kTextLvxy, kTextLvuv})
        m_colorSpaceCombo.InsertString(-1, driverString(name));
    m_colorSpaceCombo.SetCurSel(m_colorSpaceIndex);
    convertToXYZ();
}

void CCalibrationDlg::convertToXYZ() {
    double values[3] = {m_values[0], m_values[1], m_values[2]};
    double xyz[3] = {m_target[0], m_target[1], m_target[2]};
    switch (m_appliedIndex) {
    case kIndexLvxy: m_calculator->convertYxyToXYZ(values, xyz); break;
    case kIndexLvuv: convertLuvToXYZ(values, xyz); break;
    default: std::copy(std::begin(values), std::end(values), std::begin(xyz)); break;
    }
    m_target = {xyz[0], xyz[1], xyz[2]};
}

void CCalibrationDlg::updateDisplayedValues() {
    m_calculator->setObsIll(kDisplayObserver, kDisplayIlluminant);
    double xyz[3] = {m_target[0], m_target[1], m_target[2]};
    m_calculator->setDataForCalculate(xyz);
    std::vector<double> standard;
    if (!m_calculator->getCalculateData(standard) || standard.size() < kStandardValueCount)
        return;
    const std::size_t* positions = m_colorSpaceIndex == kIndexXyz    ? kPositionsXyz
                                   : m_colorSpaceIndex == kIndexLvuv ? kPositionsYuv
                                                                     : kPositionsYxy;
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i] = standard[positions[i]];
}

void CCalibrationDlg::setLabels() {
    static constexpr UINT kXyzNames[3] = {kTextX, kTextY, kTextZ};
    static constexpr UINT kYxyNames[3] = {kTextLv, kTextSmallX, kTextSmallY};
    static constexpr UINT kYuvNames[3] = {kTextLv, kTextU, kTextV};
    const UINT* names = m_colorSpaceIndex == kIndexXyz    ? kXyzNames
                        : m_colorSpaceIndex == kIndexLvuv ? kYuvNames
                                                          : kYxyNames;
    for (std::size_t i = 0; i < std::size(m_labels); ++i)
        m_labels[i] = driverString(names[i]);
}

void CCalibrationDlg::OnSelchangeColorSpace() {
    // Values the person left out of range stay out of the conversion; the prompt has told them.
    UpdateData(TRUE);
    if (const int selected = m_colorSpaceCombo.GetCurSel(); selected >= 0)
        m_colorSpaceIndex = selected;
    setLabels();
    if (m_edited == 1) {
        convertToXYZ();
        m_edited = 0;
    }
    updateDisplayedValues();
    UpdateData(FALSE);
}

void CCalibrationDlg::OnEditChange() {
    if (!m_writingValues)
        m_edited = 1;
}

void CCalibrationDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (m_edited == 1) {
        convertToXYZ();
        m_edited = 0;
    }
    EndDialog(IDOK);
}

}  // namespace zeltvaro10
