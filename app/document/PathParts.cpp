/*
 * Splits and joins path strings without touching the file system; the splitting functions build on
 * LastSeparator.
 */
#include "PathParts.h"

#include <algorithm>

namespace path_parts {

// ReverseFind gives -1 for a missing character, so the larger value is the later separator, or -1.
int LastSeparator(const CString& path) { return std::max(path.ReverseFind('\\'), path.ReverseFind('/')); }

CString FolderOf(const CString& path) {
    const int at = LastSeparator(path);
    return at < 0 ? CString() : path.Left(at);
}

// Without a separator, -1 + 1 starts at 0.
CString FileNameOf(const CString& path) { return path.Mid(LastSeparator(path) + 1); }

char SeparatorOf(const CString& path) {
    const int at = LastSeparator(path);
    return at < 0 ? '\\' : path[at];
}

CString Join(const CString& folder, char separator, const CString& name) {
    return folder + CString(separator) + name;
}

CString ExtensionOf(const CString& path) {
    CString extension = path.Right(3);
    extension.MakeLower();
    return extension;
}

}  // namespace path_parts
