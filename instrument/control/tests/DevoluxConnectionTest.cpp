// Connecting with fake drivers: the one retry through the "Select Instrument" dialog, answered by the
// scripted operator, the dialog itself, disconnecting and the connection settings.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "DevoluxTestAccess.h"
#include "FakeDrivers.h"
#include "TestSupport.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWinApp.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"
#include "win32/Window.h"

namespace {

using Calls = std::vector<std::string>;

constexpr UINT kSelectInstrument = 1001;
constexpr int kCheckButton = 1002;
constexpr int kCommButton = 1003;
constexpr int kInstrumentList = 1004;

const char* const kRetryText = "Connection failed.\nRetry after changing communication setup.";
const char* const kFailedText = "Connection failed.";

// Each test starts with its own home directory, an application object, no fake drivers and an
// empty message record. The control is left to the test, which first scripts its fakes and its
// operator and then calls createControl.
class DevoluxConnection : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown,
        // which copes with an app that was never made.
        ASSERT_TRUE(m_home.made());
        app = std::make_unique<CWinApp>("DevoluxTest");
        resetFakeDrivers();
        AfxClearMessageBoxRecords();
    }
    void TearDown() override {
        // The control holds a pointer to a fake driver, so it has to go before the fakes are
        // reset, and before the application whose profile it uses.
        control.reset();
        resetFakeDrivers();
        app.reset();
    }

    // The control, with the instrument code the profile holds.
    void createControl(int code) {
        // The code is written before the control is built, so it is in place whenever the control
        // first reads the profile.
        app->WriteProfileInt("Instrument", "Connect", code);
        control = std::make_unique<Devolux>(fakeDevoluxDrivers());
    }
    // The fake of a driver, made before the control asks for it so that the test can script it.
    static FakeStrategy& fake(DevoluxDriver driver) {
        // Calling the factory registers the fake, and fakeDriver then finds it. Scripting works
        // because the control's own later call to the factory yields this same object.
        fakeDevoluxDrivers()[driver]();
        return *fakeDriver(driver);
    }
    CString currentName() { return DevoluxTestAccess::strategy(*control)->getInstrumentId()->getName(); }
    // The default of -1 tells a missing entry apart from code 0, which one of the tests stores on
    // purpose.
    int profileCode() { return static_cast<int>(app->GetProfileInt("Instrument", "Connect", -1)); }
    static std::vector<CString> messages() { return messageBoxTexts(); }

    TemporaryHome m_home;
    std::unique_ptr<CWinApp> app;
    std::unique_ptr<Devolux> control;
    ui::ScriptedOperator op;
    // Declared after op because it refers to it: members are destroyed in reverse order, so the
    // operator is uninstalled while it still exists.
    ui::ScopedOperator installed{op};
};

// What the dialog's instrument list shows: the entries with their codes, the selection, whether enabled.
struct ListView {
    std::vector<std::string> entries;
    std::vector<int> codes;
    // A list without a selection reports -1, so -2 shows that the list was never read.
    int selected = -2;
    bool enabled = false;
};

ListView readList(HWND dialog) {
    ListView view;
    HWND list = GetDlgItem(dialog, kInstrumentList);
    const int count = static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT is not told the size of the buffer, so 64 characters must hold the longest
        // entry with its terminator. The model names listed here have at most eight.
        char text[64] = {};
        SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        view.entries.emplace_back(text);
        view.codes.push_back(static_cast<int>(SendMessage(list, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
    }
    view.selected = static_cast<int>(SendMessage(list, CB_GETCURSEL, 0, 0));
    view.enabled = IsWindowEnabled(list) != FALSE;
    return view;
}

// An operator's step that reads the list into the view.
ui::DialogScript::Action readListInto(ListView& view) {
    // The view is captured by reference and filled when the dialog runs, so it must outlive the
    // call that opens the dialog.
    return [&view](HWND dialog) {
        view = readList(dialog);
        return true;
    };
}

}  // namespace

TEST_F(DevoluxConnection, TheChosenInstrumentConnectsAndReadsItsSettings) {
    FakeStrategy& varo40 = fake(DevoluxDriver::Varo40);
    varo40.instrumentId.setBodyNo("4012345");
    createControl(180);
    // The profile already holds 180, but the name stays NONE until the connection is made.
    EXPECT_EQ(control->getInstrumentName(), "NONE");

    EXPECT_EQ(control->connect(), 0);

    EXPECT_EQ(varo40.calls, (Calls{"connect", "checkSetupStatus"}));
    // The fake notes the wait cursor count during each call. One cursor is up for both steps, and
    // the count of 0 checked further down shows that it was taken back.
    EXPECT_EQ(varo40.waitCursorDuring["connect"], 1);
    EXPECT_EQ(varo40.waitCursorDuring["checkSetupStatus"], 1);
    EXPECT_EQ(control->getInstrumentName(), "Varo-40");
    EXPECT_EQ(control->getInstrumentId(), "4012345");
    EXPECT_TRUE(DevoluxTestAccess::connected(*control));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(op.openings(kSelectInstrument), 0);
    EXPECT_EQ(AfxGetWaitCursorCount(), 0);

    // Once connected, connect only asks whether the instrument still answers.
    varo40.calls.clear();
    // The fake answers a call with the result stored under the call's name. The -10 is handed
    // through, yet the control still counts as connected and no second connect or dialog follows.
    varo40.results["checkInstrumentEnable"] = -10;
    EXPECT_EQ(control->connect(), -10);
    EXPECT_EQ(varo40.calls, Calls{"checkInstrumentEnable"});
    EXPECT_TRUE(DevoluxTestAccess::connected(*control));
}

TEST_F(DevoluxConnection, AFailedConnectionIsRetriedWithTheInstrumentTheOperatorPicks) {
    FakeStrategy& varo20 = fake(DevoluxDriver::Varo20);
    varo20.results["connect"] = -10;
    FakeStrategy& varo40 = fake(DevoluxDriver::Varo40);
    createControl(150);
    // The steps are queued beforehand because the dialog opens inside connect() and is answered
    // there. Index 1 is the Varo-40, code 180, in the dialog's order.
    op.onDialog(kSelectInstrument).select(kInstrumentList, 1).click(IDOK);

    EXPECT_EQ(control->connect(), 0);

    // The driver that failed is disconnected before the picked one is tried, and its settings are
    // never asked for.
    EXPECT_EQ(varo20.calls, (Calls{"connect", "disconnect"}));
    EXPECT_EQ(varo40.calls, (Calls{"connect", "checkSetupStatus"}));
    EXPECT_EQ(control->getInstrumentName(), "Varo-40");
    // The retry succeeded, so the plain failure message does not follow the question.
    EXPECT_EQ(messages(), std::vector<CString>{kRetryText});
    EXPECT_EQ(op.results(kSelectInstrument), std::vector<INT_PTR>{IDOK});
    EXPECT_TRUE(op.problems().empty());
    // The choice is kept for the next start.
    EXPECT_EQ(DevoluxTestAccess::instrumentCode(*control), 180);
    EXPECT_EQ(profileCode(), 180);
}

TEST_F(DevoluxConnection, CancellingTheSelectionGivesUp) {
    fake(DevoluxDriver::Varo20).results["connect"] = -10;
    createControl(150);
    op.onDialog(kSelectInstrument).select(kInstrumentList, 1).click(IDCANCEL);

    // The result is -10, the same as the driver's, and not the -5 that setupCommunication gives
    // for a cancelled dialog.
    EXPECT_EQ(control->connect(), -10);

    EXPECT_EQ(messages(), std::vector<CString>{kRetryText});
    // The script moved the list to the Varo-40 before cancelling, so this also shows that browsing
    // leaves no driver selected.
    EXPECT_EQ(currentName(), "NONE");
    EXPECT_FALSE(DevoluxTestAccess::connected(*control));
    EXPECT_EQ(DevoluxTestAccess::instrumentCode(*control), 150);
    EXPECT_EQ(profileCode(), 150);
    // Only the one attempt: browsing the list connects nothing.
    EXPECT_TRUE(fake(DevoluxDriver::Varo40).calls.empty());
    EXPECT_EQ(AfxGetWaitCursorCount(), 0);
}

TEST_F(DevoluxConnection, ThereIsOneRetryOnly) {
    struct Case {
        const char* name;
        int retryConnect;
        int retrySettings;
        int result;
        Calls retryCalls;
    };
    // The first case fails at connect, so the settings are not read; the second connects and fails
    // on the settings. Both end with a disconnect, and both hand the retry's own result on with
    // its sign, 10 or -10.
    const Case cases[] = {
        {"the picked instrument does not answer either", 10, 0, 10, {"connect", "disconnect"}},
        {"its settings cannot be read", 0, -10, -10, {"connect", "checkSetupStatus", "disconnect"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes are thrown away for each case, which is why the control of the previous case
        // is released at the end of the loop body.
        resetFakeDrivers();
        AfxClearMessageBoxRecords();
        fake(DevoluxDriver::Varo20).results["connect"] = -10;
        FakeStrategy& varo30 = fake(DevoluxDriver::Varo30);
        varo30.results = {{"connect", c.retryConnect}, {"checkSetupStatus", c.retrySettings}};
        createControl(150);
        op.onDialog(kSelectInstrument).selectText(kInstrumentList, "Varo-30").click(IDOK);

        EXPECT_EQ(control->connect(), c.result);

        EXPECT_EQ(varo30.calls, c.retryCalls);
        // The first failure asks for a retry and the second one just reports, so the order of the
        // two texts matters.
        EXPECT_EQ(messages(), (std::vector<CString>{kRetryText, kFailedText}));
        EXPECT_EQ(currentName(), "NONE");
        EXPECT_FALSE(DevoluxTestAccess::connected(*control));
        control.reset();
    }
    // The operator is shared by both cases, so two openings mean one dialog per case and none
    // after the failed retry.
    EXPECT_EQ(op.openings(kSelectInstrument), 2);
}

TEST_F(DevoluxConnection, SettingsThatCannotBeReadEndTheConnectionWithoutTheDialog) {
    FakeStrategy& varo40 = fake(DevoluxDriver::Varo40);
    // The connection itself succeeds and only reading the settings fails. On a first attempt that
    // leads straight to the failure message; the dialog is kept for a failing connect.
    varo40.results["checkSetupStatus"] = 10;
    createControl(180);
    // Errors hidden or not, the failure is told.
    control->setErrorVisible(false);

    EXPECT_EQ(control->connect(), 10);

    EXPECT_EQ(varo40.calls, (Calls{"connect", "checkSetupStatus", "disconnect"}));
    EXPECT_EQ(messages(), std::vector<CString>{kFailedText});
    EXPECT_EQ(op.openings(kSelectInstrument), 0);
    EXPECT_EQ(currentName(), "NONE");
}

TEST_F(DevoluxConnection, DemoModeConnectsTheSimulationWithoutMessagesOrDialog) {
    struct Case {
        int driverResult;
        bool connected;
    };
    // In demo mode a positive result still counts as connected: 10 is returned and the state is
    // connected, while -10 leaves it unconnected. A real instrument answering connect with 10 is
    // disconnected instead.
    const Case cases[] = {{0, true}, {-10, false}, {10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driverResult);
        resetFakeDrivers();
        FakeStrategy& demo = fake(DevoluxDriver::Demo);
        // The simulation has no instrument name until it is connected.
        demo.instrumentId.setName("NONE");
        demo.results["connect"] = c.driverResult;
        createControl(180);
        control->setDemoMode(true);

        EXPECT_EQ(control->connect(), c.driverResult);

        EXPECT_EQ(DevoluxTestAccess::connected(*control), c.connected);
        // The settings are not read separately in demo mode, so connect is the single call.
        EXPECT_EQ(demo.calls, Calls{"connect"});
        // The profile names the Varo-40, yet its driver is not even created while the control
        // works in demo mode.
        EXPECT_EQ(fakeDriver(DevoluxDriver::Varo40), nullptr);
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(op.openings(kSelectInstrument), 0);
        // The simulation stays selected when it is disconnected.
        control->disconnect();
        EXPECT_EQ(DevoluxTestAccess::strategy(*control), &demo);
        // With the simulation selected there is no model to choose, so the call reports success
        // without opening the dialog.
        EXPECT_EQ(control->setupCommunication(), 0);
        EXPECT_EQ(op.openings(kSelectInstrument), 0);
        control.reset();
    }
}

TEST_F(DevoluxConnection, DisconnectingFallsBackToNoInstrument) {
    createControl(180);
    ASSERT_EQ(control->connect(), 0);
    // The fake exists only once the control has asked for it, so it is looked up after connecting.
    FakeStrategy* varo40 = fakeDriver(DevoluxDriver::Varo40);
    varo40->calls.clear();
    control->disconnect();
    EXPECT_EQ(varo40->calls, Calls{"disconnect"});
    EXPECT_EQ(control->getInstrumentName(), "NONE");
    EXPECT_FALSE(DevoluxTestAccess::connected(*control));
}

TEST_F(DevoluxConnection, TheSelectionListsTheFourModelsAndFollowsTheEntryShown) {
    // Code 160 is the Varo-30, which stands last in the list, so index 3 should be selected when
    // the dialog opens.
    createControl(160);
    ListView seen;
    CString strategyWhileOpen;
    CString strategyAfterBrowsing;
    bool checkVisible = true;
    op.onDialog(kSelectInstrument)
        .call("read the list",
              [&](HWND dialog) {
                  // The locals are captured by reference and checked after setupCommunication
                  // returns, when the dialog's windows may no longer be there to ask.
                  seen = readList(dialog);
                  strategyWhileOpen = currentName();
                  checkVisible = IsWindowVisible(GetDlgItem(dialog, kCheckButton)) != FALSE;
                  return true;
              })
        .select(kInstrumentList, 2)
        .call("the driver follows",
              [&](HWND) {
                  strategyAfterBrowsing = currentName();
                  return true;
              })
        .click(kCommButton)
        .click(IDOK);

    EXPECT_EQ(control->setupCommunication(), 0);

    EXPECT_EQ(seen.entries, (std::vector<std::string>{"Varo-20", "Varo-40", "Varo-10A", "Varo-30"}));
    // The codes are not in ascending order, so an index can be turned into a model only through
    // the item data: index 2 is 170, the Varo-10A.
    EXPECT_EQ(seen.codes, (std::vector<int>{150, 180, 170, 160}));
    EXPECT_EQ(seen.selected, 3);
    EXPECT_TRUE(seen.enabled);
    EXPECT_FALSE(checkVisible);
    // Opening the dialog already selects the driver for the stored code, though nothing is
    // connected.
    EXPECT_EQ(strategyWhileOpen, "Varo-30");
    EXPECT_EQ(strategyAfterBrowsing, "Varo-10A");
    // "Comm..." set up the connection of the model shown, which is not connected.
    EXPECT_EQ(fakeDriver(DevoluxDriver::Varo10)->calls, Calls{"setupRSProperty(1)"});
    // OK takes the code of the entry last shown, 170, into both the control and the profile.
    EXPECT_EQ(DevoluxTestAccess::instrumentCode(*control), 170);
    EXPECT_EQ(profileCode(), 170);
    // Nothing is connected, so nothing stays selected.
    EXPECT_EQ(currentName(), "NONE");
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(DevoluxConnection, CancellingTheSelectionKeepsTheInstrument) {
    createControl(180);
    op.onDialog(kSelectInstrument).select(kInstrumentList, 0).click(IDCANCEL);
    // The dialog was moved to index 0, code 150, before cancelling; -5 reports the cancel and the
    // stored 180 survives.
    EXPECT_EQ(control->setupCommunication(), -5);
    EXPECT_EQ(DevoluxTestAccess::instrumentCode(*control), 180);
    EXPECT_EQ(profileCode(), 180);
    EXPECT_EQ(currentName(), "NONE");
}

TEST_F(DevoluxConnection, AnUnknownInstrumentCodeShowsNoEntryAndOkKeepsIt) {
    createControl(0);
    ListView seen;
    op.onDialog(kSelectInstrument)
        .call("read the list", readListInto(seen))
        .click(IDOK);
    EXPECT_EQ(control->setupCommunication(), 0);
    // No entry carries code 0, so the list has no selection, which reads as -1. OK must then leave
    // the code alone and not fall back to the first entry.
    EXPECT_EQ(seen.selected, -1);
    EXPECT_EQ(DevoluxTestAccess::instrumentCode(*control), 0);
}

TEST_F(DevoluxConnection, WhileConnectedTheListCannotBeChanged) {
    createControl(180);
    ASSERT_EQ(control->connect(), 0);
    ListView seen;
    op.onDialog(kSelectInstrument)
        .call("read the list", readListInto(seen))
        .select(kInstrumentList, 0)
        .click(kCommButton)
        .click(IDOK);

    EXPECT_EQ(control->setupCommunication(), 0);

    EXPECT_FALSE(seen.enabled);
    // Index 1 is the connected Varo-40.
    EXPECT_EQ(seen.selected, 1);
    // The person could not choose in the disabled list; the connected instrument stays.
    EXPECT_EQ(op.problems().size(), 1U);
    EXPECT_EQ(currentName(), "Varo-40");
    EXPECT_EQ(DevoluxTestAccess::instrumentCode(*control), 180);
    // The communication button still works while connected, and the driver gets 0 where an
    // unconnected one gets 1.
    EXPECT_EQ(fakeDriver(DevoluxDriver::Varo40)->calls,
              (Calls{"connect", "checkSetupStatus", "setupRSProperty(0)"}));
}

TEST_F(DevoluxConnection, CommunicationSettingsTellTheDriverWhetherItIsConnected) {
    createControl(180);
    // This selects the driver without connecting it, so the fake exists for the next line and the
    // first setup call is made unconnected.
    control->changeInstrument(180);
    FakeStrategy* varo40 = fakeDriver(DevoluxDriver::Varo40);
    varo40->results["setupRSProperty(1)"] = 1;  // the dialog's own answer is not passed on
    EXPECT_EQ(control->setupRSProperty(), 0);
    // Nothing was connected yet, but the driver is told to disconnect all the same, as the
    // expected calls show.
    control->disconnect();
    ASSERT_EQ(control->connect(), 0);
    EXPECT_EQ(control->setupRSProperty(), 0);
    EXPECT_EQ(varo40->calls,
              (Calls{"setupRSProperty(1)", "disconnect", "connect", "checkSetupStatus", "setupRSProperty(0)"}));
}

TEST_F(DevoluxConnection, PortTextsFromCom1ToCom10AreAccepted) {
    struct Case {
        const char* port;
        int result;
    };
    // The text must match exactly: capital COM, then a number from 1 to 10, then nothing more.
    // COM10 passes and COM11 does not, and a trailing letter or lower case is refused.
    const Case cases[] = {
        {"COM1", 0}, {"COM10", 0}, {"COM11", -10}, {"COM0", -10}, {"LPT1", -10},
        {"COM", -10}, {"COM3x", -10}, {"com3", -10}, {"", -10},
    };
    createControl(180);
    control->changeInstrument(180);
    InstrumentState& state = fakeDriver(DevoluxDriver::Varo40)->instrumentState;
    // The profile's serial settings: RS-232C at 19200 baud, 7 bits, stop-bit code 2, parity code 1.
    for (const auto& [entry, value] : {std::pair{"ConnectMethod", 2}, std::pair{"Baudrate", 19200},
                                       std::pair{"Byte", 7}, std::pair{"StopBit", 2}, std::pair{"ParityBit", 1}}) {
        app->WriteProfileInt("InstrumentSetting", entry, value);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        // The marker in the profile and COM7 at 9600 baud in the driver are set anew for each
        // case, since an accepted port overwrites both.
        app->WriteProfileString("InstrumentSetting", "ComPort", "unchanged");
        state.setComProperty(2, "COM7", 9600, 8, 0, 0);

        EXPECT_EQ(control->setComPort(c.port), c.result);

        int number = 0;
        CString text;
        state.getComPropertyPort(number, text);
        const bool accepted = c.result == 0;
        // The port text is compared before the baud rate is read below, because that call writes
        // to text again.
        EXPECT_EQ(text, accepted ? c.port : "COM7");
        EXPECT_EQ(app->GetProfileString("InstrumentSetting", "ComPort"), accepted ? c.port : "unchanged");
        int baudRate = 0;
        state.getComPropertyBaudrate(baudRate, text);
        // An accepted port also brings the profile's serial settings into the driver, 19200 in
        // place of 9600; a refused one changes nothing.
        EXPECT_EQ(baudRate, accepted ? 19200 : 9600);
    }
}

TEST_F(DevoluxConnection, AnIncompleteProfileKeepsTheDriversSerialSettings) {
    createControl(180);
    control->changeInstrument(180);
    InstrumentState& state = fakeDriver(DevoluxDriver::Varo40)->instrumentState;
    state.setComProperty(2, "COM7", 4800, 8, 1, 2);
    app->WriteProfileInt("InstrumentSetting", "ConnectMethod", 2);
    // Byte, StopBit and ParityBit are left out of the profile. The baud rate alone is not taken
    // over: the driver keeps 4800 although the profile says 19200, while the port still changes to
    // COM4.
    app->WriteProfileInt("InstrumentSetting", "Baudrate", 19200);

    EXPECT_EQ(control->setComPort("COM4"), 0);

    int value = 0;
    CString text;
    state.getComPropertyPort(value, text);
    EXPECT_EQ(value, 4);
    state.getComPropertyBaudrate(value, text);
    EXPECT_EQ(value, 4800);
    state.getComPropertyStop(value, text);
    EXPECT_EQ(value, 1);
    state.getComPropertyParity(value, text);
    EXPECT_EQ(value, 2);
}
