// The IEEE 488.2 device handler: the remote state in the database and the platform, the common commands
// that reach it through the service, and its debug lines.

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "ScpiComponentFixture.h"
#include "generator/KorrinCommon.h"
#include "win32/Module.h"

namespace {

constexpr const char* kRemoteState = "DBRemoteGroup:RemoteState";
constexpr const char* kRemoteChannel = "DBRemoteGroup:RemoteChannel";
constexpr const char* kLocalLockout = "DBRemoteGroup:LocalLockout";

// Reads the log whole. A file that cannot be opened gives an empty string, because nothing is
// inserted into the stream.
std::string debugLog() {
    std::ifstream file(pavexHome() + "debug.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ScpiDeviceHandlerTest : public scpicomponent::ScpiComponentFixture {
protected:
    std::string Description() const override {
        return R"({"name": "ScpiDeviceHandlerTest", "parameters": [
          {"path": "DBRemoteGroup:RemoteState", "type": "enum", "values": ["Local", "Remote"]},
          {"path": "DBRemoteGroup:RemoteChannel", "type": "string", "initial": "GPIB"},
          {"path": "DBRemoteGroup:LocalLockout", "type": "enum", "values": ["Off", "On"]}
        ]})";
    }
    void SetUp() override {
        // The platform's remote state and its call counter are static, so they outlive a test.
        // Resetting them before and after gives each test here a count from zero and leaves
        // nothing behind for the next one.
        KorrinCommon::Reset();
        ScpiComponentFixture::SetUp();
        ASSERT_EQ(m_device.QueryFrom(m_handler, IID_IBTScpiDeviceHandler), S_OK);
    }
    void TearDown() override {
        // This extra reference to the handler is given up before the base fixture's teardown runs.
        m_device.Release();
        ScpiComponentFixture::TearDown();
        KorrinCommon::Reset();
    }

    CSmartPtr<IBTScpiDeviceHandler> m_device;
};

TEST_F(ScpiDeviceHandlerTest, RemoteStateFollowsEachOperation) {
    struct Step {
        const char* name;  // as the debug line has it
        std::function<HRESULT()> operation;
        const char* state;
        const char* channel;
        const char* lockout;
        int platformState;
    };
    // The steps build on one another, so their order matters: the first empties the channel, which
    // starts as "GPIB", and the lockout goes on and off again while the remote state stays 1. Only
    // the last step brings the state back to 0.
    const Step steps[] = {
        {"GotoRemote()", [&] { return m_service->GotoRemote(); }, "1", "", "0", 1},
        {"LocalLockout(TRUE)", [&] { return m_device->LocalLockout(VARIANT_TRUE); }, "1", "", "1", 1},
        {"LocalLockout(FALSE)", [&] { return m_device->LocalLockout(VARIANT_FALSE); }, "1", "", "0", 1},
        {"GotoLocal()", [&] { return m_service->GotoLocal(); }, "0", "", "0", 0},
    };
    // Set only around the steps. The log is compared whole and in order, so an extra debug line
    // fails the test just as a missing one does.
    setenv("PAVEX_DEBUG_OUTPUT", "1", 1);
    std::string expectedLog;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(step.operation(), S_OK);
        EXPECT_EQ(value(kRemoteState), step.state);
        EXPECT_EQ(value(kRemoteChannel), step.channel);
        EXPECT_EQ(value(kLocalLockout), step.lockout);
        EXPECT_EQ(KorrinCommon::GetRemoteState(), step.platformState);
        expectedLog += std::string("CScpiDeviceHandler::") + step.name + "\n";
    }
    unsetenv("PAVEX_DEBUG_OUTPUT");
    EXPECT_EQ(debugLog(), expectedLog);
    // The lockout does not tell the platform.
    EXPECT_EQ(KorrinCommon::GetRemoteStateCallCount(), 2);
}

TEST_F(ScpiDeviceHandlerTest, WithoutTheFirstPartnerNothingIsWritten) {
    // The partner is taken out while the component is inactive, so that the following Activate
    // meets a linkage without it.
    ASSERT_EQ(m_component->Deactivate(), S_OK);
    ASSERT_EQ(m_linkage->RemovePartner(scpicomponent::kPartnerIds[0]), S_OK);
    ASSERT_EQ(m_component->Activate(), S_OK);
    EXPECT_EQ(m_device->GotoLocal(), S_FALSE);
    EXPECT_EQ(m_service->GotoRemote(), S_FALSE);
    // The lockout answers S_OK even here, where the other two operations answer S_FALSE, so its
    // result does not tell whether the parameter was written; the value read below does.
    EXPECT_EQ(m_device->LocalLockout(VARIANT_TRUE), S_OK);
    EXPECT_EQ(value(kRemoteState), "0");
    // Still the initial text: a GotoRemote that got as far as the database would have emptied it.
    EXPECT_EQ(value(kRemoteChannel), "GPIB");
    EXPECT_EQ(value(kLocalLockout), "0");
    EXPECT_EQ(KorrinCommon::GetRemoteStateCallCount(), 0);
}

TEST_F(ScpiDeviceHandlerTest, CommonCommandsReachTheHandler) {
    setenv("PAVEX_DEBUG_OUTPUT", "1", 1);
    EXPECT_EQ(send("*RST"), "");
    EXPECT_EQ(send("*TST?"), "0");  // the self-test leaves the success the service preset
    EXPECT_EQ(send("*CAL?"), "0");
    EXPECT_EQ(send("*OPT?"), "0");  // no options
    EXPECT_EQ(send("*TRG"), "");
    unsetenv("PAVEX_DEBUG_OUTPUT");
    EXPECT_EQ(errors(), std::vector<int>{});
    // The *RST, *CAL? and *OPT? sent above leave no line, so the whole log is these two.
    EXPECT_EQ(debugLog(), "CScpiDeviceHandler::Selftest()\nCScpiDeviceHandler::Trigger()\n");
    BSTR level = nullptr;
    EXPECT_EQ(m_device->GetFirmwareLevel(&level), S_OK);
    EXPECT_EQ(level, nullptr);  // left as the caller set it
}

}  // namespace
