/*
 * Drives two settings readers. A hive text is parsed and written twice and the two outputs are
 * compared; an INI input is put into a file, read section by section and key by key, then changed
 * by one write. A broken rule ends in abort, which the fuzzer reports as a crash.
 */
#include "SettingsFuzz.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "win32/PrivateProfile.h"
#include "win32/RegistryHive.h"

int fuzzRegistryHive(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string once = win32::RegistryHive::parse(text).serialize("HKEY_CURRENT_USER");
    const std::string twice = win32::RegistryHive::parse(once).serialize("HKEY_CURRENT_USER");
    if (once != twice) std::abort();
    return 0;
}

namespace {

// The names of a NUL-separated list as the profile functions return it.
std::vector<std::string> namesOf(const std::vector<char>& list, DWORD length) {
    std::vector<std::string> names;
    // The given length or an empty name ends the list: the names a and bc, each with its NUL, have
    // length 5, are found at 0 and 2, and leave i at 5.
    for (DWORD i = 0; i < length && list[i] != '\0';) {
        names.emplace_back(&list[i]);
        i += static_cast<DWORD>(names.back().size()) + 1;
    }
    return names;
}

// In memory where the system has it: each input is written, read and rewritten as a file.
const std::string& iniPath() {
    static const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers that run side by side from sharing a file.
    static const std::string path = (folder / ("fuzz-settings-" + std::to_string(getpid()) + ".ini")).string();
    return path;
}

}  // namespace

int fuzzIniFile(const std::uint8_t* data, std::size_t size) {
    const std::string& path = iniPath();
    {
        // The enclosing block closes the stream, so the bytes are in the file before the first
        // read.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<char> list(1 << 16);
    const DWORD sectionsLength = GetPrivateProfileSectionNames(list.data(), static_cast<DWORD>(list.size()), path.c_str());
    for (const std::string& section : namesOf(list, sectionsLength)) {
        std::vector<char> keys(1 << 16);
        // A null key name asks for the section's key names instead of a value.
        const DWORD keysLength = GetPrivateProfileString(section.c_str(), nullptr, "", keys.data(),
                                                         static_cast<DWORD>(keys.size()), path.c_str());
        for (const std::string& key : namesOf(keys, keysLength)) {
            char value[256];
            GetPrivateProfileString(section.c_str(), key.c_str(), "", value, sizeof value, path.c_str());
            GetPrivateProfileInt(section.c_str(), key.c_str(), -1, path.c_str());
        }
    }
    // A refused write is no finding; after a reported success, the default of 0 would show a lost
    // value.
    if (WritePrivateProfileString("Fuzz", "Written", "1", path.c_str())) {
        if (GetPrivateProfileInt("Fuzz", "Written", 0, path.c_str()) != 1) std::abort();
    }
    std::filesystem::remove(path);
    return 0;
}
