// The viewer in a window of its container, worked by the scripted operator: a double-click on the picture
// reported as ChangeMesPos and one beside it not; the file chosen in the open dialog; the mark page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ImagoraClient.h"
#include "PictureFiles.h"
#include "com/ui/COleControlSite.h"
#include "com/ui/EventSinkMap.h"
#include "com/ui/InvokeHelper.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxRes.h"
#include "mfc/CWnd.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"
#include "win32/MouseKeys.h"
#include "win32/Paint.h"
#include "win32/Window.h"

namespace {

using imagora_test::Imagora;
using imagora_test::kChangeMesPos;
using imagora_test::kImagoraClsid;

// Works the viewer in two settings: as a child control of a CViewerHost window, whose event sink
// collects what the viewer fires, and through the plain Imagora client. In the dialogs a scripted
// operator takes the user's place, and its steps are queued before the call that opens the dialog.
// Results are then read from the host's list, the drawn picture, the properties and the dirty
// state.
constexpr UINT kViewerId = 5;
constexpr UINT kMarkSheet = 1001;
constexpr int kMarker = 204;
constexpr int kSize = 206;

// A window of the container with the viewer as its child control 5, 100 x 80; it keeps what the viewer
// reports.
class CViewerHost : public CWnd {
public:
    CViewerHost() {
        CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 200, 150, nullptr, nullptr);
        const RECT place{0, 0, 100, 80};
        // The id must be the one named in the event sink map; with another, OnChangeMesPos would
        // not be called and positions would stay empty.
        m_viewer.CreateControl(kImagoraClsid, "", WS_VISIBLE, place, this, kViewerId);
    }
    // The control goes first, while its parent window and the sink it reports to still exist.
    ~CViewerHost() override {
        m_viewer.DestroyWindow();
        DestroyWindow();
    }
    CViewerHost(const CViewerHost&) = delete;
    CViewerHost& operator=(const CViewerHost&) = delete;

    void OnChangeMesPos(float x, float y) { positions.emplace_back(x, y); }

    CWnd m_viewer;
    // Fractions of the drawn picture in the order reported; the click test empties the list before
    // each click.
    std::vector<std::pair<float, float>> positions;

    DECLARE_EVENTSINK_MAP()
};

// The two VTS_R4 must agree with the handler's two float parameters, since the arguments are
// unpacked by this description.
BEGIN_EVENTSINK_MAP(CViewerHost, CWnd)
    ON_EVENT(CViewerHost, kViewerId, kChangeMesPos, OnChangeMesPos, VTS_R4 VTS_R4)
END_EVENTSINK_MAP()

class ImagoraWindowTest : public ::testing::Test {
protected:
    // The message box records outlive a single test, so they are cleared here for the mark page
    // test to find only its own.
    ImagoraWindowTest() : installed(op) {
        AfxEnableControlContainer();
        AfxClearMessageBoxRecords();
    }

    // Declared before installed, which refers to it: members are built in this order and destroyed
    // in reverse.
    ui::ScriptedOperator op;
    ui::ScopedOperator installed;
};

}  // namespace

// A 40 x 20 picture in the 100 x 80 viewer is drawn 100 x 50 at (0, 15): fractions of that rectangle, its
// right and bottom edges outside it.
TEST_F(ImagoraWindowTest, ADoubleClickOnThePictureReportsItsPositionAndOneBesideItNothing) {
    const auto folder = picture_test::freshFolder("clicks");
    const std::string path = (folder / "wide.bmp").string();
    picture_test::writeBmp(path, 40, 20, picture_test::solid(40, 20, {0, 0, 255}));
    struct Case {
        int x, y;
        bool reported;
        float fx, fy;
    };
    // For (25, 60) the fractions are 25 / 100 = 0.25 and (60 - 15) / 50 = 0.9. The picture covers
    // rows 15 to 64, so 14 and 65 are the first rows beside it, and x = 100 is the first column
    // past it.
    const Case cases[] = {
        {0, 15, true, 0.0F, 0.0F},       {50, 40, true, 0.5F, 0.5F},   {25, 60, true, 0.25F, 0.9F},
        {99, 64, true, 0.99F, 0.98F},    {50, 14, false, 0, 0},        {50, 65, false, 0, 0},
        {100, 40, false, 0, 0},
    };
    CViewerHost host;
    ASSERT_NE(host.m_viewer.m_hWnd, nullptr);
    // Dispatch id 5 is setPath. The path travels as a variable argument, so VTS_BSTR alone tells
    // the helper how to read it.
    host.m_viewer.InvokeHelper(5, DISPATCH_METHOD, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_BSTR),
                               path.c_str());
    ::UpdateWindow(host.m_viewer.m_hWnd);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        // Leaves only this click's report to count. SendMessage returns after the viewer has
        // handled the message, so the list can be read straight away.
        host.positions.clear();
        ::SendMessage(host.m_viewer.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(c.x, c.y));
        if (!c.reported) {
            EXPECT_TRUE(host.positions.empty());
            continue;
        }
        ASSERT_EQ(host.positions.size(), 1u);
        // Compares with a small tolerance, as fractions such as 0.9 have no exact float value.
        EXPECT_FLOAT_EQ(host.positions[0].first, c.fx);
        EXPECT_FLOAT_EQ(host.positions[0].second, c.fy);
    }
}

TEST_F(ImagoraWindowTest, TheChosenFileIsShownAndAnswered) {
    const auto folder = picture_test::freshFolder("open");
    const std::string good = (folder / "chosen.bmp").string();
    picture_test::writeBmp(good, 4, 4, picture_test::solid(4, 4, {0, 0, 255}));
    const std::string broken = (folder / "broken.jpg").string();
    std::ofstream(broken, std::ios::binary) << "not a picture";
    struct Case {
        const char* what;
        std::string answer;   // empty: Cancel
        HRESULT result;
        std::string returned;
        bool shown;
        bool modified;
    };
    const Case cases[] = {
        {"a bitmap", good, S_OK, good, true, true},
        {"cancelled", "", S_OK, "", false, false},
        {"a JPEG that cannot be read", broken, DISP_E_EXCEPTION, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own operator, so an answer left unused cannot reach the next case.
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        if (!c.answer.empty()) person.answerFileDialog(c.answer);
        Imagora viewer;
        // Saving clears the dirty state, so that dirty() below tells only what openFile changed.
        viewer.save();
        VARIANT result;
        VariantInit(&result);
        // Invoked directly because the returned path is needed along with the HRESULT.
        EXPECT_EQ(com::invokeByName(viewer.get(), "openFile", DISPATCH_METHOD, nullptr, 0, &result), c.result);
        if (c.result == S_OK) {
            ASSERT_EQ(result.vt, VT_BSTR);
            EXPECT_EQ(com::utf8FromBstr(result.bstrVal), c.returned);
        }
        // Frees the returned string; after a failure without a result it clears the empty variant
        // set up by VariantInit.
        VariantClear(&result);
        EXPECT_EQ(imagora_test::at(viewer.picture(4, 4), 1, 1) == RGB(0, 0, 255), c.shown);
        EXPECT_EQ(viewer.dirty(), c.modified);
    }
}

TEST_F(ImagoraWindowTest, TheMarkPageRefusesASizeOutsideTwoToTwentyAndAppliesShapeAndSize) {
    Imagora viewer;
    viewer.save();
    int entries = 0;
    std::string sizeShown;
    // Only queues the steps; they run while showProperty has the sheet open. The callback fills
    // entries and sizeShown by reference, which is sound because both outlive that call. The first
    // OK comes with 25, above the maximum of 20, and must leave the sheet open, as the second size
    // and OK need it.
    op.onDialog(kMarkSheet)
        .call("look at the page",
              [&](HWND sheet) {
                  entries = static_cast<int>(SendMessage(ui::findControl(sheet, kMarker), CB_GETCOUNT, 0, 0));
                  char text[16] = "";
                  GetWindowText(ui::findControl(sheet, kSize), text, sizeof text);
                  sizeShown = text;
                  return true;
              })
        .select(kMarker, 2)
        .setText(kSize, "25")
        .click(IDOK)
        .setText(kSize, "6")
        .click(IDOK);

    ASSERT_EQ(viewer.call("showProperty"), S_OK);

    // One entry for each of the three mark shapes.
    EXPECT_EQ(entries, 3);
    // The page starts from the control's current size, 10 for a new viewer.
    EXPECT_EQ(sizeShown, "10");
    std::vector<UINT> shown;
    // The framework's range message is formatted: it is known by its help id.
    for (const AfxMessageBoxRecord& r : AfxGetMessageBoxRecords()) shown.push_back(r.textId != 0 ? r.textId : r.helpId);
    // Exactly one message is expected: 25 is refused and 6 is accepted without another.
    EXPECT_EQ(shown, std::vector<UINT>{AFX_IDP_PARSE_INT_RANGE});
    // The index selected in the list, 2, is also the mark id, so the order of the images must
    // follow the ids.
    EXPECT_EQ(viewer.integer("MarkId"), 2);
    EXPECT_EQ(viewer.integer("MarkSize"), 6);
    EXPECT_TRUE(viewer.dirty());
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}
