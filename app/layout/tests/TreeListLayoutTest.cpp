// The list panel's record in a document file header: where the panel was docked, how large and whether
// it was shown come back when the record is read.

#include <string>

#include "DocumentTestSupport.h"
#include "mfc/CArchive.h"
#include "mfc/CArchiveException.h"

namespace {

using document_test::DocumentTest;
using model_test::Bytes;
using model_test::hex;

// The fields stand in the order in which the record is read and written. Two shorts and six ints
// make 2 * 2 + 6 * 4 = 28 bytes, the size the first test expects.
struct Record {
    short visible;
    short side;
    int x;
    int y;
    int width;
    int height;
    int first;
    int second;
};

// Each field goes through the archive on its own rather than as one block of memory, so the bytes
// do not depend on how the compiler lays out the struct.
Bytes Stored(const Record& r) {
    return model_test::stored([&](CArchive& ar) {
        ar << r.visible << r.side << r.x << r.y << r.width << r.height << r.first << r.second;
    });
}

class TreeListLayoutTest : public DocumentTest {
protected:
    // The base fixture has to be set up before a document can be made. The new document's frame is
    // then the active one, and its panel is what the tests store and read.
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_NE(NewDocument(), nullptr);
        frame = CChildFrame::GetActive();
        ASSERT_NE(frame, nullptr);
    }
    // Stores the frame's layout and unpacks the bytes into a Record. SerializeTreeListLayout
    // serves both directions, and the archive's mode decides whether it writes or reads.
    Record Written() {
        Record r{};
        model_test::load(model_test::stored([this](CArchive& ar) { frame->SerializeTreeListLayout(ar); }),
                         [&](CArchive& ar) { ar >> r.visible >> r.side >> r.x >> r.y >> r.width >> r.height >> r.first >> r.second; });
        return r;
    }
    // The counterpart of Written: the frame takes its layout from the given values, so Read
    // followed by Written shows what the frame made of them.
    void Read(const Record& r) {
        model_test::load(Stored(r), [this](CArchive& ar) { frame->SerializeTreeListLayout(ar); });
    }

    CChildFrame* frame = nullptr;
};

TEST_F(TreeListLayoutTest, NewPanelIsShownAtTheTop) {
    const Bytes record = model_test::stored([this](CArchive& ar) { frame->SerializeTreeListLayout(ar); });
    ASSERT_EQ(record.size(), 28u);
    // The shorts are little-endian: 0100 is visible = 1 and 0000 is side = 0, the top.
    EXPECT_EQ(Bytes(record.begin(), record.begin() + 4), hex("0100 0000"));
}

TEST_F(TreeListLayoutTest, DockedSideSizeAndVisibilityComeBack) {
    struct Case {
        const char* what;
        Record stored;
        short side;
    };
    // Side 0 is top, 1 bottom, 2 left and 3 right. The cases share one frame, so each read also
    // has to replace what the case before it left, such as showing the panel again after the
    // hidden one.
    const Case cases[] = {
        {"left, 123 wide", {1, 2, 0, 0, 123, 50, 40, 60}, 2},
        {"right, 90 wide, hidden", {0, 3, 0, 0, 90, 50, 0, 0}, 3},
        {"bottom, 70 high", {1, 1, 0, 0, 10, 70, 0, 0}, 1},
        {"top, 80 high", {1, 0, 0, 0, 10, 80, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Read(c.stored);
        EXPECT_EQ(frame->IsTreeListVisible(), c.stored.visible == 1);
        const Record written = Written();
        EXPECT_EQ(written.visible, c.stored.visible);
        EXPECT_EQ(written.side, c.side);
        // A docked panel has only one size of its own: the width at the left or right, the height
        // at the top or bottom. The other value in the record is not compared.
        if (c.side >= 2) {
            EXPECT_EQ(written.width, c.stored.width);
        } else {
            EXPECT_EQ(written.height, c.stored.height);
        }
        EXPECT_EQ(written.first, c.stored.first);
        EXPECT_EQ(written.second, c.stored.second);
    }
}

TEST_F(TreeListLayoutTest, ADockedPanelIsStoredAtTheSizeGivenWhateverTheFrameShowsAtTheMoment) {
    // A frame that is not maximised shows a docked panel as its share of the client area; the record keeps
    // the size the panel was given.
    struct Case {
        const char* what;
        Record given;
        bool restore;
        int smaller;  // pixels taken off the restored frame's height and width
    };
    const Case cases[] = {
        {"top, maximised", {1, 0, 0, 0, 10, 200, 0, 0}, false, 0},
        {"top, restored", {1, 0, 0, 0, 10, 200, 0, 0}, true, 0},
        {"top, restored and made smaller", {1, 0, 0, 0, 10, 200, 0, 0}, true, 150},
        {"bottom, restored and made smaller", {1, 1, 0, 0, 10, 180, 0, 0}, true, 150},
        {"left, restored and made smaller", {1, 2, 0, 0, 260, 10, 0, 0}, true, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own document because it has to start from a maximised frame, and the
        // case before it may have restored and shrunk its frame.
        CLumetraDoc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        frame = CChildFrame::FrameOf(doc);
        ASSERT_TRUE(frame->IsZoomed());
        Read(c.given);
        if (c.restore) {
            frame->MDIRestore();
            ASSERT_FALSE(frame->IsZoomed());
        }
        if (c.smaller != 0) {
            CRect window;
            frame->GetWindowRect(&window);
            frame->SetWindowPos(nullptr, 0, 0, window.Width() - c.smaller, window.Height() - c.smaller,
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        const bool vertical = c.given.side >= 2;
        const int given = vertical ? c.given.width : c.given.height;
        CRect shown;
        frame->GetTreeList().GetWindowRect(&shown);
        // Guards the test itself: if the window happened to have the given size, the checks on the
        // record below could not tell the kept size from the one on the screen.
        if (c.restore) {
            EXPECT_NE(vertical ? shown.Width() : shown.Height(), given) << "the frame shows the size given";
        }
        const Record written = Written();
        EXPECT_EQ(written.side, c.given.side);
        EXPECT_EQ(vertical ? written.width : written.height, given);
        // Closing deletes the document and its frame, so the frame member is stale until the next
        // case sets it again.
        doc->OnCloseDocument();
    }
}

TEST_F(TreeListLayoutTest, APanelShownWhileTheMainWindowIsHiddenIsStoredAsShown) {
    // A program driven by a client never shows its main window.
    main->ShowWindow(SW_HIDE);
    // Windows reports a child of a hidden window as not visible, so the answer has to come from
    // the panel's own state and not from IsWindowVisible.
    EXPECT_TRUE(frame->IsTreeListVisible());
    EXPECT_EQ(Written().visible, 1);
    frame->ShowTreeList(false);
    EXPECT_EQ(Written().visible, 0);
    main->ShowWindow(SW_SHOW);
}

// Side 7 is none of the four docking sides, so the panel floats, and it is written back as side 4.
// A floating panel keeps its whole rectangle, unlike a docked one.
TEST_F(TreeListLayoutTest, AnyOtherSideFloatsThePanelAtItsRectangle) {
    CRect client;
    frame->GetClientRect(&client);
    // The record holds a floating panel's position in screen coordinates, so the client corner is
    // converted before the offsets 30 and 40 are added.
    frame->ClientToScreen(&client);
    Read({1, 7, client.left + 30, client.top + 40, 200, 100, 0, 0});
    const Record written = Written();
    EXPECT_EQ(written.side, 4);
    EXPECT_EQ(written.x, client.left + 30);
    EXPECT_EQ(written.y, client.top + 40);
    EXPECT_EQ(written.width, 200);
    EXPECT_EQ(written.height, 100);
}

TEST_F(TreeListLayoutTest, ASavedDocumentReopensWithItsPanelWhereItWas) {
    struct Case {
        const char* what;
        Record stored;
    };
    const Case cases[] = {
        {"left, 123 wide", {1, 2, 0, 0, 123, 50, 0, 0}},
        {"right, 90 wide, hidden", {0, 3, 0, 0, 90, 50, 0, 0}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLumetraDoc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        frame = CChildFrame::FrameOf(doc);
        Read(c.stored);
        const CString path = (Home() / ("panel" + std::to_string(++number) + ".lmd")).c_str();
        ASSERT_TRUE(doc->DoSave(path, TRUE));
        // The document has to be closed before its file is opened again: for a path that is still
        // open, MFC would activate the existing document and read nothing from the file.
        doc->OnCloseDocument();

        CDocument* reopened = app->OpenDocumentFile(path);
        ASSERT_NE(reopened, nullptr);
        frame = CChildFrame::FrameOf(reopened);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->IsTreeListVisible(), c.stored.visible == 1);
        const Record written = Written();
        EXPECT_EQ(written.side, c.stored.side);
        EXPECT_EQ(written.width, c.stored.width);
        reopened->OnCloseDocument();
    }
}

TEST_F(TreeListLayoutTest, ShortRecordIsAnArchiveError) {
    const Bytes whole = Stored({1, 0, 0, 0, 10, 10, 0, 0});
    // 20 bytes hold the two shorts and the four ints up to the height (4 + 16), so the archive
    // runs out when the first of the last two ints is read.
    const Bytes cut(whole.begin(), whole.begin() + 20);
    EXPECT_EQ(model_test::loadCause(cut, [this](CArchive& ar) { frame->SerializeTreeListLayout(ar); }),
              CArchiveException::endOfFile);
}

}  // namespace
