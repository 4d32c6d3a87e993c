/*
 * Runs the form of a level calibration, in which grid rows and graph points stand for one
 * nanometre each. OnInitDialog builds the grid and sets the buttons; after that OnMeasure replaces
 * the measured spectrum, OnRegist copies the grid into the reference curve, and drawGraph shows
 * both over the range in the two edit fields. Handlers that use the typed range call takeRange
 * first, because drawGraph turns the range into vector indices without a check of its own. The
 * factors are calculated from the grid itself, not from the registered curve.
 */
#include "CCorrectLevelDlg.h"

#include "CNumericalEdit.h"
#include "CalibrationGraph.h"
#include "CorrectionDialogHost.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "UserNumberText.h"
#include "com/ui/COleControlSite.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "grid/CGXFont.h"
#include "grid/CGXRange.h"
#include "grid/CGXStyle.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"

using driver_text::driverString;
using framework_ids::kSpectrumFirstNm;
using framework_ids::kSpectrumPoints;

namespace {

using framework_ids::kSpectrumLastNm;
// The smallest step that kReferenceDecimals can show; it also lies inside the cell range of 0 to
// kHighestReference.
constexpr double kInitialReference = 0.001;
constexpr float kHighestReference = 300.0f;
constexpr int kReferenceDecimals = 3;
constexpr int kColumnWidth = 90;
constexpr UINT IDS_RANGE = 11770;
constexpr UINT IDS_UPPER = 11771;
constexpr UINT IDS_LOWER = 11772;
constexpr UINT IDS_CAPTION = 11773;

// Grid values are written as the person reads them.
CString cellText(double value) { return user_number::format("%.13g", value); }

}  // namespace

BEGIN_MESSAGE_MAP(CCorrectLevelDlg, CDialog)
    ON_BN_CLICKED(IDC_LOAD, OnLoad)
    ON_BN_CLICKED(IDC_SAVE, OnSave)
    ON_BN_CLICKED(IDC_MEASURE, OnMeasure)
    ON_BN_CLICKED(IDC_ZOOM, OnZoom)
    ON_BN_CLICKED(IDC_DEFAULT, OnDefault)
    ON_BN_CLICKED(IDC_REGIST, OnRegist)
    ON_BN_CLICKED(IDC_REGIST_CLEAR, OnRegistClear)
    ON_MESSAGE(CNumericalEdit::WM_CELL_CLAMPED, OnCellRangeError)
END_MESSAGE_MAP()

CCorrectLevelDlg::CCorrectLevelDlg(CWnd* parent, UINT templateId) : CDialog(templateId, parent) {
    // The template names the graph by its class id.
    AfxEnableControlContainer();
}

CCorrectLevelDlg::~CCorrectLevelDlg() = default;

// Without a host the dialog behaves as the Varo-40 form.
bool CCorrectLevelDlg::isVaro30() const {
    return m_pHost != nullptr && m_pHost->family() == CorrectionFamily::Varo30;
}

void CCorrectLevelDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRAPH, m_graph);
    DDX_Text(pDX, IDC_BEGIN, m_nBeginWavelength);
    // Each DDV call directly follows the DDX_Text of its field, because MFC returns the focus to
    // the field exchanged last when a check fails. Both limits are accepted.
    DDV_MinMaxInt(pDX, m_nBeginWavelength, kSpectrumFirstNm, kSpectrumLastNm);
    DDX_Text(pDX, IDC_END, m_nEndWavelength);
    DDV_MinMaxInt(pDX, m_nEndWavelength, kSpectrumFirstNm, kSpectrumLastNm);
}

BOOL CCorrectLevelDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The base call above runs DoDataExchange, which attaches m_graph; the graph cannot take
    // properties before that.
    calibration_graph::applyInitialProperties(m_graph, false);
    for (const int spin : {IDC_BEGIN_SPIN, IDC_END_SPIN})
        SendDlgItemMessage(spin, UDM_SETRANGE32, kSpectrumFirstNm, kSpectrumLastNm);
    initGrid();
    updateZoomButtons();
    UpdateData(FALSE);
    return FALSE;
}

// Row 0 is the header, column 0 the wavelength and column 1 the value. Row r stands for
// kSpectrumFirstNm - 1 + r, so row 1 is 380 nm and row 401 is 780 nm. getGridValues and
// setGridValues rely on this layout.
void CCorrectLevelDlg::initGrid() {
    m_gridWnd.SubclassDlgItem(IDC_GRID, this);
    m_gridWnd.Initialize();
    // Drawing is held back while several hundred cells are filled; the matching unlock and one
    // Redraw stand at the end.
    m_gridWnd.LockUpdate(TRUE);
    LOGFONT font{};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    m_gridWnd.SetStyleRange(CGXRange().SetTable(), CGXStyle().SetFont(CGXFont().SetLogFont(font)));
    m_gridWnd.SetRowCount(kSpectrumPoints);
    m_gridWnd.SetColCount(1);
    m_pNumbers = new CNumericalEdit(&m_gridWnd, &m_hWnd, 0);
    // The grid owns the control from here on, so the dialog never deletes m_pNumbers. The style
    // below refers to it only by number, so it is registered first.
    m_gridWnd.RegisterControl(kNumberControl, m_pNumbers);
    m_gridWnd.SetStyleRange(CGXRange(1, 1, kSpectrumPoints, 1), CGXStyle().SetControl(kNumberControl));
    m_gridWnd.SetValueRange(CGXRange(0, 1), driverString(IDS_REFERENCE_HEADER));
    const CString initial = cellText(kInitialReference);
    m_pNumbers->SetExponentMode(true);
    m_pNumbers->SetMessageIds(IDS_RANGE, IDS_CAPTION, IDS_LOWER, IDS_UPPER);
    for (int row = 1; row <= kSpectrumPoints; ++row) {
        CString wavelength;
        wavelength.Format("%d", kSpectrumFirstNm - 1 + row);
        m_gridWnd.SetValueRange(CGXRange(row, 0), wavelength);
        m_gridWnd.SetValueRange(CGXRange(row, 1), initial);
        m_pNumbers->SetCellRange(row, 1, 0.0f, kHighestReference);
        m_pNumbers->SetCellDecimals(row, 1, kReferenceDecimals);
    }
    // The height is read from the header row before the change, and header and value rows alike
    // become one pixel higher.
    m_gridWnd.SetRowHeight(0, kSpectrumPoints, m_gridWnd.GetRowHeight(0) + 1);
    m_gridWnd.SetColWidth(0, 1, kColumnWidth);
    m_gridWnd.LockUpdate(FALSE);
    m_gridWnd.Redraw();
}

// Whatever the vector held is replaced, and it always ends with kSpectrumPoints entries; index i
// comes from row i + 1.
void CCorrectLevelDlg::getGridValues(std::vector<double>& values) {
    values.assign(kSpectrumPoints, 0.0);
    for (int i = 0; i < kSpectrumPoints; ++i)
        values[static_cast<std::size_t>(i)] = user_number::parse(m_gridWnd.GetValueRowCol(i + 1, 1));
}

// A shorter vector leaves the remaining rows as they were, and surplus values are ignored.
void CCorrectLevelDlg::setGridValues(const std::vector<double>& values) {
    m_gridWnd.LockUpdate(TRUE);
    for (int i = 0; i < kSpectrumPoints && i < static_cast<int>(values.size()); ++i)
        m_gridWnd.SetValueRange(CGXRange(i + 1, 1), cellText(values[static_cast<std::size_t>(i)]));
    m_gridWnd.LockUpdate(FALSE);
    m_gridWnd.Redraw();
}

// Both ends are drawn: 400 to 500 gives indices 20 to 120, which is 101 points. Any stored curve
// must reach the last index; OnMeasure refuses shorter spectra and getGridValues always delivers
// the full length.
void CCorrectLevelDlg::drawGraph(int begin, int end) {
    const auto first = static_cast<std::size_t>(begin - kSpectrumFirstNm);
    const auto last = static_cast<std::size_t>(end - kSpectrumFirstNm);
    std::vector<float> wavelengths;
    for (int w = begin; w <= end; ++w)
        wavelengths.push_back(static_cast<float>(w));
    auto curve = [first, last](const std::vector<double>& values, COLORREF colour) {
        calibration_graph::Curve c{{}, colour};
        for (std::size_t i = first; i <= last; ++i)
            c.values.push_back(static_cast<float>(values[i]));
        return c;
    };
    std::optional<calibration_graph::Curve> target;
    std::optional<calibration_graph::Curve> sample;
    // A curve without data stays an empty optional, so the reference can be drawn before a
    // measurement and the other way round.
    if (!m_reference.empty())
        target = curve(m_reference, calibration_graph::kGreen);
    if (!m_measurements.empty())
        sample = curve(m_measurements.front().values, calibration_graph::kBlue);
    calibration_graph::redraw(m_graph, std::move(wavelengths), std::move(target), std::move(sample));
    Invalidate(TRUE);
}

void CCorrectLevelDlg::updateZoomButtons() {
    const bool measured = !m_measurements.empty();
    // OnMeasure sets m_bMeasured in the same step as m_measurements, so both families enable the
    // button after the first usable measurement.
    if (CWnd* calculate = GetDlgItem(IDOK))
        calculate->EnableWindow((isVaro30() ? m_bMeasured : measured) ? TRUE : FALSE);
    for (const int id : {IDC_ZOOM, IDC_DEFAULT})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(measured ? TRUE : FALSE);
}

// Equal ends are refused too, so a drawn range has at least two points. The members already hold
// the refused range when this returns false.
bool CCorrectLevelDlg::takeRange() {
    if (!UpdateData(TRUE))
        return false;
    if (m_nBeginWavelength >= m_nEndWavelength) {
        AfxMessageBox(IDS_RANGE_ORDER, MB_OK);
        return false;
    }
    return true;
}

void CCorrectLevelDlg::OnMeasure() {
    if (!takeRange())
        return;
    if (m_pHost != nullptr) {
        std::vector<MeasuringData> data;
        const int result = m_pHost->measure(data);
        // A spectrum shorter than the grid cannot give a factor for every row: no measurement.
        if (result == framework_ids::kResultOk && !data.empty() &&
            data.front().values.size() >= static_cast<std::size_t>(kSpectrumPoints)) {
            // Only a usable result replaces the earlier one; after a failure the old spectrum,
            // curve and buttons stay.
            m_measurements = std::move(data);
            m_bMeasured = true;
            drawGraph(m_nBeginWavelength, m_nEndWavelength);
        }
    }
    updateZoomButtons();
}

void CCorrectLevelDlg::OnRegist() {
    if (!takeRange())
        return;
    // This is a snapshot: later edits in the grid do not move the reference curve until the values
    // are registered again.
    getGridValues(m_reference);
    drawGraph(m_nBeginWavelength, m_nEndWavelength);
}

void CCorrectLevelDlg::OnRegistClear() {
    if (!takeRange())
        return;
    // Only the curve goes; the grid keeps its values, and the calculation still uses them.
    m_reference.clear();
    drawGraph(m_nBeginWavelength, m_nEndWavelength);
}

void CCorrectLevelDlg::OnZoom() {
    if (takeRange())
        drawGraph(m_nBeginWavelength, m_nEndWavelength);
}

void CCorrectLevelDlg::OnDefault() {
    // The fields are overwritten without takeRange, so this also gets the user out of an invalid
    // range.
    m_nBeginWavelength = kSpectrumFirstNm;
    m_nEndWavelength = kSpectrumLastNm;
    UpdateData(FALSE);
    drawGraph(kSpectrumFirstNm, kSpectrumLastNm);
}

// The message carries the cell, and the cursor is put back there so that the user sees which value
// was concerned.
LRESULT CCorrectLevelDlg::OnCellRangeError(WPARAM row, LPARAM column) {
    m_gridWnd.SetFocus();
    m_gridWnd.SetCurrentCell(static_cast<ROWCOL>(row), static_cast<ROWCOL>(column));
    return 0;
}
