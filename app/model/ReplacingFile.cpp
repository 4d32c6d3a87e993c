/*
 * Fills a temporary file in the target's own folder and gives it the target's name only after the
 * callback and the close have succeeded. Until that rename the target is untouched, and an MFC
 * exception deletes the temporary and reaches the caller.
 */
#include "ReplacingFile.h"

#include "PathParts.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "win32/FileOperations.h"
#include "win32/LastError.h"

CString MakeTemporaryFileBeside(const CString& path, const char* prefix) {
    CString folder = path_parts::FolderOf(path);
    if (folder.IsEmpty()) folder = ".";
    char name[MAX_PATH] = {};
    // With 0 as its number the call creates the file, which reserves the name.
    if (::GetTempFileName(folder, prefix, 0, name) == 0) {
        AfxThrowFileException(CFileException::genericException, static_cast<LONG>(GetLastError()), path);
    }
    return name;
}

void WriteReplacing(const CString& target, const std::function<void(CFile&)>& write) {
    const CString temporary = MakeTemporaryFileBeside(target, "lum");
    try {
        CFile file(temporary, CFile::modeWrite | CFile::modeCreate);
        write(file);
        file.Close();
        CFile::Rename(temporary, target);
    } catch (CException*) {
        ::DeleteFile(temporary);
        throw;
    }
}
