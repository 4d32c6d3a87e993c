// The exchange: reply conventions, error and warning texts, hex-coded values and the recovery of remote
// mode, against the simulated instrument on a pseudo-terminal.

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

#include "Varo40Fixture.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "instrumentkit/Fault.h"

using instrumentkit::Fault;

namespace {

// Checks how the driver turns text into numbers and back, and how a reply line becomes a result,
// an error code, a text and possibly a message box. OKnn gives result 0 and code 200 + nn, ERnn
// gives 10 and code nn, and silence gives -10 and code 99. ER00 is special: it means the
// instrument has left remote mode and starts a recovery that enters it again and rereads identity
// and settings. The exchange tests connect first, then queue faults or change the model, and
// compare the commands that went out.
struct ErrorCase {
    int code;
    const char* text;
    bool box;
};

// The error table of the driver, with the texts it must show.
const ErrorCase kErrorTable[] = {
    {1, "ER01 : Communication Parameter Error", true},
    {2, "ER02 : Communication Error(Measuring)", true},
    {3, "ER03 : Overrun Error", true},
    {5, "ER05 : No Data Available", false},
    {10, "ER10 : Over Error", true},
    {11, "ER11 : External synchronization signal has not been input.", true},
    {12, "ER12 : Lens Error", true},
    {20, "ER20 : No Data Available", false},
    {21, "ER21 : No Data Available", false},
    {30, "ER30 : Circuit Error", true},
    {32, "ER32 : Circuit Error", true},
    {34, "ER34 : Circuit Error", true},
    {40, "White Calibration has not been done.", true},
    {41, "The measurement data is not correct. \nPlease measure it on a correct condition.", true},
    {42, "The measurement angle has been changed.\nPlease execute a white calibration.", true},
    {43, "Data has not been received successfully.", true},
    {71, "ER71 : External synchronization signal has not been input.", true},
    {83, "ER83 : Incorrect measurement angle position", true},
    {99, "No response from instrument", true},
    {4, "", false},     // not in the table
    {35, "", false},
};

}  // namespace

TEST(Varo40HexValues, SinglePrecisionBitsAsEightUpperCaseHexDigits) {
    // Expected digits from Python: struct.pack('>f', value).hex().upper()
    struct Case {
        double value;
        const char* hex;
    };
    // As an example, -2.5 is -1.25 × 2: sign bit 1, exponent 127 + 1 = 128 and fraction 0.25 give
    // C0200000.
    const Case cases[] = {
        {1.0, "3F800000"}, {380.0, "43BE0000"}, {-2.5, "C0200000"}, {0.0, "00000000"}, {0.1, "3DCCCCCD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(varo40::hexOfValue(c.value), CString(c.hex));
        // The expected value goes through float because the digits hold only single precision: 0.1
        // comes back as about 0.100000001, not as the double 0.1.
        EXPECT_EQ(varo40::valueOfHex(c.hex), static_cast<double>(static_cast<float>(c.value)));
    }
    // What a reply field may carry besides the digits.
    EXPECT_EQ(varo40::valueOfHex("43BE0000\r"), 380.0);
    // Lower-case digits are accepted when reading, although writing produces upper case.
    EXPECT_EQ(varo40::valueOfHex("3f800000"), 1.0);
    EXPECT_EQ(varo40::valueOfHex(""), std::nullopt);
    EXPECT_EQ(varo40::valueOfHex("1FFFFFFFF"), std::nullopt);   // more than 32 bits
    // Fatal, because the next line dereferences the optional. NaN is unequal to itself, so it has
    // to be tested with isnan.
    ASSERT_TRUE(varo40::valueOfHex("7FC00000").has_value());    // the instrument's own NaN stays NaN
    EXPECT_TRUE(std::isnan(*varo40::valueOfHex("7FC00000")));
}

TEST(Varo40HexValues, TextThatIsNoNumberIsNoValue) {
    // The older models read such fields as 0; the Varo-40 takes none of them.
    struct Case {
        const char* text;
        std::optional<int> integer;
        std::optional<double> decimal;
        std::optional<double> hex;
    };
    // The same text goes through three readers with different rules. "abc" is no decimal but is
    // valid hex, and " 42\r" shows that blanks and the carriage return around a number are
    // ignored. "12x" must fail as a whole instead of giving 12, and "0.25" is refused as an
    // integer instead of being cut to 0. Signs are taken by the number readers but not by the hex
    // reader.
    const Case cases[] = {
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt, static_cast<double>(std::bit_cast<float>(0xABCu))},
        {"12x", std::nullopt, std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt, std::nullopt},   // a comma decimal is no decimal here
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, 99999999999.0, std::nullopt},   // past the int range; past 32 bits
        {" 42\r", 42, 42.0, static_cast<double>(std::bit_cast<float>(0x42u))},
        {"+7", 7, 7.0, std::nullopt},
        {"0.25", std::nullopt, 0.25, std::nullopt},
        {"-3", -3, -3.0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(varo40::fieldInt(c.text), c.integer);
        EXPECT_EQ(varo40::fieldDouble(c.text), c.decimal);
        EXPECT_EQ(varo40::valueOfHex(c.text), c.hex);
    }
}

// The limit is the largest finite single. 1e39 is an ordinary double but has no finite single, so
// it is refused rather than sent as infinity. Reading is more lenient than writing: a NaN from the
// instrument is accepted, while one of our own is not sent.
TEST(Varo40HexValues, ValuesNoSingleHoldsAreNotWritten) {
    // FLT_MAX is 3.4028234663852886e38 (IEEE-754 binary32), written 7F7FFFFF.
    struct Case {
        double value;
        const char* hex;   // null: refused
    };
    const Case cases[] = {
        {3.4028234663852886e38, "7F7FFFFF"},
        {-3.4028234663852886e38, "FF7FFFFF"},
        {1e39, nullptr},
        {-1e39, nullptr},
        {std::numeric_limits<double>::quiet_NaN(), nullptr},
        {std::numeric_limits<double>::infinity(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<CString> text = varo40::hexOfValue(c.value);
        // A null text in the table stands for an empty optional; the branch also keeps CString
        // from being built from null.
        if (c.hex == nullptr)
            EXPECT_EQ(text, std::nullopt);
        else
            EXPECT_EQ(text, CString(c.hex));
    }
}

// The width in a printf format is a minimum, so a longer number would widen the field and shift
// whatever follows it. -9999.99 just fills eight characters, while 123456.7 with two decimals
// becomes 123456.70, nine characters, and fits only with one decimal.
TEST(Varo40HexValues, FixedWidthFieldsThatWouldOverflowAreRefused) {
    struct Case {
        double value;
        int decimals;
        const char* text;   // null: refused
    };
    const Case cases[] = {
        {12.345, 2, "   12.35"},   // expected texts from Python: "%8.*f" % (decimals, value)
        {99999.99, 2, "99999.99"},
        {-9999.99, 2, "-9999.99"},
        {-99999.99, 2, nullptr},     // nine characters
        {123456.7, 2, nullptr},
        {123456.7, 1, "123456.7"},
        {99999999.0, 0, "99999999"},
        {100000000.0, 0, nullptr},
        {std::numeric_limits<double>::quiet_NaN(), 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<CString> text = varo40::fixedWidthField(c.value, 8, c.decimals);
        if (c.text == nullptr)
            EXPECT_EQ(text, std::nullopt);
        else
            EXPECT_EQ(text, CString(c.text));
    }
}

// These two methods return their results through reference parameters. The value is still 1.0 from
// the first conversion, so 380.0 proves that the second one wrote it.
TEST_F(Varo40Test, HexConversionsOfTheStrategy) {
    double value = 1.0;
    CString text;
    strategy().getDoubleToHex(value, text);
    EXPECT_EQ(text, "3F800000");
    strategy().getHexToDouble("43BE0000", value);
    EXPECT_EQ(value, 380.0);
}

TEST_F(Varo40Test, RepliesBecomeResultsErrorCodesAndTexts) {
    connectWithRom("1.10");
    struct Case {
        const char* reply;
        // Tells doCommunication whether the reply is a pure status line. With false, a good reply
        // leaves the message empty, so OK00 gives "No Error" as a status but no text as a data
        // reply.
        bool status;
        int result;
        int code;
        const char* message;
        bool box;
    };
    // OK16 becomes 216 and has a text, while OK04 becomes 204 and has none, yet both return 0. A
    // data reply that starts with neither OK nor ER counts as success with code 200. An ER reply
    // is an error even where data was expected, as the last row shows.
    const Case cases[] = {
        {"OK16,3", true, 0, 216, "Underexposed", false},
        {"OK00", true, 0, 200, "No Error", false},
        {"OK04", true, 0, 204, "", false},
        {"ER10", true, 10, 10, "ER10 : Over Error", true},
        {"ER05", true, 10, 5, "ER05 : No Data Available", false},
        {"0,3F800000", false, 0, 200, "", false},         // a data reply that begins with digits
        {"OK00,3F800000", false, 0, 200, "", false},
        {"ER20", false, 10, 20, "ER20 : No Data Available", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Drops the boxes of earlier rows, so the comparison below sees this row alone.
        AfxClearMessageBoxRecords();
        sim().kit().injectFault(Fault::errorReply(c.reply, "CSMR"));
        CString reply;
        EXPECT_EQ(strategy().doCommunication("CSMR", reply, 10, c.status), c.result);
        // The caller gets the reply as it came, with its OK or ER prefix but without the line end,
        // for errors too.
        EXPECT_EQ(reply, c.reply);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), c.code);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), c.message);
        EXPECT_EQ(messageBoxTexts(), c.box ? std::vector<CString>{c.message} : std::vector<CString>{});
    }
    // Each command went out once, as one line.
    EXPECT_EQ(commands(), std::vector<std::string>(std::size(cases), "CSMR"));
}

TEST_F(Varo40Test, ErrorTableTextsAndWhichOfThemShowABox) {
    // Codes missing from the driver's table, such as 4 and 35, are still stored but get an empty
    // text and no box.
    for (const auto& c : kErrorTable) {
        SCOPED_TRACE(c.code);
        AfxClearMessageBoxRecords();
        strategy().setErrorMessage(c.code);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), c.code);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), c.text);
        EXPECT_EQ(messageBoxTexts(), c.box ? std::vector<CString>{c.text} : std::vector<CString>{});
    }
    // With error display off the texts are kept but never shown.
    strategy().setErrorVisible(false);
    AfxClearMessageBoxRecords();
    // This entry point gets the strategy as an argument and must respect its display setting as
    // well: code 10 normally shows a box.
    ZeltVaro40::setErrorMessageTrgMode(10, &strategy());
    EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), "ER10 : Over Error");
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo40Test, WarningTexts) {
    // The codes already include the offset of 200: 216 is warning 16. Warnings 4 and 12 have no
    // text and must clear the one left by the row before.
    const std::pair<int, const char*> cases[] = {{200, "No Error"}, {216, "Underexposed"}, {204, ""}, {212, ""}};
    for (const auto& [code, text] : cases) {
        strategy().setWarningMessage(code);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), code);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), text);
    }
}

TEST_F(Varo40Test, InstrumentOutOfRemoteModeAnswersEr00OnceAndTheDriverRecovers) {
    connectWithRom("1.10");
    {
        auto lock = sim().lockModel();
        sim().model().remoteMode = false;  // the operator took the instrument to local operation
        sim().model().colorSpace = 3;
    }
    // -1 is no color space the simulator would report, so it shows afterwards whether the variable
    // was written.
    int colorSpace = -1;
    // CSMR is answered with ER00, the recovery succeeds and the result is 0, but no color space
    // was received. A caller can therefore get 0 with its variable unchanged.
    EXPECT_EQ(strategy().checkColorSpace(colorSpace), 0);
    // The command is not repeated: its reply stays as it came, and identity and settings are read again.
    EXPECT_EQ(transcript(), (std::vector<std::string>{
                                "> CSMR", "< ER00\\r\\n",
                                "> RMTS,1", "< OK00\\r\\n",
                                "> IDDR", "< OK00,V40,0,4012345\\r\\n",
                                "> VERR", "< OK00,1.10\\r\\n",
                                "> _jig,0", "< OK00\\r\\n",
                                "> LNSR", "< OK00,0\\r\\n",
                                "> STSR", "< OK00,2\\r\\n",
                                "> NDFR", "< OK00,0\\r\\n",
                                "> SPMR", "< OK00,0,0\\r\\n",
                                "> SCMR", "< OK00,1,06000\\r\\n",
                                "> UCCR", "< OK00,00\\r\\n",
                                "> STSR", "< OK00,2\\r\\n",
                                "> NFCR,2,1,000", "< ER20\\r\\n",
                                "> STSR", "< OK00,2\\r\\n",
                                "> NFCR,2,2,000", "< ER20\\r\\n",
                            }));
    EXPECT_EQ(colorSpace, -1);
    // The ER20 replies to NFCR during the recovery are tolerated and must not remain as the final
    // error code.
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
    auto lock = sim().lockModel();
    EXPECT_TRUE(sim().model().remoteMode);
}

TEST_F(Varo40Test, RecoveryDuringRemoteMeasurementArmsTheKeyAgain) {
    connectWithRom("1.10");
    struct Case {
        bool requested;
        bool armed;
        bool statusReply;
        int result;
        int code;
        bool sendsArming;
    };
    // Arming again depends on two things: remote measurement was requested and the command
    // expected a status reply. If the key was armed before, the caller gets 10 with code 20
    // instead of 0. In the last row the same flags with a data reply send no MSWE,1.
    const Case cases[] = {
        {false, false, true, 0, 200, false},
        {true, false, true, 0, 200, true},    // armed again; the caller learns it through the result
        {true, true, true, 10, 20, true},     // the key was armed: the result that triggered is gone
        {true, true, false, 0, 200, false},   // a data reply only re-reads identity and settings
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.requested << c.armed << c.statusReply);
        strategy().setRemoteFlags(c.requested, c.armed);
        sim().kit().clearTranscript();
        {
            auto lock = sim().lockModel();
            sim().model().remoteMode = false;
        }
        CString reply;
        // ALFR stands for an ordinary command that happens to meet the instrument out of remote
        // mode.
        EXPECT_EQ(strategy().doCommunication("ALFR,2,000", reply, 3, c.statusReply), c.result);
        EXPECT_EQ(reply, "ER00");
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), c.code);
        const auto sent = commands();
        // Arming must be the last command, after identity and settings have been read again;
        // without arming, another command ends the list.
        EXPECT_EQ(sent.back() == "MSWE,1", c.sendsArming);
        // The recovery starts directly after the refused command at index 0.
        EXPECT_EQ(sent[1], "RMTS,1");
    }
    strategy().setRemoteFlags(false, false);
}

TEST_F(Varo40Test, AnInstrumentThatKeepsRefusingRemoteModeEndsTheRecovery) {
    connectWithRom("1.10");
    {
        auto lock = sim().lockModel();
        sim().model().remoteMode = false;
    }
    // RMTS itself is answered with ER00, the reply that normally starts the recovery. It must not
    // start another one from within, or the driver would go round without end; the list below
    // allows a single attempt.
    sim().kit().injectFault(Fault::errorReply("ER00", "RMTS"));
    int colorSpace = -1;
    EXPECT_EQ(strategy().checkColorSpace(colorSpace), 10);
    EXPECT_EQ(commands(), (std::vector<std::string>{"CSMR", "RMTS,1"}));
}

TEST_F(Varo40Test, SilenceAndLateRepliesGiveNoResponseAfterTheCommandsTimeOut) {
    // Entering remote mode waits 1 s, identification 10 s.
    struct Case {
        const char* command;
        std::chrono::milliseconds delay;
        int result;
    };
    // The same delay of 1.5 s gives both outcomes: it lies within the 10 s for IDDR but beyond the
    // 1 s for RMTS.
    const Case cases[] = {
        {"IDDR", std::chrono::milliseconds(1500), 0},
        {"RMTS", std::chrono::milliseconds(1500), -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        AfxClearMessageBoxRecords();
        sim().kit().injectFault(Fault::lateReply(c.delay, c.command));
        EXPECT_EQ(strategy().connect(), c.result);
        // A failed connect must also close the port it opened.
        EXPECT_EQ(strategy().isPortOpen(), c.result == 0);
        if (c.result != 0) {
            EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 99);
            EXPECT_EQ(messageBoxTexts(), std::vector<CString>{"No response from instrument"});
        }
        // Closes the connection, so the next row goes through the whole connect sequence again.
        strategy().disconnect();
    }
}

TEST_F(Varo40Test, AReplyWithoutLineEndIsNoReply) {
    connectWithRom("1.10");
    // The four characters alone would read as success; without the line end they must count as
    // silence.
    sim().kit().injectFault(Fault::partialReply(4, "UCCR"));  // "OK00" and nothing more
    CString reply;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(strategy().doCommunication("UCCR", reply, 1, true), -10);
    // The time-out is 1 s; the bound of 900 ms leaves some tolerance while still showing that the
    // driver waited for the rest of the line.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 99);
}

TEST_F(Varo40Test, CancelEndsAWaitForAReplyAtOnce) {
    connectWithRom("1.10");
    strategy().setErrorVisible(false);
    sim().kit().injectFault(Fault::noReply("CSMR"));
    // The cancel comes once the command is out (a cancel before it would be cleared by the send), and not
    // at all when the read has ended without it.
    std::atomic<bool> readEnded{false};
    std::thread canceller([this, &readEnded] {
        // Looks for the command in slices of 50 ms, so the thread notices soon if the read has
        // ended without sending anything.
        while (!readEnded && !sim().kit().waitForCommands(1, std::chrono::milliseconds(50))) {
        }
        // Gives the driver time to get from sending into its wait for the reply.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        strategy().cancelConnection();
    });
    int colorSpace = -1;
    const auto start = std::chrono::steady_clock::now();
    // A cancelled wait gives the same result and code as a time-out, so the elapsed time is what
    // tells them apart.
    EXPECT_EQ(strategy().checkColorSpace(colorSpace), -10);
    // Must come before the join: if no command was ever sent, this flag alone ends the loop of the
    // other thread.
    readEnded = true;
    // Only a wait that was not broken off lasts the read's whole time-out; a busy machine may take its time
    // over everything else.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(varo40::kTimeoutSettings));
    canceller.join();
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 99);
    EXPECT_TRUE(messageBoxTexts().empty());
    // The next exchange starts afresh.
    EXPECT_EQ(strategy().checkColorSpace(colorSpace), 0);
}

// Lines the instrument sends unasked follow the same rules as replies: OK16 gives 0 with code 216,
// and ER11 gives 10 with code 11.
TEST_F(Varo40Test, ACompletionLineIsReceivedWithoutSending) {
    connectWithRom("1.10");
    CString reply;
    sim().kit().push("OK16\r\n");
    EXPECT_EQ(strategy().doCommunication_Recv(reply, 1), 0);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 216);
    sim().kit().push("ER11\r\n");
    EXPECT_EQ(strategy().doCommunication_Recv(reply, 1), 10);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 11);
    // With both lines consumed, the third call waits out its 1 s and reports silence.
    EXPECT_EQ(strategy().doCommunication_Recv(reply, 1), -10);  // nothing more comes
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 99);
    // Receiving must not send anything, not even after an error or a time-out.
    EXPECT_TRUE(commands().empty());
}

// The reply to MSWE,1 is a measurement header instead of a plain OK00. The driver sends MSWE,1
// once more and still returns 10, because the result that came in between is lost.
TEST_F(Varo40Test, AMeasurementResultInPlaceOfTheKeyAcknowledgementIsReported) {
    connectWithRom("1.10");
    // The lost result is reported whether or not errors are shown.
    for (const bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        strategy().setErrorVisible(visible);
        sim().kit().clearTranscript();
        // The boxes pile up over both rounds, so the new one is found by comparing with the count
        // before.
        const std::size_t shownBefore = messageBoxTexts().size();
        sim().kit().injectFault(Fault::errorReply("OK00,0,1,100000,0,0,0,2,0", "MSWE"));
        EXPECT_EQ(strategy().setTriggerEnable(true, false), 10);
        EXPECT_EQ(commands(), (std::vector<std::string>{"MSWE,1", "MSWE,1"}));
        const auto shown = messageBoxTexts();
        // Exactly one box is added even with error display off; the check is fatal because back()
        // needs an entry.
        ASSERT_EQ(shown.size(), shownBefore + 1);
        EXPECT_EQ(shown.back(), "Failed to receive data");
    }
}

// Unlike the lost result above, a busy refusal is simply retried: two ER02 replies and one
// acceptance make three commands, and the call returns 0.
TEST_F(Varo40Test, TheKeyIsArmedOnceTheInstrumentStopsRefusing) {
    connectWithRom("1.10");
    sim().kit().injectFault(Fault::errorReply("ER02", "MSWE"));
    sim().kit().injectFault(Fault::errorReply("ER02", "MSWE"));
    EXPECT_EQ(strategy().setTriggerEnable(true, false), 0);
    EXPECT_EQ(commands(), (std::vector<std::string>{"MSWE,1", "MSWE,1", "MSWE,1"}));
    EXPECT_TRUE(messageBoxTexts().empty());  // refusals on the way are not worth a box
    auto lock = sim().lockModel();
    // Confirms that the key is armed in the instrument itself, not only in the driver's view.
    EXPECT_TRUE(sim().model().keyArmed);
}
