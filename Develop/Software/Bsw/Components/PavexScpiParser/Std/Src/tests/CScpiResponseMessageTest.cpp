// Answers in response syntax, written into the platform's output buffer.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "CScpiResponseMessage.h"
#include "generator/BtError.h"
#include "generator/scpi/CScpiOutputBuffer.h"

namespace {

// Each test starts with an empty answer, a buffer that writes into it and a message attached to
// that buffer. The message reaches the text only through the buffer, so the buffer must be
// attached to the answer before anything is written.
class CScpiResponseMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_buffer.Attach(CScpiOutputBuffer::Create());
        m_buffer->Attach(&m_answer);
        m_message.Attach(m_buffer);
    }
    void TearDown() override { m_buffer->Detach(); }

    // The condition of the platform error the call raises; empty when it raises none.
    template <class Call>
    static std::string raised(Call&& call) {
        try {
            call();
        } catch (const CBtError& error) {
            // Checking the source file as well keeps an error raised by the buffer or another
            // class from passing for the message's own refusal. Exceptions of other types are not
            // caught and fail the test.
            EXPECT_EQ(error.GetSourceFile(), "CScpiResponseMessage");
            return error.GetCondition();
        }
        return {};
    }

    // Declared before the buffer and the message, so it is destroyed after them and the pointer
    // the buffer was given stays valid.
    std::string m_answer;
    CSmartPtr<CScpiOutputBuffer> m_buffer;
    CScpiResponseMessage m_message;
};

TEST_F(CScpiResponseMessageTest, ElementsAreSeparatedByCommas) {
    m_message.WriteNumber(1, 'f', 0);
    m_message.WriteNumber(2, 'f', 0);
    m_message.WriteText("AVPL");
    EXPECT_EQ(m_answer, "1,2,AVPL");
}

TEST_F(CScpiResponseMessageTest, NumbersUseAPointUnderACommaLocale) {
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        // A failed setlocale leaves the locale as it was, which is "C" from the first round, so
        // skipping here needs no restoring.
        if (std::setlocale(LC_ALL, locale) == nullptr) GTEST_SKIP() << locale << " is not installed";
        m_answer.clear();
        // A new message for each locale starts again at its first element; a reused one would
        // begin the second answer with a comma.
        CScpiResponseMessage message;
        message.Attach(m_buffer);
        message.WriteNumber(-2.5, 'f', 3);
        message.WriteNumber(48000, 'f', 0);
        message.WriteNumber(0.05, 'f', 2);
        EXPECT_EQ(m_answer, "-2.500,48000,0.05");
    }
    std::setlocale(LC_ALL, "C");
}

TEST_F(CScpiResponseMessageTest, AQuoteInsideAQuotedTextIsDoubled) {
    m_message.WriteQuoted("say \"hi\"", '"');
    m_message.WriteQuoted("it's", '\'');
    m_message.WriteQuoted("", '"');
    EXPECT_EQ(m_answer, "\"say \"\"hi\"\"\",'it''s',\"\"");
    EXPECT_EQ(raised([&] { m_message.WriteQuoted(nullptr, '"'); }), "s != NULL");
}

TEST_F(CScpiResponseMessageTest, BlocksAnnounceTheirLengthWithItsDigitCount) {
    struct Case {
        std::uint32_t size;
        const char* header;
    };
    // The header is "#", the number of digits in the length, then the length: 12345 has five
    // digits and gives "#5" followed by "12345". Zero has one digit, hence "#10".
    const Case cases[] = {{0, "#10"}, {12345, "#512345"}, {999999999, "#9999999999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        m_answer.clear();
        CScpiResponseMessage message;
        message.Attach(m_buffer);
        message.BeginBlock(c.size);
        EXPECT_EQ(m_answer, c.header);
        // No data has been written, so the block is complete only where zero bytes were announced.
        EXPECT_EQ(message.EndBlock(), c.size == 0);
    }
    // Ten digits do not fit the header's one digit count.
    EXPECT_EQ(raised([&] { CScpiResponseMessage message; message.Attach(m_buffer); message.BeginBlock(1000000000); }),
              "ulen <= 9");
}

TEST_F(CScpiResponseMessageTest, AnOpenBlockTakesOnlyItsOwnBytes) {
    m_message.WriteNumber(7, 'f', 0);
    m_message.BeginBlock(4);
    EXPECT_EQ(raised([&] { m_message.WriteNumber(1, 'f', 0); }), "!m_bIsBlockOpen");
    EXPECT_EQ(raised([&] { m_message.BeginBlock(1); }), "!m_bIsBlockOpen");
    m_message.WriteBlockData("ab", 2);
    // Two of the four bytes are taken, so three more exceed the rest. The piece is refused whole:
    // the answer ends in "abcd" with nothing of "cde", and "cd" still fits afterwards.
    EXPECT_EQ(raised([&] { m_message.WriteBlockData("cde", 3); }), "uSize <= m_uBlockSize");
    m_message.WriteBlockData("cd", 2);
    EXPECT_TRUE(m_message.EndBlock());
    m_message.CloseBlockData();
    EXPECT_EQ(m_answer, "7,#14abcd");
    // Once the block is closed, both writing data and ending it again are refused.
    EXPECT_EQ(raised([&] { m_message.WriteBlockData("x", 1); }), "m_bIsBlockOpen");
    EXPECT_EQ(raised([&] { m_message.EndBlock(); }), "m_bIsBlockOpen");
}

TEST_F(CScpiResponseMessageTest, ACopyWritesToTheSameAnswerWithItsOwnFirstElementFlag) {
    CScpiResponseMessage copy = m_message;
    copy.WriteText("A");
    copy.WriteText("B");
    // The original has not begun an element itself, so it writes no comma.
    m_message.WriteText("C");
    EXPECT_EQ(m_answer, "A,BC");
}

TEST_F(CScpiResponseMessageTest, ARefusedWriteRaisesWithTheBuffersResult) {
    // TearDown detaches the buffer once more, so Detach has to bear a second call.
    m_buffer->Detach();  // a buffer between two units refuses every write
    try {
        m_message.WriteText("late");
        FAIL() << "no error raised";
    } catch (const CBtError& error) {
        EXPECT_EQ(error.GetCondition(), "HResult was invalid");
        EXPECT_EQ(error.GetHResult(), E_UNEXPECTED);
    }
}

}  // namespace
