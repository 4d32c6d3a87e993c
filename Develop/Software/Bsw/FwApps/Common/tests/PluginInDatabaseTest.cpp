// The module as the parameter database uses it: conversions named in a description, and a profile
// function behind a string parameter.

#include <gtest/gtest.h>

#include <string>

#include "CDbParNumScalar.h"
#include "CDbParStringScalar.h"
#include "CParameterDatabase.h"
#include "DatabaseDescription.h"
#include "TempHome.h"
#include "generator/SettingsStore.h"

namespace {

// Builds the JSON by closing the raw string around each use of the module name, so one source
// tests whichever module the build names. Each level parameter has a stored unit, and the
// conversions lead from the units the test writes in to that stored one. Only dBuV also has a way
// back, to dBm.
std::string description() {
    const std::string plugin = PAVEX_PLUGIN_UNDER_TEST;
    return R"({
  "name": "PluginInDatabase",
  "parameters": [
    {"path": "Out:Level", "type": "double", "unit": "dBuV", "initial": 0},
    {"path": "Out:Gain", "type": "double", "unit": "dB", "initial": 0},
    {"path": "Files:Default", "type": "string", "initial": "",
     "function": {"plugin": ")" + plugin + R"(", "export": "SaveRecallProfileFile"}}
  ],
  "conversions": [
    {"plugin": ")" + plugin + R"(", "export": "dBm2dBuV", "from": "dBm", "to": "dBuV"},
    {"plugin": ")" + plugin + R"(", "export": "dBuV2dBm", "from": "dBuV", "to": "dBm"},
    {"plugin": ")" + plugin + R"(", "class": "20MulLgX", "y": 0, "from": "ratio", "to": "dB"}
  ]
})";
}

TEST(PluginInDatabase, ConversionsAndProfileFunctionServeTheDatabase) {
    // Declared first, so it outlives the settings object and the database of this test.
    testing_support::TempHome home("pavex-plugin");
    {
        // The inner block ends the settings object before the database exists, so the entry is in
        // place when the string parameter is calculated.
        CBtSettings settings;
        settings.setValue(kSoftwarePlatformKey + "Pavex/Directories/Load/SaveRecallDefault", "E:/Recall");
    }
    CDatabaseDescription parsed;
    std::string error;
    ASSERT_TRUE(ParseDatabaseDescription(description(), parsed, error)) << error;
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    // Attach takes over the reference Create returns; the check below catches a failed creation
    // and prints its error.
    navigation.Attach(CParameterDatabase::Create(parsed, error));
    ASSERT_NE(navigation, nullptr) << error;

    {
        // Both writes belong to one transaction, and the reads below follow its FinishSync.
        CDbTaWrite write(navigation->GetDatabase()->WriteControl());
        // The unit given here differs from the stored one, so the value passes through dBm2dBuV: 0
        // becomes 16.9897 + 90 = 106.9897.
        CDbParNumScalar<double>(write, CBtString("Out:Level"), 0, CBtString("dBm")).SetVal(0);
        CDbParNumScalar<double>(write, CBtString("Out:Gain"), 0, CBtString("ratio")).SetVal(10);
        write.FinishSync();
    }
    // 10·log10(50) + 90 and 20·log10(10), by Python's math (tools/pavex_conversions/expected_conversions.py).
    EXPECT_EQ(CDbParNumScalar<double>(navigation, CBtString("Out:Level"), 0).Val(), 106.98970004336019);
    // Reading in dBm runs the opposite conversion, and the comparison is exact: the round trip has
    // to give 0 without a rounding remainder.
    EXPECT_EQ(CDbParNumScalar<double>(navigation, CBtString("Out:Level"), 0, CBtString("dBm")).Val(), 0);
    EXPECT_DOUBLE_EQ(CDbParNumScalar<double>(navigation, CBtString("Out:Gain"), 0).Val(), 20);

    // Nothing wrote this parameter; its text comes from the profile function, in place of the
    // empty initial value.
    EXPECT_EQ(CDbParStringScalar(navigation, CBtString("Files:Default"), 0).Val().ToUtf8(), "E:/Recall");
}

}  // namespace
