// Pop-up menus from a description: the owner's update handlers set the items, the scripted operator picks.

#include <gtest/gtest.h>

#include <vector>

#include "mfc/CCmdUI.h"
#include "mfc/CMenu.h"
#include "mfc/CWnd.h"
#include "ui/ScriptedOperator.h"
#include "win32/NonClient.h"

namespace {

constexpr UINT kContextMenu = 500;
constexpr UINT kCopy = 101;
constexpr UINT kPaste = 102;
constexpr UINT kUnhandled = 103;
constexpr UINT kInserted = 150;

class COwner : public CWnd {
public:
    BOOL CreateOwner() { return CreateEx(0, nullptr, "Owner", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr); }

    std::vector<UINT> m_commands;
    BOOL m_bPasteAllowed = FALSE;

protected:
    void OnCopy() { m_commands.push_back(kCopy); }
    void OnPaste() { m_commands.push_back(kPaste); }
    void OnInserted() { m_commands.push_back(kInserted); }
    void OnUpdatePaste(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bPasteAllowed); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwner, CWnd)
    ON_COMMAND(kCopy, OnCopy)
    ON_COMMAND(kPaste, OnPaste)
    ON_UPDATE_COMMAND_UI(kPaste, OnUpdatePaste)
    ON_COMMAND(kInserted, OnInserted)
END_MESSAGE_MAP()

class PopupMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_owner.CreateOwner());
        ASSERT_TRUE(m_menu.LoadMenu(kContextMenu));
    }
    void TearDown() override { m_owner.DestroyWindow(); }

    BOOL track() { return m_menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 40, 50, &m_owner); }

    ui::ScriptedOperator m_person;
    ui::ScopedOperator m_scope{m_person};
    COwner m_owner;
    CMenu m_menu;
};

}  // namespace

TEST_F(PopupMenu, ThePickReachesTheOwnerAsItsCommand) {
    m_person.pickMenuItem(kCopy);
    EXPECT_TRUE(track());
    EXPECT_EQ(m_owner.m_commands, std::vector<UINT>{kCopy});
    EXPECT_TRUE(m_person.problems().empty());
}

TEST_F(PopupMenu, AnItemItsUpdateHandlerDisabledCannotBePicked) {
    m_person.pickMenuItem(kPaste);
    EXPECT_FALSE(track());
    EXPECT_TRUE(m_owner.m_commands.empty());
    EXPECT_EQ(m_person.problems(), std::vector<std::string>{"popup menu: pick 102 (disabled or missing)"});
    EXPECT_EQ(m_menu.GetMenuState(kPaste, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);

    m_owner.m_bPasteAllowed = TRUE;   // the handler decides again at every opening
    m_person.pickMenuItem(kPaste);
    EXPECT_TRUE(track());
    EXPECT_EQ(m_owner.m_commands, std::vector<UINT>{kPaste});
}

TEST_F(PopupMenu, ACommandNobodyHandlesIsDisabled) {
    m_person.pickMenuItem(kUnhandled);
    EXPECT_FALSE(track());
    EXPECT_TRUE(m_owner.m_commands.empty());
    EXPECT_EQ(m_person.problems().size(), 1u);
}

TEST_F(PopupMenu, SystemCommandsKeepTheStateTheMenuGivesThem) {
    // A window's system menu: its commands are the window's own, not the owner's update handlers' (a
    // maximised document's Restore and Close stay usable, its Move does not).
    CMenu system;
    ASSERT_TRUE(system.CreatePopupMenu());
    system.AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
    system.AppendMenu(MF_STRING | MF_GRAYED, SC_MOVE, "&Move");
    system.AppendMenu(MF_STRING, SC_CLOSE, "&Close");
    m_person.pickMenuItem(SC_RESTORE);
    EXPECT_EQ(system.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 40, 50, &m_owner), static_cast<BOOL>(SC_RESTORE));
    EXPECT_EQ(system.GetMenuState(SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(system.GetMenuState(SC_MOVE, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    EXPECT_TRUE(m_person.problems().empty());
}

TEST_F(PopupMenu, NoPickSendsNothing) {
    EXPECT_FALSE(track());
    EXPECT_TRUE(m_owner.m_commands.empty());
    EXPECT_EQ(m_person.log().back(), "popup menu: none");
}

TEST_F(PopupMenu, InsertedItemsSitAtTheirPositionsAndCanBePicked) {
    CMenu* context = m_menu.GetSubMenu(0);
    ASSERT_TRUE(context->InsertMenu(1, MF_BYPOSITION | MF_STRING, kInserted, "&Inserted"));
    ASSERT_TRUE(context->InsertMenu(kCopy, MF_BYCOMMAND | MF_SEPARATOR));
    const std::vector<UINT> ids = {0, kCopy, kInserted, kPaste, 0, kUnhandled};
    ASSERT_EQ(context->GetMenuItemCount(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(context->GetMenuItemID(static_cast<int>(i)), ids[i]);
    }
    CString text;
    context->GetMenuString(2, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Inserted");

    m_person.pickMenuItem(kInserted);
    EXPECT_TRUE(track());
    EXPECT_EQ(m_owner.m_commands, std::vector<UINT>{kInserted});
}

TEST(MenuObject, DestroysTheMenuItOwnsButNotOneItWraps) {
    HMENU owned = nullptr;
    {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        owned = menu.m_hMenu;
        CMenu* wrapper = CMenu::FromHandle(owned);
        EXPECT_EQ(wrapper->m_hMenu, owned);
    }
    EXPECT_FALSE(::IsMenu(owned));

    const HMENU kept = ::CreatePopupMenu();
    { CMenu::FromHandle(kept); }
    EXPECT_TRUE(::IsMenu(kept));
    ::DestroyMenu(kept);
    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(999));
}
