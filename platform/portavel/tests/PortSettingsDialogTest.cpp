// The serial port's settings dialog, answered by the scripted operator: what it offers, what OK takes
// over, and what Cancel, a bad port name and a link in use leave alone.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "PortTestSupport.h"
#include "mfc/AfxMessageBox.h"
#include "portavel/SerialPort.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"
#include "win32/Window.h"

namespace {

// These numbers must match the ids of the dialog and its boxes, because the script and
// GetDlgItem() find them by number.
constexpr UINT kDialog = 9100;
constexpr int kPort = 9101;
constexpr int kBaudRate = 9102;
constexpr int kByteSize = 9103;
constexpr int kParity = 9104;
constexpr int kStopBits = 9105;

// What one combo box shows: its entries, the value behind each, the selection, the text, whether enabled.
struct ComboView {
    std::vector<std::string> entries;
    std::vector<int> values;
    // CB_GETCURSEL answers -1 when nothing is selected, so -2 marks a view that was never filled
    // in.
    int selected = -2;
    std::string text;
    bool enabled = false;
};

ComboView readCombo(HWND dialog, int id) {
    ComboView view;
    HWND box = GetDlgItem(dialog, id);
    const int count = static_cast<int>(SendMessage(box, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT is told no buffer size, so an entry must fit in 300 characters with its
        // terminator.
        char text[300] = {};
        SendMessage(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        view.entries.emplace_back(text);
        // The item data holds the setting's code behind the shown text: "Even" carries 2, for
        // example.
        view.values.push_back(static_cast<int>(SendMessage(box, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
    }
    view.selected = static_cast<int>(SendMessage(box, CB_GETCURSEL, 0, 0));
    char text[300] = {};
    // Read apart from the selection, because a name typed into the port box need not match an
    // entry.
    GetWindowText(box, text, static_cast<int>(sizeof text));
    view.text = text;
    view.enabled = IsWindowEnabled(box) != FALSE;
    return view;
}

// An operator's step that reads the five boxes, in the order of the dialog.
ui::DialogScript::Action readAllInto(std::vector<ComboView>& seen) {
    // The vector is captured by reference and must outlive the setupPort() call that runs this
    // step. Views are appended, so a second run would add five more.
    return [&seen](HWND dialog) {
        for (const int id : {kPort, kBaudRate, kByteSize, kParity, kStopBits})
            seen.push_back(readCombo(dialog, id));
        return true;
    };
}

// A port set up as the Varo-10A driver would: 7 data bits, even parity, 2 stop bits at 4800 baud.
class PortSettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The message box records are kept outside the fixture, so those of an earlier test have
        // to go before a test counts its own.
        AfxClearMessageBoxRecords();
        for (const int rate : {2400, 4800, 9600, 19200})
            port.setAvailableBaudRate(rate);
        for (const int size : {7, 8})
            port.setAvailableByteSize(size);
        for (const int parity : {0, 1, 2})
            port.setAvailableParity(parity);
        // These are codes, not counts: 0 is one stop bit and 2 is two. Code 1 is left out, so an
        // entry's index and its value differ in this box.
        for (const int stopBits : {0, 2})
            port.setAvailableStopBits(stopBits);
        port.setPortName("COM3");
        port.setBaudRate(4800);
        port.setByteSize(7);
        port.setParity(2);
        port.setStopBits(2);
    }

    struct Settings {
        std::string portName;
        int baudRate, byteSize, parity, stopBits;
        bool operator==(const Settings&) const = default;
    };
    Settings settings() const {
        return {port.getPortName(), port.getBaudRate(), port.getByteSize(), port.getParity(), port.getStopBits()};
    }
    // Repeats what SetUp() stores; change both together, or the tests that expect no change will
    // fail.
    const Settings kInitial{"COM3", 4800, 7, 2, 2};

    // Members are built in this order and destroyed in reverse. The home is there before the port,
    // whose constructor reads the default time-out from the registry, and the installed guard goes
    // before the operator it refers to.
    porttest::TemporaryHome home;
    SerialPort port{false, false};
    ui::ScriptedOperator op;
    ui::ScopedOperator installed{op};
};

TEST_F(PortSettingsDialog, TheAvailableValuesAreOfferedWithTheCurrentOnesChosen) {
    std::vector<ComboView> seen;
    // The script is queued beforehand and plays while setupPort() is showing the dialog, so the
    // views are complete once that call returns.
    op.onDialog(kDialog)
        .call("read the boxes", readAllInto(seen))
        .click(IDCANCEL);

    EXPECT_EQ(port.setupPort(nullptr, 1), 0);

    // Stops the test here if a box is missing, since the lines below index all five views.
    ASSERT_EQ(seen.size(), 5U);
    EXPECT_EQ(seen[0].entries.size(), 16U);
    EXPECT_EQ(seen[0].entries.front(), "COM1");
    EXPECT_EQ(seen[0].entries.back(), "COM16");
    // COM3 is the third of COM1 to COM16, hence index 2.
    EXPECT_EQ(seen[0].selected, 2);
    EXPECT_EQ(seen[0].text, "COM3");
    EXPECT_EQ(seen[1].entries, (std::vector<std::string>{"2400", "4800", "9600", "19200"}));
    EXPECT_EQ(seen[1].values, (std::vector<int>{2400, 4800, 9600, 19200}));
    EXPECT_EQ(seen[1].selected, 1);
    EXPECT_EQ(seen[2].entries, (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(seen[2].selected, 0);
    EXPECT_EQ(seen[3].entries, (std::vector<std::string>{"None", "Odd", "Even"}));
    EXPECT_EQ(seen[3].values, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(seen[3].selected, 2);
    EXPECT_EQ(seen[4].entries, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(seen[4].values, (std::vector<int>{0, 2}));
    // The selected entry is "2" at index 1, while the value behind it is 2.
    EXPECT_EQ(seen[4].selected, 1);
    for (const auto& box : seen)
        EXPECT_TRUE(box.enabled);
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(PortSettingsDialog, OkTakesOverTheChoiceAndTheLinkOpensWithIt) {
    op.onDialog(kDialog)
        .selectText(kPort, "COM5")
        .selectText(kBaudRate, "19200")
        .selectText(kByteSize, "8")
        .selectText(kParity, "None")
        .selectText(kStopBits, "1")
        .click(IDOK);

    // Nonzero is what the drivers take as "store the new settings".
    EXPECT_EQ(port.setupPort(nullptr, 1), 1);

    // The last two zeros are codes: "None" is parity 0 and "1" is stop bits 0.
    EXPECT_EQ(settings(), (Settings{"COM5", 19200, 8, 0, 0}));
    EXPECT_EQ(op.results(kDialog), std::vector<INT_PTR>{IDOK});
    EXPECT_TRUE(op.problems().empty());
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());

    // COM5 stands for a simulator's terminal; the link opens it as chosen.
    instrumentkit::FunctionModel model{porttest::answer};
    instrumentkit::InstrumentSimulator sim{model};
    porttest::writeMachineString("SOFTWARE\\Portavel\\Ports", "COM5", sim.devicePath());
    // Opened before the port, which takes the device exclusively and would keep out a later open.
    // O_NOCTTY stops the terminal from becoming the test's controlling terminal.
    const int observer = ::open(sim.devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(observer, 0);
    port.open();
    termios tio{};
    // Line settings belong to the terminal and not to a descriptor, so the observer reads what the
    // port has set.
    ASSERT_EQ(::tcgetattr(observer, &tio), 0);
    ::close(observer);
    EXPECT_EQ(cfgetospeed(&tio), B19200);
    // A clear CSTOPB means one stop bit; the port started with two, so this shows that the new
    // choice reached the device.
    EXPECT_FALSE(tio.c_cflag & CSTOPB);
    port.close();
}

TEST_F(PortSettingsDialog, CancelOrTheCloseBoxChangesNothing) {
    // Two scripts are queued for the same dialog, one for each setupPort() call below.
    op.onDialog(kDialog).selectText(kPort, "COM5").selectText(kBaudRate, "9600").click(IDCANCEL);
    op.onDialog(kDialog).selectText(kParity, "Odd").close();

    EXPECT_EQ(port.setupPort(nullptr, 1), 0);
    EXPECT_EQ(port.setupPort(nullptr, 1), 0);

    EXPECT_EQ(settings(), kInitial);
    // The close box ends the dialog with IDCANCEL too, so both results are the same.
    EXPECT_EQ(op.results(kDialog), (std::vector<INT_PTR>{IDCANCEL, IDCANCEL}));
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(PortSettingsDialog, AcceptedAsShownItKeepsSettingsThatAreNotListed) {
    // A device path and a baud rate the driver did not offer: accepting the dialog as it opens (the batch
    // operator's answer) must not lose them.
    port.setPortName("/dev/serial/by-id/usb-FTDI_0001-if00");
    port.setBaudRate(38400);
    ComboView baudRates;
    op.onDialog(kDialog)
        .call("read the baud rates",
              [&](HWND dialog) {
                  baudRates = readCombo(dialog, kBaudRate);
                  return true;
              })
        .click(IDOK);

    EXPECT_EQ(port.setupPort(nullptr, 1), 1);

    // The last three values come from SetUp(), so this also shows that accepting the dialog leaves
    // them alone.
    EXPECT_EQ(settings(), (Settings{"/dev/serial/by-id/usb-FTDI_0001-if00", 38400, 7, 2, 2}));
    // The current rate is added after the four offered ones and selected, which gives index 4.
    EXPECT_EQ(baudRates.entries, (std::vector<std::string>{"2400", "4800", "9600", "19200", "38400"}));
    EXPECT_EQ(baudRates.selected, 4);
}

TEST_F(PortSettingsDialog, ATypedPortNameIsTakenWhenItNamesAPort) {
    struct Case {
        const char* typed;
        bool taken;
        const char* stored;
    };
    const Case cases[] = {
        {"COM42", true, "COM42"},
        {"  com2 ", true, "com2"},  // blanks dropped, letter case kept
        {"/dev/ttyUSB3", true, "/dev/ttyUSB3"},
        {"LPT1", false, "COM3"},
        {"ttyS0", false, "COM3"},  // a device is named by its whole path
        {"COM257", false, "COM3"},
        {"", false, "COM3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        // Cleared for each case, so that the count below covers this case alone.
        AfxClearMessageBoxRecords();
        // Puts the name back, as a case that is taken replaces it: without this, the refused LPT1
        // would leave /dev/ttyUSB3 and not COM3.
        port.setPortName("COM3");
        bool stillOpen = false;
        // Held by reference, so that the steps added below reach the script the operator will
        // play.
        auto& script = op.onDialog(kDialog).setText(kPort, c.typed).click(IDOK);
        // A refused name keeps the dialog open after OK, so the script needs a further Cancel for
        // setupPort() to return.
        if (!c.taken) {
            script.call("the dialog stays", [&](HWND dialog) {
                stillOpen = IsWindow(dialog) != FALSE;
                return true;
            });
            script.click(IDCANCEL);
        }

        EXPECT_EQ(port.setupPort(nullptr, 1), c.taken ? 1 : 0);

        EXPECT_STREQ(port.getPortName(), c.stored);
        EXPECT_EQ(AfxGetMessageBoxRecords().size(), c.taken ? 0U : 1U);
        // The step that sets stillOpen is added for refused names alone, so it stays false for a
        // name that is taken.
        EXPECT_EQ(stillOpen, !c.taken);
    }
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(PortSettingsDialog, WhileAnInstrumentIsConnectedTheSettingsAreShownOnly) {
    std::vector<ComboView> seen;
    // Selecting a rate in the disabled box is bound to fail, and that step accounts for the one
    // problem expected at the end.
    op.onDialog(kDialog)
        .call("read the boxes", readAllInto(seen))
        .selectText(kBaudRate, "9600")
        .click(IDOK);

    // The instrument control passes 0 while an instrument is connected.
    EXPECT_EQ(port.setupPort(nullptr, 0), 1);

    EXPECT_EQ(settings(), kInitial);
    ASSERT_EQ(seen.size(), 5U);
    EXPECT_EQ(seen[0].text, "COM3");
    EXPECT_EQ(seen[1].selected, 1);
    for (const auto& box : seen)
        EXPECT_FALSE(box.enabled);
    // A person cannot choose in a disabled box.
    EXPECT_EQ(op.problems().size(), 1U);
}

}  // namespace
