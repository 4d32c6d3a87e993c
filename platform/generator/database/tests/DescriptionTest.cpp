/*
 * Checks how a JSON description becomes a database, and when it does not. Malformed descriptions
 * must fail in the parser with an error text, the shipped setup description must load and answer
 * through its alias, and a second live database of the same name must be refused at creation.
 * Parsing and creation are separate steps that report through the same kind of error string, so a
 * description can parse and still fail to be created.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CDbParNumScalar.h"
#include "CDbParStringScalar.h"
#include "CParameterDatabase.h"
#include "DatabaseDescription.h"
#include "DatabaseFixture.h"

namespace {

// Each case must both return false and explain itself in the error text.
TEST(DatabaseDescription, MalformedDescriptionsAreRefused) {
    struct Case {
        const char* what;
        const char* json;
    };
    // The numeric cases sit just past a rule: 3e9 exceeds the int32 maximum of 2147483647, and 128
    // exceeds the int8 maximum of 127. In the duplicate enumeration number, the plain text On
    // takes its position 0, which the explicit value 0 of Off then repeats.
    const Case cases[] = {
        {"not JSON", "{"},
        {"no name", R"({"parameters": []})"},
        {"unknown type", R"({"name": "X", "parameters": [{"path": "A:B", "type": "float"}]})"},
        {"path naming a group", R"({"name": "X", "parameters": [{"path": "A:", "type": "double"}]})"},
        {"min above max", R"({"name": "X", "parameters": [{"path": "A:B", "type": "double", "min": 2, "max": 1}]})"},
        {"initial outside int32", R"({"name": "X", "parameters": [{"path": "A:B", "type": "int32", "initial": 3e9}]})"},
        {"enumeration text not a value",
         R"({"name": "X", "parameters": [{"path": "A:B", "type": "enum", "values": ["On"], "initial": "Off"}]})"},
        {"enumeration number given twice",
         R"({"name": "X", "parameters": [{"path": "A:B", "type": "enum", "values": ["On", {"text": "Off", "value": 0}]}]})"},
        {"enumeration number not whole",
         R"({"name": "X", "parameters": [{"path": "A:B", "type": "enum", "values": [{"text": "On", "value": 0.5}]}]})"},
        {"initial number not one of the enumeration",
         R"({"name": "X", "parameters": [{"path": "A:B", "type": "enum", "values": [{"text": "On", "value": -2}], "initial": 0}]})"},
        {"int8 element outside int8",
         R"({"name": "X", "parameters": [{"path": "A:B", "type": "int8Array", "initial": [1, 128]}]})"},
        {"parameter described twice",
         R"({"name": "X", "parameters": [{"path": "A:B", "type": "double"}, {"path": "A:B", "type": "double"}]})"},
        {"alias group without ':'", R"({"name": "X", "aliases": [{"group": "Remote", "target": ""}]})"},
    };
    // The description and error are fresh for each case, so an error left by an earlier case
    // cannot satisfy a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDatabaseDescription description;
        std::string error;
        EXPECT_FALSE(ParseDatabaseDescription(c.json, description, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(DatabaseDescription, ShippedSetupDatabaseLoadsAndAnswersThroughItsAlias) {
    // The data file is found relative to this environment variable, and the test fails when it is
    // not set.
    const char* source = std::getenv("LUMETRA_TEST_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::string error;
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    navigation.Attach(
        CParameterDatabase::Load(std::string(source) + "/../../../data/pavex/database/SetupTask.json", error));
    ASSERT_NE(navigation, nullptr) << error;
    // The port is read through the DBRemoteGroup alias and the address below by its direct path,
    // so both ways into the database are covered.
    EXPECT_EQ(CDbParNumScalar<long>(navigation, CBtString("DBRemoteGroup:Setup:Communication:ScpiPort"), 0).Val(), 5025);
    // The setup task fills the address from the network; until then it reads as no address.
    EXPECT_EQ(CDbParStringScalar(navigation, CBtString("Setup:Communication:IpAddress"), 0).Val().ToUtf8(), "0.0.0.0");
}

}  // namespace

namespace {

TEST(DatabaseRegistry, ASecondLiveDatabaseOfOneNameIsRefused) {
    CDatabaseDescription description;
    std::string error;
    ASSERT_TRUE(ParseDatabaseDescription(kPlayerDescription, description, error)) << error;
    CSmartPtr<IBTDatabaseGroupNavigation> first;
    first.Attach(CParameterDatabase::Create(description, error));
    ASSERT_NE(first, nullptr) << error;
    CSmartPtr<IBTDatabaseGroupNavigation> second;
    // Parsing is not repeated: the same description succeeded a moment ago, so only the live first
    // database can cause the refusal.
    second.Attach(CParameterDatabase::Create(description, error));
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(error, "a database named \"TestPlayer\" exists already");

    // The refused one left the first registered; once the first is gone the name is free.
    CSmartPtr<IBTDatabaseGroupNavigation> found;
    // Find returns a counted reference, which Attach takes over.
    found.Attach(CParameterDatabase::Find("TestPlayer"));
    EXPECT_EQ(found.GetInterfacePtr(), first.GetInterfacePtr());
    // Both references have to go before the name is free. If this one stayed, the database would
    // live on and the last Create would be refused.
    found.Release();
    first.Release();
    second.Attach(CParameterDatabase::Create(description, error));
    EXPECT_NE(second, nullptr) << error;
}

}  // namespace
