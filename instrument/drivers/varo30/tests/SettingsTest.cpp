// What the strategy declares about the Varo-30, the settings read with "STR" and "SPR", the settings written
// with "MMS" and "SPS", the calibration modes and the white-calibration state.

#include <optional>

#include "CalibrationCapability.h"
#include "DataFormat.h"
#include "InstrumentCapability.h"
#include "InstrumentId.h"
#include "InstrumentState.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "Varo30Fixture.h"
#include "instrumentkit/Fault.h"

using instrumentkit::Fault;

// Checks the strategy's settings object from its declared defaults to the commands that carry it
// to a simulated instrument. SetupStatus is the state in the middle: checkSetupStatus() fills it
// from the instrument's replies, and setSetupStatus() turns it back into commands. The first three
// tests ask the strategy without connecting; the others connect, prepare the simulator's model
// under its lock and compare the commands that arrived. Tests of a write read the settings first,
// because the read tells the strategy which model it has and so whether "SPS" may be sent.
// forget() drops the commands recorded so far, so that a comparison covers one exchange.
TEST_F(Varo30Test, ANewStrategyOffersTheInstrumentsChoices) {
    auto& s = strategy();
    const SetupCapability* capability = s.getSetupCapability();
    EXPECT_EQ(codesOf(capability->getListMode()), std::vector<int>{3});
    EXPECT_EQ(codesOf(capability->getListSpeed()), (std::vector<int>{9, 8, 7}));
    EXPECT_EQ(codesOf(capability->getListSync()), (std::vector<int>{3, 2, 8}));
    EXPECT_EQ(codesOf(capability->getListLens()), (std::vector<int>{1, 8, 9, 10}));
    EXPECT_EQ(codesOf(capability->getListArea()), std::vector<int>{0});
    EXPECT_EQ(codesOf(capability->getListCalMode()), (std::vector<int>{5, 9, 4, 21, 22, 23, 24}));
    EXPECT_EQ(codesOf(capability->getListObserver()), (std::vector<int>{2, 10}));
    // The words come from the word library.
    EXPECT_EQ(capability->getListSpeed()->Search(9), "Extra Slow");
    EXPECT_EQ(capability->getListCalMode()->Search(24), "Wavelength + ND + Level");
    EXPECT_EQ(capability->getListArea()->Search(0), "");
    EXPECT_EQ(capability->getSyncInternalDigit(), 2);
    EXPECT_FLOAT_EQ(capability->getSyncInternalMin(), 20.0f);
    EXPECT_FLOAT_EQ(capability->getSyncInternalMax(), 250.0f);
    EXPECT_EQ(capability->getSyncManualDigit(), 3);
    EXPECT_FLOAT_EQ(capability->getSyncManualMin(), 0.04f);
    EXPECT_FLOAT_EQ(capability->getSyncManualMax(), 60.0f);

    const SetupStatus* status = s.getSetupStatus();
    EXPECT_EQ(status->getMeasurementMethod(), 3);
    EXPECT_EQ(status->getSpeed(), 9);
    EXPECT_EQ(status->getSync(), 3);
    EXPECT_EQ(status->getLens(), 1);
    EXPECT_EQ(status->getMeasurementArea(), 0);
    EXPECT_EQ(status->getObserver(), 2);
    EXPECT_EQ(status->getIlluminant01(), 0);
    // Calibration mode 0 means that no correction is switched on. It is a valid status although
    // the list of calibration modes above has no entry for it.
    EXPECT_EQ(status->getCalibrationMode(), 0);

    const DataFormat* format = s.getDataFormat();
    EXPECT_EQ(format->getType(), 3);
    // The amount must agree with the range and the pitch below: 380 to 780 nm in steps of 1 gives
    // 400 steps and so 401 values, both ends included.
    EXPECT_EQ(format->getAmount(), 401);
    EXPECT_EQ(format->getOutput(), 1);
    EXPECT_EQ(format->getPitch(), 1);
    EXPECT_EQ(format->getShortWave(), 380);
    EXPECT_EQ(format->getLongWave(), 780);
    const CalibrationCapability* calibration = s.getCalibrationCapability();
    EXPECT_FALSE(calibration->isZeroCal() || calibration->isWhiteCal());
    EXPECT_TRUE(calibration->isSetWhite());
    const InstrumentCapability* instrument = s.getInstrumentCapability();
    EXPECT_TRUE(instrument->isReflectanceMode() && instrument->isUploadSample() && instrument->isUploadTarget() &&
                instrument->isDownloadTarget() && instrument->isDeleteData());
    EXPECT_FALSE(instrument->isOptionEnable() || instrument->isRemoteEnable());
}

// Runs through the eight combinations of the three switches on one strategy, so a switch left on
// by one row would spoil the next. The codes are looked up, not added: wavelength alone is 5 and
// ND alone is 9, but both together are 21. The strategy's getter and the status object have to
// agree.
TEST_F(Varo30Test, TheCorrectionSwitchesGiveTheirCalibrationMode) {
    struct Case {
        bool wavelength, nd, level;
        int mode;
    };
    const Case cases[] = {
        {false, false, false, 0}, {true, false, false, 5}, {false, true, false, 9}, {true, true, false, 21},
        {false, false, true, 4},  {true, false, true, 22}, {false, true, true, 23}, {true, true, true, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        strategy().setCalibrationMode(c.wavelength, c.nd, c.level);
        EXPECT_EQ(strategy().getCalibrationMode(), c.mode);
        EXPECT_EQ(strategy().getSetupStatus()->getCalibrationMode(), c.mode);
    }
}

// The white state is 0 for type 3, otherwise 1 if the white record of the current method is valid
// and 2 if it is not. Record 1 belongs to reflection and record 2 to transmission. With type 1 the
// reflection record decides at first, so the second row (reflection invalid) gives 2 and the third
// gives 1. The fourth row has the records of the third but changes to method 2, so the invalid
// transmission record decides and the state becomes 2.
TEST_F(Varo30Test, TheWhiteStateFollowsTheRecordOfTheMethod) {
    struct Case {
        int type;            // slot 4
        int method;          // then set directly; 0 keeps what slot 4 chose
        bool reflectionValid;
        bool transmissionValid;
        int modes;           // count of the mode list
        int whiteState;
    };
    const Case cases[] = {
        {3, 0, true, true, 1, 0},
        {1, 0, false, true, 2, 2},
        {1, 0, true, false, 2, 1},
        {1, 2, true, false, 2, 2},
        {2, 2, false, true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.method);
        strategy().getWhiteCalibrationData(1)->setValid(c.reflectionValid);
        strategy().getWhiteCalibrationData(2)->setValid(c.transmissionValid);
        // Puts the method back to the same start for each row, so that a method set directly in
        // the row before cannot carry over.
        strategy().getSetupStatus()->setMeasurementMethod(3);
        strategy().setMeasurementType(c.type);
        if (c.method != 0) {
            strategy().getSetupStatus()->setMeasurementMethod(c.method);
            // The method was set on the status object behind the strategy's back; this call makes
            // the strategy work out the white state again.
            strategy().setApplicationObserver(10);  // runs slot 37
        }
        EXPECT_EQ(codesOf(strategy().getSetupCapability()->getListMode()).size(), static_cast<std::size_t>(c.modes));
        EXPECT_EQ(strategy().getCalibrationCapability()->isWhiteCal(), c.type != 3);
        EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), c.whiteState);
        EXPECT_EQ(strategy().getInstrumentState()->getBlackCal(), 0);
    }
    EXPECT_EQ(strategy().getApplicationObserver(), 10);
}

// Shows how the replies become settings. Modes 1 and 2 give sync 3 and 2, the others give 8. The
// speed is 7 for a manual time, otherwise the second model's flag chooses 9 (flag 0) or 8 (flag
// 1), unless the speed was already 7 in automatic mode. The replies carry a decimal point: a
// conversion that followed the comma locale would stop at it and read 59.94 as 59.
TEST_F(Varo30Test, TheSettingsReadTellsTheModelAndItsSettingsUnderACommaLocale) {
    connect();
    CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "de_DE.UTF-8 is not installed (scripts/setup makes it)";
    struct Case {
        bool secondModel;
        int mode;        // the instrument's measurement mode
        int lensIndex;
        int speedFlag;   // "SPS" of the second model
        int speedBefore;
        int sync;        // afterwards
        int speed;
        int lens;
        const char* variation;
        int variationCode;
    };
    const Case cases[] = {
        {true, 0, 0, 0, 8, 8, 9, 1, "2nd model", 1001},
        {true, 0, 0, 1, 7, 8, 7, 1, "2nd model", 1001},   // the second model keeps a manual speed
        {true, 1, 1, 1, 9, 3, 8, 8, "2nd model", 1001},
        {true, 2, 2, 0, 8, 2, 9, 0, "2nd model", 1001},
        {true, 3, 3, 0, 9, 8, 7, 9, "2nd model", 1001},   // a manual time: "SPR" does not change the speed
        {true, 9, 4, 1, 8, 8, 7, 10, "2nd model", 1001},  // an unknown mode counts as a manual time
        {false, 1, 5, 0, 8, 3, 8, 1, "1st model", 1000},  // the first model keeps the speed it had
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << (c.secondModel ? " second" : " first"));
        {
            // The inner block releases the model's lock before the strategy starts to talk to the
            // simulator.
            auto lock = sim().lockModel();
            auto& m = sim().model();
            m.secondModel = c.secondModel;
            m.mode = c.mode;
            m.frequency = 59.94;
            m.integrationTime = 1.25;
            m.lensIndex = c.lensIndex;
            m.speedFlag = c.speedFlag;
        }
        // The speed before the read is an input too: with mode 0 and flag 1, a former 7 stays 7,
        // where the flag alone would give 8.
        strategy().getSetupStatus()->setSpeed(c.speedBefore);
        strategy().getSetupStatus()->setObserver(2);
        forget();

        ASSERT_EQ(strategy().checkSetupStatus(), 0);

        EXPECT_EQ(commands(), (std::vector<std::string>{"STR", "SPR"}));
        const SetupStatus* status = strategy().getSetupStatus();
        EXPECT_EQ(status->getSync(), c.sync);
        EXPECT_EQ(status->getSpeed(), c.speed);
        EXPECT_EQ(status->getLens(), c.lens);
        // Both numbers are taken over whatever the mode is, so the frequency is also there after
        // reading a manual time.
        EXPECT_FLOAT_EQ(status->getSyncInternalParam(), 59.94f);
        EXPECT_FLOAT_EQ(status->getSyncManualParam(), 1.25f);
        // The read sets the observer to 0; the 2 set above makes that change visible.
        EXPECT_EQ(status->getObserver(), 0);
        EXPECT_EQ(strategy().Is2ndVer(), c.secondModel);
        EXPECT_EQ(strategy().getInstrumentId()->getVariation(), c.variation);
        EXPECT_EQ(strategy().getInstrumentId()->getVariationCode(), c.variationCode);
        // The first model's refusal of "SPR" is no error and shows nothing.
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), "No Error");
        EXPECT_TRUE(messageBoxTexts().empty());
        // Keeping the refusal of "SPR" quiet must not outlast the read, or later errors would not
        // be shown either.
        EXPECT_TRUE(strategy().errorsVisible());
    }
}

// An error reply to "STR" ends the read at once with code 10. Unlike a refused "SPR" it is
// reported to the user.
TEST_F(Varo30Test, AFailedSettingsReadIsReturnedWithoutAskingTheSpeed) {
    connect();
    sim().kit().injectFault(Fault::errorReply("ER02", "STR"));
    EXPECT_EQ(strategy().checkSetupStatus(), 10);
    EXPECT_EQ(commands(), std::vector<std::string>{"STR"});
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"ER02 : Communication Error(Measuring)"});
}

// Sync and speed together choose the mode: sync 3 sends mode 1 with the frequency, sync 2 sends
// mode 2, and sync 8 sends mode 3 with the time if the speed is 7, otherwise mode 0. "SPS" is 0
// for speed 9 and 1 for speeds 8 and 7. The numbers need a point even under the comma locale,
// since the comma separates the fields: "59,94" would arrive as two of them.
TEST_F(Varo30Test, TheSettingsAreWrittenAsTheModeAndOnTheSecondModelTheSpeed) {
    connect();
    CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "de_DE.UTF-8 is not installed (scripts/setup makes it)";
    struct Case {
        bool secondModel;
        int sync;
        int speed;
        // Goes out with sync 3 alone. As a float, 59.94 lies slightly below 59.94, so cutting off
        // instead of rounding would send 59.93.
        float frequency;
        // Goes out with sync 8 and speed 7 alone; in the other rows it must not appear in the
        // command.
        float time;
        std::vector<std::string> sent;
    };
    // The frequency goes out rounded to 1/100 Hz (60 Hz + 0.005 would round to "60.01"), the time + 0.0002 s
    // rounded to 1 ms.
    const std::vector<Case> cases = {
        {true, 1, 9, 60.0f, 1.0f, {"MMS,0,0", "SPS,0"}},
        {true, 3, 8, 59.94f, 1.0f, {"MMS,1,59.94", "SPS,1"}},
        {true, 3, 9, 60.0f, 1.0f, {"MMS,1,60.00", "SPS,0"}},
        {true, 3, 9, 250.0f, 1.0f, {"MMS,1,250.00", "SPS,0"}},
        {true, 2, 9, 60.0f, 1.0f, {"MMS,2,0", "SPS,0"}},
        {true, 8, 9, 60.0f, 1.0f, {"MMS,0,0", "SPS,0"}},
        {true, 8, 8, 60.0f, 1.0f, {"MMS,0,0", "SPS,1"}},
        {true, 8, 7, 60.0f, 1.5f, {"MMS,3,1.500", "SPS,1"}},
        {false, 8, 7, 60.0f, 0.04f, {"MMS,3,0.040"}},  // the first model takes no "SPS"
        {false, 3, 9, 20.5f, 1.0f, {"MMS,1,20.50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sync << "/" << c.speed << (c.secondModel ? " second" : " first"));
        {
            auto lock = sim().lockModel();
            sim().model().secondModel = c.secondModel;
        }
        // A settings read tells the strategy which model it talks to.
        ASSERT_EQ(strategy().checkSetupStatus(), 0);
        SetupStatus* status = strategy().getSetupStatus();
        // These have to follow the read, which overwrites the sync, the speed and both numbers.
        status->setSync(c.sync);
        status->setSpeed(c.speed);
        status->setSyncInternalParam(c.frequency);
        status->setSyncManualParam(c.time);
        forget();

        EXPECT_EQ(strategy().setSetupStatus(), 0);

        EXPECT_EQ(commands(), c.sent);
        EXPECT_TRUE(messageBoxTexts().empty());
    }
}

// The way there and back works because reading mode 3 sets the speed to 7. With sync 8 and the
// initial speed 9 the write would send "MMS,0,0" and the manual time would be lost. Speed 7 also
// sends "SPS,1", which sets the instrument's speed flag.
TEST_F(Varo30Test, AManualTimeReadFromTheInstrumentIsWrittenBackAsAManualTime) {
    connect();
    {
        auto lock = sim().lockModel();
        sim().model().mode = 3;
        sim().model().integrationTime = 2.5;
    }
    ASSERT_EQ(strategy().checkSetupStatus(), 0);
    forget();
    ASSERT_EQ(strategy().setSetupStatus(), 0);
    EXPECT_EQ(commands(), (std::vector<std::string>{"MMS,3,2.500", "SPS,1"}));
    auto lock = sim().lockModel();
    EXPECT_EQ(sim().model().mode, 3);
    EXPECT_DOUBLE_EQ(sim().model().integrationTime, 2.5);
    EXPECT_EQ(sim().model().speedFlag, 1);
}

// The strategy sends the 10 Hz as they are, although its own capability gives 20 Hz as the
// minimum, and the instrument refuses them. The error ends the write, so no "SPS" follows.
TEST_F(Varo30Test, ARefusedModeIsReturnedBeforeTheSpeed) {
    connect();
    ASSERT_EQ(strategy().checkSetupStatus(), 0);
    strategy().getSetupStatus()->setSync(3);
    strategy().getSetupStatus()->setSyncInternalParam(10.0f);  // below the instrument's range
    forget();
    EXPECT_EQ(strategy().setSetupStatus(), 10);
    EXPECT_EQ(commands(), std::vector<std::string>{"MMS,1,10.00"});
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"ER01 : Communication Parameter Error"});
}
