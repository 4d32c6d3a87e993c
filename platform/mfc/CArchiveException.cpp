/*
 * Turns an archive error's cause into a message naming the archive, and throws such errors as heap
 * objects, which the catcher releases with Delete.
 */
#include "mfc/CArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CString CArchiveException::MessageText() const {
    const char* pattern = nullptr;
    switch (m_cause) {
    case none: return CString();
    case readOnly: pattern = "Tried to write to %s, which is open for reading."; break;
    case endOfFile: pattern = "%s ends before all of its data."; break;
    case writeOnly: pattern = "Tried to read from %s, which is open for writing."; break;
    case badIndex: pattern = "%s has an invalid format."; break;
    case badClass: pattern = "%s holds data of an unknown kind."; break;
    case badSchema: pattern = "%s holds data of an incompatible version."; break;
    // Takes genericException and any value outside the enum.
    default: pattern = "An error occurred while reading or writing %s."; break;
    }
    CString text;
    // The %s needs a plain character pointer, so the CString is passed through GetString.
    text.Format(pattern, m_strFileName.IsEmpty() ? "an unnamed file" : m_strFileName.GetString());
    return text;
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
    throw new CArchiveException(cause, lpszArchiveName);
}
