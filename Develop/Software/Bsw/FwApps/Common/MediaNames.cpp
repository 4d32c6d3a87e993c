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
