#pragma once
// The application around a document that measures: a main window that hands every finished measurement
// (message 1526) to the active document as the application's main frame does, a manual clock, a sound
// player that writes down what it was asked to play, and a driver strategy that counts the remote calls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConcreteSensor.h"
#include "Devolux.h"
#include "DocumentSound.h"
#include "DocumentTestSupport.h"
#include "MeasuringData.h"
#include "mfc/MessageMap.h"
#include "win32/Clock.h"

namespace measuring_test {

constexpr UINT kIntervalData = 1526;
constexpr int kVaro40 = 180;

class MeasuringMainFrame : public CMainFrame {
protected:
    LRESULT OnIntervalData(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

// A Varo-40 that counts the remote calls; measuring answers measureResult (nothing measured), quitting
// answers quitResult.
class CountingStrategy : public ConcreteSensor {
public:
    CountingStrategy() {
        instrumentId.setName("Varo-40");
        instrumentCapability.setRemoteEnable(true);
        dataFormat.setType(2, 3);
    }
    ~CountingStrategy() override;

    int checkInstrumentEnable() override { return 0; }
    int checkSetupStatus() override { return 0; }
    int setSetupStatus() override { return 0; }
    int setupInstrument() override { return 0; }
    int doBlackCalibration() override { return 0; }
    int doWhiteCalibration() override { return 0; }
    int doMeasurement(std::vector<MeasuringData>& result, HWND) override {
        result.clear();
        return measureResult;
    }
    int doInstrumentOption() override { return 0; }
    int deleteInstrumentData() override { return 0; }
    int checkInstrumentState() override { return 0; }
    int remoteMeasure() override {
        ++remoteStarts;
        return 0;
    }
    int quitRemoteMeasure(bool) override {
        ++remoteQuits;
        return quitResult;
    }
    bool runRemote() override { return false; }
    // One reading of colour values, X, Y and Z, once remoteMeasured is set.
    int getRemoteData(std::vector<MeasuringData>& result) override {
        result.clear();
        if (!remoteMeasured) return 10;
        MeasuringData reading;
        reading.values = {47.0, 50.0, 52.0};
        result.push_back(reading);
        return 0;
    }
    void approveGetData() override { ++approvals; }

    int remoteStarts = 0;
    int remoteQuits = 0;
    int approvals = 0;
    int quitResult = 0;
    int measureResult = 0;
    bool remoteMeasured = false;

    static CountingStrategy* live;
    static AbstractSensorStrategy* getInstance();

protected:
    void initializeInstrument() override {}
};

class MeasuringTest : public document_test::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        SetDocumentSoundPlayer([this](const CString& file) { sounds.push_back(file.str()); });
    }
    void TearDown() override {
        SetDocumentSoundPlayer(nullptr);
        DocumentTest::TearDown();
        control.reset();
    }
    CMainFrame* MakeMainFrame() override { return new MeasuringMainFrame; }

    // The instrument control with the simulated instrument, the application's own.
    void UseDemoInstrument() {
        // The application lets go of the control before it goes.
        app->m_pDevolux = nullptr;
        control = std::make_unique<Devolux>();
        control->setDemoMode(true);
        control->connect();
        app->m_bDemoMode = true;
        app->m_bConnected = true;
        app->m_pDevolux = control.get();
    }
    // The instrument control with the counting Varo-40 in place of the linked one.
    CountingStrategy& UseCountingInstrument() {
        DevoluxDrivers drivers = linkedDevoluxDrivers();
        drivers.getInstance[static_cast<std::size_t>(DevoluxDriver::Varo40)] = &CountingStrategy::getInstance;
        // The application lets go of the control before it goes.
        app->m_pDevolux = nullptr;
        control = std::make_unique<Devolux>(drivers);
        control->changeInstrument(kVaro40);
        app->m_bConnected = true;
        app->m_pDevolux = control.get();
        return *CountingStrategy::live;
    }

    win32::ManualClock clock{100000};
    win32::ScopedClock useClock{clock};
    std::unique_ptr<Devolux> control;
    std::vector<std::string> sounds;
};

}  // namespace measuring_test
