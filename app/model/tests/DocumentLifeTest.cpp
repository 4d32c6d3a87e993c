// The document's life: its conditions from the profile, the limit of 20 open documents, what closing the
// last document resets, the page size, the drawing-object toolbar and the drawing objects it owns.

#include <vector>

#include "CDrawObj.h"
#include "CalculateColorControl.h"
#include "Devolux.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "mfc/CCmdUI.h"

namespace {

using document_test::DocumentTest;

// Counts the objects alive, so that a test sees which ones the document deleted.
class CountedObject : public CDrawObj {
public:
    // Construction counts up and the destructor counts down, so a deletion by the document shows
    // without the test touching the deleted object.
    explicit CountedObject(const CRect& position) : CDrawObj(position) { ++alive; }
    ~CountedObject() override { --alive; }
    static inline int alive = 0;
};

TEST_F(DocumentTest, NewDocumentTakesTheConditionsLastWrittenToTheProfile) {
    CLumetraDoc* plain = NewDocument();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetObserver(), 2) << "an empty profile gives observer 2";
    ASSERT_EQ(plain->GetIlluminantSelection().GetItems().size(), 1u);
    EXPECT_EQ(plain->GetIlluminantSelection().GetItems()[0].id, 2) << "and illuminant 2";

    // The profile changes while the first document is open. The values are read by the document
    // created next, so only that one is checked for 10 and 4.
    app->WriteProfileInt("Lumetra", "Observer", 10);
    app->WriteProfileInt("Lumetra", "Illuminant - 01", 4);
    CLumetraDoc* written = NewDocument();
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->GetObserver(), 10);
    const ItemMap illuminant = written->GetIlluminantSelection().GetItems().at(0);
    EXPECT_EQ(illuminant.id, 4);
    EXPECT_FALSE(illuminant.name.IsEmpty()) << "the name comes from the calculator's list";
    // No measurement type yet: the caption names the observer, and no illuminant.
    const ItemMap observer = written->GetObserverSelection().GetItems().at(0);
    // Each bracket is a label, a colon and a value. The observer comes from the selection just
    // read, while text 11515 stands in the illuminant's place although illuminant 4 is selected.
    EXPECT_EQ(written->GetConditionText(),
              "[" + text(11762) + " : " + observer.name + "]   [" + text(11421) + " : " + text(11515) + "]");
}

TEST_F(DocumentTest, TwentyDocumentsAreOpenAtMostAndClosingOneMakesRoom) {
    std::vector<CLumetraDoc*> documents;
    // The loop fills the application exactly to its limit, so the next NewDocument is the first
    // one over it.
    for (int i = 0; i < 20; ++i) {
        CLumetraDoc* doc = NewDocument();
        ASSERT_NE(doc, nullptr) << i;
        documents.push_back(doc);
    }
    ASSERT_EQ(main->GetStatusLog().drawObjToolBar, true) << "later documents show the toolbar in edit mode";

    // The refusal has to leave everything as it was: a null result, one message, 20 documents in
    // both counts and the toolbar still shown.
    EXPECT_EQ(NewDocument(), nullptr);
    EXPECT_EQ(person.shown, std::vector<UINT>{11071});
    EXPECT_EQ(app->GetOpenDocumentCount(), 20);
    EXPECT_EQ(app->m_nOpenDocuments, 20) << "the refused document's close counted it down again";
    EXPECT_EQ(main->GetStatusLog().drawObjToolBar, true) << "the document before keeps its toolbar";

    // One close lowers the count to 19 and the new document brings it back to 20. The shown
    // messages are not cleared in between, so a size of 1 means that this creation succeeded
    // without a second refusal.
    documents.back()->OnCloseDocument();
    EXPECT_NE(NewDocument(), nullptr);
    EXPECT_EQ(app->m_nOpenDocuments, 20);
    EXPECT_EQ(person.shown.size(), 1u);
}

TEST_F(DocumentTest, ClosingTheLastDocumentSetsTypeTwoAndResetsTheStatusLines) {
    Devolux control;
    control.setDemoMode(true);
    ASSERT_EQ(control.connect(), 0) << "the simulated instrument";
    app->m_pDevolux = &control;
    CLumetraDoc* first = NewDocument();
    CLumetraDoc* second = NewDocument();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The bank is moved away from normal on purpose. Without this step the check for BANK_NORMAL
    // after the close would pass even if closing did nothing to the instrument.
    control.setMeasurementType(BANK_REFLECTANCE);
    ASSERT_EQ(control.getInstrumentBank(), BANK_REFLECTANCE);
    // The mode pane also gets a text that differs from its reset text 11515, so the last check of
    // the pane can tell that a reset took place.
    main->ShowModeStatus(4);
    ASSERT_EQ(main->GetPaneText(CMainFrame::kPaneMode), text(11732) + " : 1") << "with the active document's points";

    second->OnCloseDocument();
    // The first document's view becomes active: the instrument and the status lines follow that document,
    // a new one measuring normally without averaging.
    ASSERT_TRUE(main->GetStatusLog().countItem.has_value());
    EXPECT_FALSE(main->GetStatusLog().countItem->on);
    EXPECT_EQ(control.getInstrumentBank(), BANK_NORMAL);
    // Refreshes caused by opening, activating and closing so far are already in this number.
    // Taking it here lets the last close be measured as a difference of one, whatever the total
    // is.
    const int refreshes = main->GetStatusLog().propertyRefreshes;

    first->OnCloseDocument();
    const CMainFrame::StatusLog& log = main->GetStatusLog();
    // The bank was normal before this close as well, so this line shows that the last close keeps
    // it there.
    EXPECT_EQ(control.getInstrumentBank(), BANK_NORMAL);
    EXPECT_EQ(log.propertyRefreshes, refreshes + 1) << "the last document resets the panel once";
    ASSERT_TRUE(log.countItem.has_value());
    EXPECT_FALSE(log.countItem->on);
    EXPECT_EQ(log.countItem->count, 1);
    ASSERT_TRUE(log.interval.has_value());
    EXPECT_FALSE(log.interval->on);
    EXPECT_EQ(log.interval->count, 1);
    // The three parts of the interval are added and compared once; for parts that are not
    // negative, a sum of 0 means that each is 0.
    EXPECT_EQ(log.interval->hours + log.interval->minutes + log.interval->seconds, 0);
    EXPECT_EQ(log.multiPoint, 0);
    EXPECT_EQ(main->GetPaneText(CMainFrame::kPaneMode), text(11515));
    control.disconnect();
}

TEST_F(DocumentTest, ClosingADocumentRefillsTheGroupComboOfTheNextOne) {
    ASSERT_NE(NewDocument(), nullptr);
    CLumetraDoc* second = NewDocument();
    ASSERT_NE(second, nullptr);
    main->FillGroupCombo();
    // A document without lists of its own gives two entries. The list created below goes between
    // them, which makes three, and being the current list it is selected at index 1.
    ASSERT_EQ(main->GetGroupComboEntries().size(), 2u);
    CListManager& lists = second->GetListManager();
    lists.CreateList("Series A");
    // The list is made current before the entry is added and the combo is filled, since the
    // selected index is expected to follow the current list.
    lists.SetCurrentList("Series A", 2);
    list_test::AddEntry(lists, &second->GetSerializeData(), CBaseData::kSample, "s1");
    main->FillGroupCombo();
    ASSERT_EQ(main->GetGroupComboEntries(), (std::vector<CString>{text(11304), "Series A", text(11302)}));
    ASSERT_EQ(main->GetGroupComboSelection(), 1);

    second->OnCloseDocument();
    // The view of the remaining document becomes active and refills the combo; the posted message again.
    EXPECT_EQ(main->GetGroupComboEntries(), (std::vector<CString>{text(11304), text(11302)}));
    // Pump lets the posted message be handled. The entries must be the same two afterwards, so a
    // second refill replaces the contents and does not append to them.
    Pump();
    EXPECT_EQ(main->GetGroupComboEntries(), (std::vector<CString>{text(11304), text(11302)}));
    EXPECT_EQ(main->GetGroupComboSelection(), 0);
}

TEST_F(DocumentTest, NewDocumentGivesItsViewsThePageAndIsUnmodified) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // A new document sets up its conditions and page, yet none of that may count as a change by
    // the user.
    EXPECT_FALSE(doc->IsModified());
    auto* view = dynamic_cast<CLumetraView*>(main->GetActiveFrame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPageSize(), CSize(850, 1098)) << "the default Letter printer, in whole millimetres";
    EXPECT_EQ(doc->GetNextSampleNumber(), 1);
    EXPECT_EQ(doc->GetNextTargetNumber(), 1);
}

TEST_F(DocumentTest, EditModeToolbarFollowsTheSettingsOnceTheProfileSaysSo) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // The first document finds no profile value: it writes 1 and hides the toolbar; then its view becomes
    // active and, the profile now saying 1, shows the toolbar.
    EXPECT_EQ(app->GetProfileInt("Lumetra", "ViewEditMode", 0), 1u);
    EXPECT_EQ(main->GetStatusLog().drawObjToolBar, true) << "a new document is in edit mode";

    // The toolbar is already shown at this point, so this first half only proves that it stays.
    // The change to false below is the step that shows the setting being applied.
    doc->GetSerializeData().SetEditMode(true);
    doc->ApplyEditModeToolBar();
    EXPECT_EQ(main->GetStatusLog().drawObjToolBar, true);
    doc->GetSerializeData().SetEditMode(false);
    doc->ApplyEditModeToolBar();
    EXPECT_EQ(main->GetStatusLog().drawObjToolBar, false);
}

TEST_F(DocumentTest, DrawingObjectsOfTheSheetsAndTheirOwner) {
    // The counter is static and outlives a single test, so it is set to 0 before the first object
    // is made.
    CountedObject::alive = 0;
    {
        CLumetraDoc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        auto* under = new CountedObject(CRect(0, 0, 100, 100));
        // Left 50 is greater than right 10, so a plain point test on this rectangle would find
        // nothing. The hit at (20, 20) below works only if the sides are put in order first,
        // giving 10 to 50 both ways.
        auto* over = new CountedObject(CRect(50, 50, 10, 10));  // not normalised
        auto* other = new CountedObject(CRect(0, 0, 100, 100));
        doc->AddDrawObject(nullptr, 0);
        EXPECT_FALSE(doc->IsModified()) << "a null object changes nothing";
        doc->AddDrawObject(under, 0);
        doc->AddDrawObject(over, 0);
        doc->AddDrawObject(other, 1);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(under->GetDocument(), doc);

        // Point (20, 20) lies in both objects of sheet 0, and the one added later wins. Point (5,
        // 5) lies outside 10 to 50 and so falls through to the object beneath.
        EXPECT_EQ(doc->ObjectAt(CPoint(20, 20), 0), over) << "the object drawn last is found first";
        EXPECT_EQ(doc->ObjectAt(CPoint(5, 5), 0), under);
        EXPECT_EQ(doc->ObjectAt(CPoint(100, 100), 0), nullptr) << "the right and bottom edges are outside";
        // The same point on sheet 1 gives that sheet's object, so the search stays within the
        // sheet it is asked for.
        EXPECT_EQ(doc->ObjectAt(CPoint(5, 5), 1), other);

        auto* view = dynamic_cast<CLumetraView*>(main->GetActiveFrame()->GetActiveView());
        ASSERT_NE(view, nullptr);
        // The object is selected first so that the removal can be seen to drop the selection too.
        // That happens even for the wrong sheet, where the object itself stays: sheet 0 still has
        // 2.
        view->Select(over, false);
        // Adding the objects already marked the document as modified. The flag is cleared so that
        // the next check can only be met by the removal.
        doc->SetModifiedFlag(FALSE);
        doc->RemoveDrawObject(over, 1);
        EXPECT_TRUE(doc->IsModified()) << "removing from the wrong sheet still modifies";
        EXPECT_EQ(doc->GetSheetObjects(0).GetCount(), 2);
        EXPECT_FALSE(view->IsSelected(over));
        doc->RemoveDrawObject(over, 0);
        EXPECT_EQ(doc->GetSheetObjects(0).GetCount(), 1);
        EXPECT_EQ(CountedObject::alive, 3) << "removal does not delete";
        // Once removed, the object belongs to the caller again and would leak without this delete.
        // Three alive become two.
        delete over;

        // The new object brings the count back to three, one each under indexes 0, 1 and 2.
        // Closing the document must then delete all three to reach 0.
        doc->AddDrawObject(new CountedObject(CRect(1, 1, 2, 2)), 2);
        doc->OnCloseDocument();
    }
    EXPECT_EQ(CountedObject::alive, 0) << "the document deletes what is left on its sheets and outlines";
}

TEST_F(DocumentTest, ExportCommandNeedsASelectionInADataList) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // Each call uses a fresh command state, so nothing carries over from an earlier one. The check
    // on DoUpdate makes sure the document really handles the command; otherwise a disabled state
    // could just mean that no handler was found.
    const auto enabled = [doc] {
        CCmdUI state;
        state.m_nID = 10020;
        EXPECT_TRUE(state.DoUpdate(doc, TRUE));
        return state.m_bEnabled != FALSE;
    };
    EXPECT_FALSE(enabled());
    list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "one");
    doc->SelectRows({1}, false);
    EXPECT_TRUE(enabled());
    // Row 1 is selected again after the change of list, so the disabled command is due to the kind
    // of list and not to an empty selection.
    doc->SetCurrentList(text(11305), 1);
    doc->SelectRows({1}, false);
    EXPECT_FALSE(enabled()) << "the layout entries of the tree are no data lists";
}

}  // namespace
