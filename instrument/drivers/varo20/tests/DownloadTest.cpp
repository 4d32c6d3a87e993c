// The download dialog against the simulated body: the "TDS" fields, an empty target written without the
// overwrite question, a stored one only after it, no OK without a target to offer, the Lv fields under
// the ten-degree observer, and Cancel.

#include <string>
#include <vector>

#include "CDownloadTargetDlg.h"
#include "CRegistryAccess.h"
#include "Varo20Fixture.h"
#include "win32/Dialogs.h"
#include "win32/Window.h"

namespace {

constexpr UINT kDownloadDialog = 2301;
constexpr int kColorSpaceCombo = 2302;
constexpr int kDownloadLv = 2303;
constexpr int kTargetCombo = 2306;
constexpr int kTargetTime = 2307;
constexpr int kTargetLv = 2314;

// One record whose three values go into the "TDS" command in this order. The name does not appear
// in that command.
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
    // Eleven digits before the point leave no decimals, ten leave one, and smaller numbers get
    // two, padded with blanks to eleven characters: 100.0 becomes five blanks and "100.00".
    const std::vector<Case> cases = {
        {12345678901.0, ",12345678901"}, {1234567890.5, ",1234567890.5"}, {100.0, ",     100.00"}};
    // Kept alive through the whole loop. The expected fields have a point as decimal sign all the
    // same, because a comma separates the fields of the command.
    CommaLocale comma;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The command is built by a static function, so neither a body nor a dialog is needed.
        // Target 5 is written with two digits, and the line end is part of the text, unlike in the
        // lists that commands() returns.
        const std::string command(zeltvaro20::CDownloadTargetDlg::makeTdsCommand(5, c.value, 1.0, 2.0).GetString());
        EXPECT_EQ(command, "TDS,05,3" + c.field + ",       1.00,       2.00\r\n");
    }
}

class Varo20DownloadTest : public Varo20Test {
protected:
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
        // Two degrees, to agree with the body, whose observer digit is 0 unless a test changes it.
        strategy().setApplicationObserver(2);
    }
};

TEST_F(Varo20DownloadTest, AnEmptyTargetIsWrittenWithoutAsking) {
    {
        auto lock = body().lockModel();
        varo20sim::StoredRecord stored;
        stored.xyz = {1.0, 2.0, 3.0};
        // Targets 1 to 4 are occupied and 5 is left empty, so a stored neighbour must not bring up
        // the overwrite question.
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
    // The observer is read from the body first, since it decides which targets can be offered.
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
    // 1e11 has twelve digits before the point, one more than the largest field of eleven
    // characters holds without decimals.
    DataPack tooLarge = colorimetric(1.0, 1e11, 3.0);
    EXPECT_EQ(strategy().downloadTargetData(tooLarge), 10);
    // The range is checked before anything is sent, so even the "OBR" that starts a normal
    // download is missing.
    EXPECT_TRUE(commands().empty());
}

TEST_F(Varo20DownloadTest, AStoredTargetIsOverwrittenOnlyAfterTheQuestion) {
    {
        auto lock = body().lockModel();
        varo20sim::StoredRecord stored;
        stored.xyz = {1.0, 2.0, 3.0};
        // The same target and the same data as in the test of the empty target; only this stored
        // record makes the question appear.
        body().model().targets[5] = stored;
    }
    const std::string question = "Are you sure to overwrite existing Target data?";
    person().answerMessageBox(question, IDOK);
    person().onDialog(kDownloadDialog).select(kTargetCombo, 4).click(IDOK);
    DataPack pack = colorimetric(95.5, 100.0, 108.25);

    EXPECT_EQ(strategy().downloadTargetData(pack), 0);

    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{question});
    EXPECT_EQ(commands().back(), "TDS,05,3,      95.50,     100.00,     108.25");
    auto lock = body().lockModel();
    EXPECT_EQ(body().model().targets.at(5).xyz, (std::array<double, 3>{95.5, 100.0, 108.25}));
}

TEST_F(Varo20DownloadTest, NoTargetOfTheInstrumentsObserverLeavesOkDisabled) {
    {
        auto lock = body().lockModel();
        varo20sim::StoredRecord tenDegrees;
        tenDegrees.observerDigit = 1;
        tenDegrees.xyz = {1.0, 2.0, 3.0};
        // All twenty have to be filled: an empty target would be offered whatever the observer,
        // and OK would then be enabled. The body itself stays at two degrees, which none of these
        // records match.
        for (int t = 1; t <= 20; ++t)
            body().model().targets[t] = tenDegrees;
    }
    // Both variables start with values the checks reject, so the test also fails if the callback
    // never runs.
    bool okEnabled = true;
    int offered = -1;
    person()
        .onDialog(kDownloadDialog)
        .call("look",
              [&](HWND dialog) {
                  okEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE;
                  offered = static_cast<int>(SendDlgItemMessage(dialog, kTargetCombo, CB_GETCOUNT, 0, 0));
                  return true;
              })
        .click(IDCANCEL);
    DataPack pack = colorimetric(1.0, 2.0, 3.0);

    EXPECT_EQ(strategy().downloadTargetData(pack), 0);

    EXPECT_EQ(offered, 0);
    EXPECT_FALSE(okEnabled);
    // rfind with position 0 looks only at the start of the text, so a result of 0 would mean that
    // the command begins with "TDS".
    for (const std::string& command : commands())
        EXPECT_NE(command.rfind("TDS", 0), 0u) << command;
}

// Under the ten-degree observer a record that is no spectrum has no Lv: both groups show "------".
TEST_F(Varo20DownloadTest, TenDegreeObserverShowsNoLvForColorimetricData) {
    struct Case {
        const char* space;
        int comboIndex;
    };
    const std::vector<Case> cases = {{"Lvxy", 0}, {"Lvu'v'", 1}};
    strategy().setApplicationObserver(10);
    {
        auto lock = body().lockModel();
        // The application, the body and the stored record must all be at ten degrees; otherwise
        // target 1 would not be listed and its time would show dashes too.
        body().model().options["OB"] = 1;
        varo20sim::StoredRecord stored;
        stored.observerDigit = 1;
        stored.xyz = {95.0, 100.0, 108.0};
        body().model().targets[1] = stored;
    }
    // Targets are listed under the observer of the settings last read.
    ASSERT_EQ(strategy().checkSetupStatus(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space);
        // Declared inside the loop so that each colour space starts with empty texts and cannot
        // pass on what the previous one left.
        std::string downloadLv;
        std::string targetLv;
        std::string targetTime;
        person()
            .onDialog(kDownloadDialog)
            .select(kColorSpaceCombo, c.comboIndex)
            .call("look",
                  [&](HWND dialog) {
                      char text[64] = {};
                      GetDlgItemText(dialog, kDownloadLv, text, sizeof text);
                      // Copied at once, because the next GetDlgItemText writes into the same
                      // buffer.
                      downloadLv = text;
                      GetDlgItemText(dialog, kTargetLv, text, sizeof text);
                      targetLv = text;
                      GetDlgItemText(dialog, kTargetTime, text, sizeof text);
                      targetTime = text;
                      return true;
                  })
            .click(IDCANCEL);
        DataPack pack = colorimetric(95.5, 100.0, 108.25);

        EXPECT_EQ(strategy().downloadTargetData(pack), 0);

        EXPECT_EQ(downloadLv, "------");
        EXPECT_EQ(targetLv, "------");
        // The target is shown, only its Lv is not.
        EXPECT_NE(targetTime, "------");
    }
    EXPECT_TRUE(person().problems().empty());
}
