/*
 * Exercises the process-wide product services through their static calls: error lists and
 * listener, start and release with a driver adapter, instrument values and the settings file. The
 * services keep their state between calls, so the fixture resets them before a test body runs, and
 * a test then builds up state step by step. Instrument values are read from the settings store, so
 * tests that need stored values write them first and reset the service afterwards. Log lines carry
 * a time, which is stripped before they are compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LogFixture.h"
#include "generator/DriverServices.h"
#include "generator/KorrinCommon.h"
#include "generator/PavexCommon.h"
#include "generator/SettingsStore.h"
#include "generator/Tsrelocommon.h"
#include "win32/Clock.h"

namespace generatortest {
namespace {

using namespace PavexError;

class ProductServicesTest : public LogFixture {
protected:
    // The base goes first so that the resets already run inside the log fixture's environment.
    // TearDown mirrors this: the services are reset before the base takes that environment away.
    void SetUp() override {
        LogFixture::SetUp();
        PavexCommon::Reset();
        KorrinCommon::Reset();
        Tsrelocommon::Reset();
    }
    void TearDown() override {
        PavexCommon::Reset();
        KorrinCommon::Reset();
        LogFixture::TearDown();
    }
};

// The steps share one running state, so a row's lists are what has built up since the first row
// and not the effect of its own call. Inserting or moving a row changes the expectations of those
// below it.
TEST_F(ProductServicesTest, PavexErrorsThroughSetResetAndSteadyErrors) {
    using Errors = std::vector<int>;
    struct Step {
        const char* name;
        std::function<void()> call;
        Errors errors;
        // Steady errors are held in a list of their own: 303500 does not show up among the
        // ordinary errors, and an ordinary reset does not touch it.
        Errors steady;
    };
    const Step steps[] = {
        {"set", [] { PavexCommon::SetError(ERR_NOT_AN_AV_FILE); }, {303752}, {}},
        {"set another", [] { PavexCommon::SetError(ERR_AUDIO_DOES_NOT_FIT); }, {303752, 303757}, {}},
        {"set again", [] { PavexCommon::SetError(ERR_NOT_AN_AV_FILE); }, {303752, 303757}, {}},
        {"no error", [] { PavexCommon::SetError(0); }, {303752, 303757}, {}},
        {"steady", [] { PavexCommon::SetSteadyError(ERR_DECODER_SYNCHRONISING); }, {303752, 303757}, {303500}},
        {"reset one", [] { PavexCommon::ResetError(ERR_NOT_AN_AV_FILE); }, {303757}, {303500}},
        {"signal", [] { PavexCommon::SignalError(ERR_FILE_WRITE_OR_OPEN); }, {303757}, {303500}},
        // A steady error stands for a lasting condition: clearing all errors leaves it.
        {"reset all", [] { PavexCommon::ResetError(); }, {}, {303500}},
        {"reset steady", [] { PavexCommon::ResetSteadyError(ERR_DECODER_SYNCHRONISING); }, {}, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.call();
        EXPECT_EQ(PavexCommon::GetErrors(), step.errors);
        EXPECT_EQ(PavexCommon::GetSteadyErrors(), step.steady);
    }
    // A signal leaves both lists as they were but is remembered separately. The "reset all" step
    // ran after the signal, and 303750 is still there.
    EXPECT_EQ(PavexCommon::GetSignalledErrors(), Errors{303750});
    std::vector<std::string> logged;
    for (const std::string& line : errorLines()) logged.push_back(withoutTime(line));
    // Nine calls give four lines: setting 303752 while it is current, setting 0 and the three
    // resets log nothing. The wording differs by kind: plain, steady or signal.
    EXPECT_EQ(logged, (std::vector<std::string>{"PAVEX error 303752", "PAVEX error 303757",
                                                "PAVEX steady error 303500", "PAVEX signal 303750"}));
}

// Of the seven set and signal calls up to the first check, four are heard: 303754 when first set,
// 303750 twice, and 303754 once more after the reset. The repeat, the zero and the steady error
// stay silent.
TEST_F(ProductServicesTest, TheErrorListenerHearsEachErrorAsItComesButNoCondition) {
    std::vector<int> heard;
    PavexCommon::SetErrorListener([&heard](int iError) {
        heard.push_back(iError);
        PavexCommon::GetErrors();  // a listener may call these services: it is told outside their lock
    });
    PavexCommon::SetError(ERR_VIDEO_FORMAT_NOT_CARRIED);
    PavexCommon::SetError(ERR_VIDEO_FORMAT_NOT_CARRIED);  // still current: nothing new
    PavexCommon::SetError(0);
    PavexCommon::SetSteadyError(ERR_DECODER_SYNCHRONISING);
    PavexCommon::SignalError(ERR_FILE_WRITE_OR_OPEN);
    PavexCommon::SignalError(ERR_FILE_WRITE_OR_OPEN);  // each signal is an event of its own
    PavexCommon::ResetError();
    PavexCommon::SetError(ERR_VIDEO_FORMAT_NOT_CARRIED);  // current again after the reset
    EXPECT_EQ(heard, (std::vector<int>{303754, 303750, 303750, 303754}));

    // An empty function takes the listener off, so the next signal goes unheard.
    PavexCommon::SetErrorListener({});
    PavexCommon::SignalError(ERR_NOT_AN_AV_FILE);
    PavexCommon::SetErrorListener([&heard](int iError) { heard.push_back(iError); });
    // Reset drops the listener as well. The count staying at 4 covers both ways of removing it.
    PavexCommon::Reset();
    PavexCommon::SignalError(ERR_NOT_AN_AV_FILE);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(ProductServicesTest, TheProductStartsAndReleasesWithItsDriverAdapter) {
    CSmartPtr<CBtDriverAdapter> adapter;
    // Attach takes over the reference that Create hands out, where an assignment would add a
    // second one.
    adapter.Attach(CBtDriverAdapter::Create("Pci"));
    VARIANT_BOOL open = VARIANT_FALSE;

    // Releasing before any start is answered with S_FALSE, which is a success code: there was
    // nothing to release.
    EXPECT_EQ(PavexCommon::DoRelease(), S_FALSE);
    EXPECT_EQ(PavexCommon::DoInitialize(adapter), S_OK);
    EXPECT_TRUE(PavexCommon::IsInitialized());
    // The test does not open the adapter itself. DoInitialize has opened it, and DoRelease closes
    // it again while the test still holds its pointer, which is why the state can be asked
    // afterwards.
    adapter->IsOpen(&open);
    EXPECT_EQ(open, VARIANT_TRUE);

    EXPECT_EQ(PavexCommon::DoRelease(), S_OK);
    EXPECT_FALSE(PavexCommon::IsInitialized());
    adapter->IsOpen(&open);
    EXPECT_EQ(open, VARIANT_FALSE);

    // 10101 is the application number in force after a reset, before one is set.
    EXPECT_EQ(PavexCommon::GetCurrentApplication(), 10101);
    PavexCommon::SetCurrentApplication(10103);
    EXPECT_EQ(PavexCommon::GetCurrentApplication(), 10103);
}

TEST_F(ProductServicesTest, InstrumentValuesComeFromTheSettingsStoreUntilSet) {
    {
        // The inner block ends the store object's life before the values are read, so the service
        // does not depend on this instance.
        CBtSettings settings;
        settings.setValue(kHardwareKey + "SerialNo", "102345");
        settings.setValue(kHardwareKey + "StockNo", "2115.7003.02");
        settings.setValue(kHardwareKey + "Simulation", false);
        settings.setValue(kHardwareKey + "OperationTime", 10);
    }
    win32::ManualClock clock(5000);
    win32::ScopedClock useClock(clock);
    // This second reset comes after both the settings and the manual clock are in place, so
    // nothing picked up earlier, from an empty store or the real clock, enters the expectations.
    KorrinCommon::Reset();

    EXPECT_EQ(KorrinCommon::GetSerialNo(), "102345");
    EXPECT_EQ(KorrinCommon::GetStockNo(), "2115.7003.02");
    EXPECT_FALSE(KorrinCommon::IsSimulation());
    EXPECT_EQ(KorrinCommon::GetDevice(), "PAVEX");
    EXPECT_EQ(KorrinCommon::GetOperationTime(), "10 h");
    clock.advance(2 * 3600 * 1000 + 59 * 60 * 1000);  // 2 h 59 min: whole hours only
    // The stored 10 h are a base to which running time is added: 10,740,000 ms are 2.98 h, cut to
    // 2, which gives 12.
    EXPECT_EQ(KorrinCommon::GetOperationTime(), "12 h");

    KorrinCommon::SetDevice("PavexFSoft");
    KorrinCommon::SetHardwareOptionInstalled(2030);
    KorrinCommon::SetHardwareOptionInstalled(2050);
    // With false the call takes the option out again; 2050 stays, so options are kept one by one.
    KorrinCommon::SetHardwareOptionInstalled(2030, false);
    EXPECT_EQ(KorrinCommon::GetDevice(), "PavexFSoft");
    EXPECT_FALSE(KorrinCommon::OptionInstalled(2030));
    EXPECT_TRUE(KorrinCommon::OptionInstalled(2050));
    KorrinCommon::SetRemoteState(1);
    EXPECT_EQ(KorrinCommon::GetRemoteState(), 1);
    // One SetRemoteState and one GetRemoteState have been made by now, and they come to a count of
    // one, not two.
    EXPECT_EQ(KorrinCommon::GetRemoteStateCallCount(), 1);
}

// No setting is written here, so these are the fallbacks after a reset: simulated, a serial number
// of six zeros, remote state 0.
TEST_F(ProductServicesTest, WithoutSettingsTheInstrumentIsSimulated) {
    EXPECT_TRUE(KorrinCommon::IsSimulation());
    EXPECT_EQ(KorrinCommon::GetSerialNo(), "000000");
    EXPECT_EQ(KorrinCommon::GetRemoteState(), 0);
}

TEST_F(ProductServicesTest, DrivingTheBoardIsTheProcessesOwnChoiceAndNotStored) {
    KorrinCommon::SetSimulation(false);
    EXPECT_FALSE(KorrinCommon::IsSimulation());
    // The key is absent from the store, so the reset that follows falls back to simulation and not
    // to the false set above.
    EXPECT_FALSE(CBtSettings().contains(kHardwareKey + "Simulation"));
    KorrinCommon::Reset();
    EXPECT_TRUE(KorrinCommon::IsSimulation());
}

TEST_F(ProductServicesTest, TheSettingsStoreIsAnIniFileInTheGeneratorHome) {
    {
        CBtSettings settings;
        settings.setValue(kSoftwarePlatformKey + "Pavex/General/StartupTime", 42);
        settings.setValue(kSoftwarePlatformKey + "Pavex/Directories/Config", "/opt/pavex/config/");
    }
    EXPECT_EQ(BtSettingsFile().toStdString(), (m_home / "Settings.ini").string());
    CBtSettings again;
    // Reading back with spelled-out keys pins the text of the prefix constant. One key has a
    // leading slash and the other has none, and both reach their value.
    EXPECT_EQ(again.value("/Brantel/SoftwarePlatform/Pavex/General/StartupTime").toInt(), 42);
    EXPECT_EQ(again.value("Brantel/SoftwarePlatform/Pavex/Directories/Config").toString().toStdString(),
              "/opt/pavex/config/");
}

// This service has its own error list and its own log prefix, apart from the PAVEX ones. Using
// at(0) makes a missing log line fail the test by an exception.
TEST_F(ProductServicesTest, TheTransportStreamPlayerKeepsItsErrors) {
    Tsrelocommon::SetError(303087);
    EXPECT_EQ(Tsrelocommon::GetErrors(), std::vector<int>{303087});
    EXPECT_EQ(withoutTime(errorLines().at(0)), "TSRELO error 303087");
}

}  // namespace
}  // namespace generatortest
