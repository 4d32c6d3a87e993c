/*
 * Supplies a complete component built on the shell, and a fixture, so that tests can drive the
 * wrappers and read back what happened. A call on one of the component's interfaces goes through
 * the CE wrapper template into the recording class beneath it, which notes the call as text and
 * answers what the test has set. The fixture sends the process-wide error log and trace to memory
 * for the length of one test and restores them afterwards.
 */
#pragma once
// A component on the shell for the tests: the shell's interfaces plus IBTFSoftCommand (answered by an
// implementation that records what reached it) and IBTLogicalInstrumentEventControl with two hooks.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TempHome.h"
#include "generator/BtLogSink.h"
#include "generator/componentshell/CComponentShellBase.h"
#include "generator/componentshell/CEFSoftCommand.h"
#include "generator/componentshell/CELogicalInstrumentEventControl.h"

namespace shelltest {

inline constexpr CLSID CLSID_ShellTest = com::guid("{634A2F33-91CB-46F3-97E8-7187A06DE873}");
inline const GUID kAllOnes = com::guid("{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}");
inline const LinkageListEntry kLinkage[] = {{0, kAllOnes, 0}};
inline CCoClassData sShellTestClassData("2.1.89.0", CLSID_ShellTest, "ShellTest",
                                        com::guid("{F207D0F3-AC14-11D5-9AA6-00C04F306F62}"), "CATID_FSoft",
                                        "Fsoft.bmp", &kAllOnes, 1, kLinkage, 1);

// What the command implementation does when it is called.
class RecordingCommand : public CBFSoftCommand {
public:
    // In order of arrival, with arguments as decimal text: Deactivate(10) is kept as "Deactivate
    // 10".
    std::vector<std::string> m_calls;
    // Returned by all three methods below, so one setting decides what the wrapper sees from each
    // of them.
    HRESULT m_result = S_OK;
    // Only Deactivate looks at this. The call is recorded before the throw, so m_calls shows it
    // even then.
    bool m_bThrowOther = false;

    HRESULT Deactivate(LONG iApplicationKey) override {
        m_calls.push_back("Deactivate " + std::to_string(iApplicationKey));
        if (m_bThrowOther) throw std::runtime_error("not a platform error");
        return m_result;
    }
    HRESULT UpdateStarted() override {
        m_calls.push_back("UpdateStarted");
        return m_result;
    }
    HRESULT Shutdown() override {
        m_calls.push_back("Shutdown");
        return m_result;
    }
};

class RecordingEvents : public CBLogicalInstrumentEventControl {
public:
    std::vector<std::string> m_hooks;
    void DoStartUpdate() override { m_hooks.push_back("StartUpdate"); }
    void DoStoreServerContext(BSTR bsContextName) override {
        m_hooks.push_back("StoreServerContext " + com::utf8FromBstr(bsContextName));
    }
    void DoAdjustSelectItem(LONG iFirst, LONG iSecond) override {
        m_hooks.push_back("AdjustSelectItem " + std::to_string(iFirst) + " " + std::to_string(iSecond));
    }
};

class CShellTest final : public CComponentShellBase<CShellTest, &sShellTestClassData>,
                         public CEFSoftCommand<RecordingCommand>,
                         public CELogicalInstrumentEventControl<RecordingEvents> {
public:
    // The casts select each interface's own base subobject; with several bases, a plain this could
    // carry the wrong address for the interface asked for.
    BT_COMPONENT_SHELL_IUNKNOWN({IID_IBTFSoftCommand, static_cast<IBTFSoftCommand*>(this)},
                                {IID_IBTLogicalInstrumentEventControl,
                                 static_cast<IBTLogicalInstrumentEventControl*>(this)})

    HRESULT FinalConstruct() {
        const HRESULT hr = CComponentShellBase::FinalConstruct();
        // Registration is what lets SetTracepoint find an interface's switches by its IID. Both
        // are registered whatever the base answered, and the base's result is the one returned.
        GetShellTraceControl().AddTraceConfig(IID_IBTFSoftCommand, &GetFSoftCommandTraceConfig());
        GetShellTraceControl().AddTraceConfig(IID_IBTLogicalInstrumentEventControl,
                                              &GetLogicalInstrumentEventControlTraceConfig());
        return hr;
    }
};

// A new test component answering riid (one reference for the caller).
template <class Interface>
com::ComPtr<Interface> createShellTest(REFIID riid) {
    com::ComPtr<Interface> result;
    // ASSERT_EQ cannot be used in a function that returns a value, so after a failure the test
    // goes on with whatever result holds.
    EXPECT_EQ(CShellTest::CreateInstance(riid, result.putVoid()), S_OK);
    return result;
}

// The error log and the trace in memory, in a private PAVEX_HOME; every trace switch off at the start.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        BtErrorLog().UseMemory();
        BtTraceLog().UseMemory();
        sShellTestClassData.m_bUseStaticTraceConfig = true;
    }
    void TearDown() override {
        BtErrorLog().UseFile();
        BtTraceLog().UseFile();
        // The class data is one object for the whole program, so a test that clears this flag
        // would otherwise change the tests after it.
        sShellTestClassData.m_bUseStaticTraceConfig = true;
    }

    // The lines after their time stamps.
    static std::vector<std::string> lines(const CBtLogSink& sink) {
        std::vector<std::string> result;
        for (const std::string& line : sink.GetLines()) {
            // Only the text up to the first space is cut: "stamp CALL X" gives "CALL X". A line
            // without a space is kept whole.
            const auto space = line.find(' ');
            result.push_back(space == std::string::npos ? line : line.substr(space + 1));
        }
        return result;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the private home
    // outlasts both log switches.
    testing_support::TempHome m_home{"pavex-shell-test"};
};

}  // namespace shelltest
