// Construction, connection and identification, and what the ROM version changes.

#include <fcntl.h>
#include <locale.h>
#include <termios.h>
#include <unistd.h>

#include "CRegistryAccess.h"
#include "InstrumentCapability.h"
#include "InstrumentId.h"
#include "InstrumentState.h"
#include "Varo40Fixture.h"
#include "instrumentkit/Fault.h"

using instrumentkit::Fault;

TEST_F(Varo40Test, ANewStrategyHasTheModelsCapabilitiesAndDefaults) {
    auto& s = strategy();
    SetupCapability* capability = s.getSetupCapability();
    EXPECT_EQ(s.getInstrumentId()->getName(), "Varo-40");
    EXPECT_EQ(s.codesOf(capability->getListMode()), (std::vector<int>{3}));
    EXPECT_EQ(s.codesOf(capability->getListSpeed()), (std::vector<int>{3, 2, 7, 12}));
    EXPECT_EQ(s.codesOf(capability->getListSync()), (std::vector<int>{3, 2, 8}));
    EXPECT_EQ(s.codesOf(capability->getListLens()), (std::vector<int>{1, 11}));
    EXPECT_EQ(s.codesOf(capability->getListArea()), (std::vector<int>{21, 22, 23}));
    EXPECT_EQ(s.codesOf(capability->getListCalMode()), (std::vector<int>{5, 9, 4, 21, 22, 23, 24}));
    EXPECT_EQ(s.codesOf(capability->getListNd()), (std::vector<int>{0, 15, 16}));
    EXPECT_EQ(s.codesOf(capability->getListInsertNd()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(s.codesOf(capability->getListObserver()), (std::vector<int>{2, 10}));
    EXPECT_EQ(s.codesOf(capability->getListIlluminant()), std::vector<int>{});
    // The later pair of manual limits stands.
    EXPECT_TRUE(capability->isSyncManualEnable());
    EXPECT_EQ(capability->getSyncManualDigit(), 0);
    EXPECT_EQ(capability->getSyncManualMin(), 1.0f);
    EXPECT_EQ(capability->getSyncManualMax(), 16.0f);
    EXPECT_FALSE(capability->isSyncInternalEnable());
    EXPECT_EQ(capability->getSyncInternalDigit(), 2);
    EXPECT_EQ(capability->getSyncInternalMin(), 20.0f);
    EXPECT_EQ(capability->getSyncInternalMax(), 200.0f);

    const SetupStatus* status = s.getSetupStatus();
    EXPECT_EQ(status->getMeasurementMethod(), 3);
    EXPECT_EQ(status->getSpeed(), 3);
    EXPECT_EQ(status->getSync(), 3);
    EXPECT_EQ(status->getLens(), 1);
    EXPECT_EQ(status->getMeasurementArea(), 21);
    EXPECT_EQ(status->getNd(), 0);
    EXPECT_EQ(status->getObserver(), 0);

    EXPECT_FALSE(s.getCalibrationCapability()->isZeroCal());
    EXPECT_FALSE(s.getCalibrationCapability()->isWhiteCal());
    EXPECT_TRUE(s.getCalibrationCapability()->isSetWhite());
    const DataFormat* format = s.getDataFormat();
    EXPECT_EQ(format->getType(), 3);
    EXPECT_EQ(format->getAmount(), 401);
    EXPECT_EQ(format->getOutput(), 1);
    EXPECT_EQ(format->getPitch(), 1);
    EXPECT_EQ(format->getShortWave(), 380);
    EXPECT_EQ(format->getLongWave(), 780);
    const InstrumentCapability* functions = s.getInstrumentCapability();
    EXPECT_TRUE(functions->isReflectanceMode() && functions->isUploadSample() && functions->isUploadTarget() &&
                functions->isDownloadTarget() && functions->isRemoteEnable() && functions->isOptionEnable() &&
                functions->isDeleteData());
    EXPECT_FALSE(functions->isUvAdjust() || functions->isOpacityMode());
}

TEST_F(Varo40Test, TheRegistryGivesThePortAndKeepsTheWhiteCalibrationFiles) {
    {
        CRegistryAccess registry;
        registry.OpenAppKey("Lumetra");
        registry.WriteString("Varo-40", "WCSFilePath", "C:\\Cal\\std.wcb");
    }
    createStrategy();
    int method = 0;
    CString text;
    strategy().getInstrumentState()->getComPropertyCom(method, text);
    EXPECT_EQ(method, 3);
    EXPECT_EQ(text, "USB(CDC)");
    int baudRate = 0;
    strategy().getInstrumentState()->getComPropertyBaudrate(baudRate, text);
    EXPECT_EQ(baudRate, 38400);
    EXPECT_EQ(text, "38400bps");
    EXPECT_EQ(strategy().GetWhiteCalibrationPathStdFromReg(), "C:\\Cal\\std.wcb");

    // The missing values were written back with their defaults.
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    EXPECT_EQ(registry.ReadInt("Varo-40", "WCUOnOff", -1), 0);
    char buffer[257] = "untouched";
    registry.ReadString("Varo-40", "WCUFilePath", "missing", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");

    CString path = "C:\\Cal\\user.wcb";
    strategy().SetWhiteCalibrationPathUserToReg(path);
    strategy().SetWhiteCalibrationUserOnToReg(1);
    registry.ReadString("Varo-40", "WCUFilePath", "missing", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "C:\\Cal\\user.wcb");
    EXPECT_EQ(registry.ReadInt("Varo-40", "WCUOnOff", -1), 1);
}

TEST_F(Varo40Test, ConnectionUnderBothRomVersions) {
    struct Case {
        const char* rom;
        int variant;
        const char* name;
        const char* variation;
        int variationCode;
        std::vector<int> speeds;
        int romNumber;
    };
    const Case cases[] = {
        {"1.09", 0, "Varo-40", "Normal model", 2000, {3, 2, 7, 12}, 109},
        {"1.10", 1, "Varo-40", "Normal model", 2000, {3, 2, 7, 14, 13}, 110},
        {"1.10", 2, "Varo-40A", "Low model", 2001, {3, 2, 7, 14, 13}, 110},
        {"1.05", 2, "Varo-40", "Low model", 2001, {3, 2, 7, 12}, 105},  // the low model is named only from 1.10
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rom << " variant " << c.variant);
        createStrategy();
        sim().kit().clearTranscript();
        {
            auto lock = sim().lockModel();
            sim().model().romVersion = c.rom;
            sim().model().variant = c.variant;
            sim().model().remoteMode = false;
        }
        ASSERT_EQ(strategy().connect(), 0);
        // Remote mode, identification, ROM version, and the closing command of every identification.
        EXPECT_EQ(transcript(), (std::vector<std::string>{
                                    "> RMTS,1", "< OK00\\r\\n",
                                    "> IDDR", "< OK00,V40," + std::to_string(c.variant) + ",4012345\\r\\n",
                                    "> VERR", std::string("< OK00,") + c.rom + "\\r\\n",
                                    "> _jig,0", "< OK00\\r\\n",
                                }));
        const InstrumentId* id = strategy().getInstrumentId();
        EXPECT_EQ(id->getName(), c.name);
        EXPECT_EQ(id->getVariation(), c.variation);
        EXPECT_EQ(id->getVariationCode(), c.variationCode);
        EXPECT_EQ(id->getBodyNo(), "4012345");
        EXPECT_EQ(id->getRomVersion(), c.rom);
        EXPECT_EQ(strategy().getRomNumber(), c.romNumber);
        EXPECT_EQ(strategy().codesOf(strategy().getSetupCapability()->getListSpeed()), c.speeds);
        EXPECT_EQ(strategy().getSetupCapability()->getSyncManualMax(), 16.0f);
        EXPECT_EQ(strategy().getSetupStatus()->getSpeed(), 3);
        strategy().disconnect();
    }
}

TEST_F(Varo40Test, ABodyNumberIsCutToSevenCharacters) {
    {
        auto lock = sim().lockModel();
        sim().model().bodyNumber = "123456789";
    }
    ASSERT_EQ(strategy().connect(), 0);
    EXPECT_EQ(strategy().getInstrumentId()->getBodyNo(), "1234567");
}

TEST_F(Varo40Test, AFailedIdentificationClosesThePortAgain) {
    sim().kit().injectFault(Fault::errorReply("ER03", "VERR"));
    EXPECT_EQ(strategy().connect(), 10);
    EXPECT_FALSE(strategy().isPortOpen());
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 3);
    EXPECT_EQ(messageBoxTexts(), std::vector<CString>{"ER03 : Overrun Error"});
}

TEST_F(Varo40Test, APortThatCannotBeOpenedGivesNoResponse) {
    writePortName("/nonexistent/tty");
    createStrategy();
    EXPECT_EQ(strategy().connect(), -10);
    EXPECT_EQ(messageBoxTexts(), std::vector<CString>{"The communication port could not be opened."});
    EXPECT_TRUE(commands().empty());
}

TEST_F(Varo40Test, DisconnectLeavesRemoteModeUnlessTheInstrumentIsLost) {
    connectWithRom("1.10");
    strategy().setErrorVisible(false);
    strategy().disconnect();
    EXPECT_EQ(commands(), std::vector<std::string>{"RMTS,0"});
    EXPECT_FALSE(strategy().isPortOpen());
    {
        auto lock = sim().lockModel();
        EXPECT_FALSE(sim().model().remoteMode);
    }

    connectWithRom("1.10");
    strategy().setErrorMessage(99);  // the last exchange found no instrument
    strategy().disconnect();
    EXPECT_TRUE(commands().empty());
    EXPECT_FALSE(strategy().isPortOpen());
}

TEST_F(Varo40Test, ThePortRunsWithTheSerialSettingsOfTheDriver) {
    connectWithRom("1.10");
    strategy().disconnect();
    // The pseudo-terminal keeps the settings the driver gave it: 38400 baud, 8 data bits, no parity, one
    // stop bit, no handshake, raw, and the lines dropped on close.
    const int fd = ::open(sim().devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios tio{};
    ASSERT_EQ(::tcgetattr(fd, &tio), 0);
    ::close(fd);
    EXPECT_EQ(cfgetospeed(&tio), B38400);
    EXPECT_EQ(cfgetispeed(&tio), B38400);
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_NE(tio.c_cflag & HUPCL, 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | ICRNL), 0u);
}

TEST_F(Varo40Test, TheRomVersionIsReadWithADecimalPointUnderACommaLocale) {
    struct CommaLocale {
        std::string previous = setlocale(LC_ALL, nullptr);
        bool active = setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        ~CommaLocale() { setlocale(LC_ALL, previous.c_str()); }
    } locale;
    if (!locale.active)
        GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    connectWithRom("1.10");
    EXPECT_EQ(strategy().getRomNumber(), 110);
    EXPECT_EQ(strategy().codesOf(strategy().getSetupCapability()->getListSpeed()), (std::vector<int>{3, 2, 7, 14, 13}));
}
