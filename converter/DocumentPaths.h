#pragma once
// Names of the documents a conversion writes. Paths stay as given (Windows form included): "\" and "/"
// both separate folders.

#include "mfc/CString.h"

namespace converter {

// Whether a file system entry of that name exists (a broken symbolic link is one).
bool PathExists(const CString& path);

// The path, or while an entry of that name exists, the path with "~" put in front of its file name
// (at the very beginning when it has no folder), as often as needed.
CString FreePath(const CString& path);

// The name of the n-th document (n from 2) of a conversion whose first document is firstPath:
// "<stem>_<n><extension>" beside it, made free by FreePath.
CString FollowingDocumentPath(const CString& firstPath, int n);

// The folder part of a path with its separator ("" when it has none).
CString FolderOf(const CString& path);

}  // namespace converter
