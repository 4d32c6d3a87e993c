/*
 * Handles file names as text and tests whether CMediaFile opens one; both text functions return a
 * new string.
 */
#include "MediaNames.h"

#include <algorithm>

#include "generator/media/MediaFile.h"

std::string ForwardSlashes(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

bool MediaFileExists(const std::string& name) {
    CMediaFile file;
    return file.Open(name);
}

// "clips/a.wv" gives "a.wv" and "clips/" gives an empty text. A "\" does not separate, so a
// Windows name goes through ForwardSlashes first.
std::string LastPathSection(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}
