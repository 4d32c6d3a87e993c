// The accessors on a small database of "DBRemoteGroup:" parameters of each type.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "ScpiParameterAccess.h"
#include "ScpiUnits.h"
#include "generator/database/CDbParNumScalar.h"
#include "generator/database/CParameterDatabase.h"
#include "generator/database/DatabaseDescription.h"
#include "generator/scpi/CScpiOutputBuffer.h"

namespace {

// The parameters are chosen for their edge cases. The increment of Level decides its decimals, and
// Locked is switched off and answers 67. "Stopped" and "Stop" share the mnemonic STOP, "Unknown"
// has no row in the mnemonic table, Name holds quotes that must be doubled, and the second element
// of List is empty.
const char* const kAccessDescription = R"({
  "name": "ScpiAccessTest",
  "parameters": [
    {"path": "DBRemoteGroup:Level", "type": "double", "unit": "Hz", "min": 0, "max": 1000, "incr": 0.05, "initial": 12.5},
    {"path": "DBRemoteGroup:Locked", "type": "double", "initial": 3, "enable": 6},
    {"path": "DBRemoteGroup:Count", "type": "int32", "min": -100, "max": 100, "default": 7, "initial": 1},
    {"path": "DBRemoteGroup:Command", "type": "enum", "values": ["Stopped", "Stop", "Play", "Unknown"], "initial": "Play"},
    {"path": "DBRemoteGroup:Name", "type": "string", "initial": "say \"hi\""},
    {"path": "DBRemoteGroup:List", "type": "stringArray", "initial": ["first", ""]}
  ]
})";

// Builds a number record as typed text plus unit id. The record starts zeroed and the copy stops
// one byte short of the buffer, so the text stays terminated. Unit 0 means that none was typed and
// marks the default unit; number("0.25", 11) is 0.25 kHz.
BT_SCPI_PARAMETER number(const char* text, ULONG unit = 0) {
    BT_SCPI_PARAMETER parameter{};
    parameter.eParamType = eBT_SCPI_PARAMTYPE_NUMB;
    std::strncpy(reinterpret_cast<char*>(parameter.uchAsciiBuf), text, sizeof parameter.uchAsciiBuf - 1);
    parameter.udwSuffixID = unit;
    parameter.bIsDefaultUnit = unit == 0 ? VARIANT_TRUE : VARIANT_FALSE;
    return parameter;
}

// A mnemonic is passed by its id alone; the text buffer stays empty.
BT_SCPI_PARAMETER mnemonic(ULONG id) {
    BT_SCPI_PARAMETER parameter{};
    parameter.eParamType = eBT_SCPI_PARAMTYPE_CHAR;
    parameter.udwSubServiceID = id;
    return parameter;
}

// Calls the accessors directly on a database, without the parser engine or the component. Answers
// pass through m_buffer into m_answer, where the tests read them.
class ScpiParameterAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDatabaseDescription description;
        std::string error;
        ASSERT_TRUE(ParseDatabaseDescription(kAccessDescription, description, error)) << error;
        m_navigation.Attach(CParameterDatabase::Create(description, error));
        ASSERT_NE(m_navigation, nullptr) << error;
        ASSERT_EQ(m_partner.QueryFrom(m_navigation, IID_IBTTransactionControl), S_OK);
        m_buffer.Attach(CScpiOutputBuffer::Create());
        m_buffer->Attach(&m_answer);
    }
    // Members are destroyed in reverse order of declaration, so m_answer goes before m_buffer. The
    // buffer has to let go of the string while it still exists.
    void TearDown() override { m_buffer->Detach(); }

    CScpiResponseMessage message() {
        CScpiResponseMessage response;
        response.Attach(m_buffer);
        return response;
    }
    // For reads that must succeed: a result other than 0 fails the test. The answer is cleared
    // first, so a getter that writes nothing shows as an empty text and not as the previous
    // answer. Reads that are expected to fail call the getter themselves.
    std::string query(int (*get)(ScpiPartner, const char*, CScpiResponseMessage), const char* path) {
        m_answer.clear();
        EXPECT_EQ(get(m_partner, path, message()), 0) << path;
        return m_answer;
    }

    CSmartPtr<IBTDatabaseGroupNavigation> m_navigation;
    ScpiPartner m_partner;
    CSmartPtr<CScpiOutputBuffer> m_buffer;
    std::string m_answer;
    CMnemonicTable m_table;
};

TEST_F(ScpiParameterAccessTest, QueriesAnswerInResponseSyntax) {
    EXPECT_EQ(query(GetDouble, "DBRemoteGroup:Level"), "12.50");  // increment 0.05: two decimals
    EXPECT_EQ(query(GetInt32, "DBRemoteGroup:Count"), "1");
    EXPECT_EQ(query(GetEnumValue, "DBRemoteGroup:Command"), "2");
    // The stored text is say "hi"; the answer puts quotes around it and doubles each one inside.
    EXPECT_EQ(query(GetString, "DBRemoteGroup:Name"), "\"say \"\"hi\"\"\"");
    m_answer.clear();
    EXPECT_EQ(GetEnumMnemonic(m_table, m_partner, "DBRemoteGroup:Command", message()), 0);
    EXPECT_EQ(m_answer, "PLAY");
    m_answer.clear();
    EXPECT_EQ(GetStringArrayElement(m_partner, "DBRemoteGroup:List", 1, message()), 0);
    EXPECT_EQ(m_answer, "\"\n\"");  // an empty element answers a quoted line feed
}

TEST_F(ScpiParameterAccessTest, ADatabaseTextTheTableLacksAnswersNothing) {
    // The numeric setter takes the index without consulting the mnemonic table, which is how the
    // parameter can reach a text that the table cannot translate.
    ASSERT_EQ(SetEnumValue(m_partner, "DBRemoteGroup:Command", 3), 0);  // "Unknown"
    m_answer.clear();
    EXPECT_EQ(GetEnumMnemonic(m_table, m_partner, "DBRemoteGroup:Command", message()), -100);
    EXPECT_EQ(m_answer, "");
}

TEST_F(ScpiParameterAccessTest, SettingsReachTheDatabaseOrGiveTheirErrorNumber) {
    // Steps in order, each read back afterwards.
    struct Case {
        const char* name;
        std::function<int()> set;
        int result;
        const char* path;
        const char* answer;
        int (*get)(ScpiPartner, const char*, CScpiResponseMessage);
    };
    const char* level = "DBRemoteGroup:Level";
    const char* count = "DBRemoteGroup:Count";
    // Each row starts from the value the row before left, and a refused setting must read back
    // that older value. 0.25 with suffix 11 (kHz) is stored as 250 Hz; 5000 exceeds the maximum of
    // 1000 and gives -222, so 250.00 is read again. 4294967295 would fit 32 bits without a sign,
    // but not the signed type, and must not wrap to -1.
    const Case cases[] = {
        {"a number in kHz", [&] { return SetDouble(m_partner, level, number("0.25", 11)); }, 0, level, "250.00",
         GetDouble},
        {"above the maximum in range mode 2", [&] { return SetDouble(m_partner, level, number("5000")); }, -222, level,
         "250.00", GetDouble},
        {"a unit id outside the table writes nothing", [&] { return SetDouble(m_partner, level, number("3", 24)); },
         -131, level, "250.00", GetDouble},
        {"MAXimum", [&] { return SetDouble(m_partner, level, mnemonic(7)); }, 0, level, "1000.00", GetDouble},
        {"UP is no limit", [&] { return SetDouble(m_partner, level, mnemonic(4)); }, -141, level,
         "1000.00", GetDouble},
        {"\"-5\" reads as -5", [&] { return SetInt32Limit(m_partner, count, number("-5")); }, 0, count, "-5", GetInt32},
        {"beyond 32 bits", [&] { return SetInt32Limit(m_partner, count, number("4294967295")); }, -222, count, "-5",
         GetInt32},
        {"DEFault", [&] { return SetInt32Limit(m_partner, count, mnemonic(8)); }, 0, count, "7", GetInt32},
        {"a string for a number", [&] { BT_SCPI_PARAMETER p{}; p.eParamType = eBT_SCPI_PARAMTYPE_STRG;
                                        return SetInt32Limit(m_partner, count, p); }, -100, count, "7", GetInt32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set(), c.result);
        EXPECT_EQ(query(c.get, c.path), c.answer);
    }
}

TEST_F(ScpiParameterAccessTest, MnemonicsTranslateWithTheLastRowWinning) {
    EXPECT_EQ(SetEnumMnemonic(m_table, m_partner, "DBRemoteGroup:Command", "STOP"), 0);
    EXPECT_EQ(query(GetEnumValue, "DBRemoteGroup:Command"), "1");  // "Stop", not "Stopped"
    EXPECT_EQ(SetEnumMnemonic(m_table, m_partner, "DBRemoteGroup:Command", "NOSUCH"), -141);
    EXPECT_EQ(query(GetEnumValue, "DBRemoteGroup:Command"), "1");
    // The lookup depends on the table alone: "Running" is no value of the Command parameter above.
    EXPECT_STREQ(m_table.DatabaseToScpi("Running"), "RUN");
    // The empty row makes an empty text translate to an empty text, where an unknown one such as
    // "NOSUCH" is refused.
    EXPECT_STREQ(m_table.ScpiToDatabase(""), "");
    std::size_t rows = 0;
    CMnemonicTable::Rows(rows);
    EXPECT_EQ(rows, 203u);  // 202 and the empty row
}

TEST_F(ScpiParameterAccessTest, DisabledParametersAndMissingPartnersAreLeftAlone) {
    m_answer.clear();
    // The switched-off state is reported for reading and writing alike, and the read must not
    // leave a partial answer behind.
    EXPECT_EQ(GetDouble(m_partner, "DBRemoteGroup:Locked", message()), 67);
    EXPECT_EQ(SetDouble(m_partner, "DBRemoteGroup:Locked", number("1")), 67);
    EXPECT_EQ(m_answer, "");
    // An empty partner is answered with -100 by getters and setters, so a caller need not test for
    // it beforehand.
    EXPECT_EQ(GetDouble(ScpiPartner(), "DBRemoteGroup:Level", message()), -100);
    EXPECT_EQ(SetString(ScpiPartner(), "DBRemoteGroup:Name", "x"), -100);
    // A path the database does not hold is refused by it.
    EXPECT_EQ(SetString(m_partner, "DBRemoteGroup:Nothing", "x"), -100);
}

TEST(ScpiUnits, DecimalsFollowTheIncrement) {
    struct Case {
        double increment;
        int decimals;
    };
    // The result is the number of decimals needed to write the increment itself: 0.05 needs two,
    // 0.5 one and 250 none. An increment of 0 gives 15, the same as 1e-15, the finest step listed.
    const Case cases[] = {{0.05, 2}, {1, 0}, {250, 0}, {0.1, 1}, {0.5, 1}, {0.001, 3}, {1e-14, 14}, {1e-15, 15}, {0, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.increment);
        EXPECT_EQ(DecimalsFromIncrement(c.increment), c.decimals);
    }
    EXPECT_STREQ(UnitTextFromSuffix(11), "kHz");
    EXPECT_STREQ(UnitTextFromSuffix(18), "%");
    // Id 1 is in the table with an empty text, whereas 0 and 24 give a null pointer. Callers must
    // tell the two apart and check the pointer before they use the text.
    EXPECT_STREQ(UnitTextFromSuffix(1), "");
    EXPECT_EQ(UnitTextFromSuffix(0), nullptr);
    EXPECT_EQ(UnitTextFromSuffix(24), nullptr);
}

}  // namespace
