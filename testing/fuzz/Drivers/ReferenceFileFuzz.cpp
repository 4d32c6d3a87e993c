// The reference files the calibration dialogs read by path (a "wcb" white reference, an "lrv" level
// reference): the input written to a private file of this process, then checked and read as the dialogs do.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "DriverFuzz.h"
#include "LevelReferenceFile.h"
#include "WhiteReferenceFile.h"
#include "FuzzInputLines.h"
#include "mfc/CException.h"

namespace {

// Made once and removed when the process ends.
const char* scratchPath() {
    static char name[] = "/tmp/lumetra-reference-fuzz-XXXXXX";
    static const bool made = [] {
        const int fd = mkstemp(name);
        if (fd < 0) return false;
        close(fd);
        std::atexit([] { std::remove(name); });
        return true;
    }();
    return made ? name : nullptr;
}

}  // namespace

int fuzzReferenceFiles(const std::uint8_t* data, std::size_t size) {
    if (size > driver_fuzz::kMaxInput) return 0;
    const char* path = scratchPath();
    if (path == nullptr) return 0;
    if (std::FILE* file = std::fopen(path, "wb")) {
        if (size > 0) std::fwrite(data, 1, size, file);
        std::fclose(file);
    } else {
        return 0;
    }
    (void)white_reference::checkWhiteFile(CString(path));
    std::vector<double> values;
    try {
        (void)level_reference::readLevelFile(CString(path), values);
    } catch (CException* e) {
        e->Delete();
    }
    return 0;
}
