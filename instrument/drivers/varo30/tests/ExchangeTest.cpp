// The exchange of one command line against one reply line, and the reading of a further line.

#include <chrono>
#include <optional>
#include <thread>

#include "InstrumentState.h"
#include "Varo30Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/AfxMessageBox.h"

using instrumentkit::Fault;

TEST_F(Varo30Test, EveryReplyGivesItsResultCodeAndText) {
    setLinkTimeout(1);
    createStrategy();
    connect();
    struct Case {
        std::optional<Fault> fault;  // none: the instrument's own "OK00"
        bool checkReply;
        int result;
        int code;
        const char* text;
        bool box;  // shown while errors are shown
    };
    const Case cases[] = {
        {std::nullopt, true, 0, 200, "No Error", false},
        {Fault::errorReply("OK16"), true, 0, 216, "Underexposed", false},
        {Fault::errorReply("OK05"), true, 0, 205, "", false},  // a warning without a text
        {Fault::errorReply("ER11"), true, 10, 11, "ER11 : External synchronization signal has not been input.", true},
        {Fault::errorReply("ER05"), true, 10, 5, "", false},  // a number the driver has no text for
        {Fault::errorReply("XY00"), true, 10, 0, "", false},  // neither "OK" nor "ER": an error all the same
        {Fault::noReply(), true, -10, 99, "No response from instrument", true},
        // Unchecked, only "ER" fails, and the state stays clear.
        {std::nullopt, false, 0, 200, "", false},
        {Fault::errorReply("XY00"), false, 0, 200, "", false},
        {Fault::errorReply("ER11"), false, 10, 200, "", false},
        {Fault::noReply(), false, -10, 99, "No response from instrument", true},
    };
    for (const bool shown : {true, false}) {
        strategy().setErrorVisible(shown);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (shown ? "shown " : "hidden ") << (c.checkReply ? "checked " : "")
                                            << c.code);
            if (c.fault)
                sim().kit().injectFault(*c.fault);
            AfxClearMessageBoxRecords();
            CString reply;
            EXPECT_EQ(strategy().doCommunication("RMT,1\r\n", reply, 10, c.checkReply), c.result);
            const InstrumentState* state = strategy().getInstrumentState();
            EXPECT_EQ(state->getErrorCode(), c.code);
            EXPECT_EQ(state->getErrorMessage(), c.text);
            EXPECT_EQ(messageBoxTexts(), shown && c.box ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        }
    }
    // Each command went out once, silence included.
    EXPECT_EQ(commands().size(), 2 * std::size(cases));
}

TEST_F(Varo30Test, AFurtherLineIsReadWithoutSendingAndCheckedAsAReply) {
    setLinkTimeout(1);
    createStrategy();
    connect();
    struct Case {
        const char* sent;  // by the instrument on its own; null: nothing
        int result;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"OK16\r\n", 0, 216, "Underexposed"},
        {"ER12\r\n", 10, 12, "ER12 : Lens Error"},
        {nullptr, -10, 99, "No response from instrument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        if (c.sent != nullptr)
            sim().kit().push(c.sent);
        AfxClearMessageBoxRecords();
        CString reply;
        EXPECT_EQ(strategy().doCommunication_Recv(reply, 10), c.result);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), c.code);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), c.text);
    }
    EXPECT_TRUE(commands().empty());
}

TEST_F(Varo30Test, AnUnpluggedInstrumentCountsAsSilentAndIsNotAskedToLeaveRemoteMode) {
    connect();
    // The instrument would answer late; the cable is pulled while the driver waits.
    sim().kit().injectFault(Fault::lateReply(std::chrono::seconds(30), "BDR"));
    std::thread cable([this] {
        while (commands().empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        sim().kit().unplug();
    });
    CString reply;
    const int result = strategy().doCommunication("BDR,0,0,1\r\n", reply, 3, true);
    cable.join();

    EXPECT_EQ(result, -10);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 99);
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"No response from instrument"});
    strategy().disconnect();
    EXPECT_FALSE(strategy().isPortOpen());
    EXPECT_EQ(commands(), std::vector<std::string>{"BDR,0,0,1"});
    // The device is gone.
    EXPECT_EQ(strategy().connect(), -10);
}
