// Message maps, update handlers and the command check of windows.

#include <gtest/gtest.h>

#include <vector>

#include "mfc/CCmdUI.h"
#include "mfc/CEdit.h"
#include "mfc/CWnd.h"

namespace {

// Small window classes write the handlers that ran into logs and counters, and the tests drive
// them with commands, messages and edit notifications. A message map turns each id or message into
// a call of a member function, and the log then shows which handler was reached and in what order.
// Update handlers fill a CCmdUI and also decide whether a posted command is carried out. The last
// test looks at the temporary C++ objects made for windows that were created without one.
constexpr UINT kSave = 32771;
constexpr UINT kFirstMarker = 32800;
constexpr UINT kLastMarker = 32809;
constexpr UINT kPing = WM_APP + 5;
// The system hands out this number at run time, so it can't be constexpr like the others; the same
// string gives the same number for the whole session.
const UINT kRegistered = RegisterWindowMessage("CCmdTargetTest.Registered");

class CPanel : public CWnd {
public:
    // Derived panels append to this same list, so it shows the order of calls across base and
    // derived handlers.
    std::vector<std::string> m_calls;
    bool m_saveEnabled = true;

    BOOL CreatePanel() { return CreateEx(0, nullptr, "Panel", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr); }

protected:
    void OnSave() { m_calls.push_back("save"); }
    void OnUpdateSave(CCmdUI* cmdUI) { cmdUI->Enable(m_saveEnabled); }
    // The log holds the offset within the range: 32803 is written as "marker 3".
    void OnMarker(UINT id) { m_calls.push_back("marker " + std::to_string(id - kFirstMarker)); }
    void OnUpdateMarker(CCmdUI* cmdUI) {
        // Of the whole range, 32802 alone is checked; 32809 gets the text but a check of 0.
        cmdUI->SetCheck(cmdUI->m_nID == kFirstMarker + 2 ? 1 : 0);
        cmdUI->SetText("Marker");
    }
    LRESULT OnPing(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }
    LRESULT OnRegistered(WPARAM, LPARAM) { return 77; }
    void OnTimer(UINT_PTR id) { m_calls.push_back("timer " + std::to_string(id)); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPanel, CWnd)
    ON_COMMAND(kSave, OnSave)
    ON_UPDATE_COMMAND_UI(kSave, OnUpdateSave)
    ON_COMMAND_RANGE(kFirstMarker, kLastMarker, OnMarker)
    ON_UPDATE_COMMAND_UI_RANGE(kFirstMarker, kLastMarker, OnUpdateMarker)
    ON_MESSAGE(kPing, OnPing)
    ON_REGISTERED_MESSAGE(kRegistered, OnRegistered)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// A derived map comes before its base's: the marker range is taken over for one id.
class CSpecialPanel : public CPanel {
protected:
    BOOL OnFirstMarker(UINT id) {
        m_calls.push_back("special " + std::to_string(id - kFirstMarker));
        return id == kFirstMarker;  // FALSE lets the command go on to the base class's handler
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSpecialPanel, CPanel)
    ON_COMMAND_EX_RANGE(kFirstMarker, kFirstMarker + 1, OnFirstMarker)
END_MESSAGE_MAP()

// An edit that sees its own change notifications before its parent.
class CCountingEdit : public CEdit {
public:
    int m_changes = 0;
    bool m_letParentSee = false;

protected:
    // TRUE ends the notification at the control. FALSE lets it go on to the parent, where the
    // host's entry for control id 7 counts it too.
    BOOL OnReflectedChange() {
        ++m_changes;
        return m_letParentSee ? FALSE : TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingEdit, CEdit)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnReflectedChange)
END_MESSAGE_MAP()

class CEditHost : public CPanel {
public:
    int m_parentChanges = 0;

protected:
    void OnEditChange() { ++m_parentChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEditHost, CPanel)
    ON_EN_CHANGE(7, OnEditChange)
END_MESSAGE_MAP()

void pump() {
    // The null window takes messages of every window of this thread. PeekMessage doesn't wait, so
    // the loop ends as soon as the queue is empty.
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) AfxDispatchMessage(&msg);
}

}  // namespace

TEST(CmdTargetTest, DisabledCommandIsNotCarriedOut) {
    CPanel panel;
    ASSERT_TRUE(panel.CreatePanel());

    panel.m_saveEnabled = false;
    // A posted command waits in the queue; nothing can be logged before pump() dispatches it.
    panel.PostMessage(WM_COMMAND, kSave, 0);
    pump();
    EXPECT_TRUE(panel.m_calls.empty());

    panel.m_saveEnabled = true;
    panel.PostMessage(WM_COMMAND, kSave, 0);
    pump();
    EXPECT_EQ(panel.m_calls, (std::vector<std::string>{"save"}));
}

TEST(CmdTargetTest, UpdateHandlersSetWhatTheCommandShows) {
    // No window is created here: DoUpdate asks the object's message map directly.
    CPanel panel;
    struct Case {
        UINT id;
        BOOL handled;
        BOOL enabled;
        int check;
        const char* text;
    };
    const Case cases[] = {
        {kSave, TRUE, TRUE, 0, ""},
        {kFirstMarker + 2, TRUE, TRUE, 1, "Marker"},
        {kLastMarker, TRUE, TRUE, 0, "Marker"},
        {kLastMarker + 1, FALSE, FALSE, 0, ""},  // nobody handles it: disabled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new CCmdUI for each id keeps the check and text of one case from showing up in the
        // next.
        CCmdUI cmdUI;
        cmdUI.m_nID = c.id;
        // TRUE asks for the command to be disabled when no handler is found, which is what the
        // last case relies on.
        EXPECT_EQ(cmdUI.DoUpdate(&panel, TRUE), c.handled);
        EXPECT_EQ(cmdUI.m_bEnabled, c.enabled);
        EXPECT_EQ(cmdUI.m_nCheck, c.check);
        EXPECT_EQ(cmdUI.m_strText, c.text);
    }
}

TEST(CmdTargetTest, MessagesReachTheirMapEntries) {
    CPanel panel;
    ASSERT_TRUE(panel.CreatePanel());

    EXPECT_EQ(panel.SendMessage(kPing, 40, 2), 42);
    EXPECT_EQ(panel.SendMessage(kRegistered), 77);
    panel.SendMessage(WM_COMMAND, kFirstMarker + 3, 0);
    panel.SendMessage(WM_TIMER, 1225, 0);
    EXPECT_EQ(panel.m_calls, (std::vector<std::string>{"marker 3", "timer 1225"}));
    // A message without an entry gets the default processing: the window's text.
    char text[16] = {};
    // WM_GETTEXT returns the characters copied without the terminating zero, hence 5 for "Panel".
    EXPECT_EQ(panel.SendMessage(WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)), 5);
    EXPECT_STREQ(text, "Panel");
}

TEST(CmdTargetTest, DerivedMapComesFirstAndMayPassACommandOn) {
    CSpecialPanel panel;
    ASSERT_TRUE(panel.CreatePanel());

    panel.SendMessage(WM_COMMAND, kFirstMarker, 0);
    panel.SendMessage(WM_COMMAND, kFirstMarker + 1, 0);
    panel.SendMessage(WM_COMMAND, kFirstMarker + 5, 0);

    // 32805 lies outside the derived range and reaches the base map's OnMarker; 32800 and 32801
    // each leave just the derived handler's entry.
    EXPECT_EQ(panel.m_calls, (std::vector<std::string>{"special 0", "special 1", "marker 5"}));
}

TEST(CmdTargetTest, ControlSeesItsNotificationBeforeItsParent) {
    for (bool letParentSee : {false, true}) {
        SCOPED_TRACE(letParentSee);
        CEditHost host;
        ASSERT_TRUE(host.CreatePanel());
        CCountingEdit edit;
        edit.m_letParentSee = letParentSee;
        ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 50, 12), &host, 7));

        // Setting the text raises EN_CHANGE once, the same notification that typing would cause.
        edit.SetWindowText("12");

        EXPECT_EQ(edit.m_changes, 1);
        EXPECT_EQ(host.m_parentChanges, letParentSee ? 1 : 0);
        CString text;
        host.GetDlgItem(7)->GetWindowText(text);
        EXPECT_EQ(text, "12");
    }
}

TEST(CmdTargetTest, TemporaryObjectsFitTheWindowClass) {
    CPanel panel;
    ASSERT_TRUE(panel.CreatePanel());
    // Created through the plain window call, so no C++ object belongs to this handle and
    // GetDlgItem has to supply a temporary one of the fitting class.
    const HWND edit = CreateWindowEx(0, WC_EDIT, "x", WS_CHILD, 0, 0, 10, 10, panel.m_hWnd, reinterpret_cast<HMENU>(9),
                                     nullptr, nullptr);
    CWnd* wnd = panel.GetDlgItem(9);
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->IsKindOf(RUNTIME_CLASS(CEdit)));
    EXPECT_EQ(CWnd::FromHandle(edit), wnd);
    // This deletes the temporary objects, so wnd must not be used from here on.
    // FromHandlePermanent below makes no new one and returns null.
    AfxDeleteTempMap();
    EXPECT_EQ(CWnd::FromHandlePermanent(edit), nullptr);
}
