// The automatic-naming dialog: its getters give what the person changed after OK, and an empty typed
// template with naming on is refused.

#include <gtest/gtest.h>

#include "CAutoNamingDlg.h"
#include "DialogTestSupport.h"
#include "NamingIds.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace auto_naming_dlg_test_file {

namespace {

using namespace NamingIds;

class AutoNamingDlgTest : public dialog_test::DialogTest {
protected:
    static void Prepare(CAutoNamingDlg& dialog) {
        dialog.SetTargetAutoName(false);
        dialog.SetSampleAutoName(true);
        dialog.SetTargetNaming(kFirstTemplateOption, "Target$N", 1);
        dialog.SetSampleNaming(kTypedTemplateOption, "Lot$N", 5);
    }
};

}  // namespace

TEST_F(AutoNamingDlgTest, AfterOkTheGettersGiveTheEdits) {
    op.onDialog(kAutoNamingDialog)
        .tick(kTargetAutoNameCheck)
        .setText(kTargetTemplateCombo, "Run-$N")
        .spin(kTargetNumberSpin, 2)
        .select(kSampleTemplateCombo, 1)
        .tick(kSampleAutoNameCheck, false)
        .click(IDOK);
    CAutoNamingDlg dialog;
    Prepare(dialog);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    CString nameTemplate;
    int counter = -1;
    EXPECT_EQ(dialog.GetTargetAutoName(), 1);
    EXPECT_EQ(dialog.GetTargetNaming(nameTemplate, counter), kTypedTemplateOption);
    EXPECT_EQ(nameTemplate, "Run-$N");
    EXPECT_EQ(counter, 3);
    // The samples' choice stays as last made, with their naming now off.
    EXPECT_EQ(dialog.GetSampleAutoName(), 0);
    EXPECT_EQ(dialog.GetSampleNaming(nameTemplate, counter), kSecondTemplateOption);
    EXPECT_EQ(nameTemplate, "$Y$M$D-$N");
    EXPECT_EQ(counter, 5);
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(AutoNamingDlgTest, OpeningShowsTheTypedTemplateAndEnablesByCheckAndNumber) {
    struct Seen {
        std::string sampleTemplate, sampleCounter;
        bool targetCombo, targetNumber, sampleCombo, sampleNumber;
    } seen{};
    op.onDialog(kAutoNamingDialog)
        .call("look at the controls",
              [&seen](HWND dialog) {
                  seen = {ControlText(dialog, kSampleTemplateCombo), ControlText(dialog, kSampleNumberEdit),
                          Enabled(dialog, kTargetTemplateCombo), Enabled(dialog, kTargetNumberEdit),
                          Enabled(dialog, kSampleTemplateCombo), Enabled(dialog, kSampleNumberEdit)};
                  return true;
              })
        .setText(kSampleTemplateCombo, "   ")
        .click(IDOK)
        .click(IDCANCEL);
    CAutoNamingDlg dialog;
    Prepare(dialog);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(seen.sampleTemplate, "Lot$N");
    EXPECT_EQ(seen.sampleCounter, "005");
    EXPECT_FALSE(seen.targetCombo);
    EXPECT_FALSE(seen.targetNumber);
    EXPECT_TRUE(seen.sampleCombo);
    EXPECT_TRUE(seen.sampleNumber);
    // Samples are named automatically from a template of blanks.
    EXPECT_EQ(MessageIds(), std::vector<UINT>{kEmptyTypedTemplate});
}

}  // namespace auto_naming_dlg_test_file
