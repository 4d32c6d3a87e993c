// The font dialog as a person works it: face, style and size chosen in its window; a size that is no size
// keeps it open; the effects are hidden unless asked for.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mfc/AfxMessageBox.h"
#include "mfc/CFontDialog.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/Window.h"

namespace {

// Drives CFontDialog through scripted operators. Each test installs a ScriptedOperator, queues
// steps for the FORMATDLGORD31 window and then calls DoModal, so the script has to be complete
// before the dialog opens. The steps address the common dialog's controls by id: cmb1 for the
// face, cmb2 the style, cmb3 the size, cmb4 the colour, chx1 and chx2 the strikeout and underline
// boxes. After DoModal returns, the tests read the choice from the dialog object.
LOGFONT nineDots() {
    LOGFONT font;
    font.lfHeight = -12;   // 9 points at 96 pixels per inch
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = 1;
    std::strcpy(font.lfFaceName, "MS Sans Serif");
    return font;
}

// Works only while the dialog window exists. The buffer starts empty, so a call that writes
// nothing yields "", and text beyond 63 characters is cut.
std::string textOf(HWND dialog, int id) {
    char text[64] = "";
    GetWindowText(GetDlgItem(dialog, id), text, sizeof text);
    return text;
}

TEST(FontDialog, OpensOnTheFontAndTakesTheChoiceInTenthsOfAPoint) {
    struct Case {
        const char* size;
        int style;   // Regular, Italic, Bold, Bold Italic
        // Negative because LOGFONT uses that sign for character height: 14 points give 14 * 96 /
        // 72 = 18.67, hence -19, while 10.5 give exactly 14.
        LONG height;
        int tenths;
        LONG weight;
        BYTE italic;
    };
    // Heights as Windows computes them: -MulDiv(points, 96, 72), rounded to the nearest pixel.
    const Case cases[] = {
        {"14", 3, -19, 140, FW_BOLD, 1},
        {"10.5", 1, -14, 105, FW_NORMAL, 1},
        {"72", 0, -96, 720, FW_NORMAL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        std::string shownFace;
        std::string shownSize;
        // Starts as false, so the check below fails if the callback is never reached.
        bool effectsHidden = false;
        op.onDialog(FORMATDLGORD31)
            .call("what the dialog shows",
                  [&](HWND dialog) {
                      // Captured by reference and compared after DoModal, when the controls are
                      // gone. This step is queued before the edits, so it sees the initial font.
                      shownFace = textOf(dialog, cmb1);
                      shownSize = textOf(dialog, cmb3);
                      effectsHidden = !IsWindowVisible(GetDlgItem(dialog, chx1)) && !IsWindowVisible(GetDlgItem(dialog, chx2));
                      return true;
                  })
            .setText(cmb1, "Times New Roman")
            .select(cmb2, c.style)
            .setText(cmb3, c.size)
            .click(IDOK);
        const LOGFONT initial = nineDots();
        CFontDialog dialog(&initial, CF_SCREENFONTS);

        ASSERT_EQ(dialog.DoModal(), IDOK);

        EXPECT_EQ(shownFace, "MS Sans Serif");
        EXPECT_EQ(shownSize, "9");
        EXPECT_TRUE(effectsHidden);
        LOGFONT chosen;
        dialog.GetCurrentFont(&chosen);
        EXPECT_STREQ(chosen.lfFaceName, "Times New Roman");
        EXPECT_EQ(chosen.lfHeight, c.height);
        EXPECT_EQ(chosen.lfWeight, c.weight);
        EXPECT_EQ(chosen.lfItalic, c.italic);
        EXPECT_EQ(chosen.lfCharSet, 1);   // kept from the initial font
        EXPECT_EQ(dialog.GetSize(), c.tenths);
        EXPECT_EQ(op.problems(), std::vector<std::string>{});
    }
}

TEST(FontDialog, ASizeThatIsNoSizeKeepsTheDialogOpenAndCancelChangesNothing) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    // Message box records outlast a single test, so the count below needs an empty list.
    AfxClearMessageBoxRecords();
    // Both OK clicks are refused, "0" for its value and "big" for not being a number. Each refusal
    // adds one message box record and leaves the window open for the next step.
    op.onDialog(FORMATDLGORD31).setText(cmb3, "0").click(IDOK).setText(cmb3, "big").click(IDOK).click(IDCANCEL);
    const LOGFONT initial = nineDots();
    CFontDialog dialog(&initial, CF_SCREENFONTS);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 2u);
    LOGFONT kept;
    dialog.GetCurrentFont(&kept);
    EXPECT_EQ(kept.lfHeight, -12);
    EXPECT_STREQ(kept.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST(FontDialog, EffectsAreOfferedWhenAskedFor) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    op.onDialog(FORMATDLGORD31).setText(cmb1, "Arial").setText(cmb3, "12").tick(chx2).select(cmb4, 1).click(IDOK);
    // With no initial font, the script enters face and size itself; CF_EFFECTS brings in the
    // controls that chx2 and cmb4 address.
    CFontDialog dialog(nullptr, CF_SCREENFONTS | CF_EFFECTS);

    ASSERT_EQ(dialog.DoModal(), IDOK);

    EXPECT_TRUE(dialog.IsUnderline());
    EXPECT_FALSE(dialog.IsStrikeOut());
    EXPECT_EQ(dialog.GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(dialog.GetSize(), 120);
}

}  // namespace
