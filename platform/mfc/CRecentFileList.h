#pragma once
// The recent-file list of the File menu: the most recently used paths first, each path once (compared
// without regard to letter case), at most the list's size; kept in the application's profile under the
// section and the entry names "File1", "File2", ... that it was made with.

#include <vector>

#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CRecentFileList {
public:
    // nStart is the index of the first entry's command offset (MFC keeps it for the menu); entryFormat
    // a "%d" format of the entry names.
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen = 0);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return m_nSize; }
    // The entry at nIndex; empty past the filled part.
    CString& operator[](int nIndex);
    // Puts the path first; an earlier entry of the same path goes, the last entry falls off a full list.
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    virtual void ReadList();
    virtual void WriteList();

private:
    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nSize;
    std::vector<CString> m_arrNames;
};
