#include "mfc/CFileDialog.h"

#include <sys/stat.h>

#include <cstring>

#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxOperator.h"
#include "mfc/AfxUiThread.h"
#include "win32/Module.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

bool fileExists(const CString& path) {
    struct stat info {};
    return ::stat(nativePath(path.GetString()).c_str(), &info) == 0;
}

int lastSeparator(const CString& path) { return std::max(path.ReverseFind('\\'), path.ReverseFind('/')); }

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter,
                         CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strFilter(lpszFilter), m_strDefExt(lpszDefExt) {
    m_pParentWnd = pParentWnd;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_ofn.lpstrFilter = m_strFilter.IsEmpty() ? nullptr : m_strFilter.GetString();
    m_ofn.lpstrDefExt = lpszDefExt ? m_strDefExt.GetString() : nullptr;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    if (lpszFileName) std::strncpy(m_szFileName, lpszFileName, sizeof m_szFileName - 1);
}

INT_PTR CFileDialog::DoModal() {
    if (!AfxIsUiThread()) return static_cast<INT_PTR>(AfxRunOnUiThread([this]() -> LRESULT { return DoModal(); }));
    AfxFileDialogRequest request;
    request.open = m_bOpenFileDialog;
    request.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : AfxLoadFrameworkText(m_bOpenFileDialog ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE).GetString();
    request.fileName = m_ofn.lpstrFile ? m_ofn.lpstrFile : "";
    request.defaultExt = m_ofn.lpstrDefExt ? m_ofn.lpstrDefExt : "";
    request.filter = m_ofn.lpstrFilter ? m_ofn.lpstrFilter : "";
    request.initialFolder = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
    request.flags = m_ofn.Flags;
    AfxOperator* op = AfxGetOperator();
    CString path;
    if (!op || !op->fileDialog(request, path) || path.IsEmpty()) return IDCANCEL;
    if (!request.defaultExt.IsEmpty() && path.Find('.', lastSeparator(path) + 1) < 0) {
        path += "." + request.defaultExt;
    }
    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !fileExists(path)) {
        AfxMessageBox(AfxFormatFrameworkText(AFX_IDP_FILE_NOT_FOUND, path), MB_OK | MB_ICONWARNING);
        return IDCANCEL;
    }
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && fileExists(path) &&
        AfxMessageBox(AfxFormatFrameworkText(AFX_IDP_FILE_EXISTS, path), MB_YESNO | MB_ICONWARNING) != IDYES) {
        return IDCANCEL;
    }
    m_strPath = path;
    if (m_ofn.lpstrFile && m_ofn.nMaxFile > 0) {
        std::strncpy(m_ofn.lpstrFile, path.GetString(), m_ofn.nMaxFile - 1);
        m_ofn.lpstrFile[m_ofn.nMaxFile - 1] = '\0';
    }
    return IDOK;
}

CString CFileDialog::GetPathName() const { return m_strPath; }

CString CFileDialog::GetFileName() const { return m_strPath.Mid(lastSeparator(m_strPath) + 1); }

CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const {
    const int at = lastSeparator(m_strPath);
    return at < 0 ? CString() : m_strPath.Left(at);
}
