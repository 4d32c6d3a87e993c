/*
 * Calls a component through its interfaces and checks what the tracing wrappers add around the
 * implementation: trace lines for the methods switched on, results and exceptions turned into
 * HRESULTs, and entries in the error log. The fixture first resets the static switches of the two
 * interfaces, then creates and names a component; a test switches methods on through the
 * component's trace control and reads the lines from memory. Separate tests use a bare sink to
 * show when the static switches count and when the object's own do.
 */
#include "ShellTestComponent.h"
#include "generator/componentshell/CENotificationSinks.h"

namespace shelltest {
namespace {

// Calls and their in arguments are traced. A switched method then gives two lines, CALL before the
// implementation runs and RETURN after it, which is why the tests expect even counts.
const TraceConfiguration kCallsAndIn{VARIANT_TRUE, VARIANT_TRUE, VARIANT_FALSE};
const TraceConfiguration kAllOff{VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE};

class TracingWrappersTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Every static switch of the two interfaces off, whatever an earlier test left.
        CETraceConfig_FSoftCommand::StaticData().Init(CETraceConfig_FSoftCommand::kMethodCount);
        // Static switches belong to the interface and not to an object, so they outlive the
        // component of the test that set them.
        CETraceConfig_LogicalInstrumentEventControl::StaticData().Init(
            CETraceConfig_LogicalInstrumentEventControl::kMethodCount);
        m_object = createShellTest<IUnknown>(IID_IUnknown);
        m_object->QueryInterface(IID_IBTFSoftCommand, m_command.putVoid());
        m_object->QueryInterface(IID_IBTLogicalInstrumentEventControl, m_events.putVoid());
        m_object->QueryInterface(IID_IBTTraceControl, m_traceControl.putVoid());
        m_object->QueryInterface(IID_IDispatch, m_dispatch.putVoid());
        VARIANT name = com::makeVariantUtf8("PavexFSoft");
        com::VariantHolder holder(name);
        // This name appears in the expected texts, as in "CALL PavexFSoft" and
        // "calls=PavexFSoft.Deactivate", so changing it breaks those comparisons.
        com::invokeByName(m_dispatch.get(), "ObjectName", DISPATCH_PROPERTYPUT, holder.get(), 1, nullptr);
    }

    CShellTest& component() {
        // Goes from the interface pointer down to the implementing class, to reach m_calls,
        // m_result and m_hooks. This holds only while m_command points straight at a CShellTest in
        // this process.
        return *static_cast<CShellTest*>(static_cast<IBTFSoftCommand*>(m_command.get()));
    }
    // With bStatic the switch is set for the interface as a whole, otherwise for this object. A
    // failed ASSERT_EQ leaves only this helper, and the calling test continues.
    void tracepoint(REFIID iid, const char16_t* method, const TraceConfiguration& config, bool bStatic) {
        com::BstrHolder name(SysAllocString(method));
        ASSERT_EQ(m_traceControl->SetTracepoint(iid, name.get(), &config, bStatic ? VARIANT_TRUE : VARIANT_FALSE),
                  S_OK);
    }

    com::ComPtr<IUnknown> m_object;
    com::ComPtr<IBTFSoftCommand> m_command;
    com::ComPtr<IBTLogicalInstrumentEventControl> m_events;
    com::ComPtr<IBTTraceControl> m_traceControl;
    com::ComPtr<IDispatch> m_dispatch;
};

TEST_F(TracingWrappersTest, WithEverySwitchOffTheImplementationStillRunsAndItsResultComesBack) {
    EXPECT_EQ(m_command->Shutdown(), S_OK);
    // A failure code, unlike S_FALSE in the next test, comes back to the caller unchanged.
    component().m_result = E_ACCESSDENIED;
    EXPECT_EQ(m_command->UpdateStarted(), E_ACCESSDENIED);
    EXPECT_EQ(component().m_calls, (std::vector<std::string>{"Shutdown", "UpdateStarted"}));
    EXPECT_TRUE(lines(BtTraceLog()).empty());
}

TEST_F(TracingWrappersTest, AnAnswerOfSFalseIsRaisedAndReachesTheCallerAsHandleErrorsResult) {
    // S_FALSE is 1, a success code other than S_OK. The wrapper takes it for an invalid answer:
    // the log keeps the original hr=0x00000001 while the caller gets E_FAIL.
    component().m_result = S_FALSE;
    // HandleError makes E_FAIL of an error raised with a success code.
    EXPECT_EQ(m_command->Deactivate(10), E_FAIL);
    const auto errors = lines(BtErrorLog());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("condition=\"HResult was invalid\" hr=0x00000001 source=CEFSoftCommand"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("calls=PavexFSoft.Deactivate"), std::string::npos) << errors[0];
}

TEST_F(TracingWrappersTest, AnyOtherExceptionBecomes0x80001003) {
    component().m_bThrowOther = true;
    // The implementation throws a std::runtime_error here; it must not leave the interface method
    // as a C++ exception.
    EXPECT_EQ(m_command->Deactivate(2030), static_cast<HRESULT>(0x80001003u));
}

TEST_F(TracingWrappersTest, TheCommandBaseAnswersNotImplementedAndTwoMethodsOnlyTrace) {
    // Activate is not replaced by the test component: the base's E_NOTIMPL passes through HandleError.
    EXPECT_EQ(m_command->Activate(nullptr, nullptr, 10), E_NOTIMPL);
    tracepoint(IID_IBTFSoftCommand, u"UpdateDisplay", kCallsAndIn, true);
    LONG bitmap = 5;
    EXPECT_EQ(m_command->UpdateDisplay(&bitmap, 2), S_OK);
    // SetServerMapper is not switched on, so it adds nothing to the trace between the two
    // UpdateDisplay calls.
    EXPECT_EQ(m_command->SetServerMapper(7), S_OK);
    EXPECT_EQ(m_command->UpdateDisplay(nullptr, 0), S_OK);
    const auto trace = lines(BtTraceLog());
    // Two traced calls of two lines each: 0 and 2 are the CALL lines, 1 and 3 the RETURN lines.
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[0],
              "CALL PavexFSoft {DC2144F5-5F45-4ADA-BAD0-AD1EF616AA91} UpdateDisplay((VT_I4*) pBitmap=5, "
              "(VT_I4) iCount=2)");
    // The pointer's target is traced when there is one (5 above), and a null pointer is written as
    // NULL without being read.
    EXPECT_EQ(trace[2],
              "CALL PavexFSoft {DC2144F5-5F45-4ADA-BAD0-AD1EF616AA91} UpdateDisplay((VT_I4*) pBitmap=NULL, "
              "(VT_I4) iCount=0)");
}

TEST_F(TracingWrappersTest, AMethodNamedInAnotherCaseIsNotSwitched) {
    tracepoint(IID_IBTFSoftCommand, u"shutdown", kCallsAndIn, true);
    // An unknown method name is still answered with S_OK, which the helper insists on. A misspelt
    // name therefore shows only by the missing trace.
    tracepoint(IID_IBTFSoftCommand, u"NoSuchMethod", kCallsAndIn, true);
    m_command->Shutdown();
    EXPECT_TRUE(lines(BtTraceLog()).empty());
    tracepoint(IID_IBTFSoftCommand, u"Shutdown", kCallsAndIn, true);
    m_command->Shutdown();
    // Only the exact spelling switched the method on, and the two lines come from the second call
    // alone.
    EXPECT_EQ(lines(BtTraceLog()).size(), 2u);
    com::BstrHolder name(SysAllocString(u"Shutdown"));
    // An interface without a registered configuration is refused, unlike an unknown method of a
    // registered one.
    EXPECT_EQ(m_traceControl->SetTracepoint(IID_IClassFactory, name.get(), &kCallsAndIn, VARIANT_TRUE),
              E_NOINTERFACE);
}

TEST_F(TracingWrappersTest, TheServerIdIsTracedMemberByMemberAndTheHookRuns) {
    tracepoint(IID_IBTLogicalInstrumentEventControl, u"UseServerShared", kCallsAndIn, true);
    // A struct argument is written out by member, each with its type and access path, so both
    // values must be found in the CALL line.
    BT_SERVER_ID id{com::guid("{10F9F81D-AA51-46A8-89F2-468849C8ACBF}"), 7};
    EXPECT_EQ(m_events->UseServerShared(&id), S_OK);
    const auto trace = lines(BtTraceLog());
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0],
              "CALL PavexFSoft {493971B3-6B84-11D5-B32B-00C04F306F7E} UseServerShared("
              "(struct)pidServerId={(GUID) (pidServerId)->guidId={10F9F81D-AA51-46A8-89F2-468849C8ACBF}, "
              "(VT_I4) (pidServerId)->iIndex=7})");
    EXPECT_EQ(trace[1], "RETURN PavexFSoft {493971B3-6B84-11D5-B32B-00C04F306F7E} UseServerShared() hr=0x00000000");
}

TEST_F(TracingWrappersTest, EventMethodsReachTheirHooksAndAdjustSelectItemIsEnteredDirectly) {
    // Every method is switched on, AdjustSelectItem included, so its absence from the trace below
    // comes from the way it is entered and not from a switch left off.
    for (const char* method : kLogicalInstrumentEventMethods)
        tracepoint(IID_IBTLogicalInstrumentEventControl, com::utf16FromUtf8(method).c_str(), kCallsAndIn, true);
    com::BstrHolder context(SysAllocString(u"AV PLAYER"));
    EXPECT_EQ(m_events->StartUpdate(), S_OK);
    EXPECT_EQ(m_events->StoreServerContext(context.get()), S_OK);
    EXPECT_EQ(m_events->AdjustSelectItem(3, 4), S_OK);
    EXPECT_EQ(m_events->ReleaseInit1(), S_OK);
    // ReleaseInit1 has no recording hook in the test component, so four calls leave three entries.
    EXPECT_EQ(component().m_hooks,
              (std::vector<std::string>{"StartUpdate", "StoreServerContext AV PLAYER", "AdjustSelectItem 3 4"}));
    const auto trace = lines(BtTraceLog());
    // The pairs are StartUpdate at 0 and 1, StoreServerContext at 2 and 3, and ReleaseInit1 at 4
    // and 5.
    ASSERT_EQ(trace.size(), 6u);  // call and return of three methods, none of AdjustSelectItem
    EXPECT_NE(trace[2].find("StoreServerContext((VT_BSTR) bsContextName=\"AV PLAYER\")"), std::string::npos)
        << trace[2];
    EXPECT_NE(trace[4].find("ReleaseInit1()"), std::string::npos) << trace[4];
    // The slots as the interface lists them.
    EXPECT_EQ(LogicalInstrumentEventMethodIndex("Resume"), 0);
    EXPECT_EQ(LogicalInstrumentEventMethodIndex("AdjustSelectItem"), 31);
    EXPECT_EQ(LogicalInstrumentEventMethodIndex("ReleaseInit1"), 41);
}

// A sink object alone, with or without class data, to choose between static and instance configurations.
class TracedSink final : public CENotificationSink<CBNotificationSink> {
public:
    // The pointer is set in the body because m_data is built only after the base class.
    explicit TracedSink(const CCoClassData* classData) : m_data(classData) { SetObjectData(&m_data); }
    // m_data is destroyed before the base, so the base must let go of its address first.
    ~TracedSink() override { SetObjectData(nullptr); }
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // Fixed answers: the sink lives on the stack and its lifetime does not follow the reference
    // count.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }

private:
    CObjectData m_data;
};

TEST_F(TracingWrappersTest, TheConfigurationIsStaticOrTheInstancesAsTheClassDataSays) {
    static CCoClassData flagData("1", CLSID_ShellTest, "FlagSet", GUID_NULL, "", "");
    static CCoClassData clearData("1", CLSID_ShellTest, "FlagClear", GUID_NULL, "", "");
    // Only this one is changed; flagData keeps the value its constructor gave it, which the second
    // case expects to mean static.
    clearData.m_bUseStaticTraceConfig = false;
    // The static configuration traces Execute, an instance's own traces DetachNotificationSink.
    struct Case {
        const char* what;
        const CCoClassData* classData;
        bool bInitStatic;
        bool bInstanceConfig;
        const char* expectedMethod;  // null: nothing traced
    };
    // Each sink gets the same two calls, and the one method that shows up tells which
    // configuration was asked. In the last case the flag points to an instance configuration that
    // was not filled, so the static switch for Execute must not take its place.
    const Case cases[] = {
        {"no class data", nullptr, true, true, "Execute"},
        {"flag set", &flagData, true, true, "Execute"},
        {"flag clear", &clearData, true, true, "DetachNotificationSink"},
        {"flag clear, no instance configuration", &clearData, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The memory log keeps its lines across the loop, so each case has to start from an empty
        // one.
        BtTraceLog().Clear();
        TracedSink sink(c.classData);
        CETraceConfig_NotificationSink& config = sink.GetNotificationSinkTraceConfig();
        if (c.bInitStatic) {
            ASSERT_EQ(config.SetMethodTraceConfig(u"Execute", &kCallsAndIn, true), S_OK);
        }
        if (c.bInstanceConfig) {
            ASSERT_EQ(config.SetMethodTraceConfig(u"DetachNotificationSink", &kCallsAndIn, false), S_OK);
            // Off for the instance but on statically: a trace of Execute can then come only from
            // the static configuration.
            ASSERT_EQ(config.SetMethodTraceConfig(u"Execute", &kAllOff, false), S_OK);
        }
        EXPECT_EQ(sink.Execute(4), S_OK);
        EXPECT_EQ(sink.DetachNotificationSink(4), S_OK);
        const auto trace = lines(BtTraceLog());
        if (c.expectedMethod == nullptr) {
            EXPECT_TRUE(trace.empty());
        } else {
            // Two methods were called, and two lines mean that exactly one was traced.
            ASSERT_EQ(trace.size(), 2u);
            EXPECT_NE(trace[0].find(std::string(c.expectedMethod) + "((VT_I4) iClientCookie=4)"), std::string::npos)
                << trace[0];
        }
    }
}

// Nothing initialised traces nothing. The static configuration cannot be put back to uninitialised, so the
// check runs in a fresh process of this program.
TEST(TracingWrappersDeathTest, WithNothingInitialisedNothingIsTraced) {
    // This style starts the program anew for the checked statement. A plain fork would inherit
    // static switches that earlier tests had already initialised.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 only if the static configuration was uninitialised before the calls
    // and the trace stayed empty, so the check cannot pass on an initialised configuration.
    EXPECT_EXIT(
        {
            BtTraceLog().UseMemory();
            TracedSink sink(nullptr);
            const bool bUninitialised = !CETraceConfig_NotificationSink::StaticData().IsInitialized();
            sink.Execute(4);
            sink.DetachNotificationSink(4);
            std::exit(bUninitialised && BtTraceLog().GetLines().empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace shelltest
