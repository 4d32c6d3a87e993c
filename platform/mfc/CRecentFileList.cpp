/*
 * Keeps recently used paths in a fixed number of slots, filled from the front, with empty strings
 * marking the unused tail. Adding and removing shift the slots so that no gap opens, and the
 * profile is touched only when the list is read or written. Both of these do nothing when there is
 * no application object.
 */
#include "mfc/CRecentFileList.h"

#include "mfc/CWinApp.h"
#include "win32/AsciiCase.h"

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int)
    : m_nStart(nStart),
      m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_nSize(nSize > 0 ? nSize : 0),
      m_arrNames(static_cast<std::size_t>(m_nSize)) {}

CString& CRecentFileList::operator[](int nIndex) {
    static CString none;
    if (nIndex < 0 || nIndex >= m_nSize) {
        // One object serves every bad index, so it is cleared in case a caller wrote to it.
        none.Empty();
        return none;
    }
    return m_arrNames[static_cast<std::size_t>(nIndex)];
}

void CRecentFileList::Add(LPCTSTR lpszPathName) {
    if (lpszPathName == nullptr || *lpszPathName == '\0' || m_nSize == 0) return;
    // Copied first, because the argument may point into a slot that the shift overwrites.
    const CString path(lpszPathName);
    // With no match the last slot is the one given up. In a list of four holding a, b, c, d,
    // adding C finds index 2 and gives C, a, b, d; adding e gives e, a, b, c.
    int found = m_nSize - 1;
    for (int i = 0; i < m_nSize; ++i) {
        if (win32::equalNoCase(m_arrNames[static_cast<std::size_t>(i)].str(), path.str())) {
            found = i;
            break;
        }
    }
    for (int i = found; i > 0; --i) m_arrNames[static_cast<std::size_t>(i)] = m_arrNames[static_cast<std::size_t>(i - 1)];
    m_arrNames[0] = path;
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= m_nSize) return;
    for (int i = nIndex; i < m_nSize - 1; ++i) m_arrNames[static_cast<std::size_t>(i)] = m_arrNames[static_cast<std::size_t>(i + 1)];
    m_arrNames[static_cast<std::size_t>(m_nSize - 1)].Empty();
}

void CRecentFileList::ReadList() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return;
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        m_arrNames[static_cast<std::size_t>(i)] = app->GetProfileString(m_strSectionName, entry, "");
    }
}

void CRecentFileList::WriteList() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return;
    // The section is written afresh, so that entries beyond the filled part do not stay behind.
    app->WriteProfileString(m_strSectionName, nullptr, nullptr);
    for (int i = 0; i < m_nSize; ++i) {
        const CString& name = m_arrNames[static_cast<std::size_t>(i)];
        if (name.IsEmpty()) break;
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        app->WriteProfileString(m_strSectionName, entry, name);
    }
}
