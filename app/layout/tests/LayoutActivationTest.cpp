// A layout view that becomes active makes its document the one the instrument measures for and the one
// the status lines, the object toolbar and the group combo show.

#include <algorithm>

#include <memory>

#include "Devolux.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "SetupStatus.h"
#include "ZeltDemo.h"
#include "mfc/CMDIChildWnd.h"

namespace {

using document_test::DocumentTest;

// Goes by way of the document's first view, as GetNextView needs a non-null position. Gives null
// when the document has no view or the view's parent frame is no CMDIChildWnd; doc itself must not
// be null.
CMDIChildWnd* FrameOf(CLumetraDoc* doc) {
    POSITION pos = doc->GetFirstViewPosition();
    CView* view = pos != nullptr ? doc->GetNextView(pos) : nullptr;
    return view != nullptr ? dynamic_cast<CMDIChildWnd*>(view->GetParentFrame()) : nullptr;
}

TEST_F(DocumentTest, ActivatedLayoutViewShowsItsDocumentsSettings) {
    CLumetraDoc* first = NewDocument();
    ASSERT_NE(first, nullptr);
    CSerializeData& settings = first->GetSerializeData();
    settings.SetEditMode(false);
    settings.SetAverageMeasure(true);
    // The average count 5 and the interval count 7 differ, so a mix-up of the two status items
    // would show in the checks below.
    settings.SetAverageTimes(5);
    settings.SetIntervalMeasure(true);
    settings.SetIntervalTimes(7);
    settings.SetIntervalTime(0, 2, 30);
    settings.SetStatusWindowColor(RGB(10, 20, 30));
    first->SetMultiPoint(3);
    CListManager& lists = first->GetListManager();
    lists.CreateList("Series A");
    lists.SetCurrentList("Series A", 2);
    list_test::AddEntry(lists, &settings, CBaseData::kSample, "s1");

    // Opening a second document gives a baseline: the log now shows 1 point and averaging off, so
    // the first document's 3 points and count of 5 can only appear through the activation below.
    CLumetraDoc* second = NewDocument();
    ASSERT_NE(second, nullptr);
    // Held by reference, so the same log shows the new values after the activation.
    const CMainFrame::StatusLog& log = main->GetStatusLog();
    ASSERT_TRUE(log.countItem.has_value());
    EXPECT_FALSE(log.countItem->on);
    EXPECT_EQ(log.drawObjToolBar, true);
    EXPECT_EQ(log.multiPoint, 1);

    CMDIChildWnd* frame = FrameOf(first);
    ASSERT_NE(frame, nullptr);
    frame->MDIActivate();
    ASSERT_EQ(ActiveDocument(), first);
    ASSERT_TRUE(log.countItem.has_value());
    EXPECT_TRUE(log.countItem->on);
    EXPECT_EQ(log.countItem->count, 5);
    ASSERT_TRUE(log.interval.has_value());
    EXPECT_TRUE(log.interval->on);
    EXPECT_EQ(log.interval->count, 7);
    EXPECT_EQ(log.interval->minutes, 2);
    EXPECT_EQ(log.interval->seconds, 30);
    EXPECT_EQ(log.multiPoint, 3);
    EXPECT_EQ(log.statusWindowColor, RGB(10, 20, 30));
    EXPECT_EQ(log.drawObjToolBar, false) << "the document is not in edit mode";
    // Kept in a local so that begin() and end() come from the same vector.
    const std::vector<CString> combo = main->GetGroupComboEntries();
    EXPECT_NE(std::find(combo.begin(), combo.end(), CString("Series A")), combo.end());
}

TEST_F(DocumentTest, ActivatingADocumentSetsTheInstrumentsMeasurementType) {
    auto control = std::make_unique<Devolux>();
    control->setDemoMode(true);
    control->connect();
    app->m_bDemoMode = true;
    // The application gets a raw pointer; the unique_ptr keeps ownership until the test body ends.
    app->m_pDevolux = control.get();
    SetupStatus* instrument = ZeltDemo::getInstance()->getSetupStatus();

    // A light-source document of three points and a reflectance document of one.
    CLumetraDoc* light = NewDocument();
    ASSERT_NE(light, nullptr);
    // Documents number the types differently from the instrument: 2 here must arrive there as 3,
    // and the 3 of the other document as 1.
    light->SetMeasurementType(2);
    light->SetMultiPoint(3);
    CLumetraDoc* reflectance = NewDocument();
    ASSERT_NE(reflectance, nullptr);
    reflectance->SetMeasurementType(3);
    struct Case {
        CLumetraDoc* doc;
        int instrumentType;
        int points;
    };
    // The instrument measures light sources as type 3 and reflectance as type 1.
    const Case cases[] = {{light, 3, 3}, {reflectance, 1, 1}, {light, 3, 3}};
    const CMainFrame::StatusLog& log = main->GetStatusLog();
    // The reflectance document was opened last, so each case switches to the other document, and
    // the third shows that going back to light sources sets type 3 and 3 points again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrumentType);
        FrameOf(c.doc)->MDIActivate();
        ASSERT_EQ(ActiveDocument(), c.doc);
        EXPECT_EQ(instrument->getMeasurementMethod(), c.instrumentType);
        EXPECT_EQ(log.multiPoint, c.points);
    }
    // Cleared before the control is destroyed at the closing brace.
    app->m_pDevolux = nullptr;
}

}  // namespace
