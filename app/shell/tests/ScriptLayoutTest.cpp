// The script line that writes the active document's first layout page as a picture.

#include <sstream>

#include <QImage>

#include "AutomatedAppTestSupport.h"
#include "CDrawRect.h"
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
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ScriptLayoutTest, LayoutLineWritesTheFirstPageOfTheActiveDocument) {
    const std::string path = ::testing::TempDir() + "script-layout.png";
    EXPECT_EQ(Run("layout \"" + path + "\"\n"), 1);
    EXPECT_EQ(err.str(), "line 1: no document is open\n");

    app->OnFileNew();
    CLumetraDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    auto* rect = new CDrawRect(CRect(0, 0, 100, -100));
    rect->SetPenOn(FALSE);
    rect->SetFillColor(RGB(255, 0, 0));
    doc->AddDrawObject(rect, 0);
    ASSERT_EQ(Run("layout \"" + path + "\"\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "layout \"" + path + "\"\n");
    QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(816, 1054)) << "the default Letter printer's 8.50 x 10.98 inches at 96 dots per inch";
    EXPECT_EQ(image.pixel(48, 48), qRgb(255, 0, 0)) << "unit (50, -50) inside the red square";
}

}  // namespace

}  // namespace script_layout_test_file
