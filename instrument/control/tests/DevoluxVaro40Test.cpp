// The instrument control with the real Varo-40 driver, talking to the simulated instrument over a
// pseudo-terminal; the test thread is the user-interface thread and owns the application's main window.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CRegistryAccess.h"
#include "ConcreteSensor.h"
#include "Devolux.h"
#include "FakeDrivers.h"
#include "TestSupport.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWinApp.h"
#include "ui/ScriptedOperator.h"
#include "varo40/Varo40Simulator.h"
#include "win32/Clock.h"
#include "win32/Messages.h"
#include "win32/Window.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace devolux_varo40_test_file {

using namespace std::chrono_literals;

namespace {

constexpr UINT kSelectInstrument = 1001;
constexpr int kCommButton = 1003;
constexpr int kInstrumentList = 1004;
constexpr UINT kRemoteDataReady = 5000;

// The Vocabrix text of message 30001.
const char* const kDroppedResultText =
    "A remote measurement result was still waiting and has been discarded. Please try again.";

LRESULT mainWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class DevoluxVaro40 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.made());
        m_sim = std::make_unique<varo40sim::Varo40Simulator>();
        {
            // Where the driver finds its port.
            CRegistryAccess registry;
            registry.OpenAppKey("Lumetra");
            registry.WriteString("Varo-40", "MeasurementCOM", m_sim->devicePath().c_str());
        }
        m_app = std::make_unique<CWinApp>("DevoluxTest");
        m_app->WriteProfileInt("Instrument", "Connect", 180);
        resetFakeDrivers();
        AfxClearMessageBoxRecords();

        WNDCLASS windowClass;
        windowClass.lpfnWndProc = mainWindowProcedure;
        windowClass.lpszClassName = "DevoluxVaro40MainWindow";
        RegisterClass(&windowClass);
        m_mainWindow = CreateWindow("DevoluxVaro40MainWindow", "Main", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                    nullptr, nullptr, nullptr);
        ASSERT_NE(m_mainWindow, nullptr);
        ConcreteSensor::setMainWindow(m_mainWindow);
    }
    void TearDown() override {
        m_control.reset();
        resetFakeDrivers();
        ConcreteSensor::setMainWindow(nullptr);
        DestroyWindow(m_mainWindow);
        m_sim.reset();
        m_app.reset();
    }

    bool instrumentInRemoteMode() {
        auto lock = m_sim->lockModel();
        return m_sim->model().remoteMode;
    }
    bool measureKeyArmed() {
        auto lock = m_sim->lockModel();
        return m_sim->model().keyArmed;
    }
    std::vector<std::string> commandsBesidesPolls() const {
        std::vector<std::string> sent = m_sim->kit().commands();
        std::erase(sent, "MEDR,0,0,001");
        return sent;
    }
    bool notificationQueued() {
        MSG message{};
        return PeekMessage(&message, m_mainWindow, kRemoteDataReady, kRemoteDataReady, PM_NOREMOVE) != FALSE;
    }
    static std::vector<CString> messages() { return messageBoxTexts(); }
    // Runs the user-interface thread (the driver's thread shows its notes through it) until done holds,
    // leaving the remote result notifications of the main window in the queue.
    static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            MSG message;
            if (PeekMessage(&message, nullptr, 0, kRemoteDataReady - 2, PM_REMOVE) ||
                PeekMessage(&message, nullptr, kRemoteDataReady + 2, 0xFFFF, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessage(&message);
            } else {
                Sleep(2);
            }
        }
        return true;
    }

    TemporaryHome m_home;
    std::unique_ptr<varo40sim::Varo40Simulator> m_sim;
    std::unique_ptr<CWinApp> m_app;
    HWND m_mainWindow = nullptr;
    std::unique_ptr<Devolux> m_control;
    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(DevoluxVaro40, TheSimulatedInstrumentConnectsAndDisconnects) {
    m_control = std::make_unique<Devolux>();

    EXPECT_EQ(m_control->connect(), 0);

    EXPECT_EQ(m_control->getInstrumentName(), "Varo-40");
    EXPECT_EQ(m_control->getInstrumentId(), "4012345");
    EXPECT_TRUE(instrumentInRemoteMode());
    const std::vector<std::string> sent = m_sim->kit().commands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "RMTS,1");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(m_operator.openings(kSelectInstrument), 0);

    m_control->disconnect();
    EXPECT_FALSE(instrumentInRemoteMode());
    EXPECT_EQ(m_control->getInstrumentName(), "NONE");
}

TEST_F(DevoluxVaro40, AfterAFailedConnectionTheOperatorPicksTheVaro40) {
    // The Varo-20 (a fake that never answers) is the instrument of the profile.
    m_app->WriteProfileInt("Instrument", "Connect", 150);
    DevoluxDrivers drivers = fakeDevoluxDrivers();
    drivers.getInstance[static_cast<std::size_t>(DevoluxDriver::Varo40)] = &ZeltVaro40::getInstance;
    drivers[DevoluxDriver::Varo20]();
    fakeDriver(DevoluxDriver::Varo20)->results["connect"] = -10;
    m_control = std::make_unique<Devolux>(drivers);
    // "Comm..." opens the port settings of the Varo-40's connection; left as they are, the port stays.
    m_operator.onDialog(kSelectInstrument).selectText(kInstrumentList, "Varo-40").click(kCommButton).click(IDOK);

    EXPECT_EQ(m_control->connect(), 0);

    EXPECT_EQ(messages(), std::vector<CString>{"Connection failed.\nRetry after changing communication setup."});
    EXPECT_EQ(m_control->getInstrumentName(), "Varo-40");
    EXPECT_TRUE(instrumentInRemoteMode());
    EXPECT_EQ(m_app->GetProfileInt("Instrument", "Connect", 0), 180U);
    EXPECT_TRUE(m_operator.problems().empty());
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    char port[256] = {};
    registry.ReadString("Varo-40", "MeasurementCOM", "", port, sizeof port);
    EXPECT_EQ(port, m_sim->devicePath());
}

TEST_F(DevoluxVaro40, AnOperationWhileARemoteResultWaitsIsRefusedAndTheNextOneIsDone) {
    {
        auto lock = m_sim->lockModel();
        m_sim->model().measuringSeconds = 0.05;
    }
    m_control = std::make_unique<Devolux>();
    ASSERT_EQ(m_control->connect(), 0);
    ASSERT_EQ(m_control->remoteMeasure(), 0);
    EXPECT_TRUE(m_control->isRemoteMeasure());
    EXPECT_TRUE(measureKeyArmed());

    // The operator measures with the instrument's key; the result is announced and waits.
    ASSERT_TRUE(m_sim->pressMeasureKey());
    ASSERT_TRUE(pumpUntil([&] { return notificationQueued(); }, 10s));

    StatusMap status;
    EXPECT_EQ(m_control->checkSetupStatus(status), -7);
    EXPECT_FALSE(notificationQueued());
    EXPECT_EQ(messages(), std::vector<CString>{kDroppedResultText});
    EXPECT_TRUE(m_control->isRemoteMeasure());

    // Released, the thread arms the key again and polls on; the next operation gets the instrument, with
    // the key disarmed while it runs.
    ASSERT_TRUE(pumpUntil([&] { return measureKeyArmed(); }, 5s));
    m_sim->kit().clearTranscript();
    EXPECT_EQ(m_control->checkSetupStatus(status), 0);
    const std::vector<std::string> sent = commandsBesidesPolls();
    ASSERT_GE(sent.size(), 3U);
    EXPECT_EQ(sent.front(), "MSWE,0");
    EXPECT_EQ(sent.back(), "MSWE,1");
    EXPECT_TRUE(measureKeyArmed());

    // The thread may be in a poll; the control then asks to be called again.
    int quit = 10;
    for (int attempt = 0; attempt < 50 && quit == 10; ++attempt) {
        quit = m_control->quitRemoteMeasure();
    }
    EXPECT_EQ(quit, 0);
    EXPECT_FALSE(m_control->isRemoteMeasure());
    EXPECT_FALSE(measureKeyArmed());
    EXPECT_EQ(messages().size(), 1U);
}

}  // namespace devolux_varo40_test_file
