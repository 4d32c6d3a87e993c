// The writable home folders of the two program families (declared in Module.h).

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "win32/Module.h"

namespace {

std::atomic<ProgramFamily> g_family{ProgramFamily::Lumetra};

// Read from the environment at every call: tests point the variables at a fresh folder per test.
std::string homeFolder(const char* variable, const char* leaf) {
    std::string path;
    if (const char* configured = std::getenv(variable); configured != nullptr && *configured != '\0') {
        path = configured;
    } else {
        path = userHomeFolder() + "/.local/share/" + leaf;
    }
    if (path.back() != '/') {
        path += '/';
    }
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

}  // namespace

std::string userHomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/tmp";
}

std::string lumetraHome() {
    return homeFolder("LUMETRA_HOME", "lumetra");
}

std::string pavexHome() {
    return homeFolder("PAVEX_HOME", "pavex");
}

void setProgramFamily(ProgramFamily family) {
    g_family = family;
}

ProgramFamily programFamily() {
    return g_family;
}

std::string familyHome() {
    return programFamily() == ProgramFamily::Pavex ? pavexHome() : lumetraHome();
}
