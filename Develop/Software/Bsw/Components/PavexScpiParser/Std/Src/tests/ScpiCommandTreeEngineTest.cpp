// The platform's parser engine takes the component's tree and brings headers of every kind to the ids
// the tree gives them.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CMnemonicTable.h"
#include "ScpiCommandTree.h"
#include "ScpiServiceFixture.h"

namespace {

// Every setting of the tree whose first parameter may be character data, with the long-form header and
// that parameter's descriptor; settings whose parameter list goes on are left out.
struct CharacterSetting {
    std::string header;
    // Index of the parameter's descriptor record in g_ScpiNodeTable.
    int descriptor;
};
std::vector<CharacterSetting> characterSettings() {
    std::vector<CharacterSetting> settings;
    std::function<void(int, const std::string&)> walk = [&](int first, const std::string& parent) {
        // The size of a sibling group stands in f3 of its first record only, so the bound is read
        // from first and not from node.
        for (int node = first; node < first + g_ScpiNodeTable[first].f3; ++node) {
            const ScpiNodeRecord& record = g_ScpiNodeTable[node];
            std::string name(record.name, strnlen(record.name, sizeof record.name));
            // Optional nodes are stored with brackets, as in "[STATe]"; the header sent must spell
            // the bare word.
            if (name.front() == '[') name = name.substr(1, name.size() - 2);
            const std::string header = parent.empty() ? name : parent + ":" + name;
            // A negative f1 means the node has no setting, and f4 is 0 where it takes no
            // parameter.
            if (record.f1 >= 0 && record.f4 != 0) {
                const ScpiNodeRecord& descriptor = g_ScpiNodeTable[record.f4];
                // Bit 2 of f0 marks character data and f3 links the group of allowed words. The
                // first descriptor of a longer list has 0 in f2, which drops settings such as
                // EEPRom:[DATA] that one word would not complete.
                if ((descriptor.f0 & 2) != 0 && descriptor.f3 != 0 && descriptor.f2 != 0)
                    settings.push_back({header, record.f4});
            }
            // Index 0 is a root and can't be a child, so 0 in f2 is free to mean a leaf.
            if (record.f2 != 0) walk(record.f2, header);
        }
    };
    walk(0, "");
    return settings;
}

// How a query answers the value of a mnemonic id: the table's short form where it has the word, else the
// tree's capitals.
std::string answerOf(ULONG id) {
    const char* spelling = g_ScpiMnemonicNames[id];
    std::size_t count = 0;
    const MnemonicRow* rows = CMnemonicTable::Rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (rows[i].scpi != nullptr && std::strcmp(rows[i].scpi, spelling) == 0) return rows[i].shortForm;
    }
    std::string capitals;
    for (const char* c = spelling; *c != '\0'; ++c) {
        // Only lower-case letters are dropped, so digits and underscores stay: "VIDeofile" gives
        // "VID" and "B7" remains "B7".
        if (!(*c >= 'a' && *c <= 'z')) capitals += *c;
    }
    return capitals;
}

class ScpiCommandTreeEngineTest : public scpitest::ScpiServiceFixture {
protected:
    // The base fixture has already activated the component, so it is deactivated and activated
    // again with the bytes of the real command tree.
    void SetUp() override {
        ScpiServiceFixture::SetUp();
        ASSERT_EQ(m_component->Deactivate(), S_OK);
        const auto* bytes = reinterpret_cast<const BYTE*>(g_ScpiNodeTable);
        ASSERT_EQ(m_component->Activate(m_service, std::vector<BYTE>(bytes, bytes + kScpiNodeTableSize)), S_OK);
    }
};

TEST_F(ScpiCommandTreeEngineTest, HeadersOfEachKindReachTheirIds) {
    struct Case {
        const char* message;
        ULONG id;
        bool bQuery;
        std::size_t parameters;
    };
    const Case cases[] = {
        {"AVPL:READ:COMM?", 71, true, 0},                      // through the optional [STATe]
        {"AVPLayer:CONFigure:COMMand PLAY", 0, false, 1},
        {"AVPL:CONF:COMM?", 56, true, 0},
        {"AVG:CONF:AUD:CALL 3", 19, false, 1},
        {"AVG:CONF:AUD:FREQ:CH2 1 KHZ", 20, false, 1},         // a numeric suffix
        {"AVPL:READ:VID:INFO7?", 76, true, 0},
        {"AVPL:READ:EDID:HDMI? ASC", 10, true, 1},             // the setting id serves the query
        {"DIAG:EEPR? GBB,1", 53, true, 2},
        {"SYST:COMM:NETW:SET:COMP", 166, false, 0},            // set-only, on a query id
        {"INST:SEL AVG", 54, false, 1},
        {"AVG:CONF:PIX ON", 26, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Emptying the record first makes the count of one below prove that this message alone
        // reached the handler, and just once.
        m_component->m_calls.clear();
        send(std::string(c.message) + "\n");
        ASSERT_EQ(m_component->m_calls.size(), 1u);
        EXPECT_EQ(m_component->m_calls[0].commandId, c.id);
        EXPECT_EQ(m_component->m_calls[0].bQuery, c.bQuery);
        EXPECT_EQ(m_component->m_calls[0].parameters.size(), c.parameters);
    }
    // The queue is read once after all messages, so an error left by any of them fails the test
    // here.
    EXPECT_EQ(errors(), std::vector<int>{});
}

TEST_F(ScpiCommandTreeEngineTest, MnemonicsAndUnitsArriveWithTheirIds) {
    send("AVPL:CONF:SEEK:STAR 20 MS\n");
    ASSERT_EQ(m_component->m_calls.size(), 1u);
    ASSERT_EQ(m_component->m_calls[0].parameters.size(), 1u);
    // This 20 is the id of the unit MS; that the message also sends the number 20 is a
    // coincidence.
    EXPECT_EQ(m_component->m_calls[0].parameters[0].suffixId, 20u);  // MS
    EXPECT_FALSE(m_component->m_calls[0].parameters[0].bDefaultUnit);

    send("AVG:CONF:VID:CLIP B7\n");
    // The calls are not cleared in between, so the second message is found at index 1.
    ASSERT_EQ(m_component->m_calls.size(), 2u);
    ASSERT_EQ(m_component->m_calls[1].parameters.size(), 1u);
    EXPECT_EQ(m_component->m_calls[1].parameters[0].subServiceId, 47u);
    EXPECT_STREQ(g_ScpiMnemonicNames[47], "B7");
    EXPECT_EQ(errors(), std::vector<int>{});
}

TEST_F(ScpiCommandTreeEngineTest, EveryValueGoesBackInTheFormItIsAnsweredIn) {
    const std::vector<CharacterSetting> settings = characterSettings();
    // Without a lower bound, a walk that found no settings would leave the loop empty and the test
    // would pass without checking anything.
    EXPECT_GE(settings.size(), 20u);
    std::size_t shortened = 0;
    for (const CharacterSetting& setting : settings) {
        const int group = g_ScpiNodeTable[setting.descriptor].f3;
        // The first word's record holds the group size in f1, and each word's f0 is its mnemonic
        // id. A group at 222 with size 3 covers 222 to 224: STOP, PAUSe and PLAY.
        for (int word = group; word < group + g_ScpiNodeTable[group].f1; ++word) {
            const auto id = static_cast<ULONG>(g_ScpiNodeTable[word].f0);
            const std::string answer = answerOf(id);
            // Counts answers of four characters that are shorter than the tree's spelling, so a
            // word like MUTE, which is not cut, does not count.
            if (answer.size() < std::strlen(g_ScpiMnemonicNames[id]) && answer.size() == 4) ++shortened;
            const std::string message = setting.header + " " + answer;
            SCOPED_TRACE(message);
            m_component->m_calls.clear();
            send(message + "\n");
            ASSERT_EQ(m_component->m_calls.size(), 1u);
            ASSERT_EQ(m_component->m_calls[0].parameters.size(), 1u);
            // The id must survive the round trip: the answered form, sent back as a parameter, has
            // to select the very word it came from and not a similar one in the group.
            EXPECT_EQ(m_component->m_calls[0].parameters[0].subServiceId, id);
        }
    }
    EXPECT_GE(shortened, 5u);  // R16_, I108, I480, IRE7, F16_ among them
    EXPECT_EQ(errors(), std::vector<int>{});
}

}  // namespace
