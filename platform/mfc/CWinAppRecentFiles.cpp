// The application object's recent-file list and its File menu commands.

#include "mfc/AfxRes.h"
#include "mfc/CDocument.h"
#include "mfc/CRecentFileList.h"
#include "mfc/CWinApp.h"

namespace {

constexpr const char* kRecentFileSection = "Recent File List";
constexpr const char* kRecentFileEntry = "File%d";
constexpr UINT kMaxRecentFiles = 16;

}  // namespace

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (nMaxMRU > kMaxRecentFiles) nMaxMRU = kMaxRecentFiles;
    if (nMaxMRU != 0) {
        m_pRecentFileList = std::make_unique<CRecentFileList>(0, kRecentFileSection, kRecentFileEntry,
                                                              static_cast<int>(nMaxMRU));
        m_pRecentFileList->ReadList();
    }
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
    if (m_pRecentFileList) m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    if (!m_pRecentFileList || nID < ID_FILE_MRU_FILE1 || nID > ID_FILE_MRU_FILE16) return FALSE;
    const int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    const CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty()) return FALSE;
    // A file that cannot be opened leaves the list.
    if (OpenDocumentFile(path) == nullptr) m_pRecentFileList->Remove(index);
    return TRUE;
}
