// The shipped parameter databases: each loads with both plug-ins, every rule's reference names are bound
// to parameters of the types the rule builds, and the profile functions serve the load directories.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CDbParStringScalar.h"
#include "CPavexDatabases.h"
#include "DatabaseDescription.h"
#include "ScpiOnDatabases.h"
#include "TempHome.h"
#include "generator/SettingsStore.h"

namespace {

constexpr auto E = EParType::Enum;
constexpr auto D = EParType::Double;
constexpr auto S = EParType::String;
constexpr auto L = EParType::StringArray;

// One expected rule: plugin and exportName together identify it, and database is the description
// file that has to bind it.
struct RuleTypes {
    const char* plugin;
    const char* exportName;
    const char* database;
    // The type each reference has, in the rule's order; nullopt where the rule builds no object of it.
    std::vector<std::optional<EParType>> types;
};

// The reference maps of the rules as their own descriptions give them.
std::vector<RuleTypes> ExpectedRules() {
    const char* native = "PavexNativeDatabase";
    const char* broadcast = "PavexBroadcastDatabase";
    // The video rule has 19 references: an enumeration, fifteen numbers, then an enumeration, a
    // number and an enumeration.
    std::vector<std::optional<EParType>> video{E};
    for (int i = 1; i <= 15; ++i)
        video.push_back(D);
    video.insert(video.end(), {E, D, E});
    // The audio rule also has 19: two enumerations, eight pairs of a number and an enumeration,
    // and a last enumeration.
    std::vector<std::optional<EParType>> audio{E, E};
    for (int i = 1; i <= 8; ++i)
        audio.insert(audio.end(), {D, E});
    audio.push_back(E);
    std::vector<std::optional<EParType>> check{E};
    // The new elements are nullopt, so the rule has ten references of which only the first has its
    // type checked. The other nine must still name existing parameters.
    check.resize(10);
    return {
        {native, "DepAbsoluteFileName", "AVGenerator.json", {S, E, E, E, E, E, D}},
        {native, "DepNativeVideoAudioInfo", "AVGenerator.json", {E, S, S, S, E}},
        {native, "DepNativeCurrentFrame", "AVGenerator.json", {D, D}},
        {native, "DepNativeFileHistorySelect", "AVGenerator.json", {E, S, L}},
        {native, "DepNativePlayer", "AVGenerator.json", {S, S, S, E, E}},
        {native, "DepNativeVideo", "AVGenerator.json", video},
        {native, "DepNativeVideoAdjustmentLed", "AVGenerator.json", {E, E}},
        {native, "DepNativeAudio", "AVGenerator.json", audio},
        {native, "DepNativeInterfaceSettings", "AVGenerator.json", {E, E}},
        {broadcast, "DepGenerator", "AVPlayer.json", {S, S, E, E, E, D, S, S, E}},
        {broadcast, "DepWindowSoftKeys", "AVPlayer.json", {D, E, E, D, D, D, E, E}},
        {broadcast, "DepAVPlayerCheckSettings", "AVPlayer.json", check},
        {broadcast, "DepAVPlayerInterfaceSettings", "AVPlayer.json", {E, E}},
        {broadcast, "DepBroadcastFileHistorySelect", "AVPlayer.json", {E, S, L}},
    };
}

TEST(ShippedDatabases, EveryDatabaseLoadsWithItsPluginsAndLinksEveryPartner) {
    testing_support::TempHome home("pavex-databases");
    pavexhost::CPavexDatabases databases;
    std::string error;
    ASSERT_TRUE(databases.Load(hosttest::DatabaseFolder(), error)) << error;
    EXPECT_EQ(databases.All().size(), 4u);

    CSmartPtr<CBtLinkage> linkage;
    linkage.Attach(CBtLinkage::Create());
    databases.Link(*linkage);
    LONG count = 0;
    ASSERT_EQ(linkage->GetPartnerCount(&count), S_OK);
    EXPECT_EQ(count, 9);  // five of the commands, two of the mass memory, the tasks' setup, the front panel
    // The count must fall back to zero, which shows that Unlink takes out every partner that Link
    // put in.
    databases.Unlink(*linkage);
    ASSERT_EQ(linkage->GetPartnerCount(&count), S_OK);
    EXPECT_EQ(count, 0);
}

// The comparison runs both ways. All rules bound in the descriptions are collected in a set, each
// expected rule is struck off it, and whatever is left over is a rule that ExpectedRules does not
// list.
TEST(ShippedDatabases, EveryRuleIsBoundOnceToParametersOfTheTypesItBuilds) {
    testing_support::TempHome home("pavex-databases");
    pavexhost::CPavexDatabases databases;
    std::string error;
    ASSERT_TRUE(databases.Load(hosttest::DatabaseFolder(), error)) << error;

    std::map<std::string, CDatabaseDescription> descriptions;
    for (const pavexhost::DatabaseEntry& entry : pavexhost::kDatabaseFiles) {
        // The index operator creates the entry that the loader fills. Its key is the file name,
        // which must match the database names in ExpectedRules.
        ASSERT_TRUE(pavexhost::LoadPavexDatabaseDescription(hosttest::DatabaseFolder(), entry,
                                                            descriptions[entry.pszFile], error))
            << error;
    }
    std::set<std::string> bound;
    for (const auto& [file, description] : descriptions) {
        for (const CRuleDescription& rule : description.rules) {
            // The insertion fails when the pair is already in the set, so a rule bound twice is
            // reported whether both bindings are in one database or in two.
            EXPECT_TRUE(bound.insert(rule.plugin + "/" + rule.exportName).second) << rule.exportName << " twice";
        }
    }
    for (const RuleTypes& expected : ExpectedRules()) {
        SCOPED_TRACE(expected.exportName);
        // A result of 0 means that no description binds this rule for this plug-in.
        EXPECT_EQ(bound.erase(std::string(expected.plugin) + "/" + expected.exportName), 1u);
        // A file name that was not loaded gives a new, empty description here; the search then
        // finds nothing and the assertion after it reports the rule.
        const CDatabaseDescription& description = descriptions[expected.database];
        const CRuleDescription* rule = nullptr;
        for (const CRuleDescription& candidate : description.rules) {
            if (candidate.exportName == expected.exportName)
                rule = &candidate;
        }
        ASSERT_NE(rule, nullptr) << "not in " << expected.database;
        // Both lists are read with the same index below, so differing lengths must stop the test
        // first.
        ASSERT_EQ(rule->references.size(), expected.types.size());
        for (size_t i = 0; i < expected.types.size(); ++i) {
            SCOPED_TRACE(rule->references[i]);
            const auto found = description.parameters.find(rule->references[i]);
            // The parameter has to exist even where no type is expected.
            ASSERT_NE(found, description.parameters.end());
            if (expected.types[i]) {
                // Comparing the names of the types, not their values, gives a readable message on
                // failure.
                EXPECT_STREQ(ParTypeName(found->second.type), ParTypeName(*expected.types[i]));
            }
        }
    }
    // The message is built only when the check fails, so begin() is never dereferenced on an empty
    // set.
    EXPECT_TRUE(bound.empty()) << "a rule no plug-in exports: " << *bound.begin();
}

TEST(ShippedDatabases, TheLoadDirectoriesComeFromTheSettingsStoreThroughEachPlugin) {
    testing_support::TempHome home("pavex-databases");
    {
        // The values are stored before the databases load, and the block ends the settings object
        // first.
        CBtSettings settings;
        settings.setValue(kSoftwarePlatformKey + "Pavex/Directories/Load/FileManagerDefault", "D:/Media");
        settings.setValue(kSoftwarePlatformKey + "Pavex/Directories/Load/SaveRecallDefault", "D:/Recall");
    }
    pavexhost::CPavexDatabases databases;
    std::string error;
    ASSERT_TRUE(databases.Load(hosttest::DatabaseFolder(), error)) << error;
    // In the expected rules above, the generator's database uses the native plug-in and the
    // player's the broadcast one. Asking both covers the profile function of each, and they must
    // agree.
    for (long key : {pavexhost::kAvGeneratorKey, pavexhost::kAvPlayerKey}) {
        SCOPED_TRACE(key);
        CSmartPtr<IBTDatabaseGroupNavigation> navigation(databases.Database(key));
        EXPECT_EQ(CDbParStringScalar(navigation, CBtString("Directories:Load:FileManagerDefault"), 0).Val().ToUtf8(),
                  "D:/Media");
        EXPECT_EQ(CDbParStringScalar(navigation, CBtString("Directories:Load:SaveRecallDefault"), 0).Val().ToUtf8(),
                  "D:/Recall");
    }
}

}  // namespace
