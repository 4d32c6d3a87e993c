#include "CUserCalibrationDlg.h"

#include "CCorrectInputCommentDlg.h"
#include "Varo30Settings.h"
#include "ZeltVaro30.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/Dialogs.h"

namespace zeltvaro30 {

namespace {

// The text of a tag time; a record without one (0) shows none.
CString tagText(double tagTime) {
    return tagTime == 0.0 ? CString() : CCorrectInputCommentDlg::formatTagTime(tagTime);
}

}  // namespace

BEGIN_MESSAGE_MAP(CUserCalibrationDlg, CDialog)
    ON_BN_CLICKED(IDC_WAVELENGTH_LOAD, OnWavelengthLoad)
    ON_BN_CLICKED(IDC_WAVELENGTH_SAVE, OnWavelengthSave)
    ON_BN_CLICKED(IDC_WAVELENGTH_CALIBRATE, OnWavelengthCalibrate)
    ON_BN_CLICKED(IDC_WAVELENGTH_CLEAR, OnWavelengthClear)
    ON_BN_CLICKED(IDC_ND_LOAD, OnNdLoad)
    ON_BN_CLICKED(IDC_ND_CLEAR, OnNdClear)
    ON_BN_CLICKED(IDC_LEVEL_LOAD, OnLevelLoad)
    ON_BN_CLICKED(IDC_LEVEL_SAVE, OnLevelSave)
    ON_BN_CLICKED(IDC_LEVEL_CALIBRATE, OnLevelCalibrate)
    ON_BN_CLICKED(IDC_LEVEL_CLEAR, OnLevelClear)
    ON_BN_CLICKED(IDC_WAVELENGTH_OFF, OnSwitchClicked)
    ON_BN_CLICKED(IDC_WAVELENGTH_ON, OnSwitchClicked)
    ON_BN_CLICKED(IDC_ND_OFF, OnSwitchClicked)
    ON_BN_CLICKED(IDC_ND_ON, OnSwitchClicked)
    ON_BN_CLICKED(IDC_LEVEL_OFF, OnLevelSwitchClicked)
    ON_BN_CLICKED(IDC_LEVEL_ON, OnLevelSwitchClicked)
END_MESSAGE_MAP()

CUserCalibrationDlg::CUserCalibrationDlg(CWnd* parent) : CDialog(IDD, parent) {}

CUserCalibrationDlg::~CUserCalibrationDlg() = default;

void CUserCalibrationDlg::setWavelengthData(WavelengthCorrData* data) {
    m_pWavelengthData = data;
    if (data != nullptr)
        m_wavelengthCopy = *data;
}

void CUserCalibrationDlg::setNdData(NdCorrData* data) {
    m_pNdData = data;
    if (data != nullptr)
        m_ndCopy = *data;
}

void CUserCalibrationDlg::setLevelData(LevelCorrData* data) {
    m_pLevelData = data;
    if (data != nullptr)
        m_levelCopy = *data;
}

void CUserCalibrationDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ND_OFF, m_ndOff);
    DDX_Control(pDX, IDC_LEVEL_OFF, m_levelOff);
    DDX_Control(pDX, IDC_WAVELENGTH_OFF, m_wavelengthOff);
    DDX_Text(pDX, IDC_WAVELENGTH_COMMENT, m_strWavelengthComment);
    DDV_MaxChars(pDX, m_strWavelengthComment, kMaxCommentLength);
    DDX_Text(pDX, IDC_LEVEL_COMMENT, m_strLevelComment);
    DDV_MaxChars(pDX, m_strLevelComment, kMaxCommentLength);
}

BOOL CUserCalibrationDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    initSwitches();
    updateWavelengthCalibrateButton();
    updateLevelCalibrateButton();
    if (m_pWavelengthData->isValid())
        showWavelengthInfo();
    if (m_pNdData->isValid())
        showNdTag();
    if (m_pLevelData->isValid()) {
        showLevelInfo();
        showLevelProperty();
    }
    enableWavelengthControls();
    enableNdControls();
    enableLevelControls();
    saveSwitchStates();
    return TRUE;
}

bool CUserCalibrationDlg::isWavelengthOn() const { return m_wavelengthOff.GetCheck() != BST_CHECKED; }

bool CUserCalibrationDlg::isNdOn() const { return m_ndOff.GetCheck() != BST_CHECKED; }

bool CUserCalibrationDlg::isLevelOn() const { return m_levelOff.GetCheck() != BST_CHECKED; }

void CUserCalibrationDlg::setWavelengthSwitch(bool on) {
    m_wavelengthOff.SetCheck(on ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_WAVELENGTH_ON, on ? BST_CHECKED : BST_UNCHECKED);
}

void CUserCalibrationDlg::setNdSwitch(bool on) {
    m_ndOff.SetCheck(on ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_ND_ON, on ? BST_CHECKED : BST_UNCHECKED);
}

void CUserCalibrationDlg::setLevelSwitch(bool on) {
    m_levelOff.SetCheck(on ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_LEVEL_ON, on ? BST_CHECKED : BST_UNCHECKED);
}

void CUserCalibrationDlg::initSwitches() {
    const int mode = m_pSensor->getCalibrationMode();
    setWavelengthSwitch(correctsWavelength(mode));
    setNdSwitch(correctsNd(mode));
    setLevelSwitch(correctsLevel(mode));
}

void CUserCalibrationDlg::saveSwitchStates() {
    m_bWavelengthAtOpening = isWavelengthOn();
    m_bNdAtOpening = isNdOn();
    m_bLevelAtOpening = isLevelOn();
}

void CUserCalibrationDlg::showWavelengthInfo() {
    const bool valid = m_pWavelengthData->isValid();
    SetDlgItemText(IDC_WAVELENGTH_COMMENT, valid ? m_pWavelengthData->getComment() : CString());
    SetDlgItemText(IDC_WAVELENGTH_TAG, valid ? tagText(m_pWavelengthData->getTagTime()) : CString());
}

void CUserCalibrationDlg::showNdTag() {
    SetDlgItemText(IDC_ND_TAG, m_pNdData->isValid() ? m_pNdData->getName() : CString());
}

void CUserCalibrationDlg::showLevelInfo() {
    const bool valid = m_pLevelData->isValid();
    SetDlgItemText(IDC_LEVEL_COMMENT, valid ? m_pLevelData->getComment() : CString());
    SetDlgItemText(IDC_LEVEL_TAG, valid ? tagText(m_pLevelData->getTagTime()) : CString());
}

void CUserCalibrationDlg::showLevelProperty() {
    SetDlgItemText(IDC_PROPERTY_WAVELENGTH, tagText(m_pLevelData->getWavelengthTagTime()));
    SetDlgItemText(IDC_PROPERTY_ND, m_pLevelData->getNdTag());
}

void CUserCalibrationDlg::updateWavelengthCalibrateButton() {
    // A wavelength calibration measures the bare spectrum.
    const bool allOff = !isWavelengthOn() && !isNdOn() && !isLevelOn();
    GetDlgItem(IDC_WAVELENGTH_CALIBRATE)->EnableWindow(allOff ? TRUE : FALSE);
}

void CUserCalibrationDlg::updateLevelCalibrateButton() {
    GetDlgItem(IDC_LEVEL_CALIBRATE)->EnableWindow(isLevelOn() ? FALSE : TRUE);
}

void CUserCalibrationDlg::enableWavelengthControls() {
    const BOOL valid = m_pWavelengthData->isValid() ? TRUE : FALSE;
    for (const int id : {IDC_WAVELENGTH_SAVE, IDC_WAVELENGTH_CLEAR, IDC_WAVELENGTH_ON, IDC_WAVELENGTH_OFF})
        GetDlgItem(id)->EnableWindow(valid);
}

void CUserCalibrationDlg::enableNdControls() {
    const BOOL valid = m_pNdData->isValid() ? TRUE : FALSE;
    for (const int id : {IDC_ND_CLEAR, IDC_ND_ON, IDC_ND_OFF})
        GetDlgItem(id)->EnableWindow(valid);
}

void CUserCalibrationDlg::enableLevelControls() {
    const BOOL valid = m_pLevelData->isValid() ? TRUE : FALSE;
    for (const int id : {IDC_LEVEL_SAVE, IDC_LEVEL_CLEAR, IDC_LEVEL_ON, IDC_LEVEL_OFF})
        GetDlgItem(id)->EnableWindow(valid);
}

void CUserCalibrationDlg::OnSwitchClicked() { updateWavelengthCalibrateButton(); }

void CUserCalibrationDlg::OnLevelSwitchClicked() {
    updateWavelengthCalibrateButton();
    updateLevelCalibrateButton();
}

void CUserCalibrationDlg::writeSwitchesToIni() {
    m_pSensor->SetUserCalibrationOnToIni(isWavelengthOn(), isNdOn(), isLevelOn());
}

void CUserCalibrationDlg::stampLevelProperty() {
    m_pLevelData->setWavelengthTagTime(isWavelengthOn() ? m_pWavelengthData->getTagTime() : 0.0);
    m_pLevelData->setNdTag(isNdOn() ? m_pNdData->getName() : CString());
}

void CUserCalibrationDlg::setLevelFlags() {
    // The second write wins: the word keeps the ND switch.
    m_pLevelData->setFlag(isWavelengthOn());
    m_pLevelData->setFlag(isNdOn());
}

void CUserCalibrationDlg::applyCalibrationMode() {
    m_pSensor->setCalibrationMode(isWavelengthOn(), isNdOn(), isLevelOn());
}

bool CUserCalibrationDlg::isWavelengthConsistent() const {
    CString property;
    GetDlgItemText(IDC_PROPERTY_WAVELENGTH, property);
    property.Trim();
    if (property.IsEmpty())
        return !isWavelengthOn();
    CString tag;
    GetDlgItemText(IDC_WAVELENGTH_TAG, tag);
    return isWavelengthOn() && property == tag;
}

bool CUserCalibrationDlg::isNdConsistent() const {
    CString property;
    GetDlgItemText(IDC_PROPERTY_ND, property);
    property.Trim();
    if (property.IsEmpty())
        return !isNdOn();
    CString tag;
    GetDlgItemText(IDC_ND_TAG, tag);
    return isNdOn() && property == tag;
}

INT_PTR CUserCalibrationDlg::runCalibration(bool level) {
    // The strategy corrects what it measures by its calibration mode, not by these switches: without this
    // a level calibration would measure through a level correction switched off here, and its factors
    // would be off by that correction.
    const int kept = m_pSensor->getCalibrationMode();
    applyCalibrationMode();
    const INT_PTR result = level ? m_pSensor->runLevelCalibration(*m_pLevelData)
                                 : m_pSensor->runWavelengthCalibration(*m_pWavelengthData);
    m_pSensor->setCalibrationMode(kept);
    return result;
}

void CUserCalibrationDlg::OnWavelengthCalibrate() {
    writeSwitchesToIni();
    if (runCalibration(false) != IDOK)
        return;
    enableWavelengthControls();
    enableNdControls();
    enableLevelControls();
    setWavelengthSwitch(true);
    updateWavelengthCalibrateButton();
    showWavelengthInfo();
}

void CUserCalibrationDlg::OnLevelCalibrate() {
    writeSwitchesToIni();
    if (runCalibration(true) != IDOK)
        return;
    setLevelFlags();
    stampLevelProperty();
    enableWavelengthControls();
    enableNdControls();
    enableLevelControls();
    setLevelSwitch(true);
    updateWavelengthCalibrateButton();
    updateLevelCalibrateButton();
    showLevelInfo();
    showLevelProperty();
}

void CUserCalibrationDlg::OnOK() {
    if (isLevelOn() && !(isWavelengthConsistent() && isNdConsistent())) {
        AfxMessageBox(IDS_PROPERTY_DISAGREES, MB_OK);
        return;
    }
    applyCalibrationMode();
    m_pSensor->checkSetupStatus();
    writeSwitchesToIni();
    CDialog::OnOK();
}

void CUserCalibrationDlg::OnCancel() {
    *m_pWavelengthData = m_wavelengthCopy;
    *m_pNdData = m_ndCopy;
    *m_pLevelData = m_levelCopy;
    m_pSensor->SetUserCalibrationOnToIni(m_bWavelengthAtOpening, m_bNdAtOpening, m_bLevelAtOpening);
    CDialog::OnCancel();
}

}  // namespace zeltvaro30
