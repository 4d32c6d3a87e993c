// Program messages of several units, relative headers, responses, blocks and the bounds of what a client
// may send.

#include <thread>

#include "ScpiServiceFixture.h"
#include "generator/scpi/CScpiOutputBuffer.h"

namespace scpitest {
namespace {

class ScpiMessageTest : public ScpiServiceFixture {
protected:
    std::vector<ULONG> calledIds() const {
        std::vector<ULONG> ids;
        for (const RecordedCall& call : m_component->m_calls) ids.push_back(call.commandId);
        return ids;
    }
};

TEST_F(ScpiMessageTest, CompoundMessagesFollowTheRelativeHeaderRule) {
    struct Case {
        const char* message;
        std::vector<ULONG> ids;
        const char* response;
    };
    const Case cases[] = {
        // After SOUR:FREQ the path is SOURce; ':' goes back to the root.
        {"SOUR:FREQ 1;MODE FAST;:MEAS:VOLT?;STAT?\n", {0, 1, 60, 61}, "60;61\n"},
        {"SOUR:OUTP:DEL 1;DEL 2;:SOUR:OUTP?\n", {4, 4, 66}, "66\n"},
        // The path of a header that skipped an optional node: EEPRom's parent, [SERVice].
        {"DIAG:EEPR HDD,1,#11x;EEPR? GBB,2;:DIAG:EEPR?\n", {5, 5, 68}, "5;68\n"},
        // A common command leaves the path as it was.
        {"SOUR:FREQ 1;*OPC?;MODE SLOW\n", {0, 1}, "1\n"},
        {"MEAS:VOLT?;*OPC?;:MEAS:STAT:INFO2?\n", {60, 62}, "60;1;62\n"},
        {";;MEAS:VOLT?;;\n", {60}, "60\n"},
        // Each message has its own terminator; CR before it is white space.
        {"MEAS:VOLT?\r\nMEAS:STAT?\n", {60, 61}, "60\n61\n"},
        {"SOUR:FREQ 1\n", {0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_component->m_calls.clear();
        EXPECT_EQ(send(c.message), c.response);
        EXPECT_EQ(calledIds(), c.ids);
        EXPECT_EQ(errors(), std::vector<int>{});
    }
}

TEST_F(ScpiMessageTest, ACommandErrorEndsTheMessageAnExecutionErrorDoesNot) {
    EXPECT_EQ(send("MEAS:VOLT?;BOGUS 2;:SOUR:MODE FAST\n"), "60\n");
    EXPECT_EQ(calledIds(), (std::vector<ULONG>{60}));
    EXPECT_EQ(send("SYST:ERR?\n"), "-113,\"Undefined header;BOGUS\"\n");

    m_component->m_calls.clear();
    m_component->m_errors[0] = -222;  // the handler refuses the frequency
    EXPECT_EQ(send("SOUR:FREQ 1E9;MODE FAST;:MEAS:VOLT?\n"), "60\n");
    EXPECT_EQ(calledIds(), (std::vector<ULONG>{0, 1, 60}));
    EXPECT_EQ(send("SYST:ERR?\n"), "-222,\"Data out of range;SOUR:FREQ\"\n");
}

TEST_F(ScpiMessageTest, MessagesArriveInAnyPieces) {
    const std::string message = "SOUR:LAB 'a;b';:MEAS:VOLT?\n";
    for (std::size_t cut = 1; cut < message.size(); ++cut) {
        SCOPED_TRACE(cut);
        m_component->m_calls.clear();
        EXPECT_EQ(send(message.substr(0, cut)), "");
        EXPECT_EQ(send(message.substr(cut)), "60\n");
        ASSERT_EQ(calledIds(), (std::vector<ULONG>{2, 60}));
        EXPECT_EQ(m_component->m_calls[0].parameters[0].text, "a;b");
    }
}

TEST_F(ScpiMessageTest, ABlockHoldingLineFeedsAndZerosArrivesIntact) {
    // Eight bytes of data: 'A', LF, CR, NUL, 0xFF, LF, 'Z', LF; then the message's own LF.
    const std::string data("A\n\r\0\xFF\nZ\n", 8);
    const std::string message = "DIAG:EEPR GBB,1,#18" + data + "\n";
    for (std::size_t cut : {std::size_t{0}, message.find('\n'), message.size() - 1}) {
        SCOPED_TRACE(cut);
        m_component->m_calls.clear();
        send(message.substr(0, cut));
        send(message.substr(cut));
        ASSERT_EQ(m_component->m_calls.size(), 1u);
        ASSERT_EQ(m_component->m_calls[0].parameters.size(), 3u);
        EXPECT_EQ(m_component->m_calls[0].parameters[2].block, data);
    }
    EXPECT_EQ(errors(), std::vector<int>{});
}

TEST_F(ScpiMessageTest, ABlockAnswerPassesUnchanged) {
    m_component->m_answers[68] = std::string("#15a\n\0\r", 7) + "\xFF";
    EXPECT_EQ(send("DIAG:EEPR?\n"), std::string("#15a\n\0\r\xFF\n", 9));
}

// A client reads an answer up to its line feed; a line break inside it would make the rest the answer to
// the client's next query.
TEST_F(ScpiMessageTest, AnswersKeepToOneLineOutsideTheirBlocks) {
    struct Case {
        std::string answer;
        std::string line;
    };
    const Case cases[] = {
        {"\"Manufacturer: BTL\nProduct code: 2852\n\"", "\"Manufacturer: BTL Product code: 2852 \""},
        {"\"\n\"", "\" \""},                                        // an empty list element's answer
        {"'a\r\nb','c\td'", "'a  b','c d'"},
        {"\"say \"\"x\n\"\"\",#13a\nb,\"\x7F\"", "\"say \"\"x \"\"\",#13a\nb,\" \""},  // a block between strings
        {std::string("#15a\n\0\r\xFF,\"\n\"", 11), std::string("#15a\n\0\r\xFF,\" \"", 11)},
        {"#0\n\r", "#0\n\r"},                                      // indefinite length: data to the end
        {"#2x\n", "#2x "},                                           // no block: too few length digits
        {"\"#15\n\"", "\"#15 \""},                                   // no block inside a string
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        m_component->m_answers[60] = c.answer;
        EXPECT_EQ(send("MEAS:VOLT?\n"), c.line + "\n");
    }
}

TEST_F(ScpiMessageTest, TheOutputBufferClosesABlockAndRefusesWritesBetweenUnits) {
    CSmartPtr<CScpiOutputBuffer> buffer;
    buffer.Attach(CScpiOutputBuffer::Create());
    std::string answer;
    buffer->Attach(&answer);
    ULONG written = 99;
    EXPECT_EQ(buffer->WriteBytes(3, reinterpret_cast<const BYTE*>("#10"), &written), S_OK);
    EXPECT_EQ(written, 3u);
    EXPECT_EQ(buffer->EndBlockElement(0, reinterpret_cast<const BYTE*>("0"), &written), S_OK);
    EXPECT_EQ(written, 0u);
    buffer->Detach();
    EXPECT_EQ(buffer->WriteBytes(1, reinterpret_cast<const BYTE*>("x"), &written), E_UNEXPECTED);
    EXPECT_EQ(answer, "#10");
}

TEST_F(ScpiMessageTest, AMessageOver64KiBIsDroppedToItsTerminator) {
    // 65536 bytes are a message; one more is not.
    const std::string longest = "MEAS:VOLT?" + std::string(65536 - 10, ' ');
    EXPECT_EQ(send(longest + "\n"), "60\n");
    const std::string tooLong = "MEAS:VOLT?" + std::string(65536 - 9, ' ');
    EXPECT_EQ(send(tooLong.substr(0, 40000)), "");
    EXPECT_EQ(send(tooLong.substr(40000) + "\nMEAS:STAT?\n"), "61\n");
    // A block longer than a message may be: the message is dropped to its end, and the block's bytes,
    // line feeds and a query among them, are counted by its length and never read as messages.
    const std::string block = std::string(40000, 'x') + "\nMEAS:VOLT?\n" + std::string(39988, 'x');
    EXPECT_EQ(send("DIAG:EEPR GBB,1,#580000" + block.substr(0, 70000)), "");
    EXPECT_EQ(send(block.substr(70000) + "\nMEAS:STAT?\n"), "61\n");
    // A block announcing more bytes than a client will ever send takes everything that client sends.
    CSmartPtr<IBTScpiClientContext> other;
    ASSERT_EQ(m_service->CreateClientContext(&other), S_OK);
    EXPECT_EQ(Exchange(other, "DIAG:EEPR GBB,1,#9999999999" + std::string(70000, 'x') + "\nMEAS:VOLT?\n"), "");
    EXPECT_EQ(Exchange(other, "MEAS:VOLT?\n"), "");
    EXPECT_EQ(errors(), (std::vector<int>{-223, -223, -223}));
    EXPECT_EQ(calledIds(), (std::vector<ULONG>{60, 61, 61}));
}

TEST_F(ScpiMessageTest, AnIndefiniteBlockRunsToTheLineFeed) {
    // Its bytes hold what would be a block header and a quote; the line feed ends block and message.
    EXPECT_EQ(send("DIAG:EEPR GBB,1,#0#15'b\nMEAS:VOLT?\n"), "60\n");
    ASSERT_EQ(calledIds(), (std::vector<ULONG>{5, 60}));
    EXPECT_EQ(m_component->m_calls[0].parameters[2].block, "#15'b");
    // In a message over the limit too: the rest of the message is dropped up to that line feed.
    EXPECT_EQ(send("DIAG:EEPR GBB,1,#0" + std::string(70000, 'x') + "#9'\nMEAS:STAT?\n"), "61\n");
    EXPECT_EQ(errors(), (std::vector<int>{-223}));
}

TEST_F(ScpiMessageTest, StringsParametersAndHeadersAreBounded) {
    send("SOUR:LAB '" + std::string(1023, 's') + "'\n");
    ASSERT_EQ(m_component->m_calls.size(), 1u);
    EXPECT_EQ(m_component->m_calls[0].parameters[0].text.size(), 1023u);
    // Doubled quotes count once.
    send("SOUR:LAB '" + std::string(1022, 's') + "'''\n");
    ASSERT_EQ(m_component->m_calls.size(), 2u);
    EXPECT_EQ(m_component->m_calls[1].parameters[0].text, std::string(1022, 's') + "'");
    EXPECT_EQ(errors(), std::vector<int>{});

    std::string parameters = "1";
    for (int i = 1; i < 17; ++i) parameters += ",1";
    std::string deep = "SOUR";
    for (int i = 1; i < 33; ++i) deep += ":SOUR";
    const std::string messages[] = {
        "SOUR:LAB '" + std::string(1024, 's') + "'\n",
        "SOUR:FREQ " + parameters + "\n",
        deep + "\n",
    };
    for (const std::string& message : messages) send(message);
    EXPECT_EQ(m_component->m_calls.size(), 2u);
    EXPECT_EQ(errors(), (std::vector<int>{-223, -108, -113}));
}

// A client's responses take 4 MiB at most (IEEE 488.2's output queue); past it the client is deadlocked:
// the queue is cleared, -430 queued and the message runs on, its further responses discarded.
TEST_F(ScpiMessageTest, ResponsesPastFourMebibytesAreDiscardedAndTheMessageRunsOn) {
    constexpr std::size_t kMebibyte = 1u << 20;
    // Four answers of the same length, then a setting and a query: the response is the four answers and
    // "255", joined by four separators, and the line feed.
    const std::string message = "MEAS:VOLT?;VOLT?;VOLT?;VOLT?;*ESE 255;*ESE?\n";
    struct Case {
        const char* what;
        std::size_t answerBytes;
        std::size_t responseBytes;
        std::vector<int> errors;
    };
    const Case cases[] = {
        {"exactly 4 MiB", kMebibyte - 2, 4 * kMebibyte, {}},
        {"one byte more, at the last query", kMebibyte - 1, 0, {-430}},
        {"past the limit at the fourth query, before the setting", kMebibyte, 0, {-430}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        send("*ESE 0\n");
        m_component->m_answers[60] = std::string(c.answerBytes, 'v');
        EXPECT_EQ(send(message).size(), c.responseBytes);
        EXPECT_EQ(send("*ESE?\n"), "255\n");
        EXPECT_EQ(errors(), c.errors);
    }

    // Answers left unread count too, and are cleared with the rest.
    m_component->m_answers[60] = std::string(kMebibyte, 'v');
    CSmartPtr<IBTScpiClientContext> lazy;
    ASSERT_EQ(m_service->CreateClientContext(&lazy), S_OK);
    const std::string query = "MEAS:VOLT?\n";
    // The fourth answer would pass 4 MiB.
    for (const ULONG answersWaiting : {1u, 2u, 3u, 0u, 1u}) {
        lazy->Input(static_cast<ULONG>(query.size()), reinterpret_cast<const BYTE*>(query.data()));
        ULONG waiting = 0;
        lazy->GetResponseLength(&waiting);
        EXPECT_EQ(waiting, answersWaiting * (kMebibyte + 1));
    }
    EXPECT_EQ(errors(), (std::vector<int>{-430}));
}

// A front end that serves clients in turns queues what a client sends and runs one message at a time: the
// messages keep their order and their units run together, a message dropped as too long reports its
// error at its place in the order, and a partial message waits for the rest of its bytes.
TEST_F(ScpiMessageTest, QueuedMessagesRunOneAtATimeInTheirOrder) {
    const std::string sent = "SYST:ERR?\nSOUR:LAB '" + std::string(70000, 'x') + "'\nSYST:ERR?;*ESE 2;*ESE?\nMEAS:VOL";
    ULONG waiting = 0;
    ASSERT_EQ(m_context->Queue(static_cast<ULONG>(sent.size()), reinterpret_cast<const BYTE*>(sent.data()), &waiting),
              S_OK);
    EXPECT_EQ(waiting, 3u);
    EXPECT_TRUE(m_component->m_calls.empty());
    const auto responses = [this] {
        ULONG length = 0;
        m_context->GetResponseLength(&length);
        std::string response(length, '\0');
        ULONG read = 0;
        m_context->ReadResponse(length, reinterpret_cast<BYTE*>(response.data()), &read);
        return response.substr(0, read);
    };
    struct Step {
        const char* response;
        ULONG waitingAfter;
    };
    const Step steps[] = {
        {"0,\"No error\"\n", 2},                 // the too-long message is not reported before its turn
        {"", 1},                                  // its turn: -223 goes to the error queue
        {"-223,\"Too much data\";2\n", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.response);
        EXPECT_EQ(m_context->ExecuteNext(&waiting), S_OK);
        EXPECT_EQ(waiting, step.waitingAfter);
        EXPECT_EQ(responses(), step.response);
    }
    EXPECT_EQ(m_context->ExecuteNext(&waiting), S_FALSE);
    EXPECT_EQ(waiting, 0u);

    // Input runs what still waits before the bytes it is given, which complete the partial message.
    const std::string more = "T?\n";
    ASSERT_EQ(m_context->Queue(static_cast<ULONG>(more.size()), reinterpret_cast<const BYTE*>(more.data()), &waiting),
              S_OK);
    EXPECT_EQ(waiting, 1u);
    EXPECT_EQ(send("*ESE?\n"), "60\n2\n");
    EXPECT_EQ(calledIds(), (std::vector<ULONG>{60}));
}

TEST_F(ScpiMessageTest, TwoClientsNeverRunTheHandlerAtOnce) {
    CSmartPtr<IBTScpiClientContext> second;
    ASSERT_EQ(m_service->CreateClientContext(&second), S_OK);
    const auto client = [](IBTScpiClientContext* context) {
        for (int i = 0; i < 300; ++i) Exchange(context, "SOUR:FREQ 1;MODE FAST;:MEAS:VOLT?\n");
    };
    std::thread first(client, m_context.GetInterfacePtr());
    std::thread other(client, second.GetInterfacePtr());
    first.join();
    other.join();
    EXPECT_EQ(m_component->m_calls.size(), 1800u);
    EXPECT_EQ(m_component->m_overlappingCalls, 0);
}

}  // namespace
}  // namespace scpitest
