// Pictures travelling in a document package, as a person hands a document on: samples measured on the
// demonstration instrument each get a picture of a kind the layout's picture object shows, the document is
// saved as a package, the package alone is opened in another folder after the pictures have gone from
// their places, and the picture object shows every sample's picture again. A picture the package cannot
// take is named by the save.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include "CDrawOleImageObj.h"
#include "ItemComposite.h"
#include "LayoutPicture.h"
#include "Varo30Session.h"
#include "mfc/AfxMessageBox.h"
#include "win32/MulDiv.h"

// The file's own names stay inside this namespace.
namespace packaged_pictures_test_file {

namespace {

namespace fs = std::filesystem;
using shell_test::Str;

constexpr UINT kFileNew = 57600;
constexpr UINT kMeasureSample = 10306;
constexpr int kSheet = 0;
constexpr int kScreenDpi = 96;
// Below the Normal template's graphs, on whole half inches (1/100 inch, y up).
const CRect kPicturePlace(450, -400, 800, -650);

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// An uncompressed bitmap file of 4 x 4 pixels of one colour: 24 bits a pixel, or 8 bits with a palette of
// two entries whose second one is the colour.
std::vector<std::uint8_t> SolidBitmap(QColor colour, int bitCount) {
    const std::uint32_t palette = bitCount == 8 ? 2 * 4 : 0;
    const std::uint32_t rowBytes = bitCount == 8 ? 4 : 12;
    const std::uint32_t offset = 14 + 40 + palette;
    std::vector<std::uint8_t> out = {'B', 'M'};
    Put(out, offset + 4 * rowBytes, 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    for (std::uint32_t field : {40u, 4u, 4u}) Put(out, field, 4);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(bitCount), 2);
    for (std::uint32_t field : {0u, 4 * rowBytes, 3780u, 3780u, palette / 4, 0u}) Put(out, field, 4);
    const std::vector<std::uint8_t> bgr = {static_cast<std::uint8_t>(colour.blue()), static_cast<std::uint8_t>(colour.green()),
                                           static_cast<std::uint8_t>(colour.red())};
    if (bitCount == 8) {
        out.insert(out.end(), {0, 0, 0, 0});
        out.insert(out.end(), bgr.begin(), bgr.end());
        out.push_back(0);
    }
    for (int row = 0; row < 4; ++row) {
        for (int x = 0; x < 4; ++x) {
            if (bitCount == 8) out.push_back(1);
            else out.insert(out.end(), bgr.begin(), bgr.end());
        }
    }
    return out;
}

// A JPEG file of 16 x 16 pixels of one colour, written by Qt's own encoder.
void WriteJpeg(const fs::path& path, QColor colour) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "JPG", 100)) << path;
}

// A picture kept under the build folder for a person to look at.
std::string KeptPath(const std::string& name) {
    const fs::path folder = fs::current_path() / "packaged-pictures";
    fs::create_directories(folder);
    return (folder / name).string();
}

// The centre of the picture object in a picture of the sheet at 96 dpi.
QPoint ObjectCentre(const CRect& place) {
    return QPoint(MulDiv((place.left + place.right) / 2, kScreenDpi, 100), MulDiv(-(place.top + place.bottom) / 2, kScreenDpi, 100));
}

bool Near(QColor seen, QColor wanted, int tolerance) {
    return std::abs(seen.red() - wanted.red()) <= tolerance && std::abs(seen.green() - wanted.green()) <= tolerance &&
           std::abs(seen.blue() - wanted.blue()) <= tolerance;
}

struct Picture {
    const char* name;
    QColor colour;
    enum { Jpeg, Bitmap24, Bitmap8 } kind;
};

// What the picture object shows: JPEG files by a name with ".jpg" or ".JPG", bitmap files by ".bmp" or ".BMP".
const std::vector<Picture> kPictures = {
    {"red.jpg", QColor(220, 30, 30), Picture::Jpeg},
    {"BLUE.JPG", QColor(30, 30, 220), Picture::Jpeg},
    {"green.bmp", QColor(20, 200, 40), Picture::Bitmap24},
    {"yellow.BMP", QColor(230, 210, 20), Picture::Bitmap8},
};

std::vector<ItemComposite*> SamplesOf(CLumetraDoc& doc) {
    CListManager::EntryList* list = doc.GetAllSampleList();
    return list != nullptr ? std::vector<ItemComposite*>(list->begin(), list->end()) : std::vector<ItemComposite*>{};
}

class PackagedPictures : public layout_journey::Varo30Session {
protected:
    // The sheet showing the one selected sample.
    QImage SheetShowing(CLumetraDoc& doc, int row, const std::string& name) {
        doc.SelectRows({row}, false);
        const std::string path = KeptPath(name);
        if (!LayoutPicture(doc, kSheet, kScreenDpi, path)) return {};
        return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

TEST_F(PackagedPictures, EveryPictureTheLayoutShowsTravelsInThePackageAndTheOthersAreNamed) {
    const fs::path pictures = Home() / "pictures";
    fs::create_directory(pictures);
    std::vector<std::string> paths;
    for (const Picture& picture : kPictures) {
        const fs::path path = pictures / picture.name;
        if (picture.kind == Picture::Jpeg) WriteJpeg(path, picture.colour);
        else WriteBytes(path, SolidBitmap(picture.colour, picture.kind == Picture::Bitmap8 ? 8 : 24));
        paths.push_back(path.string());
    }
    // Chosen with "All files": a PNG, which the picture object does not show and the package does not take.
    const fs::path other = pictures / "scan.png";
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::white);
    ASSERT_TRUE(png.save(QString::fromStdString(other.string()), "PNG"));
    paths.push_back(other.string());

    CWnd* main = app->m_pMainWnd;
    main->SendMessage(WM_COMMAND, kFileNew, 0);
    CLumetraDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->SelectListByName(CListManager::kAllSamples));
    for (std::size_t i = 0; i < paths.size(); ++i) main->SendMessage(WM_COMMAND, kMeasureSample, 0);
    const std::vector<ItemComposite*> samples = SamplesOf(*doc);
    ASSERT_EQ(samples.size(), paths.size());
    // Each sample's picture, as the picture page of Data Properties gives it to the entry.
    for (std::size_t i = 0; i < paths.size(); ++i) samples[i]->SetPicturePath(paths[i].c_str());
    doc->GetSerializeData().SetEditMode(true);
    CLumetraView* view = SheetView(*doc, kSheet);
    ASSERT_NE(view, nullptr);
    InsertComponent(*view, "&Picture", kPicturePlace);
    ASSERT_EQ(typeid(*doc->GetSheetObjects(kSheet).GetTail()), typeid(CDrawOleImageObj));
    doc->GetSerializeData().SetEditMode(false);

    fs::create_directory(Home() / "sent");
    const fs::path package = Home() / "sent" / "run.lmx";
    m_person.answerFileDialog(package.string());
    AfxClearMessageBoxRecords();
    Call("SaveFileAsDialog");
    ASSERT_TRUE(fs::exists(package));
    std::vector<std::string> shown;
    for (const AfxMessageBoxRecord& record : AfxGetMessageBoxRecords()) shown.push_back(record.text.str());
    EXPECT_EQ(shown, std::vector<std::string>{"run.lmx was saved, but these pictures are not in it:\r\n" + other.string() +
                                              " (not a JPEG or bitmap picture)"});
    Call("CloseFile");

    // Only the package goes elsewhere; the pictures are gone from their places.
    const fs::path elsewhere = Home() / "elsewhere";
    fs::create_directory(elsewhere);
    fs::copy_file(package, elsewhere / "run.lmx");
    fs::remove_all(pictures);
    fs::remove_all(Home() / "sent");
    Call("OpenFile", {Str((elsewhere / "run.lmx").c_str())});
    CLumetraDoc* opened = ActiveDocument();
    ASSERT_NE(opened, nullptr);
    const std::vector<ItemComposite*> unpacked = SamplesOf(*opened);
    ASSERT_EQ(unpacked.size(), paths.size());

    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        SCOPED_TRACE(kPictures[i].name);
        EXPECT_EQ(std::string(unpacked[i]->GetFirstPicturePath().GetString()),
                  (elsewhere / "run" / kPictures[i].name).string());
        const QImage sheet = SheetShowing(*opened, static_cast<int>(i) + 1, std::string("sample-") + kPictures[i].name + ".png");
        ASSERT_FALSE(sheet.isNull());
        const QColor seen = sheet.pixelColor(ObjectCentre(kPicturePlace));
        // JPEG keeps a solid colour to within a few steps; a bitmap keeps it exactly.
        EXPECT_TRUE(Near(seen, kPictures[i].colour, kPictures[i].kind == Picture::Jpeg ? 8 : 0))
            << "shows " << seen.name().toStdString() << " for " << kPictures[i].colour.name().toStdString();
    }
    // The PNG stayed behind, as the save said: the picture object shows nothing for that sample.
    EXPECT_FALSE(fs::exists(elsewhere / "run" / "scan.png"));
}

}  // namespace packaged_pictures_test_file
