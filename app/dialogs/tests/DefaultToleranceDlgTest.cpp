// The default tolerance dialog on a document's settings: the bank combo for one and for two banks, limits
// stored as typed, the weights passed through as they were read.

#include "BankListSource.h"
#include "CDefaultToleranceDlg.h"
#include "ToleranceDialogTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace default_tolerance_dlg_test_file {

namespace {

using namespace ToleranceIds;
using namespace tolerance_test;

// The tests run the dialog modally on a document filled by SetBanks, then read the limits back
// through Bank, so what is compared is the document's own state and not what the dialog object
// remembers.
class DefaultToleranceDlgTest : public ToleranceDialogTest {
protected:
    void SetUp() override {
        ToleranceDialogTest::SetUp();
        // Three names are offered though the tests use at most two banks, so a combo filled from
        // the whole list instead of from the bank count would also show "Side" and fail.
        SetBankListSource([](int) { return std::vector<ItemMap>{{1, "Front"}, {2, "Back"}, {3, "Side"}}; });
    }
    void TearDown() override {
        // The source is set outside the fixture object and would outlive it, so it is reset here,
        // before the base class takes down its own part.
        SetBankListSource(nullptr);
        ToleranceDialogTest::TearDown();
    }

    // A new document of as many banks, bank i with the limits of banks[i].
    void SetBanks(const std::vector<ToleranceMap>& banks) {
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        CSerializeData& settings = doc->GetSerializeData();
        // Checked first, so that the count after EnsureToleranceSets is known to come from that
        // call alone.
        ASSERT_EQ(settings.GetToleranceSetCount(), 0);
        settings.EnsureToleranceSets(static_cast<int>(banks.size()));
        ASSERT_EQ(settings.GetToleranceSetCount(), static_cast<int>(banks.size()));
        for (std::size_t i = 0; i < banks.size(); ++i)
            for (const auto& [code, entry] : banks[i]) settings.SetDefaultTolerance(static_cast<int>(i), code, entry);
    }
    // A code the bank does not hold is left out of the map, so a lost limit makes the maps differ
    // in size instead of appearing as a default entry.
    ToleranceMap Bank(int bank, const std::vector<int>& codes) const {
        ToleranceMap held;
        for (const int code : codes) {
            ToleranceEntry entry;
            if (doc->GetSerializeData().GetDefaultTolerance(bank, code, entry)) held[code] = entry;
        }
        return held;
    }
};

}  // namespace

TEST_F(DefaultToleranceDlgTest, TheBankComboListsTheBanksNamesOnlyWhenThereAreSeveral) {
    struct Case {
        int banks;
        std::vector<ComboLine> lines;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {1, {}, false},
        {2, {{"Front", 1}, {"Back", 2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banks);
        // The banks of a case all get the same single limit, so the one row expected below holds
        // whichever bank is shown.
        SetBanks(std::vector<ToleranceMap>(static_cast<std::size_t>(c.banks),
                                           ToleranceMap{{11101, Entry(60.0f, 40.0f, true, 100.0f, 0.0f)}}));
        std::vector<ComboLine> lines;
        // Starts as the opposite of the expected state, so the check fails if the "look" step
        // never runs.
        bool enabled = !c.enabled;
        std::vector<Row> rows;
        op.onDialog(kDefaultDialog)
            .call("look", [&](HWND dialog) {
                lines = ComboLines(dialog, kRecordCombo);
                enabled = Enabled(dialog, kRecordCombo);
                rows = ShownRows(dialog);
                return true;
            })
            .click(IDCANCEL);
        CDefaultToleranceDlg dialog({{11101, "L*", 2, 4}}, c.banks);
        dialog.SetDocument(doc);

        EXPECT_EQ(dialog.DoModal(), IDCANCEL);

        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(rows, (std::vector<Row>{{"L*", "1", "60.00", "40.00"}}));
    }
}

TEST_F(DefaultToleranceDlgTest, OkStoresLimitsAsTypedInEveryBankAndTheWeightsAsTheyWere) {
    const std::vector<int> codes = {-16000, 11101};
    const ToleranceMap held = {{-16000, Entry(1.0f, 0.0f, true, 19.99f, -19.99f)}, {11101, Entry(60.0f, 40.0f, true, 100.0f, 0.0f)}};
    SetBanks({held, held});
    // As typed below; the bounds stay those the settings gave the items.
    ToleranceMap expected1 = Bank(0, codes);
    // Both expectations start from what the settings give back, so the two banks are equal here
    // and differ afterwards just by the typing and clicking below.
    ToleranceMap expected2 = Bank(1, codes);
    expected1[-16000].upper = 2.5f;
    expected2[-16000].upper = 3.0f;
    // The click on row 2, column 1 is made while bank 2 is shown and turns its limit off. The
    // earlier click on row 2, column 0 falls in bank 1 and is expected to change nothing there.
    expected2[11101].enabled = false;
    // 0.333 and 0.555 have three decimals while the grid shows limits with two, so weights that
    // passed through such a text would not come back equal.
    const std::vector<float> weights = {0.333f, 1.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.25f, 0.555f};
    doc->GetSerializeData().SetToleranceWeights(1, weights);
    std::vector<Row> second;
    op.onDialog(kDefaultDialog)
        .typeInCell(kGridControl, 1, 2, "2.5")
        .clickCell(kGridControl, 2, 0)
        .select(kRecordCombo, 1)
        .call("look at bank 2", [&](HWND dialog) {
            // Read after 2.5 was typed for bank 1: the row must still show 1.00, or the edit has
            // leaked into bank 2.
            second = ShownRows(dialog);
            return true;
        })
        .typeInCell(kGridControl, 1, 2, "3")
        .clickCell(kGridControl, 2, 1)
        .click(IDOK);
    CDefaultToleranceDlg dialog({{-16000, "dE*ab"}, {11101, "L*", 2, 4}}, 2);
    dialog.SetDocument(doc);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(second, (std::vector<Row>{{"dE*ab", "1", "1.00", "-"}, {"L*", "1", "60.00", "40.00"}}));
    EXPECT_EQ(Bank(0, codes), expected1);
    EXPECT_EQ(Bank(1, codes), expected2);
    std::vector<float> stored;
    ASSERT_TRUE(doc->GetSerializeData().GetToleranceWeights(1, stored));
    EXPECT_EQ(stored, weights);
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(DefaultToleranceDlgTest, CancelLeavesTheSettingsAsTheyWere) {
    SetBanks({{{11101, Entry(60.0f, 40.0f, true, 100.0f, 0.0f)}}});
    const ToleranceMap held = Bank(0, {11101});
    // Put in directly, so that the clear click in the script has something to remove and the
    // cancelled removal can be told from an entry that never existed.
    doc->GetSerializeData().SetOptionalTolerance(2, 2, Square("Kept", 1));
    op.onDialog(kDefaultDialog).typeInCell(kGridControl, 1, 2, "70").clickCell(kGridControl, 1, 0).click(polygonClear(2)).click(IDCANCEL);
    CDefaultToleranceDlg dialog({{11101, "L*", 2, 4}}, 1);
    dialog.SetDocument(doc);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(Bank(0, {11101}), held);
    EXPECT_TRUE(doc->GetSerializeData().HasOptionalTolerance(2));
}

}  // namespace default_tolerance_dlg_test_file
