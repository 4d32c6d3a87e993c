/*
 * Checks and completes file names against the extensions of the chosen filter type.
 * BuildExtensionList walks the filter in m_ofn up to nFilterIndex and fills the list, the default
 * and the known extensions; FixExtension runs it first, and IsKnownExtension reads what the last
 * run left. The framework enters through OnTypeChange, which rewrites the name box, and
 * OnFileNameOK, where TRUE keeps the dialog open. Because the filter is read at each check, it may
 * be set after construction.
 */
#include "CMyFileDialog.h"

#include <cstring>
#include <string>
#include <vector>

#include "FileDialogStrings.h"
#include "mfc/AfxMessageBox.h"

IMPLEMENT_DYNAMIC(CMyFileDialog, CFileDialog)

namespace {

// Empty parts are kept: "a;" gives "a" and "", and an empty text gives one empty part. Both
// callers pass over them.
std::vector<CString> splitAtSemicolons(const CString& text) {
    std::vector<CString> parts;
    int start = 0;
    while (start <= text.GetLength()) {
        int end = text.Find(';', start);
        if (end < 0) end = text.GetLength();
        parts.push_back(text.Mid(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

CMyFileDialog::CMyFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                             LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd),
      m_bOpenDialog(bOpenFileDialog) {}

void CMyFileDialog::BuildExtensionList() {
    m_strExtensionList.Empty();
    const char* at = m_ofn.lpstrFilter;
    // Without a filter the list becomes empty, while the known extensions and the default stay as
    // they were.
    if (at == nullptr || *at == '\0') return;
    m_knownExtensions.clear();
    m_nExtensionCount = 0;
    bool selectedGaveOne = false;
    // The filter is a run of null-terminated pairs, name then patterns, closed by an empty name.
    // Types count from 1, as nFilterIndex does.
    for (DWORD index = 1; *at != '\0' && index <= m_ofn.nFilterIndex; ++index) {
        at += std::strlen(at) + 1;
        const CString patterns(at);
        if (patterns.IsEmpty()) break;
        at += patterns.GetLength() + 1;
        if (index < m_ofn.nFilterIndex) {
            // Every extension of an earlier type is known: a "." starts one, ";" ends it.
            bool inExtension = false;
            for (int i = 0; i < patterns.GetLength(); ++i) {
                const char c = patterns[i];
                if (c == '.') {
                    // Keys start at 1, so the count is also the key of the entry being filled:
                    // "*.lmb;*.lmt" gives 1 ".lmb" and 2 ".lmt".
                    m_knownExtensions[++m_nExtensionCount] = ".";
                    inExtension = true;
                } else if (c == ';') {
                    inExtension = false;
                } else if (inExtension) {
                    m_knownExtensions[m_nExtensionCount] += c;
                }
            }
            continue;
        }
        const std::vector<CString> parts = splitAtSemicolons(patterns);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const int dot = parts[i].Find('.');
            if (dot < 0) continue;
            const CString extension = parts[i].Mid(dot);
            // For "*.*" the only part is skipped here, so nothing is cleared below and the
            // extensions of the earlier types remain known.
            if (i + 1 == parts.size() && extension.FindOneOf("*?") >= 0) continue;
            if (!selectedGaveOne) {
                // The first extension of the chosen type discards those gathered from earlier
                // types, so "*.dat" leaves just ".dat" known.
                m_knownExtensions.clear();
                m_nExtensionCount = 0;
                selectedGaveOne = true;
            }
            m_knownExtensions[++m_nExtensionCount] = extension;
            m_strExtensionList += extension + ";";
        }
    }
    const int end = m_strExtensionList.Find(';');
    // Taken before MakeUpper, so that an extension added to a name keeps the filter's case.
    m_strDefaultExtension = end < 0 ? CString() : m_strExtensionList.Left(end);
    m_strExtensionList.MakeUpper();
}

BOOL CMyFileDialog::IsKnownExtension(const CString& fileName) const {
    // The last dot counts: "a.b.lmb" is tested as ".lmb".
    const int dot = fileName.ReverseFind('.');
    if (dot < 0) return FALSE;
    const CString extension = fileName.Mid(dot);
    for (int i = 1; i <= m_nExtensionCount; ++i) {
        const auto it = m_knownExtensions.find(i);
        if (it != m_knownExtensions.end() && extension.CompareNoCase(it->second) == 0) return TRUE;
    }
    return FALSE;
}

BOOL CMyFileDialog::FixExtension(CString& fileName, BOOL& tooLong) {
    BuildExtensionList();
    // tooLong is not set on this way out, so callers must start it at FALSE.
    if (m_strExtensionList.IsEmpty()) return FALSE;
    tooLong = FALSE;
    const int folderLength = GetFolderPath().GetLength();
    const int nameLength = fileName.GetLength();
    const int dot = fileName.ReverseFind('.');
    if (dot >= 0) {
        // With a folder of 200 characters, a name of 55 passes (259) and one of 56 does not (260).
        if (folderLength + nameLength + 4 >= kMaxPath) {
            tooLong = TRUE;
            return FALSE;
        }
        CString extension = fileName.Mid(dot);
        extension.MakeUpper();
        // Whole entries only: ".MT" is not one of ".LMB;.LMT;".
        bool listed = false;
        for (const CString& entry : splitAtSemicolons(m_strExtensionList)) listed = listed || (!entry.IsEmpty() && entry == extension);
        // With "*.lmb;*.lmt" chosen, "a.dat" becomes "a.lmb", while "a.LMT" stays as typed.
        if (!listed) fileName = fileName.Left(dot) + m_strDefaultExtension;
        return TRUE;
    }
    if (folderLength + nameLength + 8 < kMaxPath) {
        fileName += m_strDefaultExtension;
        return TRUE;
    }
    // A folder this long leaves no room for any name.
    tooLong = TRUE;
    // A folder of 200 characters leaves 52 for the name before the extension. The shortened name
    // is still reported as too long.
    const int keep = kMaxPath - 8 - folderLength;
    if (keep <= 0) return FALSE;
    fileName = fileName.Left(keep) + m_strDefaultExtension;
    return FALSE;
}

void CMyFileDialog::OnTypeChange() {
    // In an open dialog the type only chooses the files listed: the name typed names a file that is there.
    if (m_bOpenDialog) return;
    CString name = GetFileName();
    if (name.IsEmpty()) return;
    BOOL tooLong = FALSE;
    // When FixExtension answers FALSE, the name box is left alone, even if the local copy was
    // shortened.
    if (FixExtension(name, tooLong)) SetControlText(edt1, name);
}

BOOL CMyFileDialog::OnFileNameOK() {
    CString name = GetFileName();
    if (name.IsEmpty()) return TRUE;
    BOOL tooLong = FALSE;
    if (m_bOpenDialog) {
        // Called also for its rebuilding of the known extensions, which the next test needs. A
        // name without a dot gets the default extension first, if the type has one.
        FixExtension(name, tooLong);
        if (!IsKnownExtension(name)) {
            AfxMessageBox(FileDialogStrings::kUnknownType, MB_OK);
            return TRUE;
        }
    }
    // The fixed name only decides; the name box keeps what the person typed, which is the name taken.
    if (!FixExtension(name, tooLong) && m_bOpenDialog && !IsKnownExtension(name)) {
        AfxMessageBox(FileDialogStrings::kUnknownType, MB_OK);
        return TRUE;
    }
    // In a save dialog a FALSE from FixExtension does not refuse the name by itself, as a wildcard
    // type also gives it; tooLong decides.
    if (tooLong) {
        AfxMessageBox(FileDialogStrings::kPathTooLong, MB_OK | MB_ICONINFORMATION);
        return TRUE;
    }
    // Asked last, so the refusal sees only paths that have passed the length check.
    if (!m_bOpenDialog && m_refusesPath && m_refusesPath(GetPathName())) {
        if (m_hWnd != nullptr) GotoDlgCtrl(GetDlgItem(edt1));
        return TRUE;
    }
    return FALSE;
}
