/*
 * Works out names for output documents and keeps them clear of existing entries.
 * FollowingDocumentPath puts a number into the first document's name and hands the result to
 * FreePath, which asks PathExists until a name is unused.
 */
#include "DocumentPaths.h"

#include "win32/FileOperations.h"

namespace converter {

namespace {

constexpr char kTaken = '~';

// Index just past the last separator; 0 when there is none.
int fileNameStart(const CString& path) {
    const std::size_t last = path.str().find_last_of("\\/");
    return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
}

}  // namespace

bool PathExists(const CString& path) { return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES; }

CString FreePath(const CString& path) {
    CString candidate = path;
    const int at = fileNameStart(path);
    while (PathExists(candidate)) candidate.Insert(at, kTaken);
    return candidate;
}

CString FollowingDocumentPath(const CString& firstPath, int n) {
    const int nameStart = fileNameStart(firstPath);
    const int dot = firstPath.ReverseFind('.');
    // A dot in a folder name starts no extension: in "a.b\doc" it lies before the file name, so
    // the number goes at the end, "a.b\doc_2".
    const int stemEnd = dot >= nameStart ? dot : firstPath.GetLength();
    CString path = firstPath.Left(stemEnd);
    path.AppendFormat("_%d", n);
    path += firstPath.Mid(stemEnd);
    return FreePath(path);
}

CString FolderOf(const CString& path) { return path.Left(fileNameStart(path)); }

}  // namespace converter
