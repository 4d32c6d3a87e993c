/*
 * Builds databases whose descriptions name a plugin with rules, unit conversions and a parameter
 * function, and checks how these act on reads, writes and commits. A caller writes one value, the
 * commit runs the rules that depend on it, and the outcome is either one set of changes holding
 * the rules' writes too or a refusal that leaves the old values. Conversions apply inside a
 * transaction, before any commit, and the parameter function supplies its text on reads. The last
 * tests create databases directly to see which plugin names and exports are accepted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "CDbParNumScalar.h"
#include "CDbParStringScalar.h"
#include "DatabaseFixture.h"
#include "DbAccessResult.h"

namespace {

// The plugin name goes into the function, the conversions and the rules alike, so a plugin that
// cannot be loaded affects the whole description. The first rule names its input through the
// DBRemoteGroup: alias, whose target is empty, so it refers to the same Rule:In that the tests
// write directly. The two DepTestCycle entries hold the same pair in opposite order, which closes
// the loop.
std::string rulesDescription(const std::string& plugin) {
    return R"({
  "name": "TestRules",
  "parameters": [
    {"path": "Rule:In", "type": "double", "initial": 0},
    {"path": "Rule:Out", "type": "double", "initial": 0},
    {"path": "Rule:CycleA", "type": "int32", "initial": 0},
    {"path": "Rule:CycleB", "type": "int32", "initial": 0},
    {"path": "Rule:Self", "type": "double", "initial": 0},
    {"path": "Rule:SelfRuns", "type": "int32", "initial": 0},
    {"path": "Rule:Number", "type": "int32", "initial": 0},
    {"path": "Rule:Choice", "type": "enum", "values": ["Zero", "One"], "initial": 0},
    {"path": "Rule:Rate", "type": "double", "unit": "byte/s", "initial": 0},
    {"path": "Rule:Bits", "type": "double", "unit": "bit/s", "initial": 0},
    {"path": "Rule:Profile", "type": "string", "initial": "stored",
     "function": {"plugin": ")" + plugin + R"(", "export": "TestEnvironmentText"}}
  ],
  "conversions": [
    {"plugin": ")" + plugin + R"(", "export": "TestBitPs2BytePs", "from": "bit/s", "to": "byte/s"},
    {"plugin": ")" + plugin + R"(", "class": "TestMul", "y": 1000, "from": "kbit/s", "to": "bit/s"}
  ],
  "aliases": [{"group": "DBRemoteGroup:", "target": ""}],
  "rules": [
    {"plugin": ")" + plugin + R"(", "export": "DepTestHalf", "references": ["DBRemoteGroup:Rule:In", "Rule:Out"]},
    {"plugin": ")" + plugin + R"(", "export": "DepTestCycle", "references": ["Rule:CycleA", "Rule:CycleB"]},
    {"plugin": ")" + plugin + R"(", "export": "DepTestCycle", "references": ["Rule:CycleB", "Rule:CycleA"]},
    {"plugin": ")" + plugin + R"(", "export": "DepTestSelf", "references": ["Rule:Self", "Rule:SelfRuns"]},
    {"plugin": ")" + plugin + R"(", "export": "DepTestRefuse", "references": ["Rule:Number", "Rule:Choice"]}
  ]
})";
}

// Each test gets its own database, so values left by one test cannot reach another.
class RuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_navigation = CreateTestDatabase(rulesDescription("PavexDbTestRules").c_str());
        ASSERT_NE(m_navigation, nullptr);
        m_control = m_navigation->GetDatabase()->WriteControl();
    }
    // Writes one value and commits; the refusal, if any.
    template <class T>
    std::unique_ptr<CDbAccessResult> WriteAndCommit(const char* path, T value) {
        // The transaction is declared inside the try block, so a throw destroys it before the
        // handler runs and the writer is free for the next call. T has to suit the parameter, for
        // example long for an int32.
        try {
            CDbTaWrite write(m_control);
            CDbParNumScalar<T>(write, CBtString(path), 0).SetVal(value);
            write.FinishSync();
        } catch (CDbAccessResult* result) {
            // The result is thrown as a pointer, so the handler has to take ownership of it.
            return std::unique_ptr<CDbAccessResult>(result);
        }
        return nullptr;
    }
    // Also used on the int32 parameters, which can be viewed as double. It goes through the
    // navigation and so sees committed values, not those of an open transaction.
    double Read(const char* path) { return CDbParNumScalar<double>(m_navigation, CBtString(path), 0).Val(); }

    CSmartPtr<IBTDatabaseGroupNavigation> m_navigation;
    CSmartPtr<IBTTransactionControl> m_control;
};

// 9.0 is halved to 4.5 within the same commit. The sink therefore gets one notification with two
// changes, the caller's write first and the rule's after it, not two notifications.
TEST_F(RuleTest, RuleRunsInTheCommitAndItsWriteIsNotified) {
    CSmartPtr<CRecordingSink> sink;
    sink.Attach(new CRecordingSink);
    m_navigation->GetDatabase()->Advise(sink, 1);
    EXPECT_EQ(WriteAndCommit("Rule:In", 9.0), nullptr);
    EXPECT_EQ(Read("Rule:Out"), 4.5);
    ASSERT_EQ(sink->m_notifications.size(), 1u);
    ASSERT_EQ(sink->m_notifications[0].size(), 2u);
    EXPECT_EQ(sink->m_notifications[0][0].path, "Rule:In");
    EXPECT_EQ(sink->m_notifications[0][1].path, "Rule:Out");
    m_navigation->GetDatabase()->Unadvise(1);
}

// The refusal comes out of the commit, not out of the write itself. Both values still being 0
// shows that neither the caller's 1 nor anything the rules wrote was kept.
TEST_F(RuleTest, RuleCycleFailsTheTransaction) {
    auto refusal = WriteAndCommit("Rule:CycleA", 1L);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), DependenceCalculationFailed);
    EXPECT_EQ(Read("Rule:CycleA"), 0);
    EXPECT_EQ(Read("Rule:CycleB"), 0);
}

// The rule turns 2.75 into 2 in the parameter that triggered it. A run count of 1 shows that this
// write did not set the same rule off again.
TEST_F(RuleTest, RuleRewritingItsOwnReferenceRunsOnce) {
    EXPECT_EQ(WriteAndCommit("Rule:Self", 2.75), nullptr);
    EXPECT_EQ(Read("Rule:Self"), 2);
    EXPECT_EQ(Read("Rule:SelfRuns"), 1);
}

// Rule:Number has no limits in the description, so 5 passes the write and is refused when the rule
// runs in the commit. Rule:Choice has two values, 0 and 1, so the second attempt with 1 goes
// through and arrives there.
TEST_F(RuleTest, RuleRefusalRefusesTheWholeTransaction) {
    auto refusal = WriteAndCommit("Rule:Number", 5L);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), ValueOutOfRange);
    EXPECT_EQ(Read("Rule:Number"), 0);
    // The writer was handed back.
    EXPECT_EQ(WriteAndCommit("Rule:Number", 1L), nullptr);
    EXPECT_EQ(CDbParNumScalar<long>(m_navigation, CBtString("Rule:Choice"), 0).Val(), 1);
}

TEST_F(RuleTest, PluginConversionAppliesToACallerUnit) {
    CDbTaWrite write(m_control);
    // The unit given to the constructor is the one SetVal takes its number in; the parameter
    // stores its own unit.
    CDbParNumScalar<double>(write, CBtString("Rule:Rate"), 0, CBtString("bit/s")).SetVal(800);
    EXPECT_EQ(CDbParNumScalar<double>(write, CBtString("Rule:Rate"), 0).Val(), 100);  // 800 bit/s = 100 byte/s
    // No conversion back was described.
    std::unique_ptr<CDbAccessResult> refusal;
    // A described conversion is not inverted: bit/s to byte/s exists, so the write works, but a
    // read in bit/s needs the opposite direction and is refused.
    try {
        CDbParNumScalar<double>(write, CBtString("Rule:Rate"), 0, CBtString("bit/s")).Val();
    } catch (CDbAccessResult* result) {
        refusal.reset(result);
    }
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), WrongValueState);
}

// The class gets its constant from "y" in the description: 2.5 kbit/s times 1000 is 2500 bit/s.
TEST_F(RuleTest, ConversionClassMadeWithItsConstantAppliesToACallerUnit) {
    CDbTaWrite write(m_control);
    CDbParNumScalar<double>(write, CBtString("Rule:Bits"), 0, CBtString("kbit/s")).SetVal(2.5);
    EXPECT_EQ(CDbParNumScalar<double>(write, CBtString("Rule:Bits"), 0).Val(), 2500);
}

// The text comes from an environment variable at the time of the read, and the described initial
// "stored" does not show through, not even when the variable is gone.
TEST_F(RuleTest, ParameterFunctionFillsEveryReadAndChecksWrites) {
    // A new parameter object is made on each call, so no result can be carried over in the object.
    auto profile = [&] { return CDbParStringScalar(m_navigation, CBtString("Rule:Profile"), 0).Val().ToUtf8(); };
    setenv("PAVEX_TEST_FUNCTION_TEXT", "C:/Pavex/Files", 1);
    EXPECT_EQ(profile(), "C:/Pavex/Files");
    setenv("PAVEX_TEST_FUNCTION_TEXT", "D:/Other", 1);
    EXPECT_EQ(profile(), "D:/Other");  // read again, not kept from the first read

    auto refusal = RefusalOf([&] {
        CDbTaWrite write(m_control);
        CDbParStringScalar profileParameter(write, CBtString("Rule:Profile"), 0);
        profileParameter = "E:/Refused";  // 8-bit text through the assignment, as the rules write it
    });
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), ValueNotChangeable);
    unsetenv("PAVEX_TEST_FUNCTION_TEXT");
    EXPECT_EQ(profile(), "");  // a missing entry reads as an empty text
}

// Parsing succeeds because the description is well formed. The kind of export is checked in
// Create, which then returns no database at all and names the export in the error.
TEST(RulePlugin, ARuleIsNotAcceptedAsAParameterFunction) {
    const std::string json = R"({"name": "TestWrongFunction", "parameters": [
        {"path": "P:Text", "type": "string", "function": {"plugin": "PavexDbTestRules", "export": "DepTestHalf"}}]})";
    CDatabaseDescription description;
    std::string error;
    ASSERT_TRUE(ParseDatabaseDescription(json, description, error)) << error;
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    navigation.Attach(CParameterDatabase::Create(description, error));
    EXPECT_EQ(navigation, nullptr);
    EXPECT_EQ(error, "DepTestHalf is not a parameter function");
}

// Parsing has to succeed for all the names; the decision falls in Create, which returns null when
// the plugin is not accepted.
TEST(RulePlugin, LoadsOnlyByBareNameFromTheProgramFolder) {
    struct Case {
        std::string plugin;
        bool loads;
    };
    const std::string folder = LUMETRA_TEST_PLUGIN_FOLDER;
    // The extension is optional, but a folder in the name rules it out, whether absolute or
    // relative.
    const Case cases[] = {
        {"PavexDbTestRules", true},
        {"PavexDbTestRules.dll", true},
        {folder + "/PavexDbTestRules", false},      // the right file, but named with its folder
        {"../bin/PavexDbTestRules", false},
        {"..\\bin\\PavexDbTestRules", false},
        {"PavexDbNoSuchRules", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plugin);
        CDatabaseDescription description;
        std::string error;
        ASSERT_TRUE(ParseDatabaseDescription(rulesDescription(c.plugin), description, error)) << error;
        CSmartPtr<IBTDatabaseGroupNavigation> navigation;
        navigation.Attach(CParameterDatabase::Create(description, error));
        EXPECT_EQ(navigation != nullptr, c.loads) << error;
    }
}

}  // namespace
