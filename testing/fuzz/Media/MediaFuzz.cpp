/*
 * Stores each fuzz input under one fixed name in the media folder, opens it by that name through a
 * newly created reader, and asks for the descriptions that reader offers. The folder lives below a
 * private home made on the first input, so writeInput runs before a reader is created. An input
 * that cannot be stored is skipped.
 */
#include "MediaFuzz.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "generator/media/Avrelo.h"
#include "generator/media/MediaFolder.h"
#include "generator/media/Tsrelo.h"

namespace {

constexpr const char* kInputName = "fuzz-input.bin";

// The readers work below PAVEX_HOME, so a run gets a private one, made on the first input and removed at
// exit.
void usePrivateHome() {
    // Kept for the whole run: the handler that removes the folder runs after static objects are gone.
    static const std::string* const home = [] {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and afterwards holds the folder's real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "pavex-media-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return new std::string();
        ::setenv("PAVEX_HOME", pattern.c_str(), 1);
        std::atexit([] {
            std::error_code ignored;
            if (!home->empty()) std::filesystem::remove_all(*home, ignored);
        });
        return new std::string(pattern);
    }();
}

bool writeInput(const std::uint8_t* data, std::size_t size) {
    usePrivateHome();
    const std::string path = BtMediaFolder() + kInputName;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    // An empty input counts as written without a call to fwrite, because its data pointer may be
    // null.
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    // fclose comes first so that the file is closed after a short write too; it also flushes, so a
    // full disk may show only here.
    return std::fclose(file) == 0 && written;
}

}  // namespace

int fuzzAvrelo(const std::uint8_t* data, std::size_t size) {
    if (!writeInput(data, size)) return 0;
    IAvrelo* pReader = nullptr;
    CreateIAvrelo(&pReader);
    if (pReader == nullptr) return 0;
    if (pReader->Open(kInputName) == 0) {
        AVRELO_FILE_INFO file{};
        AVRELO_VIDEO_INFO video{};
        AVRELO_AUDIO_INFO audio{};
        pReader->GetFileInfo(&file);
        pReader->GetVideoInfo(&video);
        // The rate comes from the caller and not from the file, so zero, a negative and the
        // largest 32-bit value are tried too.
        for (const std::int32_t rate : {0, 1, 25000, 59940, std::numeric_limits<std::int32_t>::max(), -1})
            pReader->GetAudioInfo(&audio, rate);
        pReader->Close();
    }
    ReleaseIAvrelo(&pReader);
    return 0;
}

int fuzzTsrelo(const std::uint8_t* data, std::size_t size) {
    if (!writeInput(data, size)) return 0;
    ITsrelo* pReader = nullptr;
    CreateITsrelo(&pReader);
    if (pReader == nullptr) return 0;
    TSRELO_FILE_RECORD record{};
    if (pReader->Open(kInputName, &record) == 0) {
        if (record.iFileType == TSRELO_FILE_TS) {
            static const auto pInfo = std::make_unique<TSRELO_TS_INFO>();  // one block for every input
            pReader->GetInfo(record, pInfo.get());
        } else {
            TSRELO_AV_INFO info{};
            if (pReader->GetAvInfo(record, &info) == 0) {
                double loop = 0;
                pReader->GetLoopTime(record.dwSizeLow, record.dwSizeHigh, info.dDataRate, &loop);
            }
        }
    }
    ReleaseITsrelo(&pReader);
    return 0;
}
