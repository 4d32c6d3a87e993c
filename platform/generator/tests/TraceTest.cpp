/*
 * Runs small lambdas through BtTracedCall, the function that surrounds a method's implementation,
 * and compares the lines left in the trace and error logs. The method is given by its index in
 * kMethods, and the switches stored for that index decide which parts are traced. Errors are
 * logged apart from these switches. The last test leaves out the call and checks how CTraceConfig
 * chooses between shared and per-instance switches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "LogFixture.h"
#include "generator/TracedCall.h"

namespace generatortest {
namespace {

// An interface of four methods, as a wrapper sees it; the third takes a server id structure.
const char* const kMethods[] = {"Activate", "Deactivate", "UseServerShared", "UpdateDisplay"};
// Trace lines show this id as text between the object's name and the method's.
constexpr IID kInterface = com::guid("{493971B3-6B84-11D5-B32B-00C04F306F7E}");

struct ServerId {
    GUID guidId;
    LONG iIndex;
};

class TraceTest : public LogFixture {
protected:
    void SetUp() override {
        LogFixture::SetUp();
        // This name begins the traced lines after CALL or RETURN, and with the method's name it
        // forms the "calls=" entry of an error line.
        m_objectData.SetName(CBtString("PavexFSoft"));
        m_reference.SetObjectData(&m_objectData);
    }
    void TearDown() override {
        m_reference.SetObjectData(nullptr);
        LogFixture::TearDown();
    }

    // The flag bStatic chooses between the shared switches and the instance's own. The ASSERT
    // leaves this helper alone: the calling test carries on, though it is marked as failed.
    void switchOn(const char16_t* method, bool calls, bool in, bool out, bool bStatic = true) {
        const TraceConfiguration switches{calls ? VARIANT_TRUE : VARIANT_FALSE, in ? VARIANT_TRUE : VARIANT_FALSE,
                                          out ? VARIANT_TRUE : VARIANT_FALSE};
        ASSERT_EQ(m_config.SetMethodTraceConfig(method, &switches, bStatic), S_OK);
    }

    // Declared before m_config, which is given a reference to it and must not outlive it.
    CTraceConfigData m_static;
    CTraceConfig m_config{kMethods, 4, m_static};
    CObjectData m_objectData;  // no class data: traced with the static configuration
    CObjectDataReference m_reference;
};

TEST_F(TraceTest, AStructureIsTracedMemberByMemberBetweenItsOpeningAndItsEnd) {
    switchOn(u"UseServerShared", true, true, false);
    const ServerId id{com::guid("{10F9F81D-AA51-46A8-89F2-468849C8ACBF}"), 7};
    const ServerId* pidServerId = &id;
    // Entries are written in table order and hold addresses, not copies. The call is given no
    // count, so TraceMapEnd has to close the table.
    const CTraceVariantMapEntry parameters[] = {
        TraceStructBegin("(struct)pidServerId"),
        {"(GUID) (pidServerId)->guidId", VT_CLSID, &pidServerId->guidId},
        {"(VT_I4) (pidServerId)->iIndex", VT_I4, &pidServerId->iIndex},
        TraceStructEnd(),
        TraceMapEnd(),
    };
    // Index 2 stands for UseServerShared in kMethods.
    const HRESULT result = BtTracedCall(m_reference, kInterface, m_config, 2, parameters, BT_CALL_SITE("CETest"),
                                        [] { return S_OK; });
    EXPECT_EQ(result, S_OK);
    const auto lines = traceLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(withoutTime(lines[0]),
              "CALL PavexFSoft {493971B3-6B84-11D5-B32B-00C04F306F7E} UseServerShared("
              "(struct)pidServerId={(GUID) (pidServerId)->guidId={10F9F81D-AA51-46A8-89F2-468849C8ACBF}, "
              "(VT_I4) (pidServerId)->iIndex=7})");
    // Out-parameters are switched off, so the return line keeps its parentheses but leaves them
    // empty.
    EXPECT_EQ(withoutTime(lines[1]),
              "RETURN PavexFSoft {493971B3-6B84-11D5-B32B-00C04F306F7E} UseServerShared() hr=0x00000000");
}

TEST_F(TraceTest, OutParametersAreTracedWithTheirValuesOnReturn) {
    switchOn(u"UpdateDisplay", false, false, true);
    LONG bitmap = 0;
    LONG* pBitmap = &bitmap;
    LONG iCount = 3;
    BSTR text = SysAllocString(u"SET:Display");
    // With VT_BYREF the entry holds the address of the pointer variable, so the value lies two
    // steps away. It is read after the implementation has run, which is why the line shows 85
    // (0x55) and not the initial 0.
    const CTraceVariantMapEntry parameters[] = {
        {"(VT_I4*) pBitmap", VT_I4 | VT_BYREF, &pBitmap},
        {"(VT_I4) iCount", VT_I4, &iCount},
        {"(VT_BSTR) bsText", VT_BSTR, &text},
        TraceMapEnd(),
    };
    BtTracedCall(m_reference, kInterface, m_config, 3, parameters, BT_CALL_SITE("CETest"), [&] {
        *pBitmap = 0x55;
        return S_OK;
    });
    // The table refers to the string by address, so it can be freed only once the call has
    // returned.
    SysFreeString(text);
    const auto lines = traceLines();
    ASSERT_EQ(lines.size(), 1u);  // calls and in-parameters are off: no call line
    EXPECT_EQ(withoutTime(lines[0]), "RETURN PavexFSoft {493971B3-6B84-11D5-B32B-00C04F306F7E} UpdateDisplay("
                                     "(VT_I4*) pBitmap=85, (VT_I4) iCount=3, (VT_BSTR) bsText=\"SET:Display\") "
                                     "hr=0x00000000");
}

TEST_F(TraceTest, WithEverySwitchOffTheImplementationRunsAndNothingIsTraced) {
    switchOn(u"Activate", false, false, false);
    int calls = 0;
    // A null table is accepted for a method that has no parameters to show.
    EXPECT_EQ(BtTracedCall(m_reference, kInterface, m_config, 0, nullptr, BT_CALL_SITE("CETest"),
                           [&] {
                               ++calls;
                               return S_OK;
                           }),
              S_OK);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(traceLines().empty());
    EXPECT_TRUE(errorLines().empty());
}

TEST_F(TraceTest, AMethodNamedInAnotherLetterCaseIsNotSwitched) {
    // A name that matches no method is still answered with S_OK, as the helper asserts, and it
    // initialises the shared data, but no switch is turned on.
    switchOn(u"activate", true, true, true);
    EXPECT_TRUE(m_static.IsInitialized());
    EXPECT_FALSE(m_static.GetLogMethodCalls(0));
    switchOn(u"Activate", true, false, false);
    EXPECT_TRUE(m_static.GetLogMethodCalls(0));
    EXPECT_FALSE(m_static.GetLogMethodCalls(1));
}

// S_OK is the one answer that counts as success. S_FALSE becomes E_FAIL, though the log keeps the
// original 0x00000001; a failure code passes through unchanged; a raised error gives its own code;
// any other exception gives BT_E_UNEXPECTED_EXCEPTION.
TEST_F(TraceTest, FailuresBecomeTheMethodsHResultAndNeverLeaveIt) {
    struct Case {
        const char* name;
        std::function<HRESULT()> implementation;
        HRESULT returned;
        const char* logged;  // what the error line holds
    };
    // The lambdas that only throw need a written return type, as there is no return statement to
    // deduce HRESULT from.
    const Case cases[] = {
        {"S_FALSE answered", [] { return S_FALSE; }, E_FAIL, "condition=\"HResult was invalid\" hr=0x00000001"},
        {"failure answered", [] { return E_NOTIMPL; }, E_NOTIMPL, "condition=\"HResult was invalid\" hr=0x80004001"},
        {"error raised deeper down",
         []() -> HRESULT { ThrowError("pTask == NULL", "CPavexCommand", "Jan  1 2024", 9, false, "", E_POINTER); },
         E_POINTER, "condition=\"pTask == NULL\" hr=0x80004003 source=CPavexCommand"},
        {"other exception", []() -> HRESULT { throw std::runtime_error("boom"); }, BT_E_UNEXPECTED_EXCEPTION,
         "ERROR unexpected exception calls=PavexFSoft.Activate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the single line expected below belongs to this call.
        BtErrorLog().Clear();
        EXPECT_EQ(BtTracedCall(m_reference, kInterface, m_config, 0, nullptr, BT_CALL_SITE("CETest"),
                               c.implementation),
                  c.returned);
        const auto lines = errorLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
}

TEST_F(TraceTest, TheWrapperNamesItselfAndTheLineOfTheMethodInItsError) {
    // The call has to stay on the very next line, and on one line, or the number computed here no
    // longer matches the one BT_CALL_SITE takes.
    const int line = __LINE__ + 1;
    BtTracedCall(m_reference, kInterface, m_config, 1, nullptr, BT_CALL_SITE("CEFSoftCommand"), [] { return S_FALSE; });
    const auto lines = errorLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("source=CEFSoftCommand date=\"" __DATE__ "\" line=" + std::to_string(line)),
              std::string::npos)
        << lines[0];
    // Index 1 gives Deactivate. The name comes from the object data and the method table, while
    // the source comes from the call site.
    EXPECT_NE(lines[0].find("calls=PavexFSoft.Deactivate"), std::string::npos) << lines[0];
}

// Without class data the shared switches are picked; with it, its flag picks. If the picked side
// is not set up the answer is null, with no falling back to the other: a set flag with
// uninitialised shared data gives null even when the instance has switches.
TEST(TraceConfigSelection, FollowsTheClassDataAndWhatIsInitialised) {
    struct Case {
        const char* name;
        bool classData;
        bool useStatic;
        bool staticInitialised;
        bool instanceConfig;
        int chosen;  // 0 none, 1 static, 2 the instance's own
    };
    const Case cases[] = {
        {"no class data, static initialised", false, false, true, true, 1},
        {"no class data, static not initialised", false, false, false, true, 0},
        {"static flag set", true, true, true, true, 1},
        {"static flag set, static not initialised", true, true, false, true, 0},
        {"static flag clear", true, false, true, true, 2},
        {"static flag clear, no instance configuration", true, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so nothing initialised by one row reaches the next.
        CTraceConfigData staticData;
        CTraceConfig config(kMethods, 4, staticData);
        const TraceConfiguration on{VARIANT_TRUE, VARIANT_TRUE, VARIANT_TRUE};
        if (c.staticInitialised) staticData.Init(4);
        // The false sends the switches to the instance's own data and leaves the shared data
        // uninitialised.
        if (c.instanceConfig) config.SetMethodTraceConfig(u"Activate", &on, false);
        CCoClassData classData("1.0", GUID_NULL, "Test", GUID_NULL, "", "");
        classData.m_bUseStaticTraceConfig = c.useStatic;
        CTraceConfigData* chosen = config.SelectConfig(c.classData ? &classData : nullptr);
        CTraceConfigData* expected =
            c.chosen == 1 ? &staticData : c.chosen == 2 ? config.GetInstanceData() : nullptr;
        EXPECT_EQ(chosen, expected);
        if (c.chosen == 2) {
            ASSERT_NE(chosen, nullptr);
            // Activate has index 0, so this shows that the chosen data holds the switches set
            // above, beyond being the expected pointer.
            EXPECT_TRUE(chosen->GetLogInParameters(0));
        }
    }
}

}  // namespace
}  // namespace generatortest
