// The main toolbar of the application on a screen: while the welcome dialog of the first start is up, the
// commands of an instrument that is not connected are drawn greyed; the text buttons keep their texts and
// places when a document opens and while another library's dialog is up; and a button added by the
// customise sheet, worked with the mouse, leaves the bar as it paints itself, with no copies of what moved.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "ScreenDriver.h"
#include "gdi/SystemMetrics.h"
#include "grid/SECToolBarManager.h"
#include "grid/SECToolBarSheet.h"
#include "mfc/AfxRes.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CPropertySheet.h"
#include "mfc/CTreeCtrl.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"

namespace toolbar_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::pixelsOf;
using app_on_screen::rgbOf;
using app_on_screen::WhenReady;
using testing_support::pumpUntil;
using testing_support::waitForStep;

constexpr UINT kInstrumentSettings = 10303;
constexpr UINT kCalibration = 10304;

// The first start of a person: the welcome dialog shows over the main window before the program was ever
// idle. The person looks at the toolbar while it is up, then closes it.
class ToolbarOnScreen : public AppOnScreen {
protected:
    void BeforeStart() override {
        m_lookAtWelcome = std::make_unique<WhenReady>(
            [this] {
                CMainFrame* frame = app->GetMainFrame();
                return app_on_screen::shownWindowTitled("Type of New Documents") != nullptr && frame != nullptr &&
                       app_on_screen::screenWindowOf(frame->m_hWnd) != nullptr;
            },
            [this] {
                main = app->GetMainFrame();
                window = std::to_string(app_on_screen::screenWindowOf(main->m_hWnd)->winId());
                // The bar along the top, clear of the dialog.
                const RECT bar = ScreenRectOf(Bar()->m_hWnd);
                m_underWelcome = SettledPicture(&bar);
                m_closeWelcome = app_on_screen::pressLater("Escape");
            });
    }
    SECCustomToolBar* Bar() const { return main->m_pControlBarManager->GetToolBar(AFX_IDW_TOOLBAR); }
    // A button of the main toolbar on the screen; empty when the bar has no such button.
    RECT ButtonOnScreen(UINT command) const {
        SECCustomToolBar* bar = Bar();
        const int index = bar->CommandToIndex(command);
        if (index < 0) return RECT{};
        CRect place = bar->GetButtonRects()[static_cast<std::size_t>(index)];
        bar->ClientToScreen(&place);
        return place;
    }

    std::unique_ptr<WhenReady> m_lookAtWelcome;
    std::unique_ptr<testing_support::RunningTool> m_closeWelcome;
    QImage m_underWelcome;
};

TEST_F(ToolbarOnScreen, ButtonsShowTheirStatesUnderTheWelcomeDialogAndKeepTheirPlaces) {
    ASSERT_TRUE(m_lookAtWelcome->done()) << "the welcome dialog did not show";
    if (m_closeWelcome) m_closeWelcome->wait();
    ASSERT_FALSE(m_underWelcome.isNull());
    m_underWelcome.save(QString::fromStdString(app_on_screen::buildFolder() + "/toolbar-under-welcome.png"));
    ASSERT_FALSE(app->m_bConnected);
    // Instrument Settings and Calibration greyed: no text in the buttons' black, some in the greyed colour.
    for (const UINT command : {kInstrumentSettings, kCalibration}) {
        SCOPED_TRACE(command);
        const QRect button = InPicture(ButtonOnScreen(command));
        ASSERT_FALSE(button.isEmpty()) << "no such button on the main toolbar";
        EXPECT_EQ(pixelsOf(m_underWelcome, button, rgbOf(GetSysColor(COLOR_BTNTEXT))), 0) << "drawn as if it could be used";
        EXPECT_GT(pixelsOf(m_underWelcome, button, rgbOf(GetSysColor(COLOR_GRAYTEXT))), 10);
    }

    // A document opens: the menu bar changes, the buttons stay where they were, as wide as they were.
    const std::vector<CRect> places = Bar()->GetButtonRects();
    ASSERT_NE(NewDocumentByKeys(), nullptr);
    EXPECT_EQ(Bar()->GetButtonRects(), places);
    CRect bar;
    Bar()->GetWindowRect(&bar);
    EXPECT_EQ(OwnPictureDiffers(bar, "toolbar-with-document"), 0);

    // Settings, Customize Toolbars: the sheet of the toolkit's own library is up; on its Commands page the
    // first button of the first group is added to the main toolbar with the mouse, and OK.
    bool added = false;
    std::vector<CRect> placesUnderSheet;
    WhenReady customise([] { return app_on_screen::shownWindowTitled("Customise Toolbars") != nullptr; },
                        [&] {
                            const HWND shown = app_on_screen::shownWindowTitled("Customise Toolbars");
                            auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(shown));
                            ASSERT_NE(sheet, nullptr);
                            placesUnderSheet = Bar()->GetButtonRects();
                            CRect tab;
                            sheet->GetTabControl()->SendMessage(TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
                            sheet->GetTabControl()->ClientToScreen(&tab);
                            ClickAt(tab.CenterPoint());
                            ASSERT_EQ(waitForStep("the Commands page",
                                                  [&] { return sheet->GetActivePage()->GetDlgItem(SEC_IDC_CMDPAGE_ADD) != nullptr; }),
                                      "");
                            CWnd* page = sheet->GetActivePage();
                            CWnd* buttons = page->GetDlgItem(SEC_IDC_CMDPAGE_BUTTONS);
                            CRect first;
                            buttons->SendMessage(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
                            buttons->ClientToScreen(&first);
                            ClickAt(first.CenterPoint());
                            const int count = Bar()->GetBtnCount();
                            CRect add;
                            page->GetDlgItem(SEC_IDC_CMDPAGE_ADD)->GetWindowRect(&add);
                            ClickAt(add.CenterPoint());
                            added = waitForStep("Add to Toolbar", [&] { return Bar()->GetBtnCount() == count + 1; }).empty();
                            CRect ok;
                            sheet->GetDlgItem(IDOK)->GetWindowRect(&ok);
                            ClickAt(ok.CenterPoint());
                        });
    Press({"alt+s", "c"});
    ASSERT_EQ(waitForStep("the customise sheet to be worked and closed",
                          [&] { return customise.done() && app_on_screen::shownWindowTitled("Customise Toolbars") == nullptr; }),
              "");
    EXPECT_TRUE(added) << "Add to Toolbar added no button";
    EXPECT_EQ(placesUnderSheet, places) << "the buttons changed while another library's dialog was up";
    const std::vector<CRect> after = Bar()->GetButtonRects();
    ASSERT_EQ(after.size(), places.size() + 1);
    EXPECT_TRUE(std::equal(places.begin(), places.end(), after.begin()));
    Bar()->GetWindowRect(&bar);
    EXPECT_EQ(OwnPictureDiffers(bar, "toolbar-button-added"), 0) << "the bar shows what it no longer paints";
}

}  // namespace toolbar_screen
