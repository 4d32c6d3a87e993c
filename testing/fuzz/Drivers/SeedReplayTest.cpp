// Every seed and every past finding of the drivers' readers, replayed through the fuzzing entry points in
// the normal sanitized build, whole and cut short: a fixed crash stays fixed.

#include <gtest/gtest.h>

#include <filesystem>

#include "DriverFuzz.h"
#include "FuzzReplay.h"

namespace {

struct Reader {
    const char* name;  // the folder of its seeds and findings
    testing_support::FuzzEntry entry;
};

const Reader kReaders[] = {
    {"LevelCorrData", fuzzLevelCorrData},
    {"WavelengthCorrData", fuzzWavelengthCorrData},
    {"UserCalData", fuzzUserCalData},
    {"TextCorrData", fuzzTextCorrData},
    {"WhiteCalibrationData", fuzzWhiteCalibrationData},
    {"ReferenceFiles", fuzzReferenceFiles},
    {"DriverReply", fuzzDriverReply},
    {"Varo20Replies", fuzzVaro20Replies},
    {"Varo10Replies", fuzzVaro10Replies},
    {"Varo30Replies", fuzzVaro30Replies},
    {"Varo30Blocks", fuzzVaro30Blocks},
    {"Varo30Corrections", fuzzVaro30Corrections},
    {"Varo40Replies", fuzzVaro40Replies},
    {"Varo40ChannelFiles", fuzzVaro40ChannelFiles},
    {"Varo20ChannelFiles", fuzzVaro20ChannelFiles},
    {"Varo20CorrectionFiles", fuzzVaro20CorrectionFiles},
    {"Varo20ProfileFiles", fuzzVaro20ProfileFiles},
};

TEST(DriverFuzzSeeds, ReplayEveryInputOfEveryReader) {
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        testing_support::ReplayFuzzInputs(std::filesystem::path(FUZZ_CORPUS) / reader.name,
                                          std::filesystem::path(FUZZ_FINDINGS) / reader.name, reader.entry);
    }
}

}  // namespace
