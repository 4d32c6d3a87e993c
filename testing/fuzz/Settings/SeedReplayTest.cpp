// Every seed and past finding of the settings-file readers, whole and cut short, in the normal build.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "SettingsFuzz.h"

TEST(SettingsFuzzSeeds, ReplayRegistryHives) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/RegistryHive", FUZZ_FINDINGS "/RegistryHive", fuzzRegistryHive);
}

TEST(SettingsFuzzSeeds, ReplayIniFiles) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/IniFile", FUZZ_FINDINGS "/IniFile", fuzzIniFile, {64, 20});
}
