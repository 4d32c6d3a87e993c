// The observer and illuminant command (10406) with a scripted person: the conditions it changes, the items
// of illuminants that no longer exist, and the user white point kept in the profile.

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "CalculateColorControl.h"
#include "InstrumentCommandsTestSupport.h"
#include "ListManagerTestSupport.h"
#include "ScopedVariable.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "ui/ScriptedOperator.h"
#include "win32/Locale.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace observer_illuminant_command_test_file {

namespace {

using namespace instrument_test;

constexpr UINT kDialog = 2401;
constexpr int kIlluminantCombo = 2404;
constexpr int kWhiteX = 2408;
// The questions of what changed, answered OK.
constexpr UINT kQuestions[] = {11030, 11031, 11032, 11041};

class ObserverIlluminantCommand : public InstrumentCommandTest {
protected:
    void SetUp() override {
        InstrumentCommandTest::SetUp();
        UseTransferInstrument();
        installed = std::make_unique<ui::ScopedOperator>(op);
        for (UINT question : kQuestions) op.answerMessageBox(question, IDOK);
    }
    void TearDown() override {
        installed.reset();
        InstrumentCommandTest::TearDown();
    }
    CString Profile(const char* entry) { return app->GetProfileString(CLumetraApp::kSection, entry, "(none)"); }
    void StoreWhitePoint(const char* x, const char* y, const char* z) {
        app->WriteProfileString(CLumetraApp::kSection, "Ill-WP_X", x);
        app->WriteProfileString(CLumetraApp::kSection, "Ill-WP_Y", y);
        app->WriteProfileString(CLumetraApp::kSection, "Ill-WP_Z", z);
    }

    ui::ScriptedOperator op;
    // Installed after the fixture's own operator.
    std::unique_ptr<ui::ScopedOperator> installed;
};

std::vector<int> Codes(const std::vector<ItemMap>& items) {
    std::vector<int> codes;
    for (const ItemMap& item : items) codes.push_back(item.id);
    return codes;
}

}  // namespace

TEST_F(ObserverIlluminantCommand, AnotherIlluminantDropsTheItemsOfTheSecondAndThirdSlotOnly) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(3);
    std::vector<ItemMap> items;
    for (int code : {1000, 11101, 20000, 20001, 21101, 40000, 40001, -20001, -31102, -40000, -40001, 42501})
        items.push_back({code, "", 2, 4});
    document->GetSerializeData().SetItemList(items);
    // The combo lists the illuminants other than code 0 in the calculator's order; another one is chosen.
    std::vector<int> offered;
    for (const ItemMap& illuminant : document->GetCalculator()->getIlluminantList())
        if (illuminant.id != 0) offered.push_back(illuminant.id);
    ASSERT_GE(offered.size(), 2u);
    const int current = document->GetIlluminantSelection().GetItems().front().id;
    const int line = offered.front() == current ? 1 : 0;
    const int chosen = offered[static_cast<std::size_t>(line)];
    op.onDialog(kDialog).select(kIlluminantCombo, line).click(IDOK);

    main->SendMessage(WM_COMMAND, 10406, 0);

    EXPECT_TRUE(op.problems().empty());
    EXPECT_EQ(Codes(document->GetItemList()), (std::vector<int>{1000, 11101, 20000, 40001, -40001, 42501}));
    ASSERT_EQ(document->GetIlluminantSelection().GetItems().size(), 1u);
    EXPECT_EQ(document->GetIlluminantSelection().GetItems().front().id, chosen);
    EXPECT_EQ(static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, "Illuminant - 01", -1)), chosen);
    EXPECT_EQ(static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, "Observer", -1)), document->GetObserver());
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ObserverIlluminantCommand, ACancelledDialogLeavesTheStoredWhitePoint) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(2);
    StoreWhitePoint("95.047", "100.0", "108.883");
    op.onDialog(kDialog).setText(kWhiteX, "50").click(IDCANCEL);

    main->SendMessage(WM_COMMAND, 10406, 0);

    EXPECT_EQ(op.openings(kDialog), 1);
    EXPECT_EQ(Profile("Ill-WP_X"), "95.047");
    EXPECT_EQ(Profile("Ill-WP_Y"), "100.0");
    EXPECT_EQ(Profile("Ill-WP_Z"), "108.883");
}

TEST_F(ObserverIlluminantCommand, TheStoredWhitePointKeepsItsDecimalPointUnderACommaLocale) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(2);
    StoreWhitePoint("95.047", "100", "108.883");
    if (setThreadLocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    op.onDialog(kDialog).click(IDOK);

    main->SendMessage(WM_COMMAND, 10406, 0);
    setThreadLocale(LC_ALL, "C");

    EXPECT_TRUE(op.problems().empty());
    // Written back as "%lf" in the "C" locale.
    EXPECT_EQ(Profile("Ill-WP_X"), "95.047000");
    EXPECT_EQ(Profile("Ill-WP_Y"), "100.000000");
    EXPECT_EQ(Profile("Ill-WP_Z"), "108.883000");
}

// The white point is read and shown in the person's notation, as every number field is: under a German user
// "95.5" is no number, "95,5" is taken, and the next opening shows it as "95,50". The profile keeps '.'.
TEST_F(ObserverIlluminantCommand, AGermanUserTypesTheWhitePointWithADecimalComma) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(2);
    StoreWhitePoint("100", "100", "100");
    // The person's settings and the interface thread, where the controls switched it, are German.
    const testing_support::ScopedVariable german("LC_ALL", "de_DE.UTF-8");
    if (setThreadLocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    auto shown = [](std::string& text) {
        return [&text](HWND dialog) {
            char buffer[64] = {};
            GetDlgItemText(dialog, kWhiteX, buffer, sizeof buffer);
            text = buffer;
            return true;
        };
    };
    std::string first;
    std::string again;
    AfxClearMessageBoxRecords();
    op.onDialog(kDialog)
        .call("read X", shown(first))
        .setText(kWhiteX, "95.5")
        .click(IDOK)
        .setText(kWhiteX, "95,5")
        .click(IDOK);
    op.onDialog(kDialog).call("read X again", shown(again)).click(IDCANCEL);

    main->SendMessage(WM_COMMAND, 10406, 0);
    main->SendMessage(WM_COMMAND, 10406, 0);
    setThreadLocale(LC_ALL, "C");

    EXPECT_TRUE(op.problems().empty());
    EXPECT_EQ(first, "100,00");
    std::vector<UINT> prompts;
    for (const AfxMessageBoxRecord& record : AfxGetMessageBoxRecords()) prompts.push_back(record.textId != 0 ? record.textId : record.helpId);
    EXPECT_EQ(prompts, (std::vector<UINT>{AFX_IDP_PARSE_REAL, 11041})) << "'.' is refused, then the change is asked";
    EXPECT_EQ(again, "95,50");
    EXPECT_EQ(Profile("Ill-WP_X"), "95.500000");
    EXPECT_EQ(Profile("Ill-WP_Y"), "100.000000");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ObserverIlluminantCommand, ATypedWhitePointIsStoredAndTheDocumentRecalculated) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(2);
    StoreWhitePoint("100", "100", "100");
    op.onDialog(kDialog).setText(kWhiteX, "96.5").click(IDOK);

    main->SendMessage(WM_COMMAND, 10406, 0);

    EXPECT_TRUE(op.problems().empty());
    EXPECT_EQ(Profile("Ill-WP_X"), "96.500000");
    EXPECT_EQ(Profile("Ill-WP_Y"), "100.000000");
    EXPECT_TRUE(document->IsModified());
}

// A list that holds a sample measured as colour values only cannot be computed under another illuminant:
// the person hears so when pressing OK, before any question whether to go on, and stays in the dialog;
// nothing of the document changes.
TEST_F(ObserverIlluminantCommand, DataWithoutSpectraAreReportedBeforeTheQuestion) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(3);
    constexpr int kColourValuesOnly = 1;
    list_test::AddEntry(document->GetListManager(), &document->GetSerializeData(), CBaseData::kSample, "tile", 1,
                        kColourValuesOnly);
    const int current = document->GetIlluminantSelection().GetItems().front().id;
    std::vector<int> offered;
    for (const ItemMap& illuminant : document->GetCalculator()->getIlluminantList())
        if (illuminant.id != 0) offered.push_back(illuminant.id);
    ASSERT_GE(offered.size(), 2u);
    bool stayed = false;
    op.onDialog(kDialog)
        .select(kIlluminantCombo, offered.front() == current ? 1 : 0)
        .click(IDOK)
        .call("still open", [&](HWND dialog) { return stayed = IsWindowVisible(dialog) != FALSE; })
        .click(IDCANCEL);

    main->SendMessage(WM_COMMAND, 10406, 0);

    EXPECT_TRUE(op.problems().empty());
    EXPECT_TRUE(stayed);
    CString noSpectra;
    noSpectra.LoadString(11033);
    EXPECT_EQ(op.messageBoxTexts(), std::vector<std::string>{noSpectra.str()});
    EXPECT_EQ(document->GetIlluminantSelection().GetItems().front().id, current);
}

}  // namespace observer_illuminant_command_test_file
