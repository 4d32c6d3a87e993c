/*
 * Runs a user calibration of one channel. The X, Y, Z triples of each point are the master data;
 * the display triples are derived from them by computeDisplays and worked out again when the
 * colour space changes. Editing a point runs a modal dialog, refreshes the fields, sends the
 * setting values to the instrument and records the outcome in the point's written flag. Those
 * flags enable the Calibrate button, so the compute command of OnOK comes after the points it
 * needs. The sensor has to be set before the dialog opens, since without one no point can be sent.
 */
#include "COptionalCalibrationVaro20Dlg.h"

#include <charconv>
#include <string_view>

#include "CEditCalPointDlg.h"
#include "CalculateColorControl.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWaitCursor.h"
#include "mfc/MessageMap.h"

namespace zeltvaro20 {

namespace {

// Indexed by point number, so the order must match m_points and the control ids: white, red,
// green, blue.
constexpr const char* kPointCommands[COptionalCalibrationVaro20Dlg::kPoints] = {
    kCommandPointWhite, kCommandPointRed, kCommandPointGreen, kCommandPointBlue};
constexpr int kValueWidth = 11;

}  // namespace

const char* chooseValueFormat(double value) {
    if (value >= 1e10)
        return "%11.0lf";
    if (value >= 1e9)
        return "%11.1lf";
    return "%11.2lf";
}

// The format serves as a table entry here, not as a printf format: its character at index 4 is the
// number of decimals, the 2 in "%11.2lf". std::to_chars ignores the locale, so the decimal
// separator is a point on any system. For 95.5 it gives "95.50", which six leading spaces fill up
// to 11 characters. A value too long for the buffer gives an empty string.
CString calibrationValueText(double value) {
    const std::string_view format = chooseValueFormat(value);
    const int decimals = format[4] - '0';
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return CString();
    const auto length = static_cast<std::size_t>(end - text);
    // Testing the length first keeps the unsigned subtraction from wrapping round; a text longer
    // than the width passes without padding.
    const std::size_t pad = length < kValueWidth ? kValueWidth - length : 0;
    return CString(std::string(pad, ' ') + std::string(text, length));
}

BEGIN_MESSAGE_MAP(COptionalCalibrationVaro20Dlg, CDialog)
    ON_BN_CLICKED(IDC_EDIT_FIRST, OnEditWhite)
    ON_BN_CLICKED(IDC_EDIT_FIRST + 1, OnEditRed)
    ON_BN_CLICKED(IDC_EDIT_FIRST + 2, OnEditGreen)
    ON_BN_CLICKED(IDC_EDIT_FIRST + 3, OnEditBlue)
    ON_CBN_SELCHANGE(IDC_COLOR_SPACE, OnColorSpaceChange)
END_MESSAGE_MAP()

COptionalCalibrationVaro20Dlg::COptionalCalibrationVaro20Dlg(bool matrix, CWnd* parent)
    : CDialog(IDD, parent), m_matrix(matrix), m_calc(std::make_unique<CalculateColorControl>()) {}

// Defined here because the unique_ptr needs the complete CalculateColorControl to destroy it, and
// the header has just a forward declaration.
COptionalCalibrationVaro20Dlg::~COptionalCalibrationVaro20Dlg() = default;

// The values travel one way, from the points to the fields; when saving, the method returns once
// the combo is attached. Field ids count three per point: the second value of green (p = 2, i = 1)
// goes to IDC_MEASURED_FIRST + 7, which is 1710.
void COptionalCalibrationVaro20Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COLOR_SPACE, m_colorSpaceCombo);
    if (pDX->m_bSaveAndValidate)
        return;
    CString channel;
    channel.Format("%02d", m_channel);
    SetDlgItemText(IDC_CHANNEL, channel);
    for (int p = 0; p < kPoints; ++p) {
        const Point& point = m_points[static_cast<std::size_t>(p)];
        for (int i = 0; i < 3; ++i) {
            const auto at = static_cast<std::size_t>(i);
            SetDlgItemText(IDC_MEASURED_FIRST + 3 * p + i, pointValueText(point.measuredDisplay[at], m_colorSpace, i));
            SetDlgItemText(IDC_SETTING_FIRST + 3 * p + i, pointValueText(point.settingDisplay[at], m_colorSpace, i));
        }
    }
}

BOOL COptionalCalibrationVaro20Dlg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the colour space combo; filling the list
    // further down depends on that.
    CDialog::OnInitDialog();
    if (m_matrix) {
        SetWindowText(driver_text::driverString(kStringMatrixCaption));
        // The template keeps the rows of red, green and blue hidden; they belong to the matrix only.
        for (int p = 1; p < kPoints; ++p) {
            const int ids[] = {IDC_ROW_FIRST + p, IDC_EDIT_FIRST + p};
            for (const int id : ids)
                GetDlgItem(id)->ShowWindow(SW_SHOW);
            for (int i = 0; i < 3; ++i) {
                GetDlgItem(IDC_MEASURED_FIRST + 3 * p + i)->ShowWindow(SW_SHOW);
                GetDlgItem(IDC_SETTING_FIRST + 3 * p + i)->ShowWindow(SW_SHOW);
            }
        }
    } else {
        // A single calibration uses the white point alone, so the other edit buttons are disabled.
        for (int p = 1; p < kPoints; ++p)
            GetDlgItem(IDC_EDIT_FIRST + p)->EnableWindow(FALSE);
    }
    fillColorSpaceList(m_colorSpaceCombo, m_colorSpace);
    // Read back from the list, so that the headings and values that follow agree with the entry
    // selected.
    m_colorSpace = selectedColorSpace(m_colorSpaceCombo, m_colorSpace);
    showHeadings();
    updateCalibrateButton();
    UpdateData(FALSE);
    return TRUE;
}

void COptionalCalibrationVaro20Dlg::showHeadings() {
    const std::array<UINT, 3> headings = headingsOf(m_colorSpace);
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(IDC_HEADING_FIRST + i, driver_text::driverString(headings[static_cast<std::size_t>(i)]));
}

// White is needed in both modes, the three primaries in matrix mode only: with white, red and
// green written but blue missing, the button stays disabled.
void COptionalCalibrationVaro20Dlg::updateCalibrateButton() {
    bool ready = m_points[0].written;
    if (m_matrix) {
        for (const Point& point : m_points)
            ready = ready && point.written;
    }
    GetDlgItem(IDOK)->EnableWindow(ready ? TRUE : FALSE);
}

// Without a sensor the display triples keep their former contents.
void COptionalCalibrationVaro20Dlg::computeDisplays(Point& point) {
    if (m_sensor == nullptr)
        return;
    point.measuredDisplay = pointDisplayOf(*m_calc, *m_sensor, m_colorSpace, point.measured.data());
    point.settingDisplay = pointDisplayOf(*m_calc, *m_sensor, m_colorSpace, point.setting.data());
}

// Cancel in the point dialog leaves the point and its written flag as they were. After OK the new
// values are shown before the exchange, so they appear even if sending fails. The flag takes the
// result of this latest exchange, so a failure after an earlier success disables Calibrate again.
void COptionalCalibrationVaro20Dlg::editPoint(int index) {
    Point& point = m_points[static_cast<std::size_t>(index)];
    m_colorSpace = selectedColorSpace(m_colorSpaceCombo, m_colorSpace);
    CEditCalPointDlg dialog;
    dialog.setSensor(m_sensor);
    dialog.setColorSpace(m_colorSpace);
    dialog.setMeasuredXYZ(point.measured.data());
    dialog.setSettingXYZ(point.setting.data());
    if (dialog.DoModal() != IDOK)
        return;
    dialog.getMeasuredXYZ(point.measured.data());
    dialog.getSettingXYZ(point.setting.data());
    computeDisplays(point);
    UpdateData(FALSE);
    point.written = sendPoint(index) == framework_ids::kResultOk;
    updateCalibrateButton();
}

// Sends the setting triple only; the measured values stay in the dialog. The temporary CStrings
// live until Format returns, which keeps the GetString pointers valid during the call.
int COptionalCalibrationVaro20Dlg::sendPoint(int index) {
    if (m_sensor == nullptr)
        return framework_ids::kResultInstrumentError;
    const Point& point = m_points[static_cast<std::size_t>(index)];
    CString command;
    command.Format(kPointCommands[index], calibrationValueText(point.setting[0]).GetString(),
                   calibrationValueText(point.setting[1]).GetString(),
                   calibrationValueText(point.setting[2]).GetString());
    CString reply;
    return m_sensor->doCommunication(command + kLineEnd, reply, kTimeout);
}

void COptionalCalibrationVaro20Dlg::OnColorSpaceChange() {
    if (!UpdateData(TRUE)) {
        // Puts the list back on the code the fields are still shown in.
        selectColorSpace(m_colorSpaceCombo, m_colorSpace);
        return;
    }
    m_colorSpace = selectedColorSpace(m_colorSpaceCombo, m_colorSpace);
    showHeadings();
    for (Point& point : m_points) {
        // Points with a measured X of 0, as all have before their first edit, keep their display
        // triples.
        if (point.measured[0] != 0.0)
            computeDisplays(point);
    }
    UpdateData(FALSE);
}

// The dialog closes only when the instrument has accepted the compute command. A refused question,
// a missing sensor or a failed exchange leaves it open with its points intact, so the user can try
// again.
void COptionalCalibrationVaro20Dlg::OnOK() {
    if (AfxMessageBox(driver_text::driverString(kStringAskCalibrate), MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return;
    m_colorSpace = selectedColorSpace(m_colorSpaceCombo, m_colorSpace);
    if (m_sensor == nullptr)
        return;
    // The inner block ends the wait cursor as soon as the exchange is over.
    int result = framework_ids::kResultOk;
    {
        CWaitCursor wait;
        CString reply;
        result = m_sensor->doCommunication(CString(kCommandCalculate) + kLineEnd, reply, kTimeout);
    }
    if (result != framework_ids::kResultOk || !UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

}  // namespace zeltvaro20
