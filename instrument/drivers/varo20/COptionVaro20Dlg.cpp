#include "COptionVaro20Dlg.h"

#include <initializer_list>

#include "CDisplaySpectralDlg.h"
#include "DriverReply.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "ZeltVaro20Pro.h"
#include "mfc/CDataExchange.h"
#include "mfc/CWaitCursor.h"
#include "mfc/MessageMap.h"

using driver_text::driverString;

namespace zeltvaro20 {

namespace {

constexpr int kColorSpaceBox = 1102;
constexpr int kDisplayModeBox = 1103;
constexpr int kObserverBox = 1104;
constexpr int kSetDateTime = 1105;
constexpr int kBackLightOff = 1106;
constexpr int kDigitsThree = 1108;
constexpr int kProtectOff = 1110;
constexpr int kShutterClose = 1112;
constexpr int kSaveModeBox = 1114;
constexpr int kSleepOff = 1115;
constexpr int kMeasuringModeBox = 1117;
constexpr int kUnitCandela = 1118;
constexpr int kUnitFootLambert = 1119;
constexpr int kSpectral = 1120;
// The spectral display opened from here offers to write the profile file into the instrument.
constexpr int kProfileSourceWritableFile = 2;

// An entry's text is the string at its digit's place in the row.
constexpr UINT kColorSpaceTexts = 20500;
constexpr UINT kDisplayModeTexts = 20510;
constexpr UINT kObserverTexts = 20520;
constexpr UINT kSaveModeTexts = 20530;
constexpr UINT kMeasuringModeTexts = 20535;

constexpr int kColorSpaceLvTduv = 2;
constexpr int kColorSpaceXyz = 3;
constexpr int kDisplayModeRatio = 2;
constexpr int kObserverTenDegrees = 1;

// "OBC" answers which user observers the body holds in the reply's sixth character.
constexpr const char* kCommandObserverCapability = "OBC\r\n";
constexpr int kCapabilityPosition = 5;
constexpr int kCapabilityTimeout = 10;

// The language of the driver's texts; a Japanese build offers no foot-lambert.
constexpr UINT kStringCountry = 11775;
constexpr const char* kNotOffered = "------";

void fillBox(CComboBox& box, UINT firstText, std::initializer_list<int> digits, int current) {
    box.ResetContent();
    for (const int digit : digits) {
        const int index = box.AddString(driverString(firstText + static_cast<UINT>(digit)));
        box.SetItemData(index, static_cast<DWORD_PTR>(digit));
        if (digit == current)
            box.SetCurSel(index);
    }
}

int selectedDigit(const CComboBox& box, int fallback) {
    const int selected = box.GetCurSel();
    return selected < 0 ? fallback : static_cast<int>(box.GetItemData(selected));
}

}  // namespace

BEGIN_MESSAGE_MAP(COptionVaro20Dlg, CDialog)
    ON_BN_CLICKED(kSetDateTime, OnSetDateTime)
    ON_BN_CLICKED(kSpectral, OnSpectral)
    ON_CBN_SELCHANGE(kColorSpaceBox, OnSelchangeColorSpace)
    ON_CBN_SELCHANGE(kDisplayModeBox, OnSelchangeDisplayModeOrObserver)
    ON_CBN_SELCHANGE(kObserverBox, OnSelchangeDisplayModeOrObserver)
END_MESSAGE_MAP()

COptionVaro20Dlg::COptionVaro20Dlg(CWnd* parent) : CDialog(IDD, parent) {}

void COptionVaro20Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, kBackLightOff, m_backLight);
    DDX_Radio(pDX, kDigitsThree, m_digits);
    DDX_Radio(pDX, kProtectOff, m_protect);
    DDX_Radio(pDX, kShutterClose, m_finderShutter);
    DDX_Radio(pDX, kSleepOff, m_sleep);
    DDX_Radio(pDX, kUnitCandela, m_luminanceUnit);
    if (driverString(kStringCountry) == "Japan") {
        GetDlgItem(kUnitFootLambert)->EnableWindow(FALSE);
        SetDlgItemText(kUnitFootLambert, kNotOffered);
    }
}

int COptionVaro20Dlg::readSettings() {
    if (m_sensor == nullptr)
        return framework_ids::kResultNoResponse;
    ZeltVaro20Pro& sensor = *m_sensor;
    using Read = int (ZeltVaro20Pro::*)(int&);
    const std::pair<Read, int*> reads[] = {
        {&ZeltVaro20Pro::checkColorSpace, &m_colorSpace},   {&ZeltVaro20Pro::checkDisplayMode, &m_displayMode},
        {&ZeltVaro20Pro::checkObserver, &m_observer},       {&ZeltVaro20Pro::checkBackLight, &m_backLight},
        {&ZeltVaro20Pro::checkDigitMode, &m_digits},        {&ZeltVaro20Pro::checkProtectMode, &m_protect},
        {&ZeltVaro20Pro::checkFinderShutter, &m_finderShutter}, {&ZeltVaro20Pro::checkSaveMode, &m_saveMode},
        {&ZeltVaro20Pro::checkMesMode, &m_measuringMode},   {&ZeltVaro20Pro::checkSleepMode, &m_sleep},
        {&ZeltVaro20Pro::checkLuminanceMode, &m_luminanceUnit},
    };
    for (const auto& [read, digit] : reads)
        if (const int result = (sensor.*read)(*digit); result != framework_ids::kResultOk)
            return result;
    m_observerAtOpening = m_observer;
    CString reply;
    if (const int result = sensor.doCommunication(kCommandObserverCapability, reply, kCapabilityTimeout);
        result != framework_ids::kResultOk)
        return result;
    m_observerCapability = driver_reply::digitAt(reply, kCapabilityPosition);
    return framework_ids::kResultOk;
}

int COptionVaro20Dlg::writeSettings() {
    ZeltVaro20Pro& sensor = *m_sensor;
    using Write = int (ZeltVaro20Pro::*)(int);
    // The observer first: the instrument judges the colour space by it.
    const std::pair<Write, int> writes[] = {
        {&ZeltVaro20Pro::setObserver, m_observer},         {&ZeltVaro20Pro::setColorSpace, m_colorSpace},
        {&ZeltVaro20Pro::setDisplayMode, m_displayMode},   {&ZeltVaro20Pro::setBackLight, m_backLight},
        {&ZeltVaro20Pro::setDigitMode, m_digits},          {&ZeltVaro20Pro::setProtectMode, m_protect},
        {&ZeltVaro20Pro::setFinderShutter, m_finderShutter}, {&ZeltVaro20Pro::setSaveMode, m_saveMode},
        {&ZeltVaro20Pro::setMesMode, m_measuringMode},     {&ZeltVaro20Pro::setSleepMode, m_sleep},
        {&ZeltVaro20Pro::setLuminanceMode, m_luminanceUnit},
    };
    for (const auto& [write, digit] : writes)
        if (const int result = (sensor.*write)(digit); result != framework_ids::kResultOk)
            return result;
    return framework_ids::kResultOk;
}

BOOL COptionVaro20Dlg::OnInitDialog() {
    if (const int result = readSettings(); result != framework_ids::kResultOk) {
        EndDialog(result);
        return TRUE;
    }
    CDialog::OnInitDialog();
    for (auto [box, id] : {std::pair{&m_colorSpaceBox, kColorSpaceBox}, {&m_displayModeBox, kDisplayModeBox},
                           {&m_observerBox, kObserverBox}, {&m_saveModeBox, kSaveModeBox},
                           {&m_measuringModeBox, kMeasuringModeBox}})
        box->SubclassDlgItem(id, this);
    fillObservers();
    fillDisplayModes();
    fillColorSpaces();
    if (m_colorSpace == kColorSpaceLvTduv)
        m_observerBox.EnableWindow(FALSE);
    fillBox(m_saveModeBox, kSaveModeTexts, {0, 1, 2}, m_saveMode);
    fillBox(m_measuringModeBox, kMeasuringModeTexts, {0, 1}, m_measuringMode);
    UpdateData(FALSE);
    return TRUE;
}

void COptionVaro20Dlg::fillObservers() {
    switch (m_observerCapability) {
    case 3:
        fillBox(m_observerBox, kObserverTexts, {0, 1, 2, 3}, m_observer);
        break;
    case 2:
        fillBox(m_observerBox, kObserverTexts, {0, 1, 3}, m_observer);
        break;
    case 1:
        fillBox(m_observerBox, kObserverTexts, {0, 1, 2}, m_observer);
        break;
    default:
        fillBox(m_observerBox, kObserverTexts, {0, 1}, m_observer);
        break;
    }
}

void COptionVaro20Dlg::fillDisplayModes() {
    if (m_colorSpace == kColorSpaceXyz)
        fillBox(m_displayModeBox, kDisplayModeTexts, {0, 1, 2}, m_displayMode);
    else
        fillBox(m_displayModeBox, kDisplayModeTexts, {0, 1}, m_displayMode);
}

void COptionVaro20Dlg::fillColorSpaces() {
    if (m_displayMode == kDisplayModeRatio)
        fillBox(m_colorSpaceBox, kColorSpaceTexts, {kColorSpaceXyz}, kColorSpaceXyz);
    else if (m_observer == kObserverTenDegrees)
        fillBox(m_colorSpaceBox, kColorSpaceTexts, {0, 1, 3, 4}, m_colorSpace);
    else
        fillBox(m_colorSpaceBox, kColorSpaceTexts, {0, 1, 2, 3, 4}, m_colorSpace);
}

void COptionVaro20Dlg::OnSelchangeColorSpace() {
    m_colorSpace = selectedDigit(m_colorSpaceBox, m_colorSpace);
    // LvT(duv) is the two-degree observer's alone; Ratio belongs to XYZ alone.
    m_observerBox.EnableWindow(m_colorSpace == kColorSpaceLvTduv ? FALSE : TRUE);
    fillDisplayModes();
}

void COptionVaro20Dlg::OnSelchangeDisplayModeOrObserver() {
    m_displayMode = selectedDigit(m_displayModeBox, m_displayMode);
    m_observer = selectedDigit(m_observerBox, m_observer);
    fillColorSpaces();
}

void COptionVaro20Dlg::OnSetDateTime() { m_sensor->setDateTime(); }

void COptionVaro20Dlg::OnSpectral() {
    CDisplaySpectralDlg spectral(this);
    spectral.setSensor(m_sensor);
    spectral.setProfileSource(kProfileSourceWritableFile);
    spectral.DoModal();
}

void COptionVaro20Dlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    m_colorSpace = selectedDigit(m_colorSpaceBox, m_colorSpace);
    m_displayMode = selectedDigit(m_displayModeBox, m_displayMode);
    m_observer = selectedDigit(m_observerBox, m_observer);
    m_saveMode = selectedDigit(m_saveModeBox, m_saveMode);
    m_measuringMode = selectedDigit(m_measuringModeBox, m_measuringMode);
    {
        CWaitCursor wait;
        if (writeSettings() != framework_ids::kResultOk)
            return;
    }
    m_sensor->setLuminanceModeMember(m_luminanceUnit);
    if (m_observer != m_observerAtOpening && m_sensor->checkActiveCh() != framework_ids::kResultOk)
        return;
    EndDialog(IDOK);
}

}  // namespace zeltvaro20
