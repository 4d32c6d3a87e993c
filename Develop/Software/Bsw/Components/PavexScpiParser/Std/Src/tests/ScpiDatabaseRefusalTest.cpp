// A parameter that is switched off answers 67; a setting the database refuses as not changeable reaches
// the error queue as -221. Either is reported once and leaves the parameter as it was.

#include "ScpiComponentFixture.h"

namespace {

std::string description(int enable) {
    return R"({"name": "ScpiDatabaseRefusalTest", "parameters": [
      {"path": "DBRemoteGroup:CurrentApplication", "type": "string", "initial": "AV PLAYER", "enable": )" +
           std::to_string(enable) + "}]}";
}

class ScpiDisabledParameterTest : public scpicomponent::ScpiComponentFixture {
protected:
    std::string Description() const override { return description(6); }
};

TEST_F(ScpiDisabledParameterTest, ASettingAndAQueryOfASwitchedOffParameterGive67) {
    EXPECT_EQ(send("INST:SEL AVG"), "");
    EXPECT_EQ(errors(), std::vector<int>{67});
    EXPECT_EQ(value("DBRemoteGroup:CurrentApplication"), "AV PLAYER");
    EXPECT_EQ(send("INST:SEL?"), "");
    EXPECT_EQ(errors(), std::vector<int>{67});
}

class ScpiNotChangeableTest : public scpicomponent::ScpiComponentFixture {
protected:
    std::string Description() const override { return description(0); }
};

TEST_F(ScpiNotChangeableTest, ASettingTheDatabaseRefusesAsNotChangeableGivesMinus221) {
    {
        // Commands run on the caller's thread: while this thread holds the database's write transaction,
        // a second writer of the same thread would wait for itself, so the database refuses it.
        CSmartPtr<IBTDatabaseTransaction> held;
        ASSERT_EQ(m_control->CreateWriteTransaction(&held), S_OK);
        EXPECT_EQ(send("INST:SEL AVG"), "");
        EXPECT_EQ(send("INST:SEL?"), "AVPL");
        EXPECT_EQ(held->Finish(true), S_OK);
    }
    EXPECT_EQ(errors(), std::vector<int>{-221});
    EXPECT_EQ(value("DBRemoteGroup:CurrentApplication"), "AV PLAYER");
    // Once the holder is done the same setting goes through.
    EXPECT_EQ(send("INST:SEL AVG"), "");
    EXPECT_EQ(errors(), std::vector<int>{});
    EXPECT_EQ(value("DBRemoteGroup:CurrentApplication"), "AV GENER.");
}

}  // namespace
