#include "CCheckCalDataDlg.h"

#include <cstdio>

#include "CalculateColorControl.h"
#include "DriverText.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"

namespace zeltvaro20 {

namespace {

// Only the observers the colour calculation knows are shown; a user observer's values stay empty.
bool isShownObserver(int code) { return code == 2 || code == 10; }

constexpr const char* kNoText = "------";

}  // namespace

BEGIN_MESSAGE_MAP(CCheckCalDataDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_COLOR_SPACE, OnColorSpaceChange)
END_MESSAGE_MAP()

CCheckCalDataDlg::CCheckCalDataDlg(CWnd* parent) : CDialog(IDD, parent), m_calc(std::make_unique<CalculateColorControl>()) {}

CCheckCalDataDlg::~CCheckCalDataDlg() = default;

void CCheckCalDataDlg::setChannel(int channel) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", channel);
    m_channel = text;
}

void CCheckCalDataDlg::setCalibrationMode(bool matrix, const CString& text) {
    m_matrix = matrix;
    m_modeText = text;
}

void CCheckCalDataDlg::setObserver(int code, const CString& text) {
    m_observer = code;
    m_observerText = text.IsEmpty() ? CString(kNoText) : text;
}

void CCheckCalDataDlg::setTargetData(const double xyz[3]) {
    for (std::size_t i = 0; i < 3; ++i)
        m_xyz[0][i] = xyz[i];
}

void CCheckCalDataDlg::setSettingData(const double values[12]) {
    const std::size_t rows = m_matrix ? 4 : 1;
    for (std::size_t row = 0; row < rows; ++row)
        for (std::size_t i = 0; i < 3; ++i)
            m_xyz[row + 1][i] = values[3 * row + i];
}

void CCheckCalDataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COLOR_SPACE, m_colorSpaceCombo);
    if (pDX->m_bSaveAndValidate)
        return;
    SetDlgItemText(IDC_CHANNEL, m_channel);
    SetDlgItemText(IDC_MODE, m_modeText);
    SetDlgItemText(IDC_ID, m_id);
    SetDlgItemText(IDC_OBSERVER, m_observerText);
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < 3; ++i) {
            const double value = m_display[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)];
            const CString text = value == 0.0 ? CString() : fixedText(value, decimalsOf(m_shownSpace, i));
            SetDlgItemText(IDC_TARGET_FIRST + 3 * row + i, text);
        }
    }
}

BOOL CCheckCalDataDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_shownSpace = m_colorSpace;
    fillColorSpaceList(m_colorSpaceCombo, m_shownSpace);
    showHeadings();
    UpdateData(FALSE);
    OnColorSpaceChange();
    return TRUE;
}

void CCheckCalDataDlg::showHeadings() {
    const std::array<UINT, 3> headings = headingsOf(m_shownSpace);
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(IDC_HEADING_FIRST + i, driver_text::driverString(headings[static_cast<std::size_t>(i)]));
}

void CCheckCalDataDlg::computeDisplays() {
    if (!isShownObserver(m_observer))
        return;
    for (std::size_t row = 0; row < m_xyz.size(); ++row) {
        // No foot-lambert conversion here: the instrument's values are shown as they will be written.
        if (m_xyz[row][0] != 0.0)
            m_display[row] = displayOf(*m_calc, m_observer, m_shownSpace, m_xyz[row].data(), 1.0);
    }
}

void CCheckCalDataDlg::OnColorSpaceChange() {
    if (!UpdateData(TRUE)) {
        selectColorSpace(m_colorSpaceCombo, m_shownSpace);
        return;
    }
    m_shownSpace = selectedColorSpace(m_colorSpaceCombo, m_shownSpace);
    showHeadings();
    computeDisplays();
    UpdateData(FALSE);
}

void CCheckCalDataDlg::OnOK() {
    m_colorSpace = selectedColorSpace(m_colorSpaceCombo, m_shownSpace);
    CDialog::OnOK();
}

}  // namespace zeltvaro20
