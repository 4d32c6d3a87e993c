/*
 * Pairs measured line centres with their true wavelengths and turns the checked pairs into a
 * correction table for the host. After OnMeasure the user narrows the range around a line, OnAdd
 * writes the centroid of that range into the chosen row, the user corrects the standard value
 * beside it, and OnOK builds and stores the table. One index links a row's check box, centre text,
 * standard field and m_pStandardEdits entry. The standard fields report refused values by message,
 * and such a report can block OnOK until a field changes.
 */
#include "CCorrectWavelengthDlg.h"

#include <algorithm>

#include "CalibrationGraph.h"
#include "CorrectionDialogHost.h"
#include "FrameworkIds.h"
#include "UserNumberText.h"
#include "com/ui/COleControlSite.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/Messages.h"
#include "win32/VirtualKeys.h"

using framework_ids::kSpectrumFirstNm;
using framework_ids::kSpectrumPoints;

namespace {

using framework_ids::kSpectrumLastNm;
constexpr int kLastLine = CCorrectWavelengthDlg::kLines - 1;
constexpr int kStandardDecimals = 2;

// Line values are shown, typed and read in the user's conventions.
CString lineText(double value) { return user_number::format("%.2lf", value); }

// The largest value and 0: the scale of the percentages.
double largestOf(const std::vector<double>& values) {
    // Starting at 0 means that a dark or wholly negative spectrum gives 0, which the callers test
    // before they divide. The vector must hold kSpectrumPoints values, as OnMeasure ensures.
    double largest = 0.0;
    for (int i = 0; i < kSpectrumPoints; ++i)
        largest = std::max(largest, values[static_cast<std::size_t>(i)]);
    return largest;
}

// Both ends are included, so 380 to 780 gives 401 entries, matching the curve values pushed by the
// callers.
std::vector<float> wavelengthsOf(int begin, int end) {
    std::vector<float> wavelengths;
    for (int w = begin; w <= end; ++w)
        wavelengths.push_back(static_cast<float>(w));
    return wavelengths;
}

}  // namespace

// The rows share one handler for their edit fields and one for their check boxes. Neither handler
// learns which row sent the message, so they look at the state of all rows.
BEGIN_MESSAGE_MAP(CCorrectWavelengthDlg, CDialog)
    ON_EN_CHANGE(6107, OnStandardChange)
    ON_EN_CHANGE(6110, OnStandardChange)
    ON_EN_CHANGE(6113, OnStandardChange)
    ON_EN_CHANGE(6119, OnStandardChange)
    ON_EN_CHANGE(6122, OnStandardChange)
    ON_EN_CHANGE(6125, OnStandardChange)
    ON_EN_CHANGE(6128, OnStandardChange)
    ON_EN_CHANGE(6131, OnStandardChange)
    ON_EN_CHANGE(6134, OnStandardChange)
    ON_EN_CHANGE(6137, OnStandardChange)
    ON_BN_CLICKED(6105, OnLineCheck)
    ON_BN_CLICKED(6108, OnLineCheck)
    ON_BN_CLICKED(6111, OnLineCheck)
    ON_BN_CLICKED(6117, OnLineCheck)
    ON_BN_CLICKED(6120, OnLineCheck)
    ON_BN_CLICKED(6123, OnLineCheck)
    ON_BN_CLICKED(6126, OnLineCheck)
    ON_BN_CLICKED(6129, OnLineCheck)
    ON_BN_CLICKED(6132, OnLineCheck)
    ON_BN_CLICKED(6135, OnLineCheck)
    ON_BN_CLICKED(IDC_ADD, OnAdd)
    ON_BN_CLICKED(IDC_MEASURE, OnMeasure)
    ON_BN_CLICKED(IDC_ZOOM, OnZoom)
    ON_BN_CLICKED(IDC_DEFAULT, OnDefault)
    ON_MESSAGE(CNumericEditCtrl::WM_VALUE_REFUSED, OnCheckStandardValues)
    ON_MESSAGE(CNumericEditCtrl::WM_RANGE_REPORTED, OnValueRejected)
END_MESSAGE_MAP()

CCorrectWavelengthDlg::CCorrectWavelengthDlg(CWnd* parent, UINT templateId) : CDialog(templateId, parent) {
    // The template names the graph by its class id.
    AfxEnableControlContainer();
}

CCorrectWavelengthDlg::~CCorrectWavelengthDlg() = default;

// Without a host the dialog follows the Varo-40 rules.
bool CCorrectWavelengthDlg::isVaro40() const {
    return m_pHost == nullptr || m_pHost->family() == CorrectionFamily::Varo40;
}

// A control that the template does not contain is skipped.
void CCorrectWavelengthDlg::enable(int id, bool on) {
    if (CWnd* item = GetDlgItem(id))
        item->EnableWindow(on ? TRUE : FALSE);
}

void CCorrectWavelengthDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRAPH, m_graph);
    DDX_Text(pDX, IDC_BEGIN, m_nBeginWavelength);
    DDV_MinMaxInt(pDX, m_nBeginWavelength, kSpectrumFirstNm, kSpectrumLastNm);
    DDX_Text(pDX, IDC_LINE_NUMBER, m_nLineNumber);
    // Lines count from 0, so after a successful UpdateData(TRUE) the number can index the row
    // arrays directly.
    DDV_MinMaxInt(pDX, m_nLineNumber, 0, kLastLine);
    DDX_Text(pDX, IDC_END, m_nEndWavelength);
    DDV_MinMaxInt(pDX, m_nEndWavelength, kSpectrumFirstNm, kSpectrumLastNm);
}

BOOL CCorrectWavelengthDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The base call has attached m_graph through DoDataExchange, which has to happen before
    // properties are set.
    calibration_graph::applyInitialProperties(m_graph, true);
    SendDlgItemMessage(IDC_BEGIN_SPIN, UDM_SETRANGE32, kSpectrumFirstNm, kSpectrumLastNm);
    SendDlgItemMessage(IDC_END_SPIN, UDM_SETRANGE32, kSpectrumFirstNm, kSpectrumLastNm);
    SendDlgItemMessage(IDC_LINE_SPIN, UDM_SETRANGE32, 0, kLastLine);
    subclassStandardEdits();
    updateCalculate();
    updateMeasurementButtons();
    UpdateData(FALSE);
    return TRUE;
}

// Later handlers dereference m_pStandardEdits without a test, so the fields must be created here,
// before any of them can run.
void CCorrectWavelengthDlg::subclassStandardEdits() {
    const auto family = isVaro40() ? CNumericEditCtrl::Family::Varo40 : CNumericEditCtrl::Family::Varo30;
    for (int i = 0; i < kLines; ++i) {
        auto& edit = m_pStandardEdits[static_cast<std::size_t>(i)];
        edit = std::make_unique<CNumericEditCtrl>(family);
        edit->SubclassDlgItem(IDC_STANDARD[static_cast<std::size_t>(i)], this);
        edit->SetRange(static_cast<float>(kSpectrumFirstNm), static_cast<float>(kSpectrumLastNm));
        edit->SetDecimals(kStandardDecimals);
    }
}

// At least one row must be checked, and each checked row needs some text. With rows 0 and 2
// checked and row 2 empty the result is false. Whether the text is a usable number is not examined
// here.
bool CCorrectWavelengthDlg::isInputComplete() {
    bool anyChecked = false;
    for (int i = 0; i < kLines; ++i) {
        if (IsDlgButtonChecked(IDC_CHECK[static_cast<std::size_t>(i)]) != BST_CHECKED)
            continue;
        anyChecked = true;
        CString text;
        GetDlgItemText(IDC_STANDARD[static_cast<std::size_t>(i)], text);
        if (text.IsEmpty())
            return false;
    }
    return anyChecked;
}

void CCorrectWavelengthDlg::updateCalculate() { enable(IDOK, isInputComplete()); }

void CCorrectWavelengthDlg::updateMeasurementButtons() {
    for (const int id : {IDC_ADD, IDC_ZOOM, IDC_DEFAULT})
        enable(id, !m_measurements.empty());
}

// Only checked rows can be edited; an unchecked row keeps its text but is left out of the
// calculation.
void CCorrectWavelengthDlg::OnLineCheck() {
    for (int i = 0; i < kLines; ++i)
        enable(IDC_STANDARD[static_cast<std::size_t>(i)],
               IsDlgButtonChecked(IDC_CHECK[static_cast<std::size_t>(i)]) == BST_CHECKED);
    updateCalculate();
}

void CCorrectWavelengthDlg::OnStandardChange() {
    // A changed field lifts the block set by OnValueRejected, so that the corrected value can be
    // tried again.
    m_bBlockCalculate = false;
    updateCalculate();
}

bool CCorrectWavelengthDlg::takeRange() {
    if (!UpdateData(TRUE))
        return false;
    // Equal ends are refused as well, so the zoom and the centroid always work on at least two
    // points.
    if (m_nBeginWavelength >= m_nEndWavelength) {
        AfxMessageBox(IDS_RANGE_ORDER, MB_OK);
        return false;
    }
    return true;
}

void CCorrectWavelengthDlg::OnMeasure() {
    // The typed range is not checked, because a new measurement is shown over the full spectrum.
    if (m_pHost != nullptr) {
        std::vector<MeasuringData> data;
        const int result = m_pHost->measure(data);
        // A spectrum shorter than 380..780 nm is no measurement.
        if (result == framework_ids::kResultOk && !data.empty() &&
            data.front().values.size() >= static_cast<std::size_t>(kSpectrumPoints)) {
            // A failed or short measurement leaves the earlier one in place.
            m_measurements = std::move(data);
            drawFullSpectrum();
        }
    }
    updateMeasurementButtons();
}

// Scales the curve so that its highest value is 100: with a maximum of 2000, a value of 500 is
// drawn at 25.
void CCorrectWavelengthDlg::drawFullSpectrum() {
    if (m_measurements.empty())
        return;
    const std::vector<double>& values = m_measurements.front().values;
    calibration_graph::Curve curve{{}, calibration_graph::kBlack};
    const auto largest = static_cast<float>(largestOf(values));
    for (int i = 0; i < kSpectrumPoints; ++i) {
        const auto value = static_cast<float>(values[static_cast<std::size_t>(i)]);
        // Without light the curve lies at zero rather than at a division by it.
        curve.values.push_back(largest > 0.0f ? value * (1.0f / largest) * 100.0f : 0.0f);
    }
    calibration_graph::redraw(m_graph, wavelengthsOf(kSpectrumFirstNm, kSpectrumLastNm), std::nullopt, std::move(curve));
    Invalidate(TRUE);
}

// The range fields stay as they are, so a following Zoom or Add still uses the typed range.
void CCorrectWavelengthDlg::OnDefault() { drawFullSpectrum(); }

void CCorrectWavelengthDlg::OnZoom() {
    if (!takeRange() || m_measurements.empty())
        return;
    const std::vector<double>& values = m_measurements.front().values;
    const double largest = largestOf(values);
    // The maximum comes from the whole spectrum, not from the visible part, so a weak line keeps
    // its true percentage when enlarged. With a maximum of 2000 the scale is 0.05, and 500 is
    // drawn at 25.
    const double scale = largest > 0.0 ? 1.0 / (largest * 0.01) : 0.0;
    calibration_graph::Curve curve{{}, calibration_graph::kBlue};
    for (int w = m_nBeginWavelength; w <= m_nEndWavelength; ++w)
        curve.values.push_back(static_cast<float>(values[static_cast<std::size_t>(w - kSpectrumFirstNm)] * scale));
    calibration_graph::redraw(m_graph, wavelengthsOf(m_nBeginWavelength, m_nEndWavelength), std::nullopt,
                              std::move(curve));
    Invalidate(TRUE);
}

void CCorrectWavelengthDlg::OnAdd() {
    if (!takeRange() || m_measurements.empty())
        return;
    addReferenceLine(m_nLineNumber);
}

// Needs a measurement, a checked range and a line from 0 to kLastLine; OnAdd provides all three.
void CCorrectWavelengthDlg::addReferenceLine(int line) {
    const auto n = static_cast<std::size_t>(line);
    const std::vector<double>& values = m_measurements.front().values;
    // Without any light the spectrum has no line to find, whatever the window sums to.
    const std::optional<double> centre =
        largestOf(values) > 0.0 ? wavelength_calibration::calcCentroid(values, m_nBeginWavelength, m_nEndWavelength)
                                : std::nullopt;
    // Checking a box from code sends no click message, so OnLineCheck does not run and the field
    // has to be enabled here.
    CheckDlgButton(IDC_CHECK[n], BST_CHECKED);
    enable(IDC_CHECK[n], true);
    enable(IDC_STANDARD[n], true);
    // The centre is kept only as text with two decimals: 546.074 becomes 546.07, and
    // collectReferenceLines later reads that back. The same text goes into the standard field as a
    // starting value for the user to correct.
    const CString text = centre ? lineText(*centre) : CString(kUndefined);
    SetDlgItemText(IDC_CENTRE[n], text);
    m_pStandardEdits[n]->SetText(text);
    // The next line is preselected, so that repeated Add fills rows 0, 1, 2 and so on. On the last
    // row the number stays, and a further Add overwrites that row.
    if (line < kLastLine) {
        m_nLineNumber = line + 1;
        UpdateData(FALSE);
    }
    updateCalculate();
}

LRESULT CCorrectWavelengthDlg::OnCheckStandardValues(WPARAM wParam, LPARAM) {
    // Leaving towards Cancel is no reason to warn.
    if (!isVaro40() || wParam == IDCANCEL)
        return 0;
    for (int i = 0; i < kLines; ++i) {
        CNumericEditCtrl& edit = *m_pStandardEdits[static_cast<std::size_t>(i)];
        CString text;
        edit.GetText(text);
        if (text.IsEmpty())
            continue;
        const double value = user_number::parse(text);
        double minimum = 0.0;
        double maximum = 0.0;
        edit.GetRange(minimum, maximum);
        // The limits themselves pass: 380.00 is accepted, 379.99 is not.
        if (value > maximum || value < minimum) {
            const CString low = lineText(minimum);
            const CString high = lineText(maximum);
            AfxMessageBox(AfxFormatFrameworkText(CNumericEditCtrl::IDP_REAL_RANGE, low, high), MB_ICONWARNING,
                          CNumericEditCtrl::IDP_REAL_RANGE);
            // The whole text is selected so that the next key replaces the refused value.
            edit.SetFocus();
            edit.SetSel(0, -1);
        } else {
            // An accepted value is rewritten in the common form, so 546.1 becomes 546.10 in the
            // user's number format.
            edit.SetText(lineText(value));
        }
    }
    return 0;
}

// Sets the flag that OnOK tests after it has moved the focus; OnStandardChange clears it.
LRESULT CCorrectWavelengthDlg::OnValueRejected(WPARAM, LPARAM) {
    // The Varo-30 fields warn by themselves and block nothing.
    if (isVaro40())
        m_bBlockCalculate = true;
    return 0;
}

// A key press leaves the focus in the edit field, whereas a click on a button takes it away. The
// key is only noted here and then handled as usual, so that OnOK can move the focus itself.
BOOL CCorrectWavelengthDlg::PreTranslateMessage(MSG* pMsg) {
    if (isVaro40() && pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        m_bKeyboardOk = true;
    return CDialog::PreTranslateMessage(pMsg);
}

// Collects the checked rows only. When a pair cannot be inserted the list is left partly filled,
// and the caller must not use it.
bool CCorrectWavelengthDlg::collectReferenceLines(wavelength_calibration::ReferenceLines& lines) {
    lines.clear();
    for (int i = 0; i < kLines; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (IsDlgButtonChecked(IDC_CHECK[n]) != BST_CHECKED)
            continue;
        CString centreText;
        CString standardText;
        GetDlgItemText(IDC_CENTRE[n], centreText);
        GetDlgItemText(IDC_STANDARD[n], standardText);
        const double centre = user_number::parse(centreText);
        if (!wavelength_calibration::insertReferenceLine(lines, centre, user_number::parse(standardText)))
            return false;
    }
    return true;
}

// Returns false when the user has to be told of a failure. True therefore means either that the
// table was stored and the dialog closed, or that storing was cancelled.
bool CCorrectWavelengthDlg::buildCalibration() {
    using namespace wavelength_calibration;
    ReferenceLines lines;
    std::vector<double> table;
    const CorrectionFamily family = isVaro40() ? CorrectionFamily::Varo40 : CorrectionFamily::Varo30;
    // The tests run from left to right and stop at the first failure, so the table is made only
    // from monotonic lines and reaches the host only when it is ascending.
    if (!collectReferenceLines(lines) || !isMonotonic(lines) || !makeCorrectionTable(lines, family, table) ||
        !isAscending(table))
        return false;
    // A dialog without a host cannot store anything and ends as a failure.
    const int stored =
        m_pHost != nullptr ? m_pHost->storeWavelengthTable(table) : framework_ids::kResultInstrumentError;
    // The dialog stays open with its lines, and no message follows, since the user made this
    // choice.
    if (stored == CorrectionDialogHost::kStoreCancelled)
        return true;
    if (stored != framework_ids::kResultOk)
        return false;
    // The base version is named because it closes the dialog; the class's own OnOK would start the
    // calculation again.
    CDialog::OnOK();
    return true;
}

void CCorrectWavelengthDlg::OnOK() {
    if (isVaro40() && m_bKeyboardOk) {
        m_bKeyboardOk = false;
        // The field being left checks its value now: 1527 and 19990 arrive before anything else happens.
        if (CWnd* calculate = GetDlgItem(IDOK))
            calculate->SetFocus();
    }
    // This test has to follow the change of focus, which can set the flag. It stays set until a
    // standard field changes.
    if (m_bBlockCalculate)
        return;
    // Enter reaches here while Calculate is disabled: there is nothing to calculate yet.
    if (CWnd* calculate = GetDlgItem(IDOK); calculate != nullptr && !calculate->IsWindowEnabled())
        return;
    if (!UpdateData(TRUE))
        return;
    // One message covers the failures of all steps, from the pairs to the storing, and the dialog
    // remains open for corrections.
    if (!buildCalibration())
        AfxMessageBox(IDS_CALCULATION_FAILED, MB_OK);
}
