#include "CWhiteCalibrationDlg.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "CapIterator.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "WhiteCalibrationData.h"
#include "WhiteCalibrationHost.h"
#include "WhiteReferenceFile.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"
#include "mfc/CComboBox.h"
#include "mfc/CFile.h"
#include "mfc/CFileDialog.h"
#include "mfc/CWaitCursor.h"
#include "mfc/MessageMap.h"
#include "win32/FileOperations.h"
#include "win32/LastError.h"
#include "win32/Module.h"
#include "win32/WinError.h"

using driver_text::driverString;
using framework_ids::kSpectrumPoints;

#ifndef ERROR_FILENAME_EXCED_RANGE
#define ERROR_FILENAME_EXCED_RANGE 206L
#endif

namespace {

constexpr const char* kExtension = "wcb";

void showText(UINT id) { AfxMessageBox(driverString(id), MB_OK); }

// Two names of one file on disk, however they are written.
bool sameFile(const CString& first, const CString& second) {
    std::error_code error;
    return std::filesystem::equivalent(nativePath(first.GetString()), nativePath(second.GetString()), error);
}

}  // namespace

BEGIN_MESSAGE_MAP(CWhiteCalibrationDlg, CDialog)
    ON_BN_CLICKED(IDC_CHANGE, OnChangeStandard)
    ON_BN_CLICKED(IDOK, OnCalibrate)
    ON_BN_CLICKED(IDC_LOAD, OnLoadUser)
    ON_BN_CLICKED(IDC_CLEAR, OnClearUser)
END_MESSAGE_MAP()

CWhiteCalibrationDlg::CWhiteCalibrationDlg(CWnd* parent) : CDialog(IDD, parent) {}

CWhiteCalibrationDlg::~CWhiteCalibrationDlg() = default;

BOOL CWhiteCalibrationDlg::PreTranslateMessage(MSG* pMsg) {
    m_standardTip.RelayEvent(pMsg);
    m_userTip.RelayEvent(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

int CWhiteCalibrationDlg::method() const {
    return m_pSetupStatus != nullptr ? m_pSetupStatus->getMeasurementMethod() : kMethodReflection;
}

void CWhiteCalibrationDlg::enable(int id, bool on) {
    if (CWnd* item = GetDlgItem(id))
        item->EnableWindow(on ? TRUE : FALSE);
}

void CWhiteCalibrationDlg::enableUserControls(bool on) {
    enable(IDC_USE_USER, on);
    enable(IDC_CLEAR, on);
    enable(IDC_LOAD, on);
}

void CWhiteCalibrationDlg::enableByUserPath() {
    enable(IDC_CLEAR, !m_strUserPath.IsEmpty());
    enable(IDC_USE_USER, !m_strUserPath.IsEmpty());
}

bool CWhiteCalibrationDlg::showsStandard() {
    CString text;
    GetDlgItemText(IDC_STANDARD, text);
    return !text.IsEmpty();
}

void CWhiteCalibrationDlg::enableCalibration() { enable(IDOK, showsStandard()); }

BOOL CWhiteCalibrationDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_standardTip.Create(this);
    m_userTip.Create(this);
    m_standardTip.Activate(TRUE);
    m_userTip.Activate(TRUE);

    if (m_pHost != nullptr) {
        m_strStandardPath = m_pHost->standardPath();
        m_strUserPath = m_pHost->userPath();
        CheckDlgButton(IDC_USE_USER, m_pHost->userOn() != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    initStandardFilePath();
    initUserFilePath();

    if (method() != kMethodReflection) {
        CheckDlgButton(IDC_USE_USER, BST_UNCHECKED);
        SetDlgItemText(IDC_USER, "");
        enable(IDC_USER_GROUP, false);
        enableUserControls(false);
    } else if (m_strStandardPath.IsEmpty()) {
        enableUserControls(false);
    } else {
        enableUserControls(true);
        enableByUserPath();
    }

    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_METHOD));
        combo != nullptr && m_pSetupCapability != nullptr && m_pSetupCapability->getListMode() != nullptr) {
        CapIterator* methods = m_pSetupCapability->getListMode();
        for (methods->First(); !methods->IsDone();) {
            const ItemMap item = methods->Next();
            const int index = combo->AddString(item.name);
            combo->SetItemData(index, static_cast<DWORD_PTR>(item.id));
            if (item.id == method())
                combo->SetCurSel(index);
        }
    }

    enableCalibration();
    CString name;
    GetDlgItemText(IDC_STANDARD, name);
    m_standardTip.AddTool(GetDlgItem(IDC_STANDARD), name);
    m_userTip.AddTool(GetDlgItem(IDC_USER), m_strUserPath);
    return TRUE;
}

CString CWhiteCalibrationDlg::selectWhiteFile() {
    const CString filter = CString("*.") + kExtension + "|*." + kExtension + "||";
    const CString start = (m_pHost != nullptr ? m_pHost->appFolderPath() : CString()) + "*." + kExtension;
    CFileDialog dialog(TRUE, kExtension, start, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    if (dialog.DoModal() != IDOK)
        return CString();
    return dialog.GetPathName();
}

bool CWhiteCalibrationDlg::validateWhiteFile(const CString& path) {
    const UINT problem = white_reference::checkWhiteFile(path);
    if (problem != 0)
        showText(problem);
    return problem == 0;
}

void CWhiteCalibrationDlg::initStandardFilePath() {
    if (m_strStandardPath.IsEmpty()) {
        SetDlgItemText(IDC_STANDARD, "");
        return;
    }
    if (validateWhiteFile(m_strStandardPath)) {
        char title[MAX_PATH] = "";
        GetFileTitle(m_strStandardPath, title, sizeof title);
        SetDlgItemText(IDC_STANDARD, title);
        return;
    }
    m_strStandardPath.Empty();
    if (m_pHost != nullptr) {
        m_pHost->setStandardPath(m_strStandardPath);
        m_pHost->setUserOn(0);
    }
    showText(IDS_STANDARD_INIT_FAILED);
    CenterWindow();
    SetDlgItemText(IDC_STANDARD, "");
    enable(IDC_USE_USER, !m_strUserPath.IsEmpty());
}

void CWhiteCalibrationDlg::initUserFilePath() {
    if (m_strUserPath.IsEmpty()) {
        SetDlgItemText(IDC_USER, "");
        return;
    }
    if (validateWhiteFile(m_strUserPath)) {
        SetDlgItemText(IDC_USER, m_strUserPath);
        return;
    }
    m_strUserPath.Empty();
    if (m_pHost != nullptr) {
        m_pHost->setUserPath(m_strUserPath);
        m_pHost->setUserOn(0);
    }
    showText(IDS_USER_INIT_FAILED);
    CenterWindow();
    OnClearUser();
}

void CWhiteCalibrationDlg::OnChangeStandard() {
    const CString path = selectWhiteFile();
    if (path.IsEmpty())
        return;
    if (validateWhiteFile(path) && copyStandardFile(path) && method() == kMethodReflection) {
        enableUserControls(true);
        enableByUserPath();
        CString name;
        GetDlgItemText(IDC_STANDARD, name);
        m_standardTip.UpdateTipText(name, GetDlgItem(IDC_STANDARD));
    }
    enableCalibration();
}

bool CWhiteCalibrationDlg::copyStandardFile(const CString& path) {
    char title[MAX_PATH] = "";
    if (GetFileTitle(path, title, sizeof title) != 0)
        return false;
    const CString folder = m_pHost != nullptr ? m_pHost->systemFolderPath() : CString();
    if (!CreateDirectory(folder, nullptr)) {
        const DWORD error = GetLastError();
        // A missing parent folder reads as a missing file where there is no separate path error.
        if (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND || error == ERROR_FILENAME_EXCED_RANGE)
            return false;
    }
    const CString target = folder + title;
    if (!sameFile(path, target) && !CopyFile(path, target, FALSE)) {
        showText(IDS_COPY_FAILED);
        return false;
    }
    m_strStandardPath = target;
    initStandardFilePath();
    return true;
}

void CWhiteCalibrationDlg::OnLoadUser() {
    const CString path = selectWhiteFile();
    if (path.IsEmpty())
        return;
    if (validateWhiteFile(path)) {
        m_strUserPath = path;
        initUserFilePath();
    }
    enableByUserPath();
    m_userTip.UpdateTipText(m_strUserPath, GetDlgItem(IDC_USER));
}

void CWhiteCalibrationDlg::OnClearUser() {
    m_strUserPath.Empty();
    initUserFilePath();
    CheckDlgButton(IDC_USE_USER, BST_UNCHECKED);
    enable(IDC_CLEAR, false);
    enable(IDC_USE_USER, false);
    enableCalibration();
    m_userTip.UpdateTipText("", GetDlgItem(IDC_USER));
}

bool CWhiteCalibrationDlg::loadWhiteDataFile() {
    const bool user = IsDlgButtonChecked(IDC_USE_USER) == BST_CHECKED;
    const CString path = user ? m_strUserPath : m_strStandardPath;
    if (!validateWhiteFile(path)) {
        showText(user ? IDS_USER_READ_FAILED : IDS_STANDARD_READ_FAILED);
        return false;
    }
    CFile file;
    if (m_pWhiteData == nullptr || !file.Open(path, CFile::modeRead))
        return false;
    try {
        CArchive archive(&file, CArchive::load);
        m_pWhiteData->Serialize(archive);
        archive.Close();
        return true;
    } catch (CException* e) {
        e->Delete();
    }
    return false;
}

int CWhiteCalibrationDlg::measureWhite(std::vector<double>& spectrum) {
    spectrum.clear();
    if (m_pHost == nullptr)
        return framework_ids::kResultInstrumentError;
    CWaitCursor wait;
    std::vector<MeasuringData> data;
    const int result = m_pHost->measure(data);
    // Fewer points than the factors need is no measurement at all.
    if (result == framework_ids::kResultOk && !data.empty() &&
        data.front().values.size() >= static_cast<std::size_t>(kSpectrumPoints))
        spectrum.assign(data.front().values.begin(), data.front().values.begin() + kSpectrumPoints);
    return result;
}

bool CWhiteCalibrationDlg::calcCorrectionFactors(const std::vector<double>& measured,
                                                 const std::vector<double>& reference,
                                                 std::vector<double>& factors) {
    factors.assign(kSpectrumPoints, 0.0);
    for (int i = 0; i < kSpectrumPoints; ++i) {
        const double x = measured[i];
        // A value that is no finite positive number cannot be divided into a usable factor.
        if (!(x > 0.0) || !std::isfinite(x)) {
            showText(IDS_NOT_EMITTED);
            return false;
        }
        factors[i] = x / reference[i];
    }
    return true;
}

void CWhiteCalibrationDlg::OnCalibrate() {
    // Enter reaches here even while the button is disabled: without a standard file there is nothing to do.
    if (CWnd* button = GetDlgItem(IDOK); button != nullptr && !button->IsWindowEnabled())
        return;
    if (AfxMessageBox(driverString(IDS_ASK_CALIBRATE), MB_ICONINFORMATION | MB_OKCANCEL) != IDOK)
        return;
    const int useUser = static_cast<int>(IsDlgButtonChecked(IDC_USE_USER));
    if (m_pHost != nullptr) {
        m_pHost->setStandardPath(m_strStandardPath);
        m_pHost->setUserPath(m_strUserPath);
        m_pHost->setUserOn(useUser);
    }
    if (m_pWhiteData == nullptr)
        return;
    const bool wasValid = m_pWhiteData->isValid();
    m_pWhiteData->setValid(false);

    std::vector<double> measured;
    const int result = measureWhite(measured);
    if (result == WhiteCalibrationHost::kInstrumentLost) {
        EndDialog(WhiteCalibrationHost::kInstrumentLost);
        return;
    }
    if (measured.empty()) {
        m_pWhiteData->setValid(wasValid);
        return;
    }

    std::vector<double> reference(kSpectrumPoints, 1.0);
    if (method() == kMethodReflection) {
        if (!loadWhiteDataFile()) {
            showText(IDS_CALIBRATION_FAILED);
            return;
        }
        reference = m_pWhiteData->getReference();
    }
    std::vector<double> factors;
    if (!calcCorrectionFactors(measured, reference, factors))
        return;
    m_pWhiteData->setFactors(factors);
    m_pWhiteData->setValid(true);
    EndDialog(IDOK);
}
