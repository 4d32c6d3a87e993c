// The data property dialog worked by the scripted operator: stepping through the selected entries, names
// saved and reported; the picture page with a stand-in viewer registered under the viewer's class id.

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CTabDataPropertyDlg.h"
#include "DataPropertyTestSupport.h"
#include "com/Bstr.h"
#include "TestControls.h"
#include "com/ui/COleControl.h"
#include "com/ui/COleControlSite.h"

namespace {

// One call the viewer received: its dispatch id and its arguments as text.
struct ViewerCall {
    long id;
    std::vector<std::string> args;
    // Compares the id and all argument texts, so whole lists of calls can be checked with one
    // EXPECT_EQ.
    bool operator==(const ViewerCall&) const = default;
};
// Global because the container creates the viewer from its class id, so a test cannot hand it an
// object to write to. The contents outlive a test and must be cleared before the next one.
std::vector<ViewerCall> g_viewerCalls;
// What the viewer's file choice answers.
std::string g_chosenFile;

// Numbers go through std::to_string, which writes six decimals for a float: 0.25 becomes
// "0.250000", the form the expected calls use.
std::string textOf(const VARIANT& v) {
    switch (v.vt) {
    case VT_BSTR: return com::utf8FromBstr(v.bstrVal);
    case VT_R4: return std::to_string(v.fltVal);
    case VT_UI4: return std::to_string(v.ulVal);
    case VT_I4: return std::to_string(v.lVal);
    // An argument of some other type becomes text such as "vt 5" for a VT_R8, so a page that
    // passes the wrong type fails the comparison and the failure shows which type came.
    default: return "vt " + std::to_string(v.vt);
    }
}

constexpr IID IID_DViewerStandIn = com::guid("{5D1E7C20-4A3B-4C8D-9E0F-1A2B3C4D5E01}");
constexpr IID IID_DViewerStandInEvents = com::guid("{5D1E7C20-4A3B-4C8D-9E0F-1A2B3C4D5E02}");

// Takes every argument as a variant, so the types the page passes are seen as they come.
class CViewerStandIn : public COleControl {
    DECLARE_DYNCREATE(CViewerStandIn)
    BEGIN_OLEFACTORY(CViewerStandIn)
    END_OLEFACTORY(CViewerStandIn)
public:
    CViewerStandIn() {
        // Gives the control base the ids of the method interface and the event interface, in that
        // order.
        InitializeIIDs(&IID_DViewerStandIn, &IID_DViewerStandInEvents);
        OnResetState();
    }
    // The methods only record. They use the page's own dispatch ids, the same constants as the
    // dispatch map, so a recorded id is the one the page called.
    void setPath(const VARIANT& path) { record(CTabPicturePageDlg::kDispSetPath, {textOf(path)}); }
    void setMesPosition(const VARIANT& x, const VARIANT& y) {
        record(CTabPicturePageDlg::kDispSetMesPosition, {textOf(x), textOf(y)});
    }
    void clearMark() { record(CTabPicturePageDlg::kDispClearMark, {}); }
    BSTR openFile() {
        record(CTabPicturePageDlg::kDispOpenFile, {});
        // A new string is allocated for each call; as an Automation return value it belongs to the
        // caller, who frees it.
        return com::bstrFromUtf8(g_chosenFile);
    }
    void clearFile() { record(CTabPicturePageDlg::kDispClearFile, {}); }
    void setMarkColor(const VARIANT& colour) { record(CTabPicturePageDlg::kDispSetMarkColor, {textOf(colour)}); }
    // As a click on the picture does.
    void ChangeMesPos(float x, float y) {
        // VTS_R4 describes a float parameter, but a float passed through a variable argument list
        // arrives as a double, hence the casts. Without the matching width the position would be
        // read wrongly.
        FireEvent(CTabPicturePageDlg::kDispChangeMesPos, VTS_R4 VTS_R4, static_cast<double>(x), static_cast<double>(y));
    }

    DECLARE_DISPATCH_MAP()
    DECLARE_EVENT_MAP()

private:
    // Static because it touches only the global list, never the control. Calls are appended, so
    // the list keeps the order in which the page made them.
    static void record(long id, std::vector<std::string> args) { g_viewerCalls.push_back({id, std::move(args)}); }
};

// The viewer's class id.
IMPLEMENT_TEST_CONTROL(CViewerStandIn, "LUMETRATEST.ViewerStandIn.1", 0x68F8C0D3, 0x7B19, 0x4A9F, 0xA0, 0x58, 0x79,
                       0x7F, 0x0E, 0x67, 0xE2, 0xCE)

BEGIN_DISPATCH_MAP(CViewerStandIn, COleControl)
    DISP_FUNCTION_ID(CViewerStandIn, "setPath", CTabPicturePageDlg::kDispSetPath, setPath, VT_EMPTY, VTS_VARIANT)
    DISP_FUNCTION_ID(CViewerStandIn, "setMesPosition", CTabPicturePageDlg::kDispSetMesPosition, setMesPosition,
                     VT_EMPTY, VTS_VARIANT VTS_VARIANT)
    DISP_FUNCTION_ID(CViewerStandIn, "clearMark", CTabPicturePageDlg::kDispClearMark, clearMark, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CViewerStandIn, "openFile", CTabPicturePageDlg::kDispOpenFile, openFile, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(CViewerStandIn, "clearFile", CTabPicturePageDlg::kDispClearFile, clearFile, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CViewerStandIn, "setMarkColor", CTabPicturePageDlg::kDispSetMarkColor, setMarkColor, VT_EMPTY,
                     VTS_VARIANT)
END_DISPATCH_MAP()

BEGIN_EVENT_MAP(CViewerStandIn, COleControl)
    EVENT_CUSTOM_ID("ChangeMesPos", CTabPicturePageDlg::kDispChangeMesPos, FireChangeMesPos, VTS_R4 VTS_R4)
END_EVENT_MAP()

// The calls with one dispatch id, in order.
std::vector<ViewerCall> callsOf(long id) {
    // Filtering by id lets a test check one kind of call exactly without fixing how it interleaves
    // with the others.
    std::vector<ViewerCall> calls;
    for (const ViewerCall& call : g_viewerCalls)
        if (call.id == id) calls.push_back(call);
    return calls;
}

// Adds to the dialog fixture what a hosted control needs, and starts each test with an empty call
// record.
class DataPropertyPictureTest : public data_property_test::DataPropertyDlgTest {
protected:
    void SetUp() override {
        DataPropertyDlgTest::SetUp();
        // A dialog can host an ActiveX control only once container support is on. A failed ASSERT
        // in SetUp also keeps the test body from running.
        ASSERT_TRUE(AfxEnableControlContainer());
        g_viewerCalls.clear();
        g_chosenFile.clear();
    }
    static CViewerStandIn* Viewer(CTabDataPropertyDlg& dialog) {
        // The page's item is the host window; the control's own window is its child.
        const HWND host = ::GetDlgItem(dialog.GetTabCtrl().PicturePage().m_hWnd, CTabPicturePageDlg::kViewer);
        // FromHandlePermanent returns only an object already attached to the window and never
        // makes a temporary wrapper, so the cast sees the real control or null.
        return dynamic_cast<CViewerStandIn*>(CWnd::FromHandlePermanent(::GetWindow(host, GW_CHILD)));
    }
    // A picture file that exists.
    std::string Picture() {
        const std::string path = (std::filesystem::path(::testing::TempDir()) / "data-property-picture.bmp").string();
        std::ofstream(path, std::ios::binary) << "BM";
        return path;
    }
};

// The tests fill this with braces, so the order of the fields matters: next first, then previous.
struct Buttons {
    bool next = false;
    bool previous = false;
};

}  // namespace

using data_property_test::DataPropertyDlgTest;

// Walks from the first of three entries to the last with two clicks on Next, renaming only the
// first on the way.
TEST_F(DataPropertyDlgTest, ThreeTargetsAreSteppedAndARenamedTargetIsReported) {
    SelectedEntries(CBaseData::kTarget, {"T1", "T2", "T3"});
    CTabDataPropertyDlg dialog(doc);
    Buttons opened, atEnd;
    std::string secondName;
    // Makes a step that writes into the given Buttons. The step keeps a reference, so that object
    // must live until DoModal has returned.
    auto buttons = [](Buttons& seen) {
        return [&seen](HWND window) {
            seen = {Enabled(window, CTabDataPropertyDlg::kNextButton), Enabled(window, CTabDataPropertyDlg::kPreviousButton)};
            return true;
        };
    };
    op.onDialog(CTabDataPropertyDlg::IDD)
        .call("look at the steps", buttons(opened))
        .call("rename the first", TypeName(dialog, "T1 new"))
        .click(CTabDataPropertyDlg::kNextButton)
        .call("read the second name",
              [&](HWND) {
                  // The name edit is a child of the data page, not of the dialog. GetDlgItem
                  // searches only direct children, so the page's handle is needed rather than the
                  // window passed to the step.
                  secondName = ControlText(dialog.GetTabCtrl().DataPage().m_hWnd, CTabDataPageDlg::kNameEdit);
                  return true;
              })
        .click(CTabDataPropertyDlg::kNextButton)
        .call("look at the steps", buttons(atEnd))
        .click(IDOK);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_TRUE(opened.next);
    // On the first entry only Next is enabled, on the third only Previous.
    EXPECT_FALSE(opened.previous);
    EXPECT_EQ(secondName, "T2");
    EXPECT_FALSE(atEnd.next);
    EXPECT_TRUE(atEnd.previous);
    EXPECT_TRUE(dialog.HasChanges());
    std::vector<CString> oldNames, newNames;
    dialog.GetChangedItems(oldNames, newNames);
    // Only the renamed target is reported, though T2 and T3 were selected too. The two lists run
    // in parallel: "T1" at place 0 became "T1 new" at place 0.
    EXPECT_EQ(oldNames, std::vector<CString>{"T1"});
    EXPECT_EQ(newNames, std::vector<CString>{"T1 new"});
    ASSERT_NE(Entry(CBaseData::kTarget, "T1 new"), nullptr);
    EXPECT_EQ(MessageIds(), std::vector<UINT>{});
}

// A sample measured into a group of the tree, with no bank group of its own (a document of one bank),
// shows that group in the data page's group field; one with a bank group shows the bank group.
TEST_F(DataPropertyDlgTest, TheGroupFieldShowsTheSamplesGroup) {
    struct Case {
        const char* bankGroup;
        const char* shown;
    };
    // With an empty bank group the field falls back to the group "tiles"; with "B1" the bank group
    // wins, although that sample is added to "tiles" as well.
    const Case cases[] = {{"", "tiles"}, {"B1", "B1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // A new document for each case, so the second case starts without the group and sample of
        // the first.
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        CListManager& lists = doc->GetListManager();
        // The group has to exist and be the current list before the sample is added, or the sample
        // would not land in it.
        ASSERT_TRUE(lists.CreateList("tiles"));
        lists.SetCurrentList("tiles", 1);
        list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, "tile 1", 1, 2, 50000.0, c.bankGroup);
        lists.SelectRows(false, {1});
        CTabDataPropertyDlg dialog(doc);
        std::string shown;
        op.onDialog(CTabDataPropertyDlg::IDD)
            .call("read the group",
                  [&](HWND) {
                      char text[80] = {};
                      ::GetDlgItemText(dialog.GetTabCtrl().DataPage().m_hWnd, CTabDataPageDlg::kGroupEdit, text,
                                       sizeof text);
                      shown = text;
                      return true;
                  })
            .click(IDCANCEL);

        EXPECT_EQ(dialog.DoModal(), IDCANCEL);

        EXPECT_EQ(shown, c.shown);
        doc->OnCloseDocument();
    }
}

TEST_F(DataPropertyDlgTest, ABlankNameIsRefusedAndARenamedSampleIsSavedButNotReported) {
    // With a single entry there is nothing to step to, so both buttons are expected to be
    // disabled.
    SelectedEntries(CBaseData::kSample, {"S1"});
    CTabDataPropertyDlg dialog(doc);
    Buttons opened;
    op.onDialog(CTabDataPropertyDlg::IDD)
        .call("look at the steps",
              [&opened](HWND window) {
                  opened = {Enabled(window, CTabDataPropertyDlg::kNextButton),
                            Enabled(window, CTabDataPropertyDlg::kPreviousButton)};
                  return true;
              })
        .call("blank the name", TypeName(dialog, "   "))
        .click(IDOK)
        .call("rename", TypeName(dialog, "S 1 b"))
        .click(IDOK);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_FALSE(opened.next);
    EXPECT_FALSE(opened.previous);
    // Three spaces count as no name. The message comes once and the dialog stays open, so the
    // script can type a real name and press OK again.
    EXPECT_EQ(MessageIds(), std::vector<UINT>{CTabDataPropertyDlg::kNoName});
    EXPECT_NE(Entry(CBaseData::kSample, "S 1 b"), nullptr);
    // HasChanges and GetChangedItems leave a renamed sample out, whereas a renamed target is
    // reported. The new name is stored all the same, as the lookup above shows.
    EXPECT_FALSE(dialog.HasChanges());
    std::vector<CString> oldNames, newNames;
    dialog.GetChangedItems(oldNames, newNames);
    EXPECT_TRUE(oldNames.empty());
}

// Next stores the typed name at once, and the later Cancel does not take it back.
// HasChangedEntries is how a caller learns of this although DoModal answered IDCANCEL.
TEST_F(DataPropertyDlgTest, ANameSavedOnAStepStaysAfterCancelAndTheDialogSaysAnEntryChanged) {
    struct Case {
        const char* what;
        const char* typed;  // before Next; null: nothing typed
        const char* first;  // the first entry's name afterwards
        bool changed;
    };
    // The first case renames A1 to "A1z" before stepping, so the entry is found under the new name
    // and counts as changed. The second steps without typing: "A1" must still be there, and
    // stepping alone must not count as a change.
    const Case cases[] = {
        {"renamed, then Next and Cancel", "A1z", "A1z", true},
        {"only stepped, then Cancel", nullptr, "A1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entries are set up again for each case, because the first case leaves a renamed
        // entry behind.
        SelectedEntries(CBaseData::kSample, {"A1", "A2"});
        CTabDataPropertyDlg dialog(doc);
        auto& script = op.onDialog(CTabDataPropertyDlg::IDD);
        // The rename is queued only when the case has a text, and it must come before Next, the
        // click that saves it.
        if (c.typed != nullptr) script.call("rename", TypeName(dialog, c.typed));
        script.click(CTabDataPropertyDlg::kNextButton).click(IDCANCEL);

        EXPECT_EQ(dialog.DoModal(), IDCANCEL);

        EXPECT_NE(Entry(CBaseData::kSample, c.first), nullptr);
        EXPECT_EQ(dialog.HasChangedEntries(), c.changed);
        EXPECT_TRUE(op.problems().empty());
    }
}

// With the viewer at hand, so that the picture page is made too.
TEST_F(DataPropertyPictureTest, ThePagesSitUnderTheTabRow) {
    SelectedEntries(CBaseData::kSample, {"S1"});
    CTabDataPropertyDlg dialog(doc);
    RECT first{}, second{}, client{};
    // The last flag starts TRUE because asking for the tab one past the end is expected to fail.
    BOOL haveFirst = FALSE, haveSecond = FALSE, havePastLast = TRUE;
    std::vector<RECT> pages;
    // Ids of controls that stick out of their page; an empty list is the good result, and a
    // failure names the controls.
    std::vector<int> cut;
    op.onDialog(CTabDataPropertyDlg::IDD)
        .call("measure the tabs and pages",
              [&](HWND) {
                  CMyTabCtrl& tabs = dialog.GetTabCtrl();
                  haveFirst = tabs.GetItemRect(0, &first);
                  haveSecond = tabs.GetItemRect(1, &second);
                  RECT none{};
                  // Valid tab places run from 0 to the count minus 1, so the count itself is the
                  // first place without a tab.
                  havePastLast = tabs.GetItemRect(tabs.GetItemCount(), &none);
                  ::GetClientRect(tabs.m_hWnd, &client);
                  const std::vector<HWND> windows = {tabs.DataPage().m_hWnd, tabs.InstrumentPage().m_hWnd,
                                                     tabs.PicturePage().m_hWnd};
                  for (HWND page : windows) {
                      // A page that was not made is skipped here and caught later, when the number
                      // of measured pages is compared with 3.
                      if (!::IsWindow(page)) continue;
                      // Each control shows whole in its page.
                      RECT inside{};
                      ::GetClientRect(page, &inside);
                      POINT origin{0, 0};
                      ::ClientToScreen(page, &origin);
                      // GetClientRect starts at 0,0, while GetWindowRect gives screen coordinates,
                      // so the page's area is moved to the screen first. A client area of 300 by
                      // 150 whose origin is at 100,200 becomes 100,200 to 400,350.
                      inside = RECT{origin.x, origin.y, origin.x + inside.right, origin.y + inside.bottom};
                      // Goes through the page's direct children in sibling order, starting from
                      // the first.
                      for (HWND control = ::GetWindow(page, GW_CHILD); control; control = ::GetWindow(control, GW_HWNDNEXT)) {
                          RECT r{};
                          ::GetWindowRect(control, &r);
                          // The comparisons are strict, so a control that exactly touches an edge
                          // still counts as whole.
                          if (r.left < inside.left || r.top < inside.top || r.right > inside.right || r.bottom > inside.bottom)
                              cut.push_back(::GetDlgCtrlID(control));
                      }
                      RECT placed{};
                      ::GetWindowRect(page, &placed);
                      // GetItemRect answers in the tab control's client coordinates, so both
                      // corners of the page are converted to those before the page is compared
                      // with the tabs.
                      POINT topLeft{placed.left, placed.top}, bottomRight{placed.right, placed.bottom};
                      ::ScreenToClient(tabs.m_hWnd, &topLeft);
                      ::ScreenToClient(tabs.m_hWnd, &bottomRight);
                      placed = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
                      pages.push_back(placed);
                  }
                  return true;
              })
        .click(IDCANCEL);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    ASSERT_TRUE(haveFirst);
    ASSERT_TRUE(haveSecond);
    EXPECT_GT(first.bottom, first.top);
    EXPECT_GT(first.right, first.left);
    // The tabs stand side by side in one row.
    EXPECT_EQ(second.left, first.right);
    EXPECT_EQ(second.top, first.top);
    // Checked with ASSERT because the loop below would pass without testing anything if no page
    // had been measured.
    ASSERT_EQ(pages.size(), 3u);
    for (const RECT& page : pages) {
        EXPECT_EQ(page.left, first.left);
        // The page begins strictly below the tab row, while its right and bottom edges may
        // coincide with the client area's.
        EXPECT_GT(page.top, first.bottom);
        EXPECT_LE(page.right, client.right);
        EXPECT_LE(page.bottom, client.bottom);
    }
    EXPECT_FALSE(havePastLast);
    EXPECT_EQ(cut, std::vector<int>{});
}

// Captions are matched by position on the page, not by control id, so an edit that sits under the
// wrong text is noticed even if its id is right.
TEST_F(DataPropertyDlgTest, EveryInstrumentPropertyStandsUnderItsCaption) {
    // The edits of the instrument page by property, and the captions the instrument control gives the
    // properties.
    const std::vector<std::pair<int, std::string>> fields = {
        {1131, "Instrument Name"},  {1133, "Variation"},           {1135, "Serial No."},        {1137, "Firmware Version"},
        {1139, "Timestamp"},        {1141, "Group ID"},            {1143, "Measurement Type"},  {1149, "Measurement Angle"},
        {1176, "Meas.ID"},          {1153, "Measurement Speed"},   {1155, "Measurement Mode"},  {1172, "Calibration Channel"},
        {1173, "Calibration Mode"}, {1157, "Observer"},            {1159, "Illuminant"},        {1171, "Lens"},
        {1175, "Integral Time"},
    };
    SelectedEntries(CBaseData::kSample, {"S1"});
    CTabDataPropertyDlg dialog(doc);
    std::vector<std::string> captions;
    op.onDialog(CTabDataPropertyDlg::IDD)
        .call("read the captions",
              [&](HWND) {
                  const HWND page = dialog.GetTabCtrl().InstrumentPage().m_hWnd;
                  for (const auto& [id, caption] : fields) {
                      // The caption is the static just above the edit, at its left edge.
                      const HWND edit = ::GetDlgItem(page, id);
                      RECT box{};
                      ::GetWindowRect(edit, &box);
                      // Stays in place when no caption fits, so the list keeps one entry for each
                      // field and the mismatch shows up at the right position.
                      std::string above = "(none)";
                      for (HWND control = ::GetWindow(page, GW_CHILD); control; control = ::GetWindow(control, GW_HWNDNEXT)) {
                          RECT r{};
                          ::GetWindowRect(control, &r);
                          char text[64] = {};
                          ::GetWindowText(control, text, sizeof text);
                          // A caption shares the edit's left edge and ends less than 8 pixels
                          // above its top. For an edit with its top at 100, a bottom from 93 to
                          // 100 fits and 92 does not. If several controls fit, the last in sibling
                          // order is taken.
                          if (control != edit && r.left == box.left && r.bottom <= box.top && box.top - r.bottom < 8) above = text;
                      }
                      captions.push_back(above);
                  }
                  return true;
              })
        .click(IDCANCEL);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    std::vector<std::string> expected;
    for (const auto& field : fields) expected.push_back(field.second);
    // Comparing the whole lists shows all wrong captions in one failure instead of stopping at the
    // first.
    EXPECT_EQ(captions, expected);
}

TEST_F(DataPropertyPictureTest, ThePictureAndItsMarkAreSentToTheViewerAndAClickMovesTheMark) {
    SelectedEntries(CBaseData::kSample, {"S1"});
    const std::string picture = Picture();
    // Path and position are stored before the dialog opens, because the page sends them to the
    // viewer when it is filled.
    Entry(CBaseData::kSample, "S1")->SetPicturePath(picture.c_str());
    // The positions used here, such as 0.25 and 0.125, are exact in binary, so both their
    // six-decimal texts and the float comparisons at the end are exact.
    Entry(CBaseData::kSample, "S1")->SetPicturePosition(0.25F, 0.5F);
    CTabDataPropertyDlg dialog(doc);
    bool found = false;
    op.onDialog(CTabDataPropertyDlg::IDD)
        .call("click the picture",
              [&](HWND) {
                  CViewerStandIn* viewer = Viewer(dialog);
                  found = viewer != nullptr;
                  // Called only when the viewer was found. The flag is asserted after DoModal, so
                  // that the script can still reach Cancel and close the dialog.
                  if (found) viewer->ChangeMesPos(0.75F, 0.125F);
                  return true;
              })
        .click(IDCANCEL);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    ASSERT_TRUE(found);
    // Exactly one setPath: the click moves the mark without sending the picture again.
    EXPECT_EQ(callsOf(CTabPicturePageDlg::kDispSetPath), (std::vector<ViewerCall>{{CTabPicturePageDlg::kDispSetPath, {picture}}}));
    // The stored position when the page opens, then the clicked one: the viewer does not move its own mark.
    EXPECT_EQ(callsOf(CTabPicturePageDlg::kDispSetMesPosition),
              (std::vector<ViewerCall>{{CTabPicturePageDlg::kDispSetMesPosition, {"0.250000", "0.500000"}},
                                       {CTabPicturePageDlg::kDispSetMesPosition, {"0.750000", "0.125000"}}}));
    // Only asks that a mark colour was sent, leaving open which colour and how often.
    EXPECT_FALSE(callsOf(CTabPicturePageDlg::kDispSetMarkColor).empty());
    float x = 0.0F, y = 0.0F;
    // The clicked position is in the entry although the dialog was left with Cancel, so the click
    // is stored at once.
    Entry(CBaseData::kSample, "S1")->GetFirstPicturePosition(x, y);
    EXPECT_EQ(x, 0.75F);
    EXPECT_EQ(y, 0.125F);
    EXPECT_EQ(MessageIds(), std::vector<UINT>{});
}

TEST_F(DataPropertyPictureTest, RemovingTheMarkStoresNoPosition) {
    SelectedEntries(CBaseData::kSample, {"S1"});
    // A mark is stored first so that there is something to remove; no picture path is set for this
    // entry.
    Entry(CBaseData::kSample, "S1")->SetPicturePosition(0.25F, 0.5F);
    CTabDataPropertyDlg dialog(doc);
    op.onDialog(CTabDataPropertyDlg::IDD)
        .call("remove the mark",
              [&dialog](HWND) {
                  const HWND page = dialog.GetTabCtrl().PicturePage().m_hWnd;
                  // The button belongs to the picture page, so its click is sent to the page as
                  // WM_COMMAND with the button's id, BN_CLICKED and its handle, which is what the
                  // button itself would send to its parent.
                  const HWND button = ::GetDlgItem(page, CTabPicturePageDlg::kClearMarkButton);
                  ::SendMessage(page, WM_COMMAND, MAKEWPARAM(CTabPicturePageDlg::kClearMarkButton, BN_CLICKED),
                                reinterpret_cast<LPARAM>(button));
                  return true;
              })
        .click(IDCANCEL);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    float x = 0.0F, y = 0.0F;
    Entry(CBaseData::kSample, "S1")->GetFirstPicturePosition(x, y);
    // FLT_MAX in both coordinates stands for "no position". The variables start at 0, so the value
    // must have been written by the call. Here too the change survives Cancel.
    EXPECT_EQ(x, FLT_MAX);
    EXPECT_EQ(y, FLT_MAX);
    // The viewer is told to drop its mark exactly once.
    EXPECT_EQ(callsOf(CTabPicturePageDlg::kDispClearMark).size(), 1u);
}

TEST_F(DataPropertyPictureTest, AMissingPictureIsReportedAndItsPathKept) {
    SelectedEntries(CBaseData::kSample, {"S1"});
    // The folder itself is missing too, so the path cannot be opened even if some other test
    // leaves a file called gone.bmp in the temporary folder.
    const std::string missing = (std::filesystem::path(::testing::TempDir()) / "no-such-folder" / "gone.bmp").string();
    Entry(CBaseData::kSample, "S1")->SetPicturePath(missing.c_str());
    CTabDataPropertyDlg dialog(doc);
    std::string shown;
    bool removeEnabled = false;
    op.onDialog(CTabDataPropertyDlg::IDD)
        .call("read the path",
              [&](HWND) {
                  const HWND page = dialog.GetTabCtrl().PicturePage().m_hWnd;
                  shown = ControlText(page, CTabPicturePageDlg::kPathEdit);
                  // The button has to stay usable, since it lets the user get rid of a path whose
                  // file is gone.
                  removeEnabled = Enabled(page, CTabPicturePageDlg::kRemoveButton);
                  return true;
              })
        .click(IDCANCEL);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(MessageIds(), std::vector<UINT>{CTabPicturePageDlg::kCannotOpen});
    EXPECT_EQ(shown, missing);
    EXPECT_TRUE(removeEnabled);
    // The page reports the missing file but leaves the stored path as it was, so the entry still
    // holds it after the dialog has closed.
    EXPECT_EQ(std::string(Entry(CBaseData::kSample, "S1")->GetFirstPicturePath().GetString()), missing);
    // The viewer never receives the unusable path; it gets at least one clearFile instead, so no
    // earlier picture stays on show.
    EXPECT_TRUE(callsOf(CTabPicturePageDlg::kDispSetPath).empty());
    EXPECT_FALSE(callsOf(CTabPicturePageDlg::kDispClearFile).empty());
}
