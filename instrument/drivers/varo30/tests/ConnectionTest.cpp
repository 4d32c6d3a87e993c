// Construction, the line's frame, connecting, disconnecting and the port settings.

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <optional>

#include "InstrumentId.h"
#include "InstrumentState.h"
#include "Varo30Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/AfxMessageBox.h"
#include "portavel/PortSettingsDialog.h"
#include "win32/ControlMessages.h"
#include "win32/Window.h"

using instrumentkit::Fault;

namespace {

// The terminal settings of the device as the driver left them.
termios lineOf(const std::string& devicePath) {
    termios tio{};
    // O_NOCTTY keeps the device from becoming the test's controlling terminal, and O_NONBLOCK
    // keeps the open from waiting for a carrier.
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value. After a failed open the caller gets zeroed settings.
    EXPECT_GE(fd, 0);
    if (fd >= 0) {
        EXPECT_EQ(::tcgetattr(fd, &tio), 0);
        ::close(fd);
    }
    return tio;
}

// Passes every exchange on to the port and writes down the link's time-out at each command.
class TimeoutRecorder : public HostConnection {
public:
    explicit TimeoutRecorder(HostConnection& port) : m_port(port) {}
    int setupPort(HWND parent, int flag) override { return m_port.setupPort(parent, flag); }
    void open() override { m_port.open(); }
    void close() override { m_port.close(); }
    bool isOpen() const override { return m_port.isOpen(); }
    int setTimeout(int seconds) override { return m_port.setTimeout(seconds); }
    int getTimeout() const override { return m_port.getTimeout(); }
    int sendString(const char* text, int length) override {
        // Noted before the text goes out, so each entry holds the time-out in force when the
        // command was sent, even if it is changed back right after the reply.
        sent.emplace_back(std::string(text, static_cast<std::size_t>(length)), m_port.getTimeout());
        return m_port.sendString(text, length);
    }
    int recvString(CString& line) override { return m_port.recvString(line); }
    void cancel() override { m_port.cancel(); }

    std::vector<std::pair<std::string, int>> sent;

private:
    // Not owned: the port must outlive the recorder.
    HostConnection& m_port;
};

}  // namespace

TEST_F(Varo30Test, ANewStrategyRecordsItsLink) {
    EXPECT_EQ(strategy().getInstrumentId()->getName(), "Varo-30");
    const InstrumentState* state = strategy().getInstrumentState();
    int value = 0;
    CString text;
    state->getComPropertyCom(value, text);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(text, "RS-232C");
    state->getComPropertyBaudrate(value, text);
    EXPECT_EQ(value, 9600);
    state->getComPropertyByte(value, text);
    EXPECT_EQ(value, 8);
    state->getComPropertyParity(value, text);
    EXPECT_EQ(value, 0);
    state->getComPropertyStop(value, text);
    EXPECT_EQ(value, 0);
    // Only the text is compared here, since the port is known by its device path.
    state->getComPropertyPort(value, text);
    EXPECT_EQ(text, sim().devicePath());
    EXPECT_FALSE(strategy().isPortOpen());
}

TEST_F(Varo30Test, ConnectingEntersRemoteModeOnTheLineOfTheStoredBaudRate) {
    struct Case {
        std::optional<int> stored;  // "MeasurementBaudrate"; none: the default
        speed_t speed;
    };
    // The case without a stored rate has to run first: the later ones write the setting, and
    // nothing in the loop removes it.
    const Case cases[] = {{std::nullopt, B9600}, {4800, B4800}, {19200, B19200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(0));
        if (c.stored)
            writeInt("Varo-30", "MeasurementBaudrate", *c.stored);
        // A new strategy for each case, made after the setting is written, so that it starts from
        // the stored rate.
        createStrategy();
        // Drops the traffic recorded so far; otherwise the exact comparison below would also see
        // the commands of the previous case.
        forget();

        ASSERT_EQ(strategy().connect(), 0);

        EXPECT_EQ(transcript(), (std::vector<std::string>{"> RMT,1", "< OK00\\r\\n"}));
        EXPECT_TRUE(strategy().isPortOpen());
        // 8 data bits, no parity, one stop bit, no handshake.
        const termios tio = lineOf(sim().devicePath());
        // Output and input speed are separate settings in termios, so both are checked.
        EXPECT_EQ(cfgetospeed(&tio), c.speed);
        EXPECT_EQ(cfgetispeed(&tio), c.speed);
        EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(tio.c_cflag & PARENB, 0u);
        EXPECT_EQ(tio.c_cflag & CSTOPB, 0u);
        EXPECT_EQ(tio.c_cflag & CRTSCTS, 0u);

        strategy().disconnect();
        EXPECT_EQ(commands(), (std::vector<std::string>{"RMT,1", "RMT,0"}));
        EXPECT_FALSE(strategy().isPortOpen());
        // The model is shared with the simulator, so it is read under its lock, which is held to
        // the end of this pass.
        auto lock = sim().lockModel();
        EXPECT_FALSE(sim().model().remote);
    }
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo30Test, ARefusedRemoteModeClosesThePortAgain) {
    // The fault applies to the remote command alone. Its reply "ER01" shows up in two ways:
    // connect returns the general result 10, while the state keeps the instrument's own number 1.
    sim().kit().injectFault(Fault::errorReply("ER01", "RMT,1"));
    EXPECT_EQ(strategy().connect(), 10);
    EXPECT_FALSE(strategy().isPortOpen());
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 1);
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"ER01 : Communication Parameter Error"});
}

TEST_F(Varo30Test, AMissingPortIsReportedFromTheWordLibraryWhileErrorsAreShown) {
    // Written before the strategy is created, which is when the port name has to be in place.
    writeString("Varo-30", "MeasurementCOM", "/dev/null-varo30-none");
    createStrategy();
    EXPECT_EQ(strategy().connect(), -10);
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"The communication port could not be opened."});
    // The open failed, so no remote command may have reached the simulator.
    EXPECT_TRUE(commands().empty());

    // The earlier box is cleared so that the second attempt, with errors hidden, can be checked
    // for none. The result stays -10 either way.
    AfxClearMessageBoxRecords();
    strategy().setErrorVisible(false);
    EXPECT_EQ(strategy().connect(), -10);
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo30Test, LeavingRemoteModeWaitsOneSecondAtMostAndGivesTheTimeoutBack) {
    connect();
    const int former = strategy().link().getTimeout();
    // If the usual time-out were already 1 s, the shortened one could not be told from it below.
    ASSERT_NE(former, 1);
    HostConnection& port = strategy().link();
    TimeoutRecorder recorder(port);
    // From here the driver talks to the recorder, which passes everything on to the real port.
    strategy().interposeLink(&recorder);

    EXPECT_EQ(strategy().setRemoteMode(1), 0);
    EXPECT_EQ(strategy().setRemoteMode(0), 0);

    // Entering remote mode runs with the usual time-out, and only leaving it is shortened to 1 s.
    EXPECT_EQ(recorder.sent, (std::vector<std::pair<std::string, int>>{{"RMT,1\r\n", former}, {"RMT,0\r\n", 1}}));
    EXPECT_EQ(recorder.getTimeout(), former);
    // The real port goes back in before the recorder, a local, is destroyed; otherwise the
    // strategy would keep a dangling pointer.
    strategy().interposeLink(&port);
}

TEST_F(Varo30Test, AfterTheInstrumentFellSilentDisconnectOnlyCloses) {
    // Set before the strategy is created again, so the silent reply costs the test about one
    // second.
    setLinkTimeout(1);
    createStrategy();
    connect();
    sim().kit().injectFault(Fault::noReply("BDR"));
    CString reply;
    // A missing reply gives -10 and code 99, unlike an "ER" reply, which gives 10 and the
    // instrument's number.
    EXPECT_EQ(strategy().doCommunication("BDR,0,0,1\r\n", reply, 3, true), -10);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 99);

    strategy().disconnect();

    // No "RMT,0" follows the read: after the silence, disconnect does not try to talk to the
    // instrument again. The list also lacks "RMT,1", as it starts after the fixture's connect.
    EXPECT_EQ(commands(), std::vector<std::string>{"BDR,0,0,1"});
    EXPECT_FALSE(strategy().isPortOpen());
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"No response from instrument"});
    // A closed port is left alone.
    strategy().disconnect();
    // Still the one command from before, so the second disconnect sent nothing.
    EXPECT_EQ(commands().size(), 1u);
}

TEST_F(Varo30Test, DisconnectLeavesRemoteModeWithoutABoxWhateverTheAnswer) {
    connect();
    // Here the instrument does answer, but with a refusal, so the command is sent and its error
    // must not keep the port open.
    sim().kit().injectFault(Fault::errorReply("ER02", "RMT,0"));
    strategy().disconnect();
    EXPECT_EQ(commands(), std::vector<std::string>{"RMT,0"});
    EXPECT_TRUE(messageBoxTexts().empty());
    // The box is suppressed for this exchange only; the user's choice to see errors must be as it
    // was.
    EXPECT_TRUE(strategy().errorsVisible());
    EXPECT_FALSE(strategy().isPortOpen());
}

TEST_F(Varo30Test, ThePortDialogOffersTheThreeBaudRatesAndKeepsPortAndRate) {
    std::vector<LRESULT> choices;
    // The script is set up beforehand, because setupRSProperty runs the dialog modally and returns
    // only once it is closed.
    person()
        .onDialog(portavel::kDialogPortSettings)
        .call("count the choices",
              [&](HWND dialog) {
                  for (const int id : {portavel::kComboBaudRate, portavel::kComboByteSize, portavel::kComboParity,
                                       portavel::kComboStopBits})
                      choices.push_back(SendMessage(GetDlgItem(dialog, id), CB_GETCOUNT, 0, 0));
                  return true;
              })
        .setText(portavel::kComboPortName, "COM3")
        .selectText(portavel::kComboBaudRate, "19200")
        .click(IDOK);

    EXPECT_NE(strategy().setupRSProperty(nullptr, 1), 0);

    // Three baud rates, and a single choice each for byte size, parity and stop bits, which the
    // user therefore cannot change.
    EXPECT_EQ(choices, (std::vector<LRESULT>{3, 1, 1, 1}));
    EXPECT_EQ(readString("Varo-30", "MeasurementCOM"), "COM3");
    EXPECT_EQ(readInt("Varo-30", "MeasurementBaudrate", 0), 19200);
    int value = 0;
    CString text;
    // The state must follow the dialog at once, without a new strategy.
    strategy().getInstrumentState()->getComPropertyPort(value, text);
    EXPECT_EQ(text, "COM3");
    strategy().getInstrumentState()->getComPropertyBaudrate(value, text);
    EXPECT_EQ(value, 19200);

    // Cancelled: nothing is written.
    person().onDialog(portavel::kDialogPortSettings).setText(portavel::kComboPortName, "COM4").click(IDCANCEL);
    // A cancel returns 0, and the stored port is still the one from the first run, not "COM4".
    EXPECT_EQ(strategy().setupRSProperty(nullptr, 1), 0);
    EXPECT_EQ(readString("Varo-30", "MeasurementCOM"), "COM3");
}
