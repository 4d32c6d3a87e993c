// The download dialog against the simulated body: the "TDS" fields, an empty target written without the
// overwrite question, a stored one only after it, and Cancel.

#include <string>
#include <vector>

#include "CDownloadTargetDlg.h"
#include "CRegistryAccess.h"
#include "Varo20Fixture.h"

namespace {

constexpr UINT kDownloadDialog = 2301;
constexpr int kTargetCombo = 2306;

DataPack colorimetric(double X, double Y, double Z) {
    DataPack pack;
    pack.format.setType(2, 3);
    MeasuringData record;
    record.values = {X, Y, Z};
    pack.data.push_back(record);
    pack.name = "Lamp";
    return pack;
}

}  // namespace

TEST(Varo20DownloadCommandTest, FieldsTakeTheirDecimalsFromTheSize) {
    struct Case {
        double value;
        std::string field;
    };
    const std::vector<Case> cases = {
        {12345678901.0, ",12345678901"}, {1234567890.5, ",1234567890.5"}, {100.0, ",     100.00"}};
    CommaLocale comma;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const std::string command(zeltvaro20::CDownloadTargetDlg::makeTdsCommand(5, c.value, 1.0, 2.0).GetString());
        EXPECT_EQ(command, "TDS,05,3" + c.field + ",       1.00,       2.00\r\n");
    }
}

class Varo20DownloadTest : public Varo20Test {
protected:
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
        strategy().setApplicationObserver(2);
    }
};

TEST_F(Varo20DownloadTest, AnEmptyTargetIsWrittenWithoutAsking) {
    {
        auto lock = body().lockModel();
        varo20sim::StoredRecord stored;
        stored.xyz = {1.0, 2.0, 3.0};
        for (int t = 1; t <= 4; ++t)
            body().model().targets[t] = stored;
    }
    // Target 5 is the fifth item.
    person().onDialog(kDownloadDialog).select(kTargetCombo, 4).click(IDOK);
    DataPack pack = colorimetric(95.5, 100.0, 108.25);

    EXPECT_EQ(strategy().downloadTargetData(pack), 0);

    EXPECT_TRUE(messageBoxTexts().empty());
    const std::vector<std::string> sent = commands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "OBR");
    EXPECT_EQ(sent.back(), "TDS,05,3,      95.50,     100.00,     108.25");
    auto lock = body().lockModel();
    EXPECT_EQ(body().model().targets.at(5).xyz, (std::array<double, 3>{95.5, 100.0, 108.25}));
}

TEST_F(Varo20DownloadTest, CancelKeepsTheColourSpaceAndTooLargeIsRefused) {
    {
        CRegistryAccess registry;
        registry.OpenAppKey("Lumetra");
        registry.WriteInt("Common", "ColorSpace", 1500);
    }
    person().onDialog(kDownloadDialog).click(IDCANCEL);
    DataPack pack = colorimetric(1.0, 2.0, 3.0);
    EXPECT_EQ(strategy().downloadTargetData(pack), 0);
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    EXPECT_EQ(registry.ReadInt("Common", "ColorSpace", -1), 1500);

    forget();
    person().answerMessageBox("Unable to download since specified data is over range.", IDOK);
    DataPack tooLarge = colorimetric(1.0, 1e11, 3.0);
    EXPECT_EQ(strategy().downloadTargetData(tooLarge), 10);
    EXPECT_TRUE(commands().empty());
}
