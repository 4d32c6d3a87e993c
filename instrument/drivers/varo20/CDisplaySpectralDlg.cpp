#include "CDisplaySpectralDlg.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "CSingleMeasureDlg.h"
#include "CsvLine.h"
#include "DriverReply.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "SetupStatus.h"
#include "ZeltVaro20Pro.h"
#include "com/ui/COleControlSite.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "grid/CGXFont.h"
#include "grid/CGXRange.h"
#include "grid/CGXStyle.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWaitCursor.h"
#include "mfc/MessageMap.h"
#include "win32/CommonControls.h"
#include "win32/Dialogs.h"
#include "win32/Module.h"

namespace zeltvaro20 {

namespace {

constexpr int kMeasure = 2602;
constexpr int kGrid = 2603;
constexpr int kEntry = 2604;
constexpr int kCalc = 2605;
constexpr int kRatioNum = 2606;
constexpr int kRatioNumSpin = 2607;
constexpr int kRatioDen = 2608;
constexpr int kRatioDenSpin = 2609;
constexpr int kWrite = 2610;
constexpr int kRatioText = 2611;
constexpr int kClear = 2613;
constexpr int kGraph = 4036;
// Where the graph goes, in dialog units.
constexpr int kGraphLeft = 181;
constexpr int kGraphTop = 7;
constexpr int kGraphWidth = 248;
constexpr int kGraphHeight = 183;

constexpr int kProfileTimeout = 10;

// Grid rows: Lv, x, y, the 40 channels, the largest value; columns: header, centroids, entry, measurements.
constexpr ROWCOL kRowLv = 1;
constexpr ROWCOL kRowX = 2;
constexpr ROWCOL kRowY = 3;
constexpr ROWCOL kRowFirstChannel = 4;
constexpr ROWCOL kRowMax = 44;
constexpr ROWCOL kRows = 44;
constexpr ROWCOL kGridColumns = 103;
constexpr ROWCOL kColumnCentroid = 1;
constexpr ROWCOL kColumnEntry = 2;
constexpr int kFirstMeasurementColumn = 3;
constexpr int kFullColumn = 104;

// The profile read: ten values with "spr", seven "cnt" of ten and one of the last value.
constexpr int kReadLine = 10;
// The range factors and channel values come twenty a line.
constexpr int kListLine = 20;

constexpr const char* kNoCentroid = "------";
constexpr const char* kPleaseClear = "Please clear.";
constexpr UINT kStringProfileTooLarge = 20540;

CString line(const char* command) { return CString(command) + "\r\n"; }

double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

BEGIN_MESSAGE_MAP(CDisplaySpectralDlg, CDialog)
    ON_BN_CLICKED(kMeasure, OnMeasure)
    ON_BN_CLICKED(kEntry, OnEntry)
    ON_BN_CLICKED(kClear, OnClear)
    ON_BN_CLICKED(kWrite, OnWrite)
    ON_BN_CLICKED(kCalc, OnCalc)
END_MESSAGE_MAP()

CDisplaySpectralDlg::CDisplaySpectralDlg(CWnd* parent) : CDialog(IDD, parent) { AfxEnableControlContainer(); }

CDisplaySpectralDlg::~CDisplaySpectralDlg() = default;

void CDisplaySpectralDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kRatioNum, m_nRatioNum);
    DDV_MinMaxInt(pDX, m_nRatioNum, 1, kProfileChannels);
    DDX_Text(pDX, kRatioDen, m_nRatioDen);
    DDV_MinMaxInt(pDX, m_nRatioDen, 1, kProfileChannels);
    DDX_Text(pDX, kRatioText, m_strRatio);
}

BOOL CDisplaySpectralDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CWaitCursor wait;
    setupGrid();
    createGraph();
    GetDlgItem(kWrite)->ShowWindow(SW_HIDE);
    if (m_nProfileSource == 0) {
        if (const int result = readProfiles(); result != framework_ids::kResultOk) {
            EndDialog(result);
            return TRUE;
        }
    } else {
        const ProfileFileRead read = loadProfileFile(profileFilePath(), m_profiles);
        if (read == ProfileFileRead::TooLarge) {
            CString text;
            text.Format(driver_text::driverString(kStringProfileTooLarge).GetString(),
                        profileFileName(areaCode()).GetString());
            AfxMessageBox(text, MB_OK);
        }
        m_profileFileComplete = read == ProfileFileRead::Complete;
        if (m_profileFileComplete && m_nProfileSource == 2)
            GetDlgItem(kWrite)->ShowWindow(SW_SHOW);
    }
    for (int i = 0; i < kProfileChannels; ++i) {
        const auto at = static_cast<std::size_t>(i);
        m_profileSums[at] = profileSum(m_profiles.rows[at]);
        const std::optional<double> centroid = centroidWavelength(m_profiles.rows[at]);
        m_hasCentroid[at] = centroid.has_value();
        m_centroids[at] = centroid.value_or(0.0);
    }
    fillWavelengthColumn();
    for (const int spin : {kRatioNumSpin, kRatioDenSpin})
        SendDlgItemMessage(spin, UDM_SETRANGE32, 1, kProfileChannels);
    UpdateData(FALSE);
    return TRUE;
}

void CDisplaySpectralDlg::setupGrid() {
    m_grid.SubclassDlgItem(kGrid, this);
    m_grid.Initialize();
    m_grid.LockUpdate(TRUE);
    LOGFONT font{};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    m_grid.SetStyleRange(CGXRange().SetTable(), CGXStyle().SetFont(CGXFont().SetLogFont(font)));
    m_grid.SetRowCount(kRows);
    m_grid.SetColCount(kGridColumns);
    m_grid.SetColWidth(0, 0, 40);
    m_grid.SetColWidth(1, 1, 40);
    m_grid.SetColWidth(2, kGridColumns, 50);
    m_grid.SetValueRange(CGXRange(kRowLv, 0), "Lv");
    m_grid.SetValueRange(CGXRange(kRowX, 0), "x");
    m_grid.SetValueRange(CGXRange(kRowY, 0), "y");
    for (int channel = 1; channel <= kProfileChannels; ++channel)
        m_grid.SetValueRange(CGXRange(kRowFirstChannel + static_cast<ROWCOL>(channel) - 1, 0),
                             std::to_string(channel).c_str());
    m_grid.SetValueRange(CGXRange(kRowMax, 0), "Max");
    m_grid.SetValueRange(CGXRange(0, kColumnCentroid), "(nm)");
    CString entryText;
    GetDlgItemText(kEntry, entryText);
    m_grid.SetValueRange(CGXRange(0, kColumnEntry), entryText);
    m_grid.LockUpdate(FALSE);
    m_grid.Redraw();
}

// The graph is made here rather than by the template, so that the dialog opens without it while its
// control class is not installed; its calls then do nothing.
void CDisplaySpectralDlg::createGraph() {
    CRect area(kGraphLeft, kGraphTop, kGraphLeft + kGraphWidth, kGraphTop + kGraphHeight);
    ::MapDialogRect(m_hWnd, &area);
    m_graph.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, area, this, kGraph);
}

int CDisplaySpectralDlg::areaCode() const {
    const SetupStatus* status = m_pSensor != nullptr ? m_pSensor->getSetupStatus() : nullptr;
    return status != nullptr ? status->getMeasurementArea() : 0;
}

CString CDisplaySpectralDlg::profileFilePath() const {
    return CString(programFolder().c_str()) + profileFileName(areaCode());
}

int CDisplaySpectralDlg::readValues(const char* command, double* values, int count) {
    CString reply;
    if (const int result = m_pSensor->doCommunication(line(command), reply, kProfileTimeout);
        result != framework_ids::kResultOk)
        return result;
    const CsvLine fields(reply);
    for (int i = 0; i < count; ++i)
        values[i] = finiteOrZero(driver_reply::fieldDouble(fields.getField(i + 2)));
    return framework_ids::kResultOk;
}

int CDisplaySpectralDlg::readProfile(int angle, int channel, Profile& profile) {
    char command[32];
    std::snprintf(command, sizeof command, "spr,%d,%02d", angle, channel);
    if (const int result = readValues(command, profile.data(), kReadLine); result != framework_ids::kResultOk)
        return result;
    for (int at = kReadLine; at < kProfilePoints; at += kReadLine) {
        const int count = std::min(kReadLine, kProfilePoints - at);
        if (const int result = readValues("cnt", profile.data() + at, count); result != framework_ids::kResultOk)
            return result;
    }
    return framework_ids::kResultOk;
}

int CDisplaySpectralDlg::readProfiles() {
    if (m_pSensor == nullptr)
        return framework_ids::kResultNoResponse;
    const int angle = profileAngle(areaCode());
    for (int channel = 1; channel <= kProfileChannels; ++channel)
        if (const int result = readProfile(angle, channel, m_profiles.rows[static_cast<std::size_t>(channel - 1)]);
            result != framework_ids::kResultOk)
            return result;
    return framework_ids::kResultOk;
}

void CDisplaySpectralDlg::fillWavelengthColumn() {
    m_grid.LockUpdate(TRUE);
    for (int i = 0; i < kProfileChannels; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const CGXRange cell(kRowFirstChannel + static_cast<ROWCOL>(i), kColumnCentroid);
        if (m_hasCentroid[at])
            m_grid.SetValueRange(cell, m_centroids[at]);
        else
            m_grid.SetValueRange(cell, kNoCentroid);
    }
    m_grid.LockUpdate(FALSE);
    m_grid.Redraw();
}

void CDisplaySpectralDlg::OnWrite() {
    if (m_nProfileSource != 2 || !m_profileFileComplete || m_pSensor == nullptr)
        return;
    CWaitCursor wait;
    const int angle = profileAngle(areaCode());
    for (int channel = 1; channel <= kProfileChannels; ++channel)
        for (const std::string& command :
             profileWriteCommands(angle, channel, m_profiles.rows[static_cast<std::size_t>(channel - 1)])) {
            CString reply;
            if (m_pSensor->doCommunication(line(command.c_str()), reply, kProfileTimeout) != framework_ids::kResultOk)
                return;
        }
}

void CDisplaySpectralDlg::OnMeasure() {
    if (m_nNextColumn >= kFullColumn) {
        AfxMessageBox(kPleaseClear, MB_OK);
        return;
    }
    CSingleMeasureDlg measurement;
    measurement.setSensor(m_pSensor);
    if (measurement.DoModal() != framework_ids::kResultOk)
        return;
    measurement.getXYZ(m_lastXYZ);
    GetDlgItem(kEntry)->EnableWindow(TRUE);
    GetDlgItem(kCalc)->EnableWindow(TRUE);
    CWaitCursor wait;
    if (measureProfile() == framework_ids::kResultOk)
        OnCalc();
}

int CDisplaySpectralDlg::measureProfile() {
    CString reply;
    if (const int result = m_pSensor->doCommunication(line("gnr"), reply, kProfileTimeout);
        result != framework_ids::kResultOk)
        return result;
    const int range = driver_reply::fieldInt(reply.GetLength() > 5 ? reply.Mid(5) : CString());
    ChannelValues factors{};
    char command[32];
    std::snprintf(command, sizeof command, "rtr,%d", range);
    if (const int result = readValues(command, factors.data(), kListLine); result != framework_ids::kResultOk)
        return result;
    if (const int result = readValues("cnt", factors.data() + kListLine, kListLine);
        result != framework_ids::kResultOk)
        return result;
    ChannelValues values{};
    if (const int result = readValues("adr,0", values.data(), kListLine); result != framework_ids::kResultOk)
        return result;
    if (const int result = readValues("cnt", values.data() + kListLine, kListLine);
        result != framework_ids::kResultOk)
        return result;
    const double divisor = rangeDivisor(range);
    for (std::size_t i = 0; i < factors.size(); ++i)
        m_rangeValues[i] = factors[i] / divisor;
    ChannelValues percent{};
    const double storedMax = relativeValues(values, m_rangeValues, m_profileSums, percent);
    showMeasurement(percent, storedMax);
    return framework_ids::kResultOk;
}

void CDisplaySpectralDlg::fillColumn(int column, const Relative& values, double storedMax, const double xyz[3]) {
    const auto col = static_cast<ROWCOL>(column);
    m_grid.LockUpdate(TRUE);
    for (int i = 0; i < kProfileChannels; ++i)
        m_grid.SetValueRange(CGXRange(kRowFirstChannel + static_cast<ROWCOL>(i), col),
                             static_cast<double>(values[static_cast<std::size_t>(i)]));
    m_grid.SetValueRange(CGXRange(kRowMax, col), storedMax);
    m_grid.SetValueRange(CGXRange(kRowLv, col), xyz[1]);
    const double sum = xyz[0] + xyz[1] + xyz[2];
    // A black reading has no chromaticity.
    m_grid.SetValueRange(CGXRange(kRowX, col), sum != 0.0 ? xyz[0] / sum : 0.0);
    m_grid.SetValueRange(CGXRange(kRowY, col), sum != 0.0 ? xyz[1] / sum : 0.0);
    m_grid.LockUpdate(FALSE);
    m_grid.Redraw();
}

void CDisplaySpectralDlg::showMeasurement(const ChannelValues& percent, double storedMax) {
    for (std::size_t i = 0; i < percent.size(); ++i)
        m_lastValues[i] = static_cast<float>(percent[i]);
    m_lastMax = storedMax;
    fillColumn(m_nNextColumn, m_lastValues, m_lastMax, m_lastXYZ);
    ++m_nNextColumn;
    m_graph.clearAll();
    m_graph.addData(m_lastValues.data(), kProfileChannels, 0, TRUE);
    if (m_bEntry)
        m_graph.setTarget(m_entryValues.data(), kProfileChannels, 0);
    drawWavelengths();
    Invalidate();
}

void CDisplaySpectralDlg::drawWavelengths() {
    std::array<float, kProfileChannels> wavelengths{};
    for (std::size_t i = 0; i < wavelengths.size(); ++i)
        wavelengths[i] = static_cast<float>(m_centroids[i]);
    m_graph.setWaveLength(wavelengths.data(), kProfileChannels);
}

void CDisplaySpectralDlg::OnEntry() {
    m_entryValues = m_lastValues;
    m_entryMax = m_lastMax;
    std::copy(std::begin(m_lastXYZ), std::end(m_lastXYZ), std::begin(m_entryXYZ));
    fillColumn(kColumnEntry, m_entryValues, m_entryMax, m_entryXYZ);
    m_bEntry = true;
    m_graph.setTarget(m_entryValues.data(), kProfileChannels, 0);
    Invalidate();
}

void CDisplaySpectralDlg::OnClear() {
    CWaitCursor wait;
    if (m_nNextColumn > kFirstMeasurementColumn)
        m_grid.ClearCells(CGXRange(kRowLv, kFirstMeasurementColumn, kRowMax, static_cast<ROWCOL>(m_nNextColumn - 1)),
                          FALSE);
    m_nNextColumn = kFirstMeasurementColumn;
}

void CDisplaySpectralDlg::OnCalc() {
    if (!UpdateData(TRUE))
        return;
    const float denominator = m_lastValues[static_cast<std::size_t>(m_nRatioDen - 1)];
    const float numerator = m_lastValues[static_cast<std::size_t>(m_nRatioNum - 1)];
    // A channel that saw nothing has no ratio to it.
    m_strRatio.Format("= %.2f(%%)", denominator != 0.0f ? numerator / denominator * 100.0 : 0.0);
    UpdateData(FALSE);
}

}  // namespace zeltvaro20
