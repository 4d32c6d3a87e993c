#pragma once
// The application started as a person starts it (not for automation), in this process: a private data
// folder, the scripted operator, the platform clock standing still (the splash window's wait costs no
// time) and a fake instrument in the Varo-40's place whose answers the tests choose.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "ConcreteSensor.h"
#include "SensorDriverRegistry.h"
#include "TempHome.h"
#include "mfc/AfxOperator.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"
#include "win32/Messages.h"

namespace plain_test {

// The instrument code of the Varo-40, whose driver the fake stands in for.
constexpr int kVaro40Code = 180;

// Counts what the instrument control asks of it; each instrument command answers its configured result.
class FakeInstrument : public ConcreteSensor {
public:
    FakeInstrument() { instrumentId.setName("Varo-40"); }
    ~FakeInstrument() override {
        if (live == this) live = nullptr;
    }

    int connect() override {
        ++connects;
        return connectResult;
    }
    void disconnect() override { ++disconnects; }
    int checkInstrumentEnable() override { return 0; }
    int checkSetupStatus() override { return 0; }
    int setSetupStatus() override { return 0; }
    int doBlackCalibration() override { return 0; }
    int doWhiteCalibration() override { return 0; }
    int doMeasurement(std::vector<MeasuringData>& result, HWND) override {
        result.clear();
        return 0;
    }
    int checkInstrumentState() override { return 0; }
    void setApplicationLuminance(int luminance) override { luminances.push_back(luminance); }
    int setupInstrument() override { return answer("setupInstrument"); }
    int doInstrumentOption() override { return answer("doInstrumentOption"); }
    int deleteInstrumentData() override { return answer("deleteInstrumentData"); }
    int setupWhiteCalibrationData() override { return answer("setupWhiteCalibrationData"); }

    // What the instrument offers.
    using ConcreteSensor::calibrationCapability;
    using ConcreteSensor::instrumentCapability;

    int connects = 0;
    int disconnects = 0;
    int connectResult = 0;
    std::vector<int> luminances;
    // The operations called, in order, and the result of each (0 when not named).
    std::vector<std::string> calls;
    std::map<std::string, int> results;

    // The one instance, made by the instrument control's first use and deleted with it.
    static FakeInstrument* live;
    static AbstractSensorStrategy* getInstance();

protected:
    void initializeInstrument() override {}

private:
    int answer(const std::string& operation) {
        calls.push_back(operation);
        const auto it = results.find(operation);
        return it != results.end() ? it->second : 0;
    }
};

// Profile values of section "Lumetra" written before a start; a missing name stays absent.
using Profile = std::map<std::string, int>;

class PlainStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousVaro40 = registeredSensorDriver(SensorModel::Varo40);
        registerSensorDriver(SensorModel::Varo40, &FakeInstrument::getInstance);
        AfxSetOperator(&person);
    }
    void TearDown() override {
        Stop();
        AfxSetOperator(nullptr);
        registerSensorDriver(SensorModel::Varo40, m_previousVaro40);
    }

    // A plain start with the profile values and the command-line arguments; a new data folder unless
    // keepHome. False when start-up ended the program.
    bool Start(const Profile& profile, std::vector<std::string> arguments = {}, bool keepHome = false) {
        Stop();
        if (!keepHome || m_home == nullptr) {
            // The old folder goes first: it restores the variables it set, which would otherwise undo the
            // new folder's and leave the program in the shared data folder of every test run at once.
            m_home.reset();
            m_home = std::make_unique<testing_support::TempHome>("lumetra-plain");
        }
        app = std::make_unique<CLumetraApp>();
        app->SetRegistryKey("Lumetra");
        app->WriteProfileInt("Instrument", "Connect", kVaro40Code);
        for (const auto& [name, value] : profile) app->WriteProfileInt(CLumetraApp::kSection, name.c_str(), value);
        app->SetArguments(std::move(arguments));
        m_started = app->InitInstance() != FALSE;
        return m_started;
    }
    // Ends the application as its exit does; the data folder stays until the next start or the test's end.
    void Stop() {
        if (app == nullptr) return;
        if (m_started) app->CloseAllDocuments(TRUE);
        if (CWnd* main = app->m_pMainWnd; main != nullptr && ::IsWindow(main->m_hWnd)) main->DestroyWindow();
        Pump();
        app->ExitInstance();
        app.reset();
        m_started = false;
    }
    static void Pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;
            DispatchMessage(&msg);
        }
    }
    int ProfileInt(const char* name, int fallback = -12345) const {
        return static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, name, fallback));
    }
    CMainFrame* Frame() const { return app->GetMainFrame(); }
    void Command(UINT id) { app->m_pMainWnd->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    static FakeInstrument* Instrument() { return FakeInstrument::live; }
    const testing_support::TempHome& Home() const { return *m_home; }

    win32::ManualClock clock{100000};
    win32::ScopedClock useClock{clock};
    ui::ScriptedOperator person;
    std::unique_ptr<CLumetraApp> app;

private:
    std::unique_ptr<testing_support::TempHome> m_home;
    SensorGetInstance m_previousVaro40 = nullptr;
    bool m_started = false;
};

}  // namespace plain_test
