// libFuzzer entry of one media reader: the build names its entry point in MEDIA_FUZZ_ENTRY. The readers
// work below PAVEX_HOME, so a run gets a private one, removed at exit.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "MediaFuzz.h"

namespace {

std::string g_home;

void removeHome() {
    std::error_code ignored;
    std::filesystem::remove_all(g_home, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pavex-media-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 0;
    g_home = pattern;
    ::setenv("PAVEX_HOME", g_home.c_str(), 1);
    std::atexit(removeHome);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return MEDIA_FUZZ_ENTRY(data, size); }
