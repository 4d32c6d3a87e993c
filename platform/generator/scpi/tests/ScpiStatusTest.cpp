// The error queue, the status registers and the IEEE 488.2 common commands.

#include <clocale>

#include "ScpiServiceFixture.h"

namespace scpitest {
namespace {

// Checks the service's error and status reporting from the client's side. Errors get in through
// report(), which calls the service's error queue interface, through direct calls on the status
// object, or through faulty messages; they come back as text from send() or as numbers from
// errors(). Reading changes the state: SYST:ERR? takes the entry out and *ESR? clears the event
// register, so the order of the checks within a test matters. GoogleTest builds a new fixture, and
// with it a new instrument, for each test, so no queue entry or register value carries over.
class ScpiStatusTest : public ScpiServiceFixture {
protected:
    // A failed ASSERT here leaves only this helper; the calling test goes on and fails at the end.
    void report(LONG code, const char* devDepInfo) {
        CSmartPtr<IBTScpiErrorQueue> queue;
        ASSERT_EQ(queue.QueryFrom(static_cast<IBTScpiParserManagement*>(m_service), IID_IBTScpiErrorQueue), S_OK);
        const CBtString text(devDepInfo);
        ASSERT_EQ(queue->ReportError(code, text), S_OK);
    }
};

TEST_F(ScpiStatusTest, TheQueueAnswersOldestFirstWithStandardTexts) {
    report(-222, "SOUR:FREQ");
    report(67, "");
    report(-200, "say \"x\"");   // a quote in the text is doubled in the answer
    report(-199, nullptr);      // a number without a text of its own: its class's
    // Number 0 means "no error" and leaves no entry: after the four reports above have been read,
    // the queue answers as empty.
    report(0, "ignored");
    // Three queries in one message give one response, joined by semicolons. The leading colon
    // starts the next header at the root of the command tree again.
    EXPECT_EQ(send("SYST:ERR?;:SYSTEM:ERROR:NEXT?;:syst:err?\n"),
              "-222,\"Data out of range;SOUR:FREQ\";67,\"Parameter disabled\";"
              "-200,\"Execution error;say \"\"x\"\"\"\n");
    EXPECT_EQ(send("SYST:ERR?\n"), "-199,\"Command error\"\n");
    EXPECT_EQ(send("SYST:ERR:NEXT?\n"), "0,\"No error\"\n");
}

TEST_F(ScpiStatusTest, AFullQueueKeepsItsOldestEntriesAndEndsInOverflow) {
    // Reports -101 to -140; i % 50 changes nothing up to 40. The queue ends with 32 entries: -101
    // to -131 and then -350, which stands for the nine that were lost, -132 to -140.
    for (int i = 1; i <= 40; ++i) report(-100 - (i % 50), "");
    std::vector<int> expected;
    for (int i = 1; i <= 31; ++i) expected.push_back(-100 - i);
    expected.push_back(-350);
    // errors() reads up to 40 answers, more than the 32 entries, so it stops at the 0 and leaves
    // the queue empty for the steps below.
    EXPECT_EQ(errors(), expected);
    EXPECT_EQ(send("SYST:ERR?\n"), "0,\"No error\"\n");
    // Room again: a new error is queued as itself.
    report(-113, "X");
    EXPECT_EQ(send("SYST:ERR?\n"), "-113,\"Undefined header;X\"\n");
}

TEST_F(ScpiStatusTest, AnEventAlreadyWaitingIsNotQueuedAgain) {
    CScpiDeviceStatus& status = m_service->GetStatus();
    status.ReportUnlessWaiting(-200, "303754 the outputs cannot carry the video format");
    status.ReportUnlessWaiting(-200, "303754 the outputs cannot carry the video format");
    status.ReportUnlessWaiting(-200, "303756 the video is larger than the AV RAM");  // another text
    status.ReportUnlessWaiting(-221, "303754 the outputs cannot carry the video format");  // another number
    // An entry counts as waiting only if both number and text match, so of the four calls just the
    // second is dropped. Reading the entries here also empties the queue, which is what lets the
    // repeat below in again.
    EXPECT_EQ(errors(), (std::vector<int>{-200, -200, -221}));
    // Once read, the same event is news again.
    status.ReportUnlessWaiting(-200, "303754 the outputs cannot carry the video format");
    EXPECT_EQ(send("SYST:ERR?\n"), "-200,\"Execution error;303754 the outputs cannot carry the video format\"\n");
}

TEST_F(ScpiStatusTest, AnEntryTextIsBoundedAndStaysOnOneLine) {
    // The text has 403 characters. With the 17 of "Undefined header;" before it that makes 420,
    // which is cut to 255: the standard text counts towards the bound.
    report(-113, (std::string("A\nB") + std::string(400, 'c')).c_str());
    const std::string answer = send("SYST:ERR?\n");
    // -113,"<255 characters>" and the line feed
    EXPECT_EQ(answer.size(), 5 + 2 + 255 + 1u);
    // 26 characters are the number and comma (5), the opening quote (1), the standard text with
    // its semicolon (17) and "A B" (3); the line feed has become a space.
    EXPECT_EQ(answer.substr(0, 26), "-113,\"Undefined header;A B");
    EXPECT_EQ(answer.find('\n'), answer.size() - 1);
}

TEST_F(ScpiStatusTest, EachErrorClassSetsItsEventBit) {
    struct Case {
        LONG code;
        const char* esr;
    };
    const Case cases[] = {
        {-113, "32"},  // command error
        {-222, "16"},  // execution error
        {-350, "8"},   // device-specific
        {67, "8"},     // the component's own number: device-specific
        {-410, "4"},   // query error
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        report(c.code, "");
        // The register starts each case at 0 because the second query of the case before found it
        // emptied; otherwise the bits would add up. The queue keeps its entries meanwhile, which
        // does not affect *ESR?.
        EXPECT_EQ(send("*ESR?\n"), std::string(c.esr) + "\n");
        EXPECT_EQ(send("*ESR?\n"), "0\n");  // reading empties it
    }
}

TEST_F(ScpiStatusTest, ClearStatusEmptiesQueueAndEventRegisterButNotTheEnables) {
    // 36 enables the event bits 32 and 4, and the unknown header sets 32. *SRE 4 lets the
    // non-empty queue request service, which adds the 64.
    send("*ESE 36;*SRE 4;BOGUS\n");
    EXPECT_EQ(send("*STB?\n"), "100\n");  // 4 queue not empty + 32 enabled event + 64 request
    send("*CLS\n");
    // *STB? comes before *ESR?, since reading the event register empties it and would hide an
    // event bit that *CLS had left set.
    EXPECT_EQ(send("*STB?;*ESR?;*ESE?;*SRE?\n"), "0;0;36;4\n");
    EXPECT_EQ(errors(), std::vector<int>{});
}

TEST_F(ScpiStatusTest, EnableRegistersTakeRoundedNumbersFrom0To255) {
    struct Case {
        const char* setting;
        const char* query;   // the answer afterwards
        int error;
    };
    const Case cases[] = {
        {"*ESE 36", "*ESE?", 0},
        {"*ESE 254.6", "*ESE?", 0},   // rounded: 255
        {"*ese +1.2E1", "*ESE?", 0},  // 12
        {"*ESE 256", "*ESE?", -222},
        {"*ESE -1", "*ESE?", -222},
        {"*ESE", "*ESE?", -109},
        {"*ESE ON", "*ESE?", -104},
        {"*ESE 1 V", "*ESE?", -138},
        {"*SRE 255", "*SRE?", 0},     // bit 6 cannot be enabled: 191
    };
    // Matched to the cases by index, so both lists must change together. The five refused settings
    // leave the 12 in place; the last entry is 255 - 64 = 191.
    const char* expected[] = {"36\n", "255\n", "12\n", "12\n", "12\n", "12\n", "12\n", "12\n", "191\n"};
    // The number is read the same way whatever the locale of the process.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = previous != nullptr ? previous : "C";
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // A locale that is not installed is skipped. With the German one the decimal sign is a
        // comma, so a locale-dependent conversion would stop at the point in 254.6 and give 254
        // instead of 255.
        if (std::setlocale(LC_NUMERIC, locale) == nullptr) continue;
        SCOPED_TRACE(locale);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].setting);
            send(std::string(cases[i].setting) + "\n");
            EXPECT_EQ(send(std::string(cases[i].query) + "\n"), expected[i]);
            // Also empties the queue, so that an error is counted for its own case only.
            EXPECT_EQ(errors(), cases[i].error == 0 ? std::vector<int>{} : std::vector<int>{cases[i].error});
        }
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(ScpiStatusTest, IdentificationAnswersThePublishedText) {
    CSmartPtr<IBTScpiIdentification> identification;
    ASSERT_EQ(identification.QueryFrom(static_cast<IBTScpiParserManagement*>(m_service), IID_IBTScpiIdentification), S_OK);
    const CBtString text("Brantel,PAVEX-G1,0,02.00.00.00");
    ASSERT_EQ(identification->SetIdentification(text), S_OK);
    EXPECT_EQ(send("*IDN?\n"), "Brantel,PAVEX-G1,0,02.00.00.00\n");
    EXPECT_EQ(send("*idn?;*IDN?\n"), "Brantel,PAVEX-G1,0,02.00.00.00;Brantel,PAVEX-G1,0,02.00.00.00\n");
}

TEST_F(ScpiStatusTest, OperationCompleteAndWait) {
    EXPECT_EQ(send("*OPC?\n"), "1\n");
    // *OPC sets bit 0 of the event register, value 1. Neither *OPC nor *WAI answers, so the
    // response holds one number.
    EXPECT_EQ(send("*OPC;*WAI;*ESR?\n"), "1\n");
}

// An instrument that settles on every fourth look: each unit waits until it has.
TEST_F(ScpiStatusTest, EachUnitWaitsUntilTheInstrumentHasSettled) {
    std::vector<std::size_t> handlerCallsSeen;
    m_service->SetSettlingCheck([&] {
        handlerCallsSeen.push_back(m_component->m_calls.size());
        // True means still settling: looks 1 to 3 hold the first unit back and look 4 lets it run.
        // Looks 5 to 8 do the same for *OPC?, by then with one handler call recorded.
        return handlerCallsSeen.size() % 4 != 0;
    });
    EXPECT_EQ(send("SOUR:FREQ 1;*OPC?\n"), "1\n");
    EXPECT_EQ(handlerCallsSeen, (std::vector<std::size_t>{0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(m_component->m_calls.size(), 1u);
    // The check refers to a local vector, while the service lives on in the fixture. Without a
    // check units run at once, so the count stays at 8.
    m_service->SetSettlingCheck({});
    EXPECT_EQ(send("*OPC?\n"), "1\n");
    EXPECT_EQ(handlerCallsSeen.size(), 8u);
    EXPECT_EQ(errors(), std::vector<int>{});
}

TEST_F(ScpiStatusTest, DeviceOperationsGoToTheDeviceHandler) {
    struct Case {
        const char* message;
        const char* response;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"*RST\n", "", {"Reset"}},
        {"*TRG\n", "", {"Trigger"}},
        {"*TST?\n", "0\n", {"Selftest"}},
        {"*CAL?\n", "0\n", {"Calibrate"}},
        {"*OPT?\n", "0\n", {"GetDeviceOptions"}},  // no options
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_component->m_deviceCalls.clear();
        EXPECT_EQ(send(c.message), c.response);
        EXPECT_EQ(m_component->m_deviceCalls, c.calls);
    }
    m_component->m_bSelftestFails = true;
    m_component->m_calibrationResult = -5;
    m_component->m_options = "AVRAM2G,HDSDI";
    // A failed self-test and a negative calibration result are answers, not errors, so the queue
    // stays empty.
    EXPECT_EQ(send("*TST?;*CAL?;*OPT?\n"), "1;-5;AVRAM2G,HDSDI\n");
    EXPECT_EQ(errors(), std::vector<int>{});
}

// An instrument whose reset changes nothing says so instead of reporting it done.
TEST_F(ScpiStatusTest, AResetThatChangesNothingIsRefusedWithItsReason) {
    m_service->SetResetRefusal("this instrument resets none of its settings");
    m_component->m_deviceCalls.clear();
    EXPECT_EQ(send("*RST;*OPC?\n"), "1\n");  // an execution error: the message goes on
    EXPECT_TRUE(m_component->m_deviceCalls.empty());
    EXPECT_EQ(send("SYST:ERR?\n"), "-200,\"Execution error;*RST: this instrument resets none of its settings\"\n");
    // Reading the queue entry above did not touch the event register; the bit waits for *ESR?.
    EXPECT_EQ(send("*ESR?\n"), "16\n");  // the execution error bit
    m_service->SetResetRefusal({});
    EXPECT_EQ(send("*RST\n"), "");
    EXPECT_EQ(m_component->m_deviceCalls, std::vector<std::string>{"Reset"});
    EXPECT_EQ(errors(), std::vector<int>{});
}

}  // namespace
}  // namespace scpitest
