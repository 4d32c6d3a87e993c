// Every seed and past finding of the settings-file readers, whole and cut short, in the normal build.

#include <gtest/gtest.h>

#include "FuzzReplay.h"
#include "SettingsFuzz.h"

TEST(SettingsFuzzSeeds, ReplayRegistryHives) {
    testing_support::ReplayFuzzInputs(SETTINGS_CORPUS "/RegistryHive", SETTINGS_FINDINGS "/RegistryHive",
                                      fuzzRegistryHive);
}

TEST(SettingsFuzzSeeds, ReplayIniFiles) {
    testing_support::ReplayFuzzInputs(SETTINGS_CORPUS "/IniFile", SETTINGS_FINDINGS "/IniFile", fuzzIniFile,
                                      {.everyByteBelow = 64, .cutsAfter = 20});
}
