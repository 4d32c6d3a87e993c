#include "win32/KnownFolders.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "win32/FileOperations.h"
#include "win32/Module.h"

namespace {

// The value as the user-dirs file writes it: quoted, "$HOME" allowed only at the start.
std::string expandUserDir(std::string value, const std::string& home) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
}

std::string documentsFromUserDirs(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string folder = config != nullptr && *config == '/' ? std::string(config) : home + "/.config";
    std::ifstream file(folder + "/user-dirs.dirs");
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
    std::string line;
    // A sane user-dirs file is a few lines; a long line is not one of its entries.
    for (int lines = 0; lines < 200 && std::getline(file, line); ++lines) {
        if (line.size() > 4096 || line.rfind(kKey, 0) != 0) continue;
        return expandUserDir(line.substr(kKey.size()), home);
    }
    return {};
}

std::string documentsFolder() {
    const std::string home = userHomeFolder();
    std::string folder;
    if (const char* configured = std::getenv("XDG_DOCUMENTS_DIR"); configured != nullptr && *configured == '/') {
        folder = configured;
    } else {
        folder = documentsFromUserDirs(home);
    }
    // A relative or emptied entry means none, as for the XDG tools.
    if (folder.empty() || folder.front() != '/') folder = home + "/Documents";
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

BOOL SHGetSpecialFolderPath(HWND, LPSTR path, int csidl, BOOL create) {
    if (path == nullptr || csidl != CSIDL_PERSONAL) return FALSE;
    const std::string folder = documentsFolder();
    if (folder.size() >= MAX_PATH) return FALSE;
    if (create) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    std::memcpy(path, folder.c_str(), folder.size() + 1);
    return TRUE;
}
