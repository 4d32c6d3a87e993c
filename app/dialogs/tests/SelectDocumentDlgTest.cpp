// The new-document dialog: document types and point counts both ways, the point list greyed for
// reflectance, and the template's picture read from after the header's marker and painted in the preview
// control (or white with the no-preview text when the template has none).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QImage>

#include "ArchiveBytes.h"
#include "CSelectDocumentDlg.h"
#include "DialogTestSupport.h"
#include "ProgramOutput.h"
#include "gdi/Pictures.h"
#include "win32/ControlMessages.h"

namespace {

using archive_bytes::Bytes;
using archive_bytes::hex;
using archive_bytes::operator+;

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// The header of a template up to its marker.
const Bytes kHeader = hex("09 312e35302e30303034")   // version text "1.50.0004" with its length byte
                      + hex("0100 0100")              // panel visible, docked on side 1
                      + hex("00000000 00000000")      // panel left, top
                      + hex("c8000000 2c010000")      // panel width 200, height 300
                      + hex("64000000 64000000");     // two splitter sizes 100
const Bytes kMarker = hex("55 66 77 88");

// A 4 x 4 24-bit bitmap file: red top row, blue bottom row, green and white between.
const Bytes kBitmap = hex("424d 66000000 0000 0000 36000000")   // "BM", file size 102, reserved, bits at 54
                      + hex("28000000 04000000 04000000 0100 1800")   // header 40, 4 x 4, 1 plane, 24 bits
                      + hex("00000000 30000000 00000000 00000000")    // no compression, 48 bytes of rows
                      + hex("00000000 00000000")                      // no colour table
                      + hex("ff0000 ff0000 ff0000 ff0000")            // bottom row blue (BGR)
                      + hex("ffffff ffffff ffffff ffffff")            // white
                      + hex("00ff00 00ff00 00ff00 00ff00")            // green
                      + hex("0000ff 0000ff 0000ff 0000ff");           // top row red
// The document's own data after the picture.
const Bytes kDocumentData = hex("01000000 02000000");

std::string Kept(const std::string& name) {
    return (std::filesystem::path(std::getenv("LUMETRA_TEST_BUILD_DIR")) / name).string();
}

class SelectDocumentDlgTest : public dialog_test::DialogTest {
protected:
    std::string Write(const char* name, const Bytes& bytes) {
        const std::string path = (Home() / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    void SetTemplate(const char* value, const std::string& path) {
        app->WriteProfileString(CLumetraApp::kSection, value, path.c_str());
    }
    // The preview control of the open dialog, painted now.
    static QImage Preview(HWND dialog, const char* keep) {
        CRect area;
        ::GetWindowRect(::GetDlgItem(dialog, CSelectDocumentDlg::kPreview), &area);
        ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&area.left));
        ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&area.right));
        const QImage image = gdi::renderWindow(dialog).copy(area.left, area.top, area.Width(), area.Height());
        gdi::savePng(image, Kept(keep));
        return image;
    }
    // Whether any pixel of the image's lower half, right of a fifth of the width, is not white: the text.
    static bool HasTextInLowerHalf(const QImage& image) {
        for (int y = image.height() / 2; y < image.height(); ++y)
            for (int x = image.width() / 5; x < image.width(); ++x)
                if (image.pixel(x, y) != kWhite) return true;
        return false;
    }
    // The no-preview look: white all over the top half, the text below the middle.
    static bool ShowsNoPreview(const QImage& image) {
        for (int y = 0; y < image.height() / 2; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != kWhite) return false;
        return HasTextInLowerHalf(image);
    }
};

}  // namespace

TEST_F(SelectDocumentDlgTest, DocumentTypesAndPointCountsGoBothWays) {
    struct TypeCase {
        int set;
        int got;
    };
    const TypeCase types[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 2}, {0, 2}, {1, 2}};
    for (const TypeCase& c : types) {
        SCOPED_TRACE(c.set);
        CSelectDocumentDlg dlg;
        dlg.SetDocumentType(c.set);
        EXPECT_EQ(dlg.GetDocumentType(), c.got);
    }

    struct PointCase {
        int set;
        const char* shown;
        int back;
    };
    const PointCase points[] = {{1, "1", 1}, {5, "5", 5}, {9, "9", 9}, {13, "13", 13}, {25, "25", 25}, {4, "1", 1}, {0, "1", 1}};
    for (const PointCase& c : points) {
        SCOPED_TRACE(c.set);
        std::string shown;
        op.onDialog(CSelectDocumentDlg::IDD)
            .call("read the point list", [&](HWND dialog) {
                shown = ControlText(dialog, CSelectDocumentDlg::kPointCombo);
                return true;
            })
            .click(IDOK);
        CSelectDocumentDlg dlg;
        dlg.SetMultiPoint(c.set);
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(dlg.GetMultiPoint(), c.back);
    }
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(SelectDocumentDlgTest, TemplatesComeFromTheProfileElseFromTheProgramFolder) {
    // A stored path stays as stored; the default is joined with the program folder's own separator.
    SetTemplate("OptionTemplateRGB", "D:\\Forms\\mine.ctp");
    struct Case {
        const char* programFolder;
        int type;
        const char* path;
    };
    const Case cases[] = {
        {"/opt/lumetra/", 2, "/opt/lumetra/Template/Normal.ctp"},
        {"/opt/lumetra/", 3, "/opt/lumetra/Template/Ref.ctp"},
        {"/opt/lumetra/", 4, "/opt/lumetra/Template/Cont.ctp"},
        {"/opt/lumetra/", 5, "D:\\Forms\\mine.ctp"},
        {"/opt/lumetra/", 6, "/opt/lumetra/Template/RGBCont.ctp"},
        {"C:\\Lumetra\\", 2, "C:\\Lumetra\\Template\\Normal.ctp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.programFolder) + " " + std::to_string(c.type));
        app->m_strProgramFolder = c.programFolder;
        CSelectDocumentDlg dlg;
        dlg.SetDocumentType(c.type);
        EXPECT_EQ(std::string(dlg.GetTemplatePath()), c.path);
    }
}

TEST_F(SelectDocumentDlgTest, ReflectanceResetsAndGreysThePointListATemplateKindEnablesIt) {
    bool greyed = false;
    std::string shownGreyed;
    bool enabledAgain = false;
    std::string shownAgain;
    op.onDialog(CSelectDocumentDlg::IDD)
        .click(CSelectDocumentDlg::kReflectanceRadio)
        .call("greyed", [&](HWND dialog) {
            greyed = !Enabled(dialog, CSelectDocumentDlg::kPointCombo) && !Enabled(dialog, CSelectDocumentDlg::kNormalRadio);
            shownGreyed = ControlText(dialog, CSelectDocumentDlg::kPointCombo);
            return true;
        })
        .click(CSelectDocumentDlg::kTemplatesRadio)
        .click(CSelectDocumentDlg::kRgbRadio)
        .call("enabled", [&](HWND dialog) {
            enabledAgain = Enabled(dialog, CSelectDocumentDlg::kPointCombo) && Enabled(dialog, CSelectDocumentDlg::kRgbContRadio);
            shownAgain = ControlText(dialog, CSelectDocumentDlg::kPointCombo);
            return true;
        })
        .click(IDOK);
    CSelectDocumentDlg dlg;
    dlg.SetDocumentType(4);
    dlg.SetMultiPoint(13);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(greyed);
    EXPECT_EQ(shownGreyed, "1");
    EXPECT_TRUE(enabledAgain);
    EXPECT_EQ(shownAgain, "1");
    EXPECT_EQ(dlg.GetDocumentType(), 5);
    EXPECT_EQ(dlg.GetMultiPoint(), 1);

    // Opening on reflectance greys the list at once.
    bool greyedAtOpening = false;
    op.onDialog(CSelectDocumentDlg::IDD)
        .call("greyed", [&](HWND dialog) {
            greyedAtOpening = !Enabled(dialog, CSelectDocumentDlg::kPointCombo);
            return true;
        })
        .tick(CSelectDocumentDlg::kWelcomeCheck)
        .click(IDOK);
    CSelectDocumentDlg reflectance;
    reflectance.SetDocumentType(3);
    reflectance.SetMultiPoint(25);
    ASSERT_EQ(reflectance.DoModal(), IDOK);
    EXPECT_TRUE(greyedAtOpening);
    EXPECT_EQ(reflectance.GetDocumentType(), 3);
    EXPECT_EQ(reflectance.GetMultiPoint(), 1);
    EXPECT_EQ(reflectance.GetWelcomeStartFlag(), 1);
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(SelectDocumentDlgTest, TheTemplatePictureAfterTheMarkerIsPaintedOtherwiseTheNoPreviewText) {
    const Bytes fixture = kHeader + kMarker + kBitmap + kDocumentData;
    const std::string withPicture = Write("picture.ctp", fixture);
    // The bytes after the marker are a 4 x 4 bitmap to another reader as well (the document's data after
    // it are ignored there).
    const auto marker = std::search(fixture.begin(), fixture.end(), kMarker.begin(), kMarker.end());
    ASSERT_NE(marker, fixture.end());
    const std::string afterMarker = Write("after-marker.bmp", Bytes(marker + 4, fixture.end()));
    EXPECT_EQ(testing_support::ProgramOutput("identify -format '%wx%h' '" + afterMarker + "' 2>/dev/null"), "4x4");
    const std::string noMarker = Write("no-marker.ctp", kHeader + hex("11 22 33") + kBitmap);
    // 55 55 66 77 88: the second 55 breaks the partial match and starts none.
    const std::string brokenMarker = Write("broken-marker.ctp", kHeader + hex("55") + kMarker + kBitmap);
    SetTemplate("OptionTemplateNormal", withPicture);
    SetTemplate("OptionTemplateContrast", noMarker);
    SetTemplate("OptionTemplateRGB", (Home() / "missing.ctp").string());
    SetTemplate("OptionTemplateRef", brokenMarker);

    QImage picture;
    QImage afterNoMarker;
    QImage afterMissing;
    QImage afterBroken;
    bool loadedAfterMissing = true;
    CSelectDocumentDlg dlg;
    op.onDialog(CSelectDocumentDlg::IDD)
        .call("normal", [&](HWND dialog) {
            picture = Preview(dialog, "select-document-picture.png");
            return true;
        })
        .click(CSelectDocumentDlg::kContrastRadio)
        .call("contrast", [&](HWND dialog) {
            afterNoMarker = Preview(dialog, "select-document-no-marker.png");
            return true;
        })
        .click(CSelectDocumentDlg::kRgbRadio)
        .call("RGB", [&](HWND dialog) {
            afterMissing = Preview(dialog, "select-document-missing.png");
            loadedAfterMissing = dlg.IsPreviewLoaded();
            return true;
        })
        .click(CSelectDocumentDlg::kReflectanceRadio)
        .call("reflectance", [&](HWND dialog) {
            afterBroken = Preview(dialog, "select-document-broken-marker.png");
            return true;
        })
        .click(IDOK);
    dlg.SetDocumentType(2);
    ASSERT_EQ(dlg.DoModal(), IDOK);

    ASSERT_FALSE(picture.isNull());
    // Unscaled at the control's top left: the top row red, the bottom row blue.
    EXPECT_EQ(picture.pixel(0, 0), kRed);
    EXPECT_EQ(picture.pixel(3, 0), kRed);
    EXPECT_EQ(picture.pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(picture.pixel(2, 2), kWhite);
    EXPECT_EQ(picture.pixel(0, 3), kBlue);
    EXPECT_EQ(picture.pixel(3, 3), kBlue);
    EXPECT_FALSE(ShowsNoPreview(picture));

    EXPECT_TRUE(ShowsNoPreview(afterNoMarker)) << "not the picture of the template chosen before";
    EXPECT_TRUE(ShowsNoPreview(afterMissing));
    EXPECT_FALSE(loadedAfterMissing);
    EXPECT_TRUE(ShowsNoPreview(afterBroken));
    // A missing file leaves the path as it was; a file without the marker is still taken.
    EXPECT_EQ(std::string(dlg.GetTemplatePath()), brokenMarker);
    EXPECT_EQ(dlg.GetDocumentType(), 3);
    EXPECT_FALSE(app->m_dib.HasImage()) << "the picture is freed when the dialog closes";
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(SelectDocumentDlgTest, APictureThatCannotBeReadShowsReadError1AndKeepsThePath) {
    const std::string good = Write("good.ctp", kHeader + kMarker + kBitmap);
    // The bitmap's file size claims more than the file holds.
    Bytes cut = kHeader + kMarker + kBitmap;
    cut.resize(cut.size() - 20);
    const std::string bad = Write("cut.ctp", cut);
    SetTemplate("OptionTemplateNormal", good);
    SetTemplate("OptionTemplateRGBCont", bad);

    bool loaded = true;
    QImage shown;
    CSelectDocumentDlg dlg;
    op.onDialog(CSelectDocumentDlg::IDD)
        .click(CSelectDocumentDlg::kRgbContRadio)
        .call("RGB with contrast", [&](HWND dialog) {
            loaded = dlg.IsPreviewLoaded();
            shown = Preview(dialog, "select-document-read-error.png");
            return true;
        })
        .click(IDCANCEL);
    dlg.SetDocumentType(2);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);

    EXPECT_FALSE(loaded);
    EXPECT_TRUE(ShowsNoPreview(shown));
    EXPECT_EQ(std::string(dlg.GetTemplatePath()), good);
    EXPECT_EQ(op.messageBoxTexts(), (std::vector<std::string>{"Read error 1"}));
}
