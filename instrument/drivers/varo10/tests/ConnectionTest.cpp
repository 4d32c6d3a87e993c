// Construction, the link's frame, connecting and the port settings.

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "CRegistryAccess.h"
#include "CalibrationCapability.h"
#include "DataFormat.h"
#include "InstrumentCapability.h"
#include "InstrumentId.h"
#include "InstrumentState.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "Varo10Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/AfxMessageBox.h"
#include "win32/ControlMessages.h"
#include "win32/Window.h"

using instrumentkit::Fault;

// Nothing is connected in this test, so the lists, defaults and port frame checked here must be in
// place without any answer from the meter.
TEST_F(Varo10Test, ANewStrategyOffersTheMetersChoices) {
    auto& s = strategy();
    SetupCapability* capability = s.getSetupCapability();
    EXPECT_EQ(s.getInstrumentId()->getName(), "Varo-10A");
    EXPECT_EQ(codesOf(capability->getListMode()), (std::vector<int>{3}));
    EXPECT_EQ(codesOf(capability->getListSpeed()), (std::vector<int>{2, 4}));
    EXPECT_EQ(codesOf(capability->getListCalMode()), (std::vector<int>{7, 8}));
    EXPECT_EQ(codesOf(capability->getListArea()), (std::vector<int>{0}));
    EXPECT_EQ(codesOf(capability->getListObserver()), (std::vector<int>{2, 10}));
    EXPECT_EQ(codesOf(capability->getListIlluminant()), (std::vector<int>{2, 1, 4}));
    // The words come from the word library.
    EXPECT_EQ(capability->getListSpeed()->Search(2), "Fast");
    EXPECT_EQ(capability->getListIlluminant()->Search(4), "D65");

    const SetupStatus* status = s.getSetupStatus();
    // These defaults are what a first connection sends: speed 2 goes out as MDS,06 and calibration
    // mode 7 as MDS,00. Illuminant 0 is none of the codes offered above, so no illuminant is
    // chosen yet.
    EXPECT_EQ(status->getMeasurementMethod(), 3);
    EXPECT_EQ(status->getSpeed(), 2);
    EXPECT_EQ(status->getCalibrationMode(), 7);
    EXPECT_EQ(status->getObserver(), 2);
    EXPECT_EQ(status->getIlluminant01(), 0);
    EXPECT_EQ(s.getDataFormat()->getType(), 2);
    EXPECT_EQ(s.getDataFormat()->getAmount(), 3);
    EXPECT_FALSE(s.getCalibrationCapability()->isWhiteCal());
    EXPECT_FALSE(s.getInstrumentCapability()->isUploadSample() || s.getInstrumentCapability()->isDownloadTarget() ||
                 s.getInstrumentCapability()->isRemoteEnable());

    // Each getter fills both a number and a text. The interface is checked by its text, the rest
    // by number, where parity 2 means even and stop value 2 means two stop bits.
    int value = 0;
    CString text;
    s.getInstrumentState()->getComPropertyCom(value, text);
    EXPECT_EQ(text, "RS-232C");
    s.getInstrumentState()->getComPropertyBaudrate(value, text);
    EXPECT_EQ(value, 4800);
    s.getInstrumentState()->getComPropertyByte(value, text);
    EXPECT_EQ(value, 7);
    s.getInstrumentState()->getComPropertyParity(value, text);
    EXPECT_EQ(value, 2);
    s.getInstrumentState()->getComPropertyStop(value, text);
    EXPECT_EQ(value, 2);
}

// Connecting is a fixed sequence: identify the meter, then send the speed, then the calibration
// mode, each after the reply to the one before. The 110 in the first reply becomes ROM version
// 1.10, and the final code 200 is that of a plain OK00.
TEST_F(Varo10Test, ConnectingIdentifiesAndSendsTheSettings) {
    ASSERT_EQ(strategy().connect(), 0);

    EXPECT_EQ(transcript(), (std::vector<std::string>{
                                "> IDR", "< OK00,110\\r\\n",
                                "> MDS,06", "< OK00\\r\\n",   // speed 2
                                "> MDS,00", "< OK00\\r\\n",   // calibration mode 7
                            }));
    EXPECT_EQ(strategy().getInstrumentId()->getRomVersion(), "1.10");
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), "No Error");
    EXPECT_TRUE(messageBoxTexts().empty());

    // The terminal really runs at 4800 baud with two stop bits. A pseudo-terminal always keeps 8 data bits
    // without parity, so the 7-bit even frame is read from the port's settings instead (the connection
    // library's own tests check that it hands such a frame to the device).
    const int fd = ::open(sim().devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    // Terminal settings belong to the device and not to a descriptor, so this second descriptor
    // sees what the driver has set. The check must stop the test on failure, as tcgetattr needs a
    // valid descriptor.
    ASSERT_GE(fd, 0);
    termios tio{};
    ASSERT_EQ(::tcgetattr(fd, &tio), 0);
    ::close(fd);
    EXPECT_EQ(cfgetospeed(&tio), B4800);
    EXPECT_EQ(cfgetispeed(&tio), B4800);
    // A set CSTOPB means two stop bits, and a clear CRTSCTS means that no hardware handshake is
    // used.
    EXPECT_NE(tio.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(tio.c_cflag & CRTSCTS, 0u);

    strategy().disconnect();
    EXPECT_FALSE(strategy().isPortOpen());
}

TEST_F(Varo10Test, TheStoredSpeedAndModeAreSentAtConnection) {
    {
        // The block ends the registry object's life before the connection is made.
        CRegistryAccess registry;
        registry.OpenAppKey("Lumetra");
        registry.WriteInt("Varo-10A", "MeasurementSpeed", 4);
        registry.WriteInt("Varo-10A", "CalibrationMode", 8);
    }
    ASSERT_EQ(strategy().connect(), 0);
    EXPECT_EQ(commands(), (std::vector<std::string>{"IDR", "MDS,07", "MDS,01"}));
    // The simulated meter's model is read under its lock, which is held to the end of the test.
    // Its parameters confirm that the commands were taken in, not merely sent: 7 from MDS,07 and 1
    // from MDS,01.
    auto lock = sim().lockModel();
    EXPECT_EQ(sim().model().speedParameter, 7);
    EXPECT_EQ(sim().model().calibrationParameter, 1);
}

// The fault is tied to IDR. Its result 10 comes back from connect unchanged, and a meter that
// could not be identified must get neither MDS command nor keep the port occupied.
TEST_F(Varo10Test, AnIdentificationErrorClosesThePortAndSendsNoSettings) {
    sim().kit().injectFault(Fault::errorReply("ER00", "IDR"));
    EXPECT_EQ(strategy().connect(), 10);
    EXPECT_EQ(commands(), std::vector<std::string>{"IDR"});
    EXPECT_FALSE(strategy().isPortOpen());
    EXPECT_EQ(messageBoxTexts(), std::vector<CString>{"Command Error"});
}

TEST_F(Varo10Test, AMissingPortIsReportedFromTheWordLibrary) {
    writeString("Varo-10A", "MeasurementCOM", "/dev/null-varo10-none");
    createStrategy();
    // A port that cannot be opened gives -10, as a silent meter does, whereas a reply that refuses
    // gives 10. Callers can tell a failed link from a refusal by the sign.
    EXPECT_EQ(strategy().connect(), -10);
    EXPECT_EQ(messageBoxTexts(), std::vector<CString>{"The communication port could not be opened."});
    EXPECT_TRUE(commands().empty());

    // The box from the first attempt has to be cleared, or the last check would find it. Hiding
    // errors suppresses only the box; the result stays -10.
    AfxClearMessageBoxRecords();
    strategy().setErrorVisible(false);
    EXPECT_EQ(strategy().connect(), -10);
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo10Test, ThePortDialogOffersOnlyTheMetersFrameAndKeepsTheChosenPort) {
    constexpr UINT kPortDialog = 9100;
    constexpr int kPortName = 9101;
    constexpr int kFirstChoice = 9102;   // baud rate, data bits, parity, stop bits
    constexpr int kLastChoice = 9105;
    std::vector<LRESULT> choices;
    // The steps are laid down before the dialog exists and run while setupRSProperty shows it, so
    // choices is filled by the time that call returns.
    person()
        .onDialog(kPortDialog)
        .call("count the choices",
              [&](HWND dialog) {
                  // The loop relies on the four list ids being consecutive, 9102 to 9105.
                  for (int id = kFirstChoice; id <= kLastChoice; ++id)
                      choices.push_back(SendMessage(GetDlgItem(dialog, id), CB_GETCOUNT, 0, 0));
                  return true;
              })
        .setText(kPortName, "COM3")
        .click(IDOK);

    EXPECT_NE(strategy().setupRSProperty(nullptr, 1), 0);

    // One entry in each of the four lists leaves the port name as the only thing a user can
    // change.
    EXPECT_EQ(choices, (std::vector<LRESULT>{1, 1, 1, 1}));
    // The chosen port must reach both the registry, for later sessions, and the current instrument
    // state.
    EXPECT_EQ(readString("Varo-10A", "MeasurementCOM"), "COM3");
    int number = 0;
    CString port;
    strategy().getInstrumentState()->getComPropertyPort(number, port);
    EXPECT_EQ(port, "COM3");
}
