#include <cerrno>
#include <string>

#include "CInputTargetSpectrumDlg.h"
#include "CLumetraApp.h"
#include "InputTargetIds.h"
#include "CurveFile.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CFileDialog.h"
#include "mfc/CFileException.h"
#include "win32/FileOperations.h"
#include "win32/Module.h"

using namespace InputTargetIds;

namespace {

constexpr const char* kOptionSavePath = "OptionSavePath";

void ReportFileError(const CString& path, int error) {
    if (error == 0) error = EIO;
    CFileException(CFileException::ErrnoToException(error), error, path).ReportError();
}

}  // namespace

CString CInputTargetSpectrumDlg::GetAppFolderPath() {
    char program[MAX_PATH] = {};
    const DWORD length = GetModuleFileName(nullptr, program, sizeof program);
    const std::string path(program, length < sizeof program ? length : 0);
    const std::size_t separator = path.find_last_of("/\\");
    return CString(separator == std::string::npos ? "" : path.substr(0, separator + 1).c_str());
}

bool CInputTargetSpectrumDlg::ChooseFile(BOOL open, CString& path) {
    const CString extension = Reflectance() ? "wcb" : "lrv";
    const CString pattern = "*." + extension;
    CWinApp* app = AfxGetApp();
    const CString folder =
        app != nullptr ? app->GetProfileString(CLumetraApp::kSection, kOptionSavePath, GetAppFolderPath()) : GetAppFolderPath();
    CFileDialog dialog(open, extension, folder + pattern, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       pattern + "|" + pattern + "||", this);
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
    return true;
}

bool CInputTargetSpectrumDlg::LoadCurveFile(const CString& path) {
    bool opened = false;
    return LoadCurveFile(path, opened);
}

bool CInputTargetSpectrumDlg::LoadCurveFile(const CString& path, bool& opened) {
    std::vector<double> values;
    CurveFile::LoadResult result = CurveFile::LoadResult::Invalid;
    const bool loaded = CurveFile::Load(nativePath(path), Reflectance(), values, result);
    opened = result != CurveFile::LoadResult::CannotOpen;
    if (!loaded) return false;
    m_entries[m_nCurrentEntry].spectrum = std::move(values);
    return true;
}

bool CInputTargetSpectrumDlg::SaveCurveFile(const CString& path) {
    try {
        CurveFile::Save(nativePath(path), m_entries[m_nCurrentEntry].spectrum, Reflectance());
    } catch (CFileException* error) {
        error->ReportError();
        error->Delete();
        return false;
    }
    return true;
}

void CInputTargetSpectrumDlg::OnLoadSpectrum() {
    CString path;
    if (!ChooseFile(TRUE, path)) return;
    errno = 0;
    bool opened = false;
    if (!LoadCurveFile(path, opened)) {
        if (opened)
            AfxMessageBox(kTextBadCurveFile);
        else
            ReportFileError(path, errno);
        return;
    }
    ShowEntry(m_nCurrentEntry);
    if (m_nNameMode != 0) {
        const std::string native = nativePath(path);
        const std::size_t separator = native.find_last_of('/');
        m_strName = CString(native.substr(separator == std::string::npos ? 0 : separator + 1).substr(0, kNameLength).c_str());
        UpdateData(FALSE);
    }
}

void CInputTargetSpectrumDlg::OnSaveSpectrum() {
    CString path;
    if (!ChooseFile(FALSE, path)) return;
    ReadGridInto(m_nCurrentEntry);
    SaveCurveFile(path);
}
