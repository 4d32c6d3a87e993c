// The capabilities of the model, and its settings read from the instrument and written back.

#include "CalibrationCapability.h"
#include "DataFormat.h"
#include "InstrumentCapability.h"
#include "InstrumentState.h"
#include "RefCalTable.h"
#include "SetupCapability.h"
#include "Varo20Fixture.h"
#include "instrumentkit/Fault.h"

using instrumentkit::Fault;

// The lists are compared as vectors, so the order of the codes counts as well as their presence.
// No instrument is connected here, and the speeds are those that ROM field "109" also gives.
TEST_F(Varo20Test, ANewStrategyHasTheModelsCapabilitiesAndDefaults) {
    auto& s = strategy();
    SetupCapability* capability = s.getSetupCapability();
    EXPECT_EQ(s.getInstrumentId()->getName(), "Varo-20");
    EXPECT_EQ(s.codesOf(capability->getListMode()), (std::vector<int>{3}));
    EXPECT_EQ(s.codesOf(capability->getListSpeed()), (std::vector<int>{1, 5, 2, 4, 6, 7}));
    EXPECT_EQ(s.codesOf(capability->getListSync()), (std::vector<int>{8, 3}));
    EXPECT_EQ(s.codesOf(capability->getListLens()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s.codesOf(capability->getListArea()), (std::vector<int>{21, 22, 23, 24}));
    EXPECT_EQ(s.codesOf(capability->getListCalMode()), (std::vector<int>{7, 1, 2}));
    EXPECT_EQ(s.codesOf(capability->getListObserver()), (std::vector<int>{2, 10, 90, 91}));
    EXPECT_EQ(s.codesOf(capability->getListIlluminant()),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 101, 102, 103}));
    EXPECT_TRUE(capability->isSyncManualEnable());
    EXPECT_EQ(capability->getSyncManualMin(), 0.0f);
    EXPECT_EQ(capability->getSyncManualMax(), 60.0f);
    EXPECT_EQ(capability->getSyncManualDigit(), 0);
    EXPECT_TRUE(capability->isSyncInternalEnable());
    EXPECT_EQ(capability->getSyncInternalMin(), 40.0f);
    EXPECT_EQ(capability->getSyncInternalMax(), 200.0f);
    EXPECT_EQ(capability->getSyncInternalDigit(), 2);

    const SetupStatus* status = s.getSetupStatus();
    EXPECT_EQ(status->getMeasurementMethod(), 3);
    EXPECT_EQ(status->getSpeed(), 1);
    EXPECT_EQ(status->getSync(), 8);
    EXPECT_EQ(status->getLens(), 1);
    EXPECT_EQ(status->getMeasurementArea(), 21);
    EXPECT_EQ(status->getObserver(), 2);
    EXPECT_EQ(status->getIlluminant01(), 0);

    // White calibration is off only until a measurement type that needs it is set; type 1 turns it
    // on.
    EXPECT_FALSE(s.getCalibrationCapability()->isZeroCal());
    EXPECT_FALSE(s.getCalibrationCapability()->isWhiteCal());
    EXPECT_TRUE(s.getCalibrationCapability()->isSetWhite());
    EXPECT_EQ(s.getDataFormat()->getType(), 2);
    EXPECT_EQ(s.getDataFormat()->getAmount(), 3);
    EXPECT_EQ(s.getDataFormat()->getOutput(), 1);
    EXPECT_EQ(s.getDataFormat()->getPitch(), 0);
    const InstrumentCapability* functions = s.getInstrumentCapability();
    EXPECT_TRUE(functions->isReflectanceMode() && functions->isUploadSample() && functions->isUploadTarget() &&
                functions->isDownloadTarget() && functions->isRemoteEnable() && functions->isOptionEnable() &&
                functions->isDeleteData());
    EXPECT_FALSE(functions->isUvAdjust() || functions->isOpacityMode());
}

TEST_F(Varo20Test, TheRomVersionDecidesTheSpeedListAndWhatSpeedDigit0Means) {
    struct Case {
        const char* romField;
        std::vector<int> speeds;
        int speedAfterConnect;
        int speedOfDigit0;
    };
    const Case cases[] = {
        {"109", {1, 5, 2, 4, 6, 7}, 1, 1},
        {"110", {10, 11, 5, 2, 4, 6, 7}, 10, 11},
        {"201", {10, 11, 5, 2, 4, 6, 7}, 10, 11},
    };
    // Every case attaches a body afresh and sets its ROM field before connect, since the speed
    // list is chosen while connecting.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.romField);
        attach(1);
        {
            auto lock = body().lockModel();
            body().model().romField = c.romField;
            body().model().speedDigit = 0;
        }
        ASSERT_EQ(strategy().connect(), 0);
        EXPECT_EQ(strategy().codesOf(strategy().getSetupCapability()->getListSpeed()), c.speeds);
        // Connecting selects the first speed of the list, although the body already stands at
        // digit 0. Only checkSpeed takes over the digit, so with ROM "110" the speed is 10 after
        // connect and 11 after the check.
        EXPECT_EQ(strategy().getSetupStatus()->getSpeed(), c.speedAfterConnect);
        ASSERT_EQ(strategy().checkSpeed(), 0);
        EXPECT_EQ(strategy().getSetupStatus()->getSpeed(), c.speedOfDigit0);
    }
}

TEST_F(Varo20Test, SettingsAreReadIntoTheSetupStatus) {
    // With a decimal comma in force, number conversions that follow the locale would go wrong;
    // 5994 hundredths must still be read as 59.94 Hz.
    CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "de_DE.UTF-8 is not installed (scripts/setup makes it)";
    connectOne();
    {
        // The lock ends with this block, before the driver starts to query the body.
        auto lock = body().lockModel();
        auto& m = body().model();
        m.lensDigit = 3;
        m.areaDigit = 2;
        m.speedDigit = 5;
        m.manualSeconds = 12;
        m.syncDigit = 1;
        m.syncHundredthsHz = 5994;
        m.activeChannel = 7;
        // The padded name must come back without its leading blanks, as "LAB 7".
        m.channels[7] = {1, 1, "   LAB 7"};
        m.options["OB"] = 3;
    }

    ASSERT_EQ(strategy().checkSetupStatus(), 0);

    // The whole exchange is compared, so an additional query or a changed order fails the test
    // too.
    EXPECT_EQ(commands(), (std::vector<std::string>{"LNR", "SPR", "SCR", "CHR,99", "OBR"}));
    const SetupStatus* status = strategy().getSetupStatus();
    EXPECT_EQ(status->getLens(), 4);
    EXPECT_EQ(status->getMeasurementArea(), 23);
    EXPECT_EQ(status->getSpeed(), 7);
    EXPECT_EQ(status->getSyncManualParam(), 12.0f);
    EXPECT_EQ(status->getSync(), 3);
    EXPECT_FLOAT_EQ(status->getSyncInternalParam(), 59.94f);
    EXPECT_EQ(status->getCalibrationCh(), 7);
    EXPECT_EQ(status->getCalibrationMode(), 1);
    EXPECT_EQ(status->getCalibrationId(), "LAB 7");
    EXPECT_EQ(status->getObserver(), 91);
}

TEST_F(Varo20Test, DigitsOfTheInstrumentAsCodes) {
    // lens digit -> code, area digit -> code, speed digit -> code (ROM 1.10), sync digit -> code
    struct Case {
        int digit;
        int lens;
        int area;
        int speed;
        int sync;
    };
    // A lens code is the digit plus 1, up to 6, and an area code is 21 plus the digit, up to 24.
    // Speed digits from 6 on give code 10, and any sync digit except 0 gives 3. Digit 9 thus reads
    // as lens 6, area 24, speed 10 and sync 3.
    const Case cases[] = {
        {0, 1, 21, 11, 8}, {1, 2, 22, 5, 3},  {2, 3, 23, 2, 3},  {3, 4, 24, 4, 3},
        {4, 5, 24, 6, 3},  {5, 6, 24, 7, 3},  {6, 6, 24, 10, 3}, {9, 6, 24, 10, 3},
    };
    connectOne();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digit);
        {
            auto lock = body().lockModel();
            auto& m = body().model();
            m.lensDigit = c.digit;
            m.areaDigit = c.digit;
            m.speedDigit = c.digit;
            m.syncDigit = c.digit;
        }
        ASSERT_EQ(strategy().checkLensArea(), 0);
        ASSERT_EQ(strategy().checkSpeed(), 0);
        ASSERT_EQ(strategy().checkSync(), 0);
        const SetupStatus* status = strategy().getSetupStatus();
        EXPECT_EQ(status->getLens(), c.lens);
        EXPECT_EQ(status->getMeasurementArea(), c.area);
        EXPECT_EQ(status->getSpeed(), c.speed);
        EXPECT_EQ(status->getSync(), c.sync);
    }
}

TEST_F(Varo20Test, MeasurementDataFieldsBecomeSettings) {
    // The data reply numbers lenses from 1 and gives any unknown speed as manual.
    struct Case {
        const char* lens;
        const char* area;
        const char* speed;
        const char* manual;
        const char* sync;
        const char* frequency;
        int lensCode;
        int areaCode;
        int speedCode;
        float manualSeconds;
        int syncCode;
        float hertz;
    };
    // Out of range fields are treated differently from the digits of the settings queries: lens
    // "6" falls back to code 1 instead of staying at 6, and speed "9" becomes 7 instead of 10.
    // Manual time "0" ends as 60 seconds, and with sync "0" the frequency stays at 60 Hz even when
    // the field says "5000".
    const Case cases[] = {
        {"0", "0", "0", "0", "0", "0", 1, 21, 11, 60.0f, 8, 60.0f},
        {"1", "1", "1", "0", "1", "5994", 2, 22, 5, 60.0f, 3, 59.94f},
        {"5", "2", "5", "30", "1", "20000", 6, 23, 7, 30.0f, 3, 200.0f},
        {"6", "7", "9", "4", "0", "5000", 1, 24, 7, 4.0f, 8, 60.0f},
    };
    connectOne();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lens << c.area << c.speed << c.sync);
        // New for each case, so a field that a setter leaves untouched can't carry over a value
        // from the case before.
        SetupStatus status;
        strategy().setLensParam(c.lens, status);
        strategy().setAreaParam(c.area, status);
        strategy().setSpeedParam(c.speed, c.manual, status);
        strategy().setModeParam(c.sync, c.frequency, status);
        EXPECT_EQ(status.getLens(), c.lensCode);
        EXPECT_EQ(status.getMeasurementArea(), c.areaCode);
        EXPECT_EQ(status.getSpeed(), c.speedCode);
        EXPECT_EQ(status.getSyncManualParam(), c.manualSeconds);
        EXPECT_EQ(status.getSync(), c.syncCode);
        EXPECT_FLOAT_EQ(status.getSyncInternalParam(), c.hertz);
    }
}

TEST_F(Varo20Test, SettingsAreWrittenAsTheInstrumentsTexts) {
    struct Case {
        int lens;
        int speed;
        float manual;
        int sync;
        float hertz;
        std::vector<std::string> sent;
    };
    // The lens is sent as its code minus 1. Manual seconds are rounded and padded to two places,
    // so 4.6 becomes " 5" and 59.5 becomes "60". The frequency goes out in hundredths of a hertz,
    // five places wide: 59.94 gives " 5994" and 200 gives "20000". With sync 8 it is sent as 0,
    // whatever the status holds.
    const Case cases[] = {
        {3, 7, 4.6f, 3, 59.94f, {"LNS,2", "SPS,5, 5", "SCS,1, 5994", "CHS, 0", "CHR,99"}},
        {1, 11, 0.0f, 8, 59.94f, {"LNS,0", "SPS,0, 0", "SCS,0,    0", "CHS, 0", "CHR,99"}},
        {6, 10, 0.0f, 3, 200.0f, {"LNS,5", "SPS,6, 0", "SCS,1,20000", "CHS, 0", "CHR,99"}},
        {4, 7, 59.5f, 3, 40.0f, {"LNS,3", "SPS,5,60", "SCS,1, 4000", "CHS, 0", "CHR,99"}},
        // Codes the instrument has no text for: nothing more is sent, and 10 comes back.
        {7, 1, 0.0f, 8, 60.0f, {}},
        {1, 3, 0.0f, 8, 60.0f, {"LNS,0"}},
        {1, 1, 0.0f, 2, 60.0f, {"LNS,0", "SPS,0, 0"}},
    };
    connectOne();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lens << "/" << c.speed << "/" << c.sync);
        // Drops the commands recorded so far, so that the comparison below sees those of this case
        // alone.
        forget();
        SetupStatus* status = strategy().getSetupStatus();
        status->setLens(c.lens);
        status->setSpeed(c.speed);
        status->setSyncManualParam(c.manual);
        status->setSync(c.sync);
        status->setSyncInternalParam(c.hertz);
        status->setCalibrationCh(0);
        // Five commands make up a complete write. Lens, speed and sync go out in that order, so
        // the number sent before a failure shows which code was refused: none for lens 7, one for
        // speed 3, two for sync 2.
        const bool whole = c.sent.size() == 5;
        EXPECT_EQ(strategy().setSetupStatus(), whole ? 0 : 10);
        EXPECT_EQ(commands(), c.sent);
        EXPECT_TRUE(messageBoxTexts().empty());
    }
}

TEST_F(Varo20Test, AMeasuringInstrumentIsAskedForItsSettingsAgainEvery100ms) {
    connectOne();
    // Three busy replies cost three waits of 100 ms and a fourth LNR that succeeds, after which
    // the remaining queries run once each.
    for (int i = 0; i < 3; ++i)
        body().kit().injectFault(Fault::errorReply("ER02", "LNR"));
    const ULONGLONG start = clock().now();

    ASSERT_EQ(strategy().checkSetupStatus(), 0);

    EXPECT_EQ(commands(), (std::vector<std::string>{"LNR", "LNR", "LNR", "LNR", "SPR", "SCR", "CHR,99", "OBR"}));
    EXPECT_EQ(clock().now() - start, 300u);
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo20Test, AnInstrumentMeasuringFor30sFailsTheSettingsRead) {
    connectOne();
    // More busy replies than the driver can use up, so that the time limit ends the loop and not a
    // good answer.
    for (int i = 0; i < 400; ++i)
        body().kit().injectFault(Fault::errorReply("ER02", "LNR"));
    const ULONGLONG start = clock().now();

    EXPECT_EQ(strategy().checkSetupStatus(), 10);

    // 30000 ms in steps of 100 ms are 300 waits, and with the first attempt that makes 301
    // commands. The busy reply "ER02" remains as error code 2.
    EXPECT_EQ(commands().size(), 301u);
    EXPECT_EQ(clock().now() - start, 30000u);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 2);
}

TEST_F(Varo20Test, TheWhiteStateFollowsTheReferenceCalibrationOfTheApplicationsPair) {
    auto& s = strategy();
    s.setMeasurementType(1);
    s.setApplicationObserver(2);
    s.setApplicationIlluminant(4);
    // The white state is 2 while a calibration is still needed, 1 once it is there and 0 where
    // none applies.
    EXPECT_EQ(s.getInstrumentState()->getWhiteCal(), 2);
    EXPECT_EQ(s.getInstrumentState()->getBlackCal(), 0);
    EXPECT_TRUE(s.getCalibrationCapability()->isWhiteCal());

    // This calibrates another illuminant than the selected 4, so the state stays at 2.
    s.getRefCalTable().setMeasured(2, 15, {50.0, 50.0, 50.0});
    EXPECT_EQ(s.getInstrumentState()->getWhiteCal(), 2);
    // A calibrated illuminant given by slot 12 counts at once.
    s.setApplicationIlluminant(15);
    EXPECT_EQ(s.getInstrumentState()->getWhiteCal(), 1);
    // Observer 10 has its own row in the table, so the calibration made for observer 2 doesn't
    // count for it.
    s.setApplicationObserver(10);
    EXPECT_EQ(s.getInstrumentState()->getWhiteCal(), 2);

    // Method 2 looks at the single cell only.
    s.getSetupStatus()->setMeasurementMethod(2);
    // The method and the single cell are changed behind the strategy's back, through the status
    // and the table, so the test asks for the state to be worked out again. The setters for
    // observer, illuminant and measurement type need no such call.
    s.checkInstrumentState();
    EXPECT_EQ(s.getInstrumentState()->getWhiteCal(), 2);
    s.getRefCalTable().setSingleMeasured({1.0, 1.0, 1.0});
    s.checkInstrumentState();
    EXPECT_EQ(s.getInstrumentState()->getWhiteCal(), 1);

    // A light source needs no white calibration.
    s.setMeasurementType(3);
    // The single cell is still calibrated at this point; the measurement type alone brings the
    // state to 0.
    EXPECT_EQ(s.getInstrumentState()->getWhiteCal(), 0);
    EXPECT_FALSE(s.getCalibrationCapability()->isWhiteCal());
    EXPECT_EQ(s.codesOf(s.getSetupCapability()->getListMode()), (std::vector<int>{3}));
}
