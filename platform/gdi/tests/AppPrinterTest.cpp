// The application's printer settings: made from the default printer, shared by the print jobs of views,
// and turned by the orientation of their DEVMODE.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GdiTestSupport.h"
#include "TempHome.h"
#include "gdi/CDC.h"
#include "gdi/CPrintInfo.h"
#include "gdi/Printing.h"
#include "mfc/CView.h"
#include "mfc/CWinApp.h"
#include "ui/ScriptedOperator.h"

namespace {

// One page that leaves the printer settings to the application.
class COnePageView : public CView {
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        pInfo->SetMaxPage(1);
        return DoPreparePrinting(pInfo);
    }
};

void setOrientation(HGLOBAL devMode, short orientation) {
    auto* mode = static_cast<DEVMODE*>(GlobalLock(devMode));
    ASSERT_NE(mode, nullptr);
    mode->dmOrientation = orientation;
    GlobalUnlock(devMode);
}

}  // namespace

TEST(AppPrinter, TheDefaultPrinterSettingsTurnItsDeviceContextAndTheJobsOfViews) {
    testing_support::TempHome home;
    ui::ScriptedOperator person;
    ui::ScopedOperator scope(person);
    CWinApp app("AppPrinterTest");

    PRINTDLG pd;
    ASSERT_TRUE(app.GetPrinterDeviceDefaults(&pd));
    ASSERT_GE(GlobalSize(pd.hDevMode), sizeof(DEVMODE));
    win32::DeviceNames names;
    ASSERT_TRUE(win32::readDevNames(pd.hDevNames, names));
    EXPECT_EQ(names.device, gdi::kPrinterName);
    EXPECT_TRUE(names.isDefault);
    PRINTDLG again;
    app.GetPrinterDeviceDefaults(&again);
    EXPECT_EQ(again.hDevMode, pd.hDevMode);   // one set of settings for the application

    struct Case {
        short orientation;
        int horzRes;
        int vertRes;
        const char* pdfSize;
    };
    for (const Case c : {Case{DMORIENT_LANDSCAPE, 6600, 5100, "792 x 612 pts (letter)"},
                         Case{DMORIENT_PORTRAIT, 5100, 6600, "612 x 792 pts (letter)"}}) {
        SCOPED_TRACE(c.orientation);
        setOrientation(pd.hDevMode, c.orientation);
        CDC dc;
        ASSERT_TRUE(app.CreatePrinterDC(dc));
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), c.horzRes);
        EXPECT_EQ(dc.GetDeviceCaps(VERTRES), c.vertRes);

        auto& view = *new COnePageView;   // deletes itself with its window
        ASSERT_TRUE(view.CreateEx(0, nullptr, "Page", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
        const std::string pdf = (home / ("page-" + std::to_string(c.orientation) + ".pdf")).string();
        person.answerPrintDialog(pdf);
        view.OnFilePrint();
        view.DestroyWindow();
        EXPECT_EQ(gdi_test::pdfinfo(pdf, "Page size"), c.pdfSize);
    }
}
