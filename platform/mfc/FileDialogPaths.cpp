/*
 * Splits, joins and tidies path texts, asks the file system about them and matches file names
 * against type patterns. The path functions rest on rootLength and lastSeparator, which accept
 * both kinds of separator, and they work on the text alone. Only pathExists and isFolder touch the
 * disk, through nativePath. The pattern functions share patternList and compare a name's last
 * extension without regard to case.
 */
#include "mfc/FileDialogPaths.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "win32/AsciiCase.h"
#include "win32/Module.h"

namespace mfc::detail {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// Only a folder that has "/" and no "\" gets "/". A mixed one, or one with no separator such as
// "data", gets "\".
char separatorOf(const CString& folder) { return folder.Find('\\') < 0 && folder.Find('/') >= 0 ? '/' : '\\'; }

// The length of the root a path starts with: "/" or "\" (1), "C:\" (3), "C:" (2); 0 for none.
int rootLength(const CString& path) {
    if (path.GetLength() >= 2 && path[1] == ':') return path.GetLength() >= 3 && isSeparator(path[2]) ? 3 : 2;
    return !path.IsEmpty() && isSeparator(path[0]) ? 1 : 0;
}

// The patterns of "*.lmb;*.lmt", one by one; they view the text.
std::vector<std::string_view> patternList(const CString& patterns) {
    // The views point into the caller's string, which must outlive the list.
    const std::string_view text = patterns.str();
    std::vector<std::string_view> list;
    std::size_t start = 0;
    // Running up to and including the end yields a last, possibly empty piece: "*.a;" gives "*.a"
    // and "", and an empty text gives one empty pattern. The callers' size checks pass over such
    // pieces.
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        list.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return list;
}

}  // namespace

int lastSeparator(const CString& path) { return std::max(path.ReverseFind('\\'), path.ReverseFind('/')); }

bool isAbsolute(const CString& path) { return rootLength(path) > 0; }

CString withoutTrailingSeparator(CString folder) {
    // The root's own separator is kept, so "/" and "C:\" come back unchanged, while "/a//" becomes
    // "/a".
    while (folder.GetLength() > std::max(1, rootLength(folder)) && lastSeparator(folder) == folder.GetLength() - 1)
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

CString joined(const CString& folder, const CString& name) {
    if (folder.IsEmpty()) return name;
    // A folder that ends in a separator, such as a root, gets no second one: "C:\" and "run" give
    // "C:\run".
    if (lastSeparator(folder) == folder.GetLength() - 1) return folder + name;
    return folder + separatorOf(folder) + name;
}

// Tidies first, so that a trailing separator or ".." does not pass for the last folder name. A
// relative folder of a single part comes back as it is.
CString parentFolder(const CString& folder) {
    const CString tidy = tidiedFolder(folder);
    const int root = rootLength(tidy);
    const int separator = lastSeparator(tidy);
    if (tidy.GetLength() <= root || separator < 0) return tidy;
    // When the last separator belongs to the root, the whole root is kept: for "C:\a" it is at 2,
    // the root is 3 long, and the result is "C:\", not "C:".
    return separator < root ? tidy.Left(root) : tidy.Left(std::max(separator, root));
}

// Collects the parts behind the root in a list, where ".." takes back the part before it, and
// joins them again with one kind of separator. "C:\a\.\b\..\c" collects a and b, drops b, adds c
// and gives "C:\a\c".
CString tidiedFolder(const CString& folder) {
    const int root = rootLength(folder);
    const char separator = separatorOf(folder);
    std::vector<std::string> parts;
    std::string part;
    // The separator added at the end closes the last part, so the loop needs no extra step after
    // it.
    const std::string rest = folder.Mid(root).str() + separator;
    for (const char c : rest) {
        if (!isSeparator(c)) {
            part += c;
            continue;
        }
        if (part == "..") {
            // Above a relative folder's start the ".." stays; above a root there is nothing.
            if (!parts.empty() && parts.back() != "..") parts.pop_back();
            else if (root == 0) parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            // Empty parts, as between the separators of "a//b", and "." never get here.
            parts.push_back(part);
        }
        part.clear();
    }
    std::string tidy = folder.Left(root).str();
    for (std::size_t i = 0; i < parts.size(); ++i) tidy += (i > 0 ? std::string(1, separator) : std::string()) + parts[i];
    // A relative folder that cancels itself out, such as "a\..", becomes "." rather than an empty
    // text.
    return CString(tidy.empty() ? std::string(".") : tidy);
}

bool pathExists(const CString& path) {
    struct stat info {};
    // stat follows symbolic links, so a link whose target is gone counts as missing, as does a
    // path that may not be looked up.
    return ::stat(nativePath(path.GetString()).c_str(), &info) == 0;
}

bool isFolder(const CString& path) {
    struct stat info {};
    return ::stat(nativePath(path.GetString()).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool patternsName(const CString& patterns, const CString& name) {
    const std::string_view whole = name.str();
    const std::size_t dot = whole.rfind('.');
    if (dot == std::string_view::npos) return false;
    // The extension starts at the last dot and includes it: "a.tar.gz" is tested as ".gz".
    const std::string_view extension = whole.substr(dot);
    for (const std::string_view pattern : patternList(patterns)) {
        // Only a star followed by plain text can name an extension; a further "*" or "?" rules the
        // pattern out.
        if (pattern.size() > 2 && pattern.front() == '*' && pattern.find_first_of("*?", 1) == std::string_view::npos &&
            win32::equalNoCase(pattern.substr(1), extension))
            return true;
    }
    return false;
}

bool patternsShow(const CString& patterns, const CString& name) {
    const std::string_view whole = name.str();
    const std::size_t dot = whole.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : whole.substr(dot);
    for (const std::string_view pattern : patternList(patterns)) {
        // These two show names without a dot as well, which no "*.ext" pattern does.
        if (pattern == "*" || pattern == "*.*") return true;
        if (!extension.empty() && pattern.size() > 1 && pattern.front() == '*' &&
            win32::equalNoCase(pattern.substr(1), extension))
            return true;
    }
    return false;
}

CString firstExtensionOf(const CString& patterns) {
    for (const std::string_view pattern : patternList(patterns)) {
        // Patterns that name no extension are skipped, not taken as the end: "*.*;*.lmb" gives
        // "lmb".
        if (pattern.size() > 2 && pattern.substr(0, 2) == "*." && pattern.find_first_of("*?", 2) == std::string_view::npos)
            return CString(pattern.substr(2));
    }
    return CString();
}

}  // namespace mfc::detail
