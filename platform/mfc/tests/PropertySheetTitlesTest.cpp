// Titles of pages and sheets: a page's own title in its PROPSHEETPAGE comes before its caption string, and
// a sheet titled with PSH_PROPTITLE shows the word for properties in front of its caption.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/CPropertyPage.h"
#include "mfc/CPropertySheet.h"
#include "ui/ScriptedOperator.h"
#include "win32/Window.h"

namespace {

TEST(PropertySheetTitles, APageTitleOverridesTheCaptionOnlyWithPspUseTitle) {
    CPropertyPage page(0);
    page.m_psp.pszTitle = "Data";
    EXPECT_EQ(page.GetCaption(), "");   // no PSP_USETITLE: the title is not used
    page.m_psp.dwFlags |= PSP_USETITLE;
    EXPECT_EQ(page.GetCaption(), "Data");
}

TEST(PropertySheetTitles, TheSheetShowsItsCaptionWithOrWithoutTheWordForProperties) {
    struct Case {
        UINT style;
        const char* shown;
    };
    const Case cases[] = {{0, "Chromaticity"}, {PSH_PROPTITLE, "Properties for Chromaticity"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        std::string title;
        op.onDialog(0).call("the title bar",
                            [&](HWND sheet) {
                                char text[64] = "";
                                GetWindowText(sheet, text, sizeof text);
                                title = text;
                                return true;
                            })
            .click(IDCANCEL);
        CPropertySheet sheet;
        sheet.SetTitle("Chromaticity", c.style);

        EXPECT_EQ(sheet.DoModal(), IDCANCEL);

        EXPECT_EQ(title, c.shown);
        EXPECT_EQ(op.problems(), std::vector<std::string>{});
    }
}

}  // namespace
