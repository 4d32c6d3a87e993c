// The platform's parser engine takes the component's tree and brings headers of every kind to the ids
// the tree gives them.

#include <vector>

#include "ScpiCommandTree.h"
#include "ScpiServiceFixture.h"

namespace {

class ScpiCommandTreeEngineTest : public scpitest::ScpiServiceFixture {
protected:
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
        m_component->m_calls.clear();
        send(std::string(c.message) + "\n");
        ASSERT_EQ(m_component->m_calls.size(), 1u);
        EXPECT_EQ(m_component->m_calls[0].commandId, c.id);
        EXPECT_EQ(m_component->m_calls[0].bQuery, c.bQuery);
        EXPECT_EQ(m_component->m_calls[0].parameters.size(), c.parameters);
    }
    EXPECT_EQ(errors(), std::vector<int>{});
}

TEST_F(ScpiCommandTreeEngineTest, MnemonicsAndUnitsArriveWithTheirIds) {
    send("AVPL:CONF:SEEK:STAR 20 MS\n");
    ASSERT_EQ(m_component->m_calls.size(), 1u);
    ASSERT_EQ(m_component->m_calls[0].parameters.size(), 1u);
    EXPECT_EQ(m_component->m_calls[0].parameters[0].suffixId, 20u);  // MS
    EXPECT_FALSE(m_component->m_calls[0].parameters[0].bDefaultUnit);

    send("AVG:CONF:VID:CLIP B7\n");
    ASSERT_EQ(m_component->m_calls.size(), 2u);
    ASSERT_EQ(m_component->m_calls[1].parameters.size(), 1u);
    EXPECT_EQ(m_component->m_calls[1].parameters[0].subServiceId, 47u);
    EXPECT_STREQ(g_ScpiMnemonicNames[47], "B7");
    EXPECT_EQ(errors(), std::vector<int>{});
}

}  // namespace
