/*
 * Has the caller write into a temporary file in the target's folder, closes it and renames it onto
 * the target. A CException on the way deletes the temporary and passes on to the caller.
 */
#include "ReplacingFile.h"

#include "PathParts.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "win32/FileOperations.h"
#include "win32/LastError.h"

namespace {

// What the system's error says of the folder a file was to be made in (an empty file fills no disk).
int CauseOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return CFileException::badPath;
    case ERROR_ACCESS_DENIED: return CFileException::accessDenied;
    default: return CFileException::genericException;
    }
}

}  // namespace

CString MakeTemporaryFileBeside(const CString& path, const char* prefix) {
    CString folder = path_parts::FolderOf(path);
    // A bare file name has no folder part; its file belongs in the current directory.
    if (folder.IsEmpty()) folder = ".";
    char name[MAX_PATH] = {};
    // With 0 as the number, the system picks an unused name and creates the file.
    if (::GetTempFileName(folder, prefix, 0, name) == 0) {
        const DWORD error = GetLastError();
        AfxThrowFileException(CauseOf(error), static_cast<LONG>(error), path);
    }
    return name;
}

void WriteReplacing(const CString& target, const std::function<void(CFile&)>& write) {
    const CString temporary = MakeTemporaryFileBeside(target, "lum");
    try {
        CFile file(temporary, CFile::modeWrite | CFile::modeCreate);
        write(file);
        // Closed before the rename, so that a failure on closing still leaves the target
        // untouched.
        file.Close();
        CFile::Rename(temporary, target);
    } catch (CException*) {
        ::DeleteFile(temporary);
        throw;
    }
}
