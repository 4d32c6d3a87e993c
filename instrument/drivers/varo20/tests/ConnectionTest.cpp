// Finding the bodies, choosing one, connecting and identifying it, and leaving it again.

#include <thread>

#include "CRegistryAccess.h"
#include "InstrumentId.h"
#include "InstrumentState.h"
#include "Varo20Fixture.h"
#include "instrumentkit/Fault.h"
#include "portavel/UnivSerialBus.h"
#include "win32/ControlMessages.h"
#include "win32/Messages.h"
#include "win32/Registry.h"
#include "win32/Window.h"

using instrumentkit::Fault;

namespace {

// Runs the whole life of a connection against simulated bodies: listing, choice, identification,
// and closing. Listing switches every body to remote mode, reads its serial number and switches it
// back; connecting then repeats the first two steps on the chosen body, reads observer and
// luminance mode, and ends with the service command. The tests compare this exact order of
// commands, the time spent on the fixture's clock, and the message boxes shown. Dialog answers and
// faults must be set up before the call that meets them, because connect returns only when the
// dialog is done.
constexpr UINT kSelectBody = 2401;
constexpr int kBodyCombo = 2402;

// What one body is asked while the bodies are listed: remote mode, its serial number, remote mode off.
const std::vector<std::string> kListing = {
    "> RMT,1", "< OK00\\r\\n", "> IDR", "< OK00,1892-100,110,40000011\\r\\n", "> RMT,0", "< OK00\\r\\n",
};

// The buffer starts out zeroed, so an entry that cannot be read gives an empty string.
// CB_GETLBTEXT is told no buffer size, so 64 characters must hold the longest entry; the serials
// have seven.
std::string comboText(HWND combo, int item) {
    char text[64] = {};
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
    return text;
}

// Reads the flag under the model's lock and gives the lock up on return.
bool inRemoteMode(varo20sim::Varo20Simulator& body) {
    auto lock = body.lockModel();
    return body.model().remoteMode;
}

}  // namespace

TEST_F(Varo20Test, WithNoBodyAttachedConnectFailsBeforeAnyDialog) {
    attach(0);
    // No body gives -10, the same result as a cancelled dialog or a wrong product.
    EXPECT_EQ(strategy().connect(), -10);
    EXPECT_EQ(person().openings(kSelectBody), 0);
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_TRUE(strategy().getBodyList().empty());
}

TEST_F(Varo20Test, OneBodyConnectsWithoutADialog) {
    attach(1);
    {
        auto lock = body().lockModel();
        // Digit 1 for OB is reported as observer 10 further down, while digit 1 for LU is passed
        // on unchanged as the luminance mode.
        body().model().options["OB"] = 1;
        body().model().options["LU"] = 1;
    }
    const ULONGLONG start = clock().now();

    ASSERT_EQ(strategy().connect(), 0);

    EXPECT_EQ(person().openings(kSelectBody), 0);
    std::vector<std::string> expected = kListing;
    const std::vector<std::string> connecting = {
        "> RMT,1",    "< OK00\\r\\n",
        "> IDR",      "< OK00,1892-100,110,40000011\\r\\n",
        "> OBR",      "< OK00,1\\r\\n",
        "> LUR",      "< OK00,1\\r\\n",
        "> jig,7350", "< OK00\\r\\n",
    };
    // The body is identified twice, once for the list and once after it is chosen, so the
    // listing's commands come in front of the connecting ones.
    expected.insert(expected.end(), connecting.begin(), connecting.end());
    EXPECT_EQ(transcript(), expected);
    // Four waits of 200 ms: before and after opening, while listing and while connecting.
    EXPECT_EQ(clock().now() - start, 800u);

    const InstrumentId* id = strategy().getInstrumentId();
    EXPECT_EQ(id->getName(), "Varo-20");
    EXPECT_EQ(id->getVariation(), "1892-100");
    // The reply's 110 is shown as 1.10.
    EXPECT_EQ(id->getRomVersion(), "1.10");
    // The reply holds 40000011: the body number is its first seven digits, without the last.
    EXPECT_EQ(id->getBodyNo(), "4000001");
    EXPECT_EQ(strategy().getBodyList(), (std::map<int, std::string>{{0, "4000001"}}));
    EXPECT_EQ(strategy().getUsbIndex(), 0);
    EXPECT_EQ(strategy().getSetupStatus()->getObserver(), 10);
    EXPECT_EQ(strategy().getLuminanceMode(), 1);
    int method = 0;
    CString methodText;
    strategy().getInstrumentState()->getComPropertyCom(method, methodText);
    EXPECT_EQ(method, 1);
    EXPECT_EQ(methodText, "USB");
    EXPECT_TRUE(strategy().isPortOpen());
    auto lock = body().lockModel();
    // Unlike after listing, the body stays in remote mode once connected.
    EXPECT_TRUE(body().model().remoteMode && body().model().serviceGiven);
}

TEST_F(Varo20Test, TwoBodiesAreOfferedByTheirSerialsInIndexOrder) {
    attach(2);
    std::vector<std::string> offered;
    std::string selected;
    person()
        .onDialog(kSelectBody)
        .call("read the list",
              [&](HWND dialog) {
                  HWND combo = GetDlgItem(dialog, kBodyCombo);
                  // The lambda runs while connect waits in the modal dialog, so the captured
                  // strings are filled only once connect has returned.
                  const auto count = SendMessage(combo, CB_GETCOUNT, 0, 0);
                  for (int item = 0; item < count; ++item)
                      offered.push_back(comboText(combo, item));
                  selected = comboText(combo, static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0)));
                  return true;
              })
        .click(IDCANCEL);

    // Cancelling leaves no port open, and both bodies are already out of remote mode because the
    // listing switched them back.
    EXPECT_EQ(strategy().connect(), -10);

    EXPECT_EQ(offered, (std::vector<std::string>{"4000001", "4000002"}));
    EXPECT_EQ(selected, "4000001");
    EXPECT_FALSE(strategy().isPortOpen());
    EXPECT_FALSE(inRemoteMode(body(0)));
    EXPECT_FALSE(inRemoteMode(body(1)));

    // The operator's second choice opens the second body; the first is only listed.
    forget();
    person().onDialog(kSelectBody).select(kBodyCombo, 1).click(IDOK);
    ASSERT_EQ(strategy().connect(), 0);
    EXPECT_EQ(strategy().getUsbIndex(), 1);
    EXPECT_EQ(strategy().getInstrumentId()->getBodyNo(), "4000002");
    EXPECT_EQ(commands(0), (std::vector<std::string>{"RMT,1", "IDR", "RMT,0"}));
    // The first three commands are the listing, the other five the connection itself.
    EXPECT_EQ(commands(1), (std::vector<std::string>{"RMT,1", "IDR", "RMT,0", "RMT,1", "IDR", "OBR", "LUR",
                                                     "jig,7350"}));
    EXPECT_FALSE(inRemoteMode(body(0)));
    EXPECT_TRUE(inRemoteMode(body(1)));
    EXPECT_TRUE(person().problems().empty());
}

TEST_F(Varo20Test, AnotherProductIsRefusedWithoutAMessage) {
    attach(1);
    {
        auto lock = body().lockModel();
        // A shortened form of the accepted 1892-100, so a comparison of the beginning alone would
        // not tell them apart.
        body().model().productCode = "1892-10";
    }
    EXPECT_EQ(strategy().connect(), -10);
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_FALSE(strategy().isPortOpen());
    // Nothing of the refused body's identity is kept.
    EXPECT_EQ(strategy().getInstrumentId()->getBodyNo(), "");
    EXPECT_EQ(strategy().getInstrumentId()->getRomVersion(), "");
}

TEST_F(Varo20Test, ABodyMeasuringWhileListedIsAskedAgainEvery100ms) {
    attach(1);
    // Each injected fault answers one command, so two of them make the third RMT,1 succeed.
    body().kit().injectFault(Fault::errorReply("ER02", "RMT,1"));
    body().kit().injectFault(Fault::errorReply("ER02", "RMT,1"));
    const ULONGLONG start = clock().now();

    ASSERT_EQ(strategy().connect(), 0);

    const std::vector<std::string> sent = commands();
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 5),
              (std::vector<std::string>{"RMT,1", "RMT,1", "RMT,1", "IDR", "RMT,0"}));
    EXPECT_EQ(clock().now() - start, 800u + 2 * 100u);
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo20Test, ABodyThatStaysBusyFor30sFailsTheListing) {
    attach(1);
    // More refusals than the 301 attempts the driver makes, so the body never becomes free within
    // the test.
    for (int i = 0; i < 400; ++i)
        body().kit().injectFault(Fault::errorReply("ER02", "RMT,1"));
    const ULONGLONG start = clock().now();

    // A busy body gives 10 and its own error code 2, unlike the -10 of a missing body.
    EXPECT_EQ(strategy().connect(), 10);

    // Asked at once and after each of 300 pauses of 100 ms.
    EXPECT_EQ(commands().size(), 301u);
    // Only two of the four 200 ms waits of a full connection are reached: 400 ms, plus 300 * 100
    // ms of asking again.
    EXPECT_EQ(clock().now() - start, 400u + 30000u);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 2);
    EXPECT_FALSE(strategy().isPortOpen());
    EXPECT_EQ(person().openings(kSelectBody), 0);
}

TEST_F(Varo20Test, DisconnectLeavesRemoteModeWithErrorsHiddenAndShowsThemAgain) {
    connectOne();
    strategy().setErrorVisible(false);
    // A refusal that would show a box while errors are shown.
    body().kit().injectFault(Fault::errorReply("ER20", "RMT,0"));

    strategy().disconnect();

    EXPECT_EQ(commands(), (std::vector<std::string>{"RMT,0"}));
    EXPECT_TRUE(messageBoxTexts().empty());
    // Errors were hidden before the call; disconnect switches them on again whatever their state
    // was. The refused RMT,0 does not keep the port from closing either.
    EXPECT_TRUE(strategy().errorsVisible());
    EXPECT_FALSE(strategy().isPortOpen());
    // A closed port is left alone.
    strategy().disconnect();
    EXPECT_EQ(commands().size(), 1u);
}

TEST_F(Varo20Test, AfterAnUnansweredCommandDisconnectOnlyCloses) {
    {
        // A short time-out of the connection library, so that the silence ends soon.
        HKEY key = nullptr;
        DWORD disposition = 0;
        // Opens the key if it exists and creates it otherwise, so the test does not depend on what
        // the registry holds.
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Portavel", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &key, &disposition),
                  ERROR_SUCCESS);
        const DWORD second = 1;
        RegSetValueEx(key, "Timeout", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&second), sizeof second);
        RegCloseKey(key);
    }
    connectOne();
    body().kit().injectFault(Fault::noReply("LUR"));
    int digit = -1;

    EXPECT_EQ(strategy().checkLuminanceMode(digit), -10);
    // Code 99 stands for silence; codes such as 2 and 20 come from the body's own ER replies.
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 99);
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{"No response from instrument"}));

    strategy().disconnect();
    // No RMT,0 follows: after silence the port is closed without another command, which would only
    // wait for a second time-out.
    EXPECT_EQ(commands(), (std::vector<std::string>{"LUR"}));
    EXPECT_FALSE(strategy().isPortOpen());
}

TEST_F(Varo20Test, ABodyUnpluggedMidExchangeIsNoLongerFound) {
    connectOne();
    // The instrument would answer late; the cable is pulled while the driver waits.
    body().kit().injectFault(Fault::lateReply(std::chrono::seconds(30), "LUR"));
    std::thread cable([this] {
        // The record is empty after connectOne, so the first command seen is the LUR below.
        // Unplugging earlier would test a failed send instead of an interrupted wait.
        while (commands().empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        body().kit().unplug();
    });
    int digit = -1;
    const int result = strategy().checkLuminanceMode(digit);
    // Joined before the checks, so that the unplugging is over when they run.
    cable.join();

    EXPECT_EQ(result, -10);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 99);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), "No response from instrument");
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{"No response from instrument"}));
    strategy().disconnect();
    EXPECT_FALSE(strategy().isPortOpen());
    // Still the one box from the failed exchange: disconnecting from a missing body adds none.
    EXPECT_EQ(messageBoxTexts().size(), 1u);
    // The device is gone: connecting finds no body.
    EXPECT_EQ(strategy().connect(), -10);
    EXPECT_EQ(person().openings(kSelectBody), 0);
}

TEST_F(Varo20Test, TheServiceCommandIsASettingOfOneSafeLine) {
    struct Case {
        const char* setting;  // null: not set
        const char* sent;
    };
    // The case without a setting stands first, because the loop never removes a value once it is
    // written. An empty or overlong setting falls back to jig,7350.
    const Case cases[] = {
        {nullptr, "jig,7350"},
        {"jig,1234", "jig,1234"},
        {"jig,7350\r\nMAD", "jig,7350"},  // a second command line is never sent
        {"", "jig,7350"},
        {"jig,123456789012345678901234567890", "jig,7350"},  // longer than any service command
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(not set)");
        {
            CRegistryAccess registry;
            registry.OpenAppKey("Lumetra");
            if (c.setting)
                registry.WriteString("Varo-20", "ServiceCode", c.setting);
        }
        attach(1);
        {
            auto lock = body().lockModel();
            // The simulator is given the code the driver is expected to send.
            body().model().serviceCode = c.sent;
        }
        ASSERT_EQ(strategy().connect(), 0);
        EXPECT_EQ(commands().back(), c.sent);
        EXPECT_TRUE(messageBoxTexts().empty());
        strategy().disconnect();
    }
}

TEST_F(Varo20Test, OpeningAMissingBodyShowsTheLibrarysTextEvenWithErrorsHidden) {
    attach(1);
    strategy().setErrorVisible(false);
    // The cast to a reference throws if the link is of another type, so the test cannot go on with
    // a wrong one.
    auto& usb = dynamic_cast<UnivSerialBus&>(strategy().link());
    // One body is attached, at index 0, so index 3 names none.
    usb.setUsbIndex(3);

    EXPECT_EQ(strategy().openPort(), -10);

    const std::vector<std::string> shown = messageBoxTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("zeltvaro20.dll"), std::string::npos);
    EXPECT_FALSE(strategy().isPortOpen());
}
