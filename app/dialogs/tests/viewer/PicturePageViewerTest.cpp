// The picture page of the data property dialog with the picture viewer itself: the entry's picture shown
// with its mark, a double-click on the picture moving the mark there and into the entry, and a chosen
// picture taken or, when the viewer cannot read it, refused without touching the entry.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CMyTabCtrl.h"
#include "DataPropertyTestSupport.h"
#include "com/ui/COleControlSite.h"
#include "gdi/Pictures.h"
#include "gdi/tests/GdiTestSupport.h"
#include "win32/MouseKeys.h"

namespace {

// A blue picture twice as wide as high, as a 24-bit bitmap file.
void writeWideBitmap(const std::string& path) {
    const int w = 40, h = 20, stride = w * 3;
    std::vector<unsigned char> bytes = {'B', 'M'};
    auto put = [&bytes](unsigned value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    put(54 + stride * h, 4), put(0, 4), put(54, 4), put(40, 4), put(w, 4), put(h, 4), put(1, 2), put(24, 2);
    put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
    for (int i = 0; i < w * h; ++i) bytes.insert(bytes.end(), {0xFF, 0x00, 0x00});
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Where a picture of w x h goes in a viewer of W x H: its longer side fills the viewer, and it is centred.
struct Placement {
    int x, y, width, height;
};
Placement placed(int W, int H, int w, int h) {
    int D = 0, E = 0;
    if (h < w) {
        D = W, E = W * h / w;
        if (H < E) E = H, D = H * w / h;
    } else {
        E = H, D = H * w / h;
        if (W < D) D = W, E = W * h / w;
    }
    return {(W - D) / 2, (H - E) / 2, D, E};
}

// The circle mark of half-size 13 pixels (10 points at 96 pixels per inch) around (x, y): its ellipse
// spans x - 13 to x + 12, of which the drawn curve may leave the last column and row unpainted.
bool markAround(const gdi_test::ColourBox& b, int x, int y) {
    return b.left == x - 13 && b.top == y - 13 && (b.right == x + 12 || b.right == x + 11) &&
           (b.bottom == y + 12 || b.bottom == y + 11);
}

// The tab of the Picture page, the third.
constexpr int kPictureTab = 2;

class PicturePageViewerTest : public data_property_test::DataPropertyDlgTest {
protected:
    void SetUp() override {
        DataPropertyDlgTest::SetUp();
        ASSERT_TRUE(AfxEnableControlContainer());
        folder = std::filesystem::path(::testing::TempDir()) / "picture-page-viewer";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        picture = (folder / "wide.bmp").string();
        writeWideBitmap(picture);
    }
    // The viewer's own window, inside the page's host item.
    static HWND Viewer(CTabDataPropertyDlg& dialog) {
        const HWND host = ::GetDlgItem(dialog.GetTabCtrl().PicturePage().m_hWnd, CTabPicturePageDlg::kViewer);
        return ::GetWindow(host, GW_CHILD);
    }
    static std::function<bool(HWND)> Click(CTabDataPropertyDlg& dialog, int button) {
        return [&dialog, button](HWND) {
            const HWND page = dialog.GetTabCtrl().PicturePage().m_hWnd;
            ::SendMessage(page, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(page, button)));
            return true;
        };
    }

    std::filesystem::path folder;
    std::string picture;
};

}  // namespace

TEST_F(PicturePageViewerTest, ADoubleClickOnThePictureMovesTheMarkThereAndIntoTheEntry) {
    SelectedEntries(CBaseData::kSample, {"S1"});
    Entry(CBaseData::kSample, "S1")->SetPicturePath(picture.c_str());
    Entry(CBaseData::kSample, "S1")->SetPicturePosition(0.25F, 0.5F);
    CTabDataPropertyDlg dialog(doc);
    RECT client{};
    QImage before, after;
    POINT clicked{};
    op.onDialog(CTabDataPropertyDlg::IDD)
        .call("click the Picture tab",
              [&](HWND) {
                  CMyTabCtrl& tabs = dialog.GetTabCtrl();
                  RECT tab{};
                  ::SendMessage(tabs.m_hWnd, TCM_GETITEMRECT, kPictureTab, reinterpret_cast<LPARAM>(&tab));
                  const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
                  ::SendMessage(tabs.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
                  ::SendMessage(tabs.m_hWnd, WM_LBUTTONUP, 0, at);
                  return tabs.GetVisiblePage() == kPictureTab;
              })
        .call("look at the viewer",
              [&](HWND) {
                  const HWND viewer = Viewer(dialog);
                  if (viewer == nullptr) return false;
                  ::GetClientRect(viewer, &client);
                  before = gdi::renderWindow(viewer);
                  return !before.isNull();
              })
        .call("double-click the picture three quarters across and a quarter down",
              [&](HWND) {
                  const HWND viewer = Viewer(dialog);
                  const Placement p = placed(client.right, client.bottom, 40, 20);
                  clicked = {p.x + p.width * 3 / 4, p.y + p.height / 4};
                  ::SendMessage(viewer, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(clicked.x, clicked.y));
                  after = gdi::renderWindow(viewer);
                  return !after.isNull();
              })
        .click(IDCANCEL);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    ASSERT_GT(client.right, 0);
    const Placement p = placed(client.right, client.bottom, 40, 20);
    const char* kept = std::getenv("LUMETRA_TEST_BUILD_DIR");
    gdi::savePng(after, std::string(kept != nullptr ? kept : ".") + "/picture-page-viewer.png");
    // The picture fills the viewer's width, centred down it.
    EXPECT_EQ(gdi_test::colourBox(before, RGB(0, 0, 255)),
              (gdi_test::ColourBox{p.x, p.y, p.x + p.width - 1, p.y + p.height - 1}));
    // The stored position marked, then the clicked one: there in the viewer and in the entry.
    const gdi_test::ColourBox stored = gdi_test::colourBox(before, RGB(0, 0, 0));
    EXPECT_TRUE(markAround(stored, p.x + p.width / 4, p.y + p.height / 2)) << stored;
    float x = 0.0F, y = 0.0F;
    Entry(CBaseData::kSample, "S1")->GetFirstPicturePosition(x, y);
    EXPECT_FLOAT_EQ(x, static_cast<float>(clicked.x - p.x) / static_cast<float>(p.width));
    EXPECT_FLOAT_EQ(y, static_cast<float>(clicked.y - p.y) / static_cast<float>(p.height));
    // The mark stands where the fractions, as single-precision floats, fall on the picture: the clicked
    // pixel or, when the fraction came out a little short, the one before it.
    const gdi_test::ColourBox moved = gdi_test::colourBox(after, RGB(0, 0, 0));
    EXPECT_TRUE(markAround(moved, p.x + static_cast<int>(static_cast<double>(p.width) * x),
                           p.y + static_cast<int>(static_cast<double>(p.height) * y)))
        << moved;
    EXPECT_LE(std::abs(moved.left + 13 - clicked.x), 1);
    EXPECT_LE(std::abs(moved.top + 13 - clicked.y), 1);
    EXPECT_EQ(MessageIds(), std::vector<UINT>{});
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(PicturePageViewerTest, AChosenPictureIsTakenAndOneTheViewerCannotReadIsRefused) {
    const std::string chosen = (folder / "chosen.bmp").string();
    writeWideBitmap(chosen);
    const std::string broken = (folder / "broken.jpg").string();
    std::ofstream(broken, std::ios::binary) << "not a picture";
    struct Case {
        const char* what;
        std::string answer;
        std::string entryPath;
        std::vector<UINT> messages;
    };
    const Case cases[] = {
        {"a bitmap", chosen, chosen, {}},
        {"a JPEG it cannot read", broken, picture, {CTabPicturePageDlg::kCannotOpen}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfxClearMessageBoxRecords();
        SelectedEntries(CBaseData::kSample, {"S1"});
        Entry(CBaseData::kSample, "S1")->SetPicturePath(picture.c_str());
        CTabDataPropertyDlg dialog(doc);
        std::string shown;
        op.answerFileDialog(c.answer);
        op.onDialog(CTabDataPropertyDlg::IDD)
            .call("choose a picture", Click(dialog, CTabPicturePageDlg::kChooseButton))
            .call("read the path",
                  [&](HWND) {
                      shown = ControlText(dialog.GetTabCtrl().PicturePage().m_hWnd, CTabPicturePageDlg::kPathEdit);
                      return true;
                  })
            .click(IDCANCEL);

        EXPECT_EQ(dialog.DoModal(), IDCANCEL);

        EXPECT_EQ(std::string(Entry(CBaseData::kSample, "S1")->GetFirstPicturePath().GetString()), c.entryPath);
        EXPECT_EQ(shown, c.entryPath);
        EXPECT_EQ(MessageIds(), c.messages);
    }
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}
