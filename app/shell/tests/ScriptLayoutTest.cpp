// The script line that writes the active document's first layout page as a picture, and a script's print,
// which goes to the data folder.

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <QImage>

#include "AutomatedAppTestSupport.h"
#include "CDrawRect.h"
#include "ProgramOutput.h"
#include "ScriptRunner.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace script_layout_test_file {

namespace {

using namespace shell_test;

class ScriptLayoutTest : public AutomatedAppTest {
protected:
    int Run(const std::string& script) {
        std::istringstream in(script);
        ScriptRunner runner(out, err);
        return runner.run(object, in);
    }
    // A new document with a red square of one inch at the top left of its first sheet.
    CLumetraDoc* DocumentWithRedSquare() {
        app->OnFileNew();
        CLumetraDoc* doc = ActiveDocument();
        if (doc == nullptr) return nullptr;
        auto* rect = new CDrawRect(CRect(0, 0, 100, -100));
        rect->SetPenOn(FALSE);
        rect->SetFillColor(RGB(255, 0, 0));
        doc->AddDrawObject(rect, 0);
        return doc;
    }
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ScriptLayoutTest, LayoutLineWritesTheFirstPageOfTheActiveDocument) {
    const std::string path = ::testing::TempDir() + "script-layout.png";
    EXPECT_EQ(Run("layout \"" + path + "\"\n"), 1);
    EXPECT_EQ(err.str(), "line 1: no document is open\n");

    ASSERT_NE(DocumentWithRedSquare(), nullptr);
    ASSERT_EQ(Run("layout \"" + path + "\"\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "layout \"" + path + "\"\n");
    QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(816, 1054)) << "the default Letter printer's 8.50 x 10.98 inches at 96 dots per inch";
    EXPECT_EQ(image.pixel(48, 48), qRgb(255, 0, 0)) << "unit (50, -50) inside the red square";
}

TEST_F(ScriptLayoutTest, AScriptsPrintGoesToTheNextFreeFileOfTheDataFolder) {
    ASSERT_NE(DocumentWithRedSquare(), nullptr);
    ASSERT_EQ(Run("Print 0 => -1\nPrint 0 => -1\n"), 0) << err.str();
    const std::filesystem::path home = std::getenv("LUMETRA_HOME");
    ASSERT_TRUE(std::filesystem::exists(home / "Print 001.pdf"));
    ASSERT_TRUE(std::filesystem::exists(home / "Print 002.pdf"));
    const std::string stem = (home / "printed").string();
    testing_support::ProgramOutput("pdftoppm -r 96 -aa no -aaVector no -singlefile -png '" + (home / "Print 002.pdf").string() +
                                   "' '" + stem + "'");
    QImage page(QString::fromStdString(stem + ".png"));
    ASSERT_EQ(page.size(), QSize(816, 1056)) << "Letter paper at 96 dots per inch";
    EXPECT_EQ(page.pixel(48, 48), qRgb(255, 0, 0)) << "unit (50, -50) inside the red square";
}

}  // namespace

}  // namespace script_layout_test_file
