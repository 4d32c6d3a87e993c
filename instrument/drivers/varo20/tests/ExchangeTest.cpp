// The one exchange: replies, their codes and texts, and the recovery from "ER16".

#include "InstrumentState.h"
#include "Varo20Fixture.h"
#include "instrumentkit/Fault.h"

using instrumentkit::Fault;

// A reply "OKnn" succeeds with code 200 + nn, so "OK13,1" gives 213. "ERnn" fails with result 10
// and code nn, so "ER24" gives 24. A reply that is neither fails with code 0. checkLuminanceMode
// serves as the probe because it sends a single command, "LUR".
TEST_F(Varo20Test, RepliesBecomeCodesTextsAndBoxes) {
    struct Case {
        const char* reply;
        int result;
        int code;
        const char* text;
        // Whether the text is also shown in a message box. Warnings show none, and neither do
        // "ER02", "ER10" and errors without a text.
        bool box;
    };
    const Case cases[] = {
        {"OK00", 0, 200, "No Error", false},
        {"OK04", 0, 204, "Low Luminance", false},
        {"OK07", 0, 207, "", false},  // a warning without a text
        {"OK13,1", 0, 213, "Low Battery / Display Range Over", false},
        {"ER02", 10, 2, "ER02 : Measuring", false},
        {"ER20", 10, 20, "ER20 : No Data Available", true},
        {"ER01", 10, 1, "ER01 : Low Battery\nCheck that the Power Code is connected.", true},
        {"ER24", 10, 24, "ER24 : Diaplay Range Over", true},
        {"ER34", 10, 34, "ER34 : Clock Error", true},  // string 20032
        {"ER35", 10, 35, "ER35 : A/D Error", true},    // string 20033
        {"ER10", 10, 10, "ER10 : Communication Error", false},
        {"ER40", 10, 40, "", false},  // an error without a text
        {"XY", 10, 0, "", false},     // neither OK nor a number
    };
    connectOne();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The recorded boxes add up over the test, so they are cleared before each case.
        AfxClearMessageBoxRecords();
        body().kit().injectFault(Fault::errorReply(c.reply, "LUR"));
        int digit = -1;
        EXPECT_EQ(strategy().checkLuminanceMode(digit), c.result);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), c.code);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), c.text);
        // The box must show exactly the text kept in the instrument state.
        EXPECT_EQ(messageBoxTexts(), c.box ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    }
    // With errors hidden the code and text are kept, and no box shows.
    AfxClearMessageBoxRecords();
    strategy().setErrorVisible(false);
    body().kit().injectFault(Fault::errorReply("ER20", "LUR"));
    int digit = -1;
    EXPECT_EQ(strategy().checkLuminanceMode(digit), 10);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), "ER20 : No Data Available");
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo20Test, CommandErrorReentersRemoteModeAndSendsTheCommandAgain) {
    connectOne();
    body().kit().injectFault(Fault::errorReply("ER16", "LUR"));
    // Taken from the test's own clock, which is why the duration of the recovery can be checked as
    // exactly 50 ms.
    const ULONGLONG start = clock().now();
    int digit = -1;

    EXPECT_EQ(strategy().checkLuminanceMode(digit), 0);

    // The refused command is sent again only after remote mode, the "jig" command and all the
    // settings reads have succeeded. The transcript writes line ends as visible escapes, hence the
    // doubled backslashes.
    EXPECT_EQ(transcript(), (std::vector<std::string>{
                                "> LUR", "< ER16\\r\\n",
                                "> RMT,1", "< OK00\\r\\n",
                                "> jig,7350", "< OK00\\r\\n",
                                // the settings read again
                                "> LNR", "< OK00,0,0\\r\\n",
                                "> SPR", "< OK00,0,1\\r\\n",
                                "> SCR", "< OK00,0,6000\\r\\n",
                                "> CHR,99", "< OK00,00,0,0,\\r\\n",
                                "> OBR", "< OK00,0\\r\\n",
                                "> LUR", "< OK00,0\\r\\n",
                            }));
    EXPECT_EQ(clock().now() - start, 50u);
    // The state is that of the repeated command; nothing of the "ER16" remains for the caller to
    // see.
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo20Test, CommandErrorIsRecoveredOnceAndNeverWithinARecovery) {
    struct Case {
        const char* what;
        std::vector<Fault> faults;
        std::vector<std::string> sent;
    };
    // A fault is used up by one matching command, so two faults on "LUR" refuse both the first
    // sending and the repeat, and no second recovery starts. With "jig" refused, the recovery ends
    // there: no settings are read and "LUR" is not repeated.
    const Case cases[] = {
        {"the command refused twice",
         {Fault::errorReply("ER16", "LUR"), Fault::errorReply("ER16", "LUR")},
         {"LUR", "RMT,1", "jig,7350", "LNR", "SPR", "SCR", "CHR,99", "OBR", "LUR"}},
        {"the recovery refused",
         {Fault::errorReply("ER16", "LUR"), Fault::errorReply("ER16", "jig")},
         {"LUR", "RMT,1", "jig,7350"}},
    };
    connectOne();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the commands of the previous case, whose closing recovery would otherwise be in
        // the list.
        forget();
        for (const Fault& fault : c.faults)
            body().kit().injectFault(fault);
        int digit = -1;
        EXPECT_EQ(strategy().checkLuminanceMode(digit), 10);
        EXPECT_EQ(commands(), c.sent);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 16);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), "ER16 : Command Error");
        EXPECT_TRUE(messageBoxTexts().empty());
        // The next exchange recovers again.
        body().kit().injectFault(Fault::errorReply("ER16", "LUR"));
        // Success here shows that neither kind of failed recovery leaves the driver unable to
        // recover the next time.
        EXPECT_EQ(strategy().checkLuminanceMode(digit), 0);
    }
}
