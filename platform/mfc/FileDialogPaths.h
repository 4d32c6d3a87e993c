#pragma once
// Inside the platform only: the file dialog's paths, written the Windows way or the Linux way as the
// program gives them (a folder keeps the separator it was given), and its type patterns.

#include "mfc/CString.h"

namespace mfc::detail {

// The position of the last '\' or '/'; -1 when there is none.
int lastSeparator(const CString& path);
bool isAbsolute(const CString& path);
CString withoutTrailingSeparator(CString folder);
// The folder and the name with one separator between them, of the kind the folder uses.
CString joined(const CString& folder, const CString& name);
// The folder above; the folder itself at a root ("/", "C:\").
CString parentFolder(const CString& folder);
// The folder with its "." and ".." parts worked out.
CString tidiedFolder(const CString& folder);
bool pathExists(const CString& path);
bool isFolder(const CString& path);
// Whether "*.lmb;*.lmt" shows the name: one of its patterns does; only "*", "*.*" and "*.ext" are known.
bool patternsShow(const CString& patterns, const CString& name);
// Whether one of the patterns names the name's extension itself: "*.lmt" for "run.lmt"; "*" and "*.*" name
// none.
bool patternsName(const CString& patterns, const CString& name);
// The extension of the first of the patterns that names one, without its dot: "lmb" for "*.lmb;*.lmt";
// empty for "*.*" or "*".
CString firstExtensionOf(const CString& patterns);

}  // namespace mfc::detail
