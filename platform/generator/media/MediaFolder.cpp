#include "generator/media/MediaFolder.h"

#include <filesystem>
#include <system_error>

#include "generator/SettingsStore.h"
#include "win32/Module.h"

namespace fs = std::filesystem;

namespace {

const QString kMediaFolderKey = kSoftwarePlatformKey + QStringLiteral("Pavex/Directories/Media");

bool isDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// True when `inner` is `outer` or lies below it; both are canonical.
bool liesWithin(const fs::path& inner, const fs::path& outer) {
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // the empty last part of a folder written with a trailing '/'
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

}  // namespace

std::string BtMediaFolder() {
    std::string folder;
    {
        CBtSettings settings;
        folder = settings.value(kMediaFolderKey).toString().toStdString();
    }
    if (folder.empty()) folder = pavexHome() + "media/";
    if (folder.back() != '/') folder += '/';
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

bool BtResolveMediaPath(std::string_view name, std::string& path) {
    path.clear();
    std::string text(name);
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    if (text.size() >= 2 && isDriveLetter(text[0]) && text[1] == ':') text.erase(0, 2);
    while (text.size() > 1 && text[0] == '/' && text[1] == '/') text.erase(0, 1);  // a network name
    if (text.empty() || text == "/") return false;

    const fs::path given(text);
    for (const fs::path& part : given) {
        if (part == "..") return false;
    }

    std::error_code error;
    const fs::path folder = fs::canonical(BtMediaFolder(), error);
    if (error) return false;
    // A name beginning with '/' came with a drive letter or is an absolute Linux path: the first stands
    // for the folder itself, the second is taken only when it lies inside.
    const bool bDriveForm = name.size() >= 2 && isDriveLetter(name[0]) && name[1] == ':';
    fs::path candidate;
    if (given.is_absolute() && !bDriveForm) {
        candidate = given;
    } else {
        candidate = folder / given.relative_path();
    }
    const fs::path resolved = fs::weakly_canonical(candidate, error);
    if (error) return false;
    if (!liesWithin(resolved, folder) || resolved == folder) return false;
    path = resolved.string();
    return true;
}
