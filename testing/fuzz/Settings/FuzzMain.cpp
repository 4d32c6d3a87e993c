// libFuzzer entry of one settings-file reader: the build names its entry point in SETTINGS_FUZZ_ENTRY.

#include "SettingsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return SETTINGS_FUZZ_ENTRY(data, size); }
