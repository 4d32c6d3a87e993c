// A navigation that stands for one parameter or group, and arrays bounded by their "max" element count.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CDbGroupNavigation.h"
#include "CDbParNumArray.h"
#include "CDbParStringScalar.h"
#include "CParameterDatabase.h"
#include "DatabaseDescription.h"
#include "DbAccessResult.h"

namespace {

// In a raw string the two backslashes reach the JSON parser as an escape, so the stored directory
// is \streams with one backslash. For the arrays, max counts elements: four for BoardData and two
// for History, whose initial contents are both below that.
const char* const kMemoryDescription = R"({
  "name": "GroupNavigationTest",
  "parameters": [
    {"path": "MassMemory:CurrentDrive", "type": "string", "specials": [{"id": 3, "text": "D:"}], "initial": "E:"},
    {"path": "MassMemory:CurrentDirectory", "type": "string", "initial": "\\streams"},
    {"path": "Service:BoardData", "type": "int8Array", "max": 4, "initial": [1, 2]},
    {"path": "Service:History", "type": "stringArray", "max": 2, "initial": ["a"]}
  ]
})";

// The failure checks here do not stop the test, so each caller asserts that the result is not null
// before using it.
CSmartPtr<IBTDatabaseGroupNavigation> Open(const char* text) {
    CDatabaseDescription description;
    std::string error;
    EXPECT_TRUE(ParseDatabaseDescription(text, description, error)) << error;
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    navigation.Attach(CParameterDatabase::Create(description, error));
    EXPECT_NE(navigation, nullptr) << error;
    return navigation;
}

// The reason of a refusal, 0 when the call went through.
template <class Call>
long Refusal(Call call) {
    // Returning 0 for success lets a test compare accepted and refused calls the same way, which
    // relies on no expected reason being 0.
    try {
        call();
    } catch (CDbAccessResult* result) {
        // Takes over the thrown object so that it is freed after its reason has been read.
        std::unique_ptr<CDbAccessResult> owned(result);
        return result->GetAcceptance().GetErrorReason();
    }
    return 0;
}

// The navigation is made for the full path of one parameter, after which an empty path is enough
// to read, write and query it.
TEST(GroupNavigation, TheEmptyPathAddressesTheParameterItStandsFor) {
    CSmartPtr<IBTDatabaseGroupNavigation> database = Open(kMemoryDescription);
    ASSERT_NE(database, nullptr);
    CSmartPtr<IBTDatabaseGroupNavigation> drive;
    drive.Attach(CDbGroupNavigation::Create(database->GetDatabase(), "MassMemory:CurrentDrive"));

    CDbParStringScalar parameter(drive, CBtString(u""), 0);
    EXPECT_EQ(parameter.Val().ToUtf8(), "E:");
    CBtString special;
    // Starts at a value other than null so the call has an initialised variable to write to. Only
    // the special's text is checked afterwards.
    long state = -1;
    ASSERT_TRUE(parameter.Special(3, special, state));
    EXPECT_EQ(special.ToUtf8(), "D:");

    // A write through it lands in the database, and its transaction control is the database's.
    parameter.SetVal("F:");
    // Reading through the database's own navigation shows that the write was not kept in the
    // narrower one.
    EXPECT_EQ(CDbParStringScalar(database, CBtString("MassMemory:CurrentDrive"), 0).Val().ToUtf8(), "F:");
    CSmartPtr<IBTTransactionControl> control;
    ASSERT_EQ(control.QueryFrom(drive, IID_IBTTransactionControl), S_OK);
    CSmartPtr<IBTTransactionControl> own;
    ASSERT_EQ(own.QueryFrom(database, IID_IBTTransactionControl), S_OK);
    // The pointers themselves are compared: both navigations must hand out the same control
    // object, or their transactions would not exclude each other.
    EXPECT_EQ(control.GetInterfacePtr(), own.GetInterfacePtr());
}

TEST(GroupNavigation, AGroupTakesPathsBelowItAndAnUnknownParameterIsRefused) {
    CSmartPtr<IBTDatabaseGroupNavigation> database = Open(kMemoryDescription);
    ASSERT_NE(database, nullptr);
    CSmartPtr<IBTDatabaseGroupNavigation> group;
    // The trailing colon makes this a group, and paths are then taken relative to it:
    // CurrentDirectory leads to MassMemory:CurrentDirectory.
    group.Attach(CDbGroupNavigation::Create(database->GetDatabase(), "MassMemory:"));
    EXPECT_EQ(CDbParStringScalar(group, CBtString("CurrentDirectory"), 0).Val().ToUtf8(), "\\streams");

    // The unknown parameter is refused when the navigation is created, not at its first use.
    // Release is reached only if Create returns, so an unexpected success does not leak.
    EXPECT_EQ(Refusal([&] { CDbGroupNavigation::Create(database->GetDatabase(), "MassMemory:Missing")->Release(); }),
              InvalidObjectIndex);
}

TEST(ArrayLimit, AnArrayHoldsAtMostItsMaxElements) {
    CSmartPtr<IBTDatabaseGroupNavigation> database = Open(kMemoryDescription);
    ASSERT_NE(database, nullptr);
    CDbParNumArray<char> bytes(database, CBtString("Service:BoardData"), 0);
    // Four is the maximum itself and is accepted; five is the first size refused.
    EXPECT_EQ(Refusal([&] { bytes.SetSize(4); }), 0);
    EXPECT_EQ(Refusal([&] { bytes.SetSize(5); }), ValueOutOfRange);
    EXPECT_EQ(bytes.GetSize(), 4);  // the refused size left the array as it was

    // A whole list written in a transaction is bounded the same way.
    const auto writeList = [&](std::vector<std::string> list) {
        // The smart pointer releases the transaction when Write or Finish throws, so a refused
        // list does not keep the database locked for the next access.
        CSmartPtr<IBTDatabaseTransaction> write;
        // Inside a lambda a failed ASSERT leaves only the lambda, not the test.
        ASSERT_EQ(database->GetDatabase()->WriteControl()->CreateWriteTransaction(&write), S_OK);
        write->Write("Service:History", CParValue(std::move(list)), 0);
        write->Finish(true);
    };
    EXPECT_EQ(Refusal([&] { writeList({"a", "b"}); }), 0);
    EXPECT_EQ(Refusal([&] { writeList({"a", "b", "c"}); }), ValueOutOfRange);
    // The size started at 1, so 2 shows both that the accepted list was committed and that the
    // list of three changed nothing.
    EXPECT_EQ(CDbParStringArray(database, CBtString("Service:History"), 0).GetSize(), 2);

    // A description whose initial array is longer than its maximum is refused.
    CDatabaseDescription description;
    std::string error;
    EXPECT_FALSE(ParseDatabaseDescription(
        R"({"name": "X", "parameters": [{"path": "A", "type": "int8Array", "max": 1, "initial": [1, 2]}]})",
        description, error));
    // The error text begins with the path of the parameter at fault.
    EXPECT_EQ(error, "A: too many elements");
}

}  // namespace
