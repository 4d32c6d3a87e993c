// The Varo-40 simulator goes silent while a measurement of the automation's Measure runs: the driver
// reports the instrument lost (-10), and the application's disconnect routine leaves it disconnected
// with the lost state shown.

#include <chrono>
#include <memory>
#include <thread>

#include "AutomatedAppTestSupport.h"
#include "CRegistryAccess.h"
#include "Devolux.h"
#include "instrumentkit/Fault.h"
#include "varo40/Varo40Simulator.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace lost_instrument_test_file {

namespace {

using namespace shell_test;

constexpr int kVaro40 = 180;

class LostInstrumentTest : public AutomatedAppTest {
protected:
    void SetUp() override {
        m_sim = std::make_unique<varo40sim::Varo40Simulator>();
        AutomatedAppTest::SetUp();
    }
    void TearDown() override {
        AutomatedAppTest::TearDown();
        m_sim.reset();
    }
    void PrepareProfile() override {
        app->SetRegistryKey("Lumetra");
        app->WriteProfileInt(CLumetraApp::kSection, "ConnectFlag", 1);
        app->WriteProfileInt("Instrument", "Connect", kVaro40);
        CRegistryAccess registry;
        registry.OpenAppKey("Lumetra");
        registry.WriteString("Varo-40", "MeasurementCOM", m_sim->devicePath().c_str());
    }

    // Once the measurement has been started the instrument answers nothing and then goes away.
    void unplugWhenMeasuring() {
        for (int polls = 0; polls < 2000; ++polls) {
            for (const std::string& command : m_sim->kit().commands()) {
                if (command == "MEAS,1") {
                    m_sim.reset();
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::unique_ptr<varo40sim::Varo40Simulator> m_sim;
};

}  // namespace

TEST_F(LostInstrumentTest, AVaro40FallingSilentMidMeasurementIsDisconnected) {
    ASSERT_EQ(IntCall("ConnectInstrument", {Int(0)}), -1);
    ASSERT_TRUE(app->m_bConnected);
    ASSERT_EQ(app->m_pDevolux->getInstrumentName(), "Varo-40");
    ASSERT_EQ(IntCall("OpenFile", {Str("")}), -1);

    m_sim->kit().injectFault(instrumentkit::Fault::noReply("MEAS,1"));
    std::thread unplug([this] { unplugWhenMeasuring(); });
    EXPECT_EQ(IntCall("Measure"), -1) << "whatever the measurement's outcome";
    unplug.join();
    ASSERT_EQ(m_sim, nullptr) << "the measurement never started";

    EXPECT_FALSE(app->m_bConnected);
    EXPECT_FALSE(app->m_bRemoteRunning);
    EXPECT_EQ(app->m_pDevolux->getInstrumentName(), "NONE") << "the driver was disconnected";
    const auto& window = app->GetMainFrame()->GetStatusLog().window;
    ASSERT_TRUE(window.has_value());
    EXPECT_TRUE(window->lost);
    EXPECT_EQ(window->text, "");
    EXPECT_EQ(ActiveDocument()->GetListManager().GetEntryCount(CListManager::kAllSamples), 0);
}

}  // namespace lost_instrument_test_file
