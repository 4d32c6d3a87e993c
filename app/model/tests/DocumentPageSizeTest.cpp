// The document's page follows the application's printer: its paper in whole millimetres, turned by the
// page setup, and 8.5 x 11 inches when the machine has no printer.

#include <cstring>

#include "DocumentTestSupport.h"
#include "gdi/Printing.h"
#include "win32/GlobalMemory.h"
#include "win32/PrintDialog.h"

namespace {

using document_test::DocumentTest;

// Sets the paper of the application's printer (shared by the process) and puts Letter and the printer
// back when the test ends.
class PrinterChoice {
public:
    PrinterChoice(CWinApp& app, bool installed, short paper) : m_app(app) {
        SetPaper(paper);
        gdi::setPrinterInstalled(installed);
    }
    ~PrinterChoice() {
        gdi::setPrinterInstalled(true);
        SetPaper(DMPAPER_LETTER);
    }

private:
    void SetPaper(short paper) {
        PRINTDLG defaults;
        if (!m_app.GetPrinterDeviceDefaults(&defaults)) return;
        if (auto* mode = static_cast<DEVMODE*>(::GlobalLock(defaults.hDevMode))) {
            mode->dmPaperSize = paper;
            ::GlobalUnlock(defaults.hDevMode);
        }
    }
    CWinApp& m_app;
};

TEST_F(DocumentTest, PageSizeComesFromThePrinterPaperInWholeMillimetres) {
    // Letter is 216 x 279 whole millimetres, A4 210 x 297; a millimetre is 100 / 25.4 hundredths of an inch.
    struct Case {
        const char* name;
        bool installed;
        short paper;
        bool landscape;
        CSize expected;
    };
    const Case cases[] = {
        {"A4 portrait", true, DMPAPER_A4, false, {827, 1169}},
        {"A4 landscape", true, DMPAPER_A4, true, {1169, 827}},
        {"default Letter", true, DMPAPER_LETTER, false, {850, 1098}},
        {"Letter landscape", true, DMPAPER_LETTER, true, {1098, 850}},
        {"no printer", false, DMPAPER_A4, true, {850, 1100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterChoice printer(*app, c.installed, c.paper);
        CLumetraDoc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        doc->GetSerializeData().SetPrintOption(c.landscape);
        doc->UpdatePageSize();
        EXPECT_EQ(doc->GetPageSize(), c.expected);
        auto* view = dynamic_cast<CLumetraView*>(main->GetActiveFrame()->GetActiveView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetPageSize(), c.expected) << "the views get the new page";
        doc->OnCloseDocument();
    }
}

TEST_F(DocumentTest, PageSetupTurnsTheApplicationsPrinter) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->GetSerializeData().SetPrintOption(true);
    doc->UpdatePageSize();
    PRINTDLG defaults;
    ASSERT_TRUE(app->GetPrinterDeviceDefaults(&defaults));
    auto* mode = static_cast<DEVMODE*>(::GlobalLock(defaults.hDevMode));
    ASSERT_NE(mode, nullptr);
    const short orientation = mode->dmOrientation;
    mode->dmOrientation = DMORIENT_PORTRAIT;
    ::GlobalUnlock(defaults.hDevMode);
    EXPECT_EQ(orientation, DMORIENT_LANDSCAPE) << "printing then uses the landscape page";
}

}  // namespace
