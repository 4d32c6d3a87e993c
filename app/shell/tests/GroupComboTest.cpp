// The group combo boxes on the toolbars as the operator works them: an entry picked in a box makes its
// list current, a box left without a choice falls back to its first entry, and a text put first reaches
// every box.

#include "CBaseData.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "grid/SECToolBarManager.h"
#include "ui/PersonInput.h"

namespace {

using document_test::DocumentTest;

class GroupComboTest : public DocumentTest {
protected:
    // The operator puts the group buttons on a toolbar of their own, and a second group combo on it.
    std::vector<CWnd*> Combos() {
        const UINT buttons[] = {10416, 10410, 10409, 10413, 10416};
        main->m_pControlBarManager->DefineDefaultToolBar(10916, 10917, 5, buttons);
        return main->m_pControlBarManager->GetButtonWindows(10416);
    }
    static CString Entry(CWnd* combo, int index) {
        char text[128] = {};
        combo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return CString(text);
    }
    CString CurrentKey(CLumetraDoc* doc) {
        CString key;
        int index = 0;
        doc->GetCurrentListKey(key, index);
        return key;
    }
};

TEST_F(GroupComboTest, AnEntryPickedInABoxOnAToolbarMakesItsListCurrent) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CListManager& lists = doc->GetListManager();
    lists.CreateList("Series A");
    lists.SetCurrentList("Series A", 2);
    list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, "a1");
    lists.SetCurrentList(CListManager::kNoList, 1);
    const std::vector<CWnd*> combos = Combos();
    ASSERT_EQ(combos.size(), 2u);

    struct Case {
        int index;
        const char* key;
    };
    const Case cases[] = {{1, "Series A"}, {2, CListManager::kAllTargets}, {0, CListManager::kNoList}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(ui::select(combos.back()->m_hWnd, c.index));
        EXPECT_EQ(CurrentKey(doc), c.key);
    }
}

TEST_F(GroupComboTest, ABoxLeftWithoutAChoiceShowsItsFirstEntry) {
    ASSERT_NE(NewDocument(), nullptr);
    const std::vector<CWnd*> combos = Combos();
    ASSERT_FALSE(combos.empty());
    CWnd* combo = combos.front();
    combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(-1));
    // The person leaves the box: the focus goes from it to the frame.
    combo->SetFocus();
    main->SetFocus();
    EXPECT_EQ(combo->SendMessage(CB_GETCURSEL), 0);
}

TEST_F(GroupComboTest, AnInsertedTextComesFirstInEveryBox) {
    ASSERT_NE(NewDocument(), nullptr);
    const std::vector<CWnd*> combos = Combos();
    ASSERT_EQ(combos.size(), 2u);
    const auto before = combos.front()->SendMessage(CB_GETCOUNT);
    main->InsertGroupComboText("Typed");
    for (CWnd* combo : combos) {
        EXPECT_EQ(combo->SendMessage(CB_GETCOUNT), before + 1);
        EXPECT_EQ(Entry(combo, 0), "Typed");
        EXPECT_EQ(combo->SendMessage(CB_GETCURSEL), 0);
    }
    EXPECT_EQ(main->GetGroupComboEntries().front(), "Typed");
}

}  // namespace
