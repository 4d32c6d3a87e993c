/*
 * Looks the folder up in the registry on each call; a failed or unusable read leaves it empty,
 * which selects the default.
 */
#include "win32/MediaFolder.h"

#include "win32/FileOperations.h"
#include "win32/Registry.h"

namespace win32 {

std::string mediaFolder() {
    std::string folder;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kMediaFolderKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        char value[MAX_PATH] = {};
        DWORD type = 0;
        DWORD size = sizeof value;
        if (RegQueryValueEx(key, kMediaFolderValue, nullptr, &type, reinterpret_cast<LPBYTE>(value), &size) ==
                ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ)) {
            // A registry string may be stored without its NUL; the zeroed buffer and this last
            // byte end it.
            value[sizeof value - 1] = '\0';
            folder = value;
        }
        RegCloseKey(key);
    }
    if (folder.empty()) return kDefaultMediaFolder;
    // "C:\Media" gets '\'; "/srv/media", or a name without separators, gets '/'.
    if (folder.back() != '\\' && folder.back() != '/') folder += folder.find('\\') != std::string::npos ? '\\' : '/';
    return folder;
}

}  // namespace win32
