/*
 * Translates errno values into MFC causes, throws them as CFileException objects and words them
 * for the person. ThrowErrno and ThrowOsError map the number first, then hand both the cause and
 * the raw number to AfxThrowFileException. MessageText later works from the cause and the file
 * name alone, so a new cause needs a line there as well as in the mapping.
 */
#include "mfc/CFileException.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CFileException, CException)

int CFileException::ErrnoToException(int nErrno) {
    // Several numbers share one cause: ENOSPC and EDQUOT both become diskFull. The raw number
    // therefore has to travel with the exception for a caller that must tell them apart.
    switch (nErrno) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return removeCurrentDir;
    case ESPIPE:
    case EOVERFLOW: return badSeek;
    case EIO: return hardIO;
    case ETXTBSY: return sharingViolation;
    case EDEADLK:
    case ENOLCK: return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    default: return genericException;
    }
}

void CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName) {
    AfxThrowFileException(ErrnoToException(nErrno), nErrno, lpszFileName);
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName) {
    AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

// Each pattern must hold exactly one %s, since Format is given a single string. The cause none
// gives an empty text; genericException and unlisted values take the default wording.
CString CFileException::MessageText() const {
    const char* pattern = nullptr;
    switch (m_cause) {
    case none: return CString();
    case fileNotFound: pattern = "The file %s could not be found."; break;
    case badPath: pattern = "The path of %s is not valid."; break;
    case tooManyOpenFiles: pattern = "%s could not be opened: too many files are open."; break;
    case accessDenied: pattern = "Access to %s was refused."; break;
    case invalidFile: pattern = "%s is not open."; break;
    case removeCurrentDir: pattern = "%s is in use and could not be removed."; break;
    case directoryFull: pattern = "%s could not be created: the folder is full."; break;
    case badSeek: pattern = "Could not move to the requested position in %s."; break;
    case hardIO: pattern = "A device error occurred while accessing %s."; break;
    case sharingViolation: pattern = "%s is in use by another program."; break;
    case lockViolation: pattern = "A locked region of %s could not be accessed."; break;
    case diskFull: pattern = "The disk is full while writing %s."; break;
    case endOfFile: pattern = "Tried to read past the end of %s."; break;
    default: pattern = "An error occurred while accessing %s."; break;
    }
    CString text;
    text.Format(pattern, m_strFileName.IsEmpty() ? "an unnamed file" : m_strFileName.GetString());
    return text;
}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
    // Throws a pointer, so a handler has to catch CFileException* or a base class pointer; a catch
    // by reference does not match.
    throw new CFileException(cause, lOsError, lpszFileName);
}
