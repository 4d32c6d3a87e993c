// The files of the user-calibration dialog: a record loaded from its file (kept as it was when the file
// does not read whole), saved to one, or cleared after a question.

#include "CUserCalibrationDlg.h"
#include "Varo30Ids.h"
#include "ZeltVaro30.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "mfc/CFileDialog.h"
#include "mfc/CFileException.h"

namespace zeltvaro30 {

namespace {

constexpr int kRecordArchiveBuffer = 4096;
constexpr const char* kWavelengthExtension = "wcf";
constexpr const char* kNdExtension = "ncf";
constexpr const char* kLevelExtension = "lcf";

// Reads the record from the file. A file that cannot be opened is reported as the framework reports it and
// changes nothing; one that does not read whole gives the record back as it was and shows `failureText`.
template <class Record>
bool loadRecord(const CString& path, Record& record, UINT failureText) {
    CFile file;
    CFileException openError;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &openError)) {
        openError.ReportError();
        return false;
    }
    const Record kept = record;
    try {
        CArchive archive(&file, CArchive::load, kRecordArchiveBuffer);
        record.Serialize(archive);
        archive.Close();
    } catch (CException* e) {
        e->Delete();
        record = kept;
        AfxMessageBox(failureText, MB_OK);
        return false;
    }
    record.setValid(true);
    return true;
}

void saveRecord(const CString& path, CObject& record) {
    try {
        CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        CArchive archive(&file, CArchive::store, kRecordArchiveBuffer);
        record.Serialize(archive);
        archive.Close();
        file.Close();
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
    }
}

bool confirmClear(UINT question) { return AfxMessageBox(question, MB_OKCANCEL | MB_DEFBUTTON2) == IDOK; }

}  // namespace

CString CUserCalibrationDlg::selectDataFile(bool open, const char* extension) {
    const CString pattern = CString("*.") + extension;
    CFileDialog dialog(open ? TRUE : FALSE, extension, m_pSensor->GetAppFolderPath() + pattern,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, pattern + "|" + pattern + "||", nullptr);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

bool CUserCalibrationDlg::loadWavelengthFile(const CString& path) {
    return loadRecord(path, *m_pWavelengthData, kTextWavelengthFileFailed);
}

bool CUserCalibrationDlg::loadNdFile(const CString& path) { return loadRecord(path, *m_pNdData, kTextNdFileFailed); }

bool CUserCalibrationDlg::loadLevelFile(const CString& path) {
    return loadRecord(path, *m_pLevelData, kTextLevelFileFailed);
}

void CUserCalibrationDlg::OnWavelengthLoad() {
    const CString path = selectDataFile(true, kWavelengthExtension);
    if (!path.IsEmpty() && loadWavelengthFile(path)) {
        showWavelengthInfo();
        setWavelengthSwitch(true);
    }
    updateWavelengthCalibrateButton();
    enableWavelengthControls();
}

void CUserCalibrationDlg::OnNdLoad() {
    const CString path = selectDataFile(true, kNdExtension);
    if (!path.IsEmpty() && loadNdFile(path)) {
        showNdTag();
        setNdSwitch(true);
    }
    updateWavelengthCalibrateButton();
    enableNdControls();
}

void CUserCalibrationDlg::OnLevelLoad() {
    const CString path = selectDataFile(true, kLevelExtension);
    if (!path.IsEmpty() && loadLevelFile(path)) {
        showLevelInfo();
        showLevelProperty();
        setLevelSwitch(true);
    }
    updateWavelengthCalibrateButton();
    updateLevelCalibrateButton();
    enableLevelControls();
}

void CUserCalibrationDlg::OnWavelengthSave() {
    const CString path = selectDataFile(false, kWavelengthExtension);
    if (path.IsEmpty())
        return;
    CString comment;
    GetDlgItemText(IDC_WAVELENGTH_COMMENT, comment);
    m_pWavelengthData->setComment(comment);
    saveRecord(path, *m_pWavelengthData);
}

void CUserCalibrationDlg::OnLevelSave() {
    const CString path = selectDataFile(false, kLevelExtension);
    if (path.IsEmpty())
        return;
    setLevelFlags();
    stampLevelProperty();
    CString comment;
    GetDlgItemText(IDC_LEVEL_COMMENT, comment);
    m_pLevelData->setComment(comment);
    saveRecord(path, *m_pLevelData);
}

void CUserCalibrationDlg::OnWavelengthClear() {
    if (!confirmClear(IDS_CLEAR_WAVELENGTH))
        return;
    m_pWavelengthData->setValid(false);
    setWavelengthSwitch(false);
    SetDlgItemText(IDC_WAVELENGTH_COMMENT, "");
    SetDlgItemText(IDC_WAVELENGTH_TAG, "");
    updateWavelengthCalibrateButton();
    updateLevelCalibrateButton();
    enableWavelengthControls();
}

void CUserCalibrationDlg::OnNdClear() {
    if (!confirmClear(IDS_CLEAR_ND))
        return;
    m_pNdData->setValid(false);
    setNdSwitch(false);
    SetDlgItemText(IDC_ND_TAG, "");
    updateWavelengthCalibrateButton();
    enableNdControls();
}

void CUserCalibrationDlg::OnLevelClear() {
    if (!confirmClear(IDS_CLEAR_LEVEL))
        return;
    m_pLevelData->setValid(false);
    setLevelSwitch(false);
    for (const int id : {IDC_LEVEL_COMMENT, IDC_LEVEL_TAG, IDC_PROPERTY_WAVELENGTH, IDC_PROPERTY_ND})
        SetDlgItemText(id, "");
    updateWavelengthCalibrateButton();
    updateLevelCalibrateButton();
    enableLevelControls();
}

}  // namespace zeltvaro30
