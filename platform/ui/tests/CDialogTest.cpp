// Dialogs made from their descriptions, run modally with the scripted operator in the person's place.

#include <gtest/gtest.h>

#include "mfc/AfxMessageBox.h"
#include "mfc/CComboBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CTreeCtrl.h"
#include "mfc/MessageMap.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"
#include "win32/CommonControls.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"
#include "TestDialogIds.h"

namespace {

class CSettingsDlg : public CDialog {
public:
    CSettingsDlg() : CDialog(kSettingsDialog) {}

    // A value inside the range of 1 to 100, so an untouched dialog passes its own check. It also
    // tells a cancelled dialog, which leaves 3, from an accepted one.
    int m_count = 3;
    int m_colour = 0;
    int m_averaged = 0;
    int m_countChanges = 0;
    int m_colourChanges = 0;
    CString m_colourSeen;

protected:
    // The same lines load the controls and read them back, depending on the direction in pDX. The
    // range check directly follows the exchange of its edit, because a failed check returns the
    // focus to the control exchanged last.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kCountEdit, m_count);
        DDV_MinMaxInt(pDX, m_count, 1, 100);
        DDX_CBIndex(pDX, kColourCombo, m_colour);
        DDX_Check(pDX, kAveragedCheck, m_averaged);
    }
    void OnCountChange() { ++m_countChanges; }
    void OnColourChange() {
        ++m_colourChanges;
        CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(kColourCombo));
        // The combo box has already changed its selection when this notification arrives, so the
        // text read is that of the new item.
        combo->GetLBText(combo->GetCurSel(), m_colourSeen);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSettingsDlg, CDialog)
    ON_EN_CHANGE(kCountEdit, OnCountChange)
    ON_CBN_SELCHANGE(kColourCombo, OnColourChange)
END_MESSAGE_MAP()

class CLimitsDlg : public CDialog {
public:
    CLimitsDlg() : CDialog(kLimitsDialog) {}

    double m_low = 380.0;
    CString m_name = "Lamp";
    // Index within the radio group, counted from its first button: 0 is Sample, 1 is Target.
    int m_kind = 1;
    CEdit m_nameEdit;
    // Zero means no early end, here and in m_endOnOk, so zero itself cannot be tried as an end
    // code through these fields.
    int m_endInInit = 0;
    int m_endOnOk = 0;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Ends the dialog while it is still being initialised; DoModal must then return this code
        // without a person's action.
        if (m_endInInit != 0) EndDialog(m_endInInit);
        return TRUE;
    }
    void OnOK() override {
        if (m_endOnOk != 0) {
            // Returning without the base OnOK skips the exchange and the checks, so the code comes
            // back whatever the controls hold.
            EndDialog(m_endOnOk);
            return;
        }
        CDialog::OnOK();
    }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kLowEdit, m_low);
        DDV_MinMaxDouble(pDX, m_low, 380.0, 780.0);
        DDX_Control(pDX, kNameEdit, m_nameEdit);
        DDX_Text(pDX, kNameEdit, m_name);
        // When the dialog loads, this also sets the edit's length limit, which stops typing after
        // 8 characters. When it reads back, it checks the length, which matters for text put in by
        // the program.
        DDV_MaxChars(pDX, m_name, 8);
        // Given the first button of the group, it exchanges the index of the chosen one instead of
        // a separate flag per button.
        DDX_Radio(pDX, kSampleRadio, m_kind);
    }
};

constexpr UINT kEntryDialog = 620;
constexpr UINT kNamesPage = 630;
constexpr int kNamesPageEdit = 631;

// A dialog holding a page of its own controls, as a tab control's pages.
class CEntryDlg : public CDialog {
public:
    CEntryDlg() : CDialog(kEntryDialog) {}
    // A member, so that the page object lasts as long as the dialog whose child window it handles.
    CDialog m_page;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The base class has run, so the dialog's window exists and can be the parent. The page's
        // edit is a child of the page and has to be looked up there, not in the dialog.
        m_page.Create(kNamesPage, this);
        m_page.ShowWindow(SW_SHOW);
        return TRUE;
    }
};

constexpr UINT kPagesDialog = 670;
constexpr int kPageTabs = 671;
constexpr int kFirstPageEdit = 672;

// A dialog with a tab control of three tabs, the edit standing for the first tab's page; it writes down
// the tab control's notifications and refuses a change while told to.
class CPagesDlg : public CDialog {
public:
    CPagesDlg() : CDialog(kPagesDialog) {}
    std::vector<UINT> m_codes;
    bool m_refuse = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kPageTabs, m_tabs); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Inserting at the current count appends, so the titles get the indices 0, 1 and 2.
        for (const char* title : {"Data", "Instrument", "Picture"}) m_tabs.InsertItem(m_tabs.GetItemCount(), title);
        return TRUE;
    }
    void OnChanging(NMHDR*, LRESULT* pResult) {
        // Recorded before the answer, so a refused change still leaves this code. TRUE as the
        // result keeps the old tab, and no TCN_SELCHANGE follows.
        m_codes.push_back(TCN_SELCHANGING);
        *pResult = m_refuse ? TRUE : FALSE;
    }
    void OnChange(NMHDR*, LRESULT* pResult) {
        m_codes.push_back(TCN_SELCHANGE);
        // The selection is already the new one here. Hiding the edit can leave the focus on a
        // control that is no longer visible, a state the tab-turning cases depend on.
        GetDlgItem(kFirstPageEdit)->ShowWindow(m_tabs.GetCurSel() == 0 ? SW_SHOW : SW_HIDE);
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    CTabCtrl m_tabs;
};

BEGIN_MESSAGE_MAP(CPagesDlg, CDialog)
    ON_NOTIFY(TCN_SELCHANGING, kPageTabs, OnChanging)
    ON_NOTIFY(TCN_SELCHANGE, kPageTabs, OnChange)
END_MESSAGE_MAP()

class DialogTest : public testing::Test {
protected:
    // The message box records outlive a single test, so they are cleared for tests that count
    // them.
    void SetUp() override { AfxClearMessageBoxRecords(); }

    ui::ScriptedOperator m_operator;
    // Declared after m_operator and so destroyed before it. Tests that loop over cases install an
    // operator of their own on top of this one, to start each case with empty logs and scripts.
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(DialogTest, OperatorFillsEditComboAndCheckBoxThenOk) {
    m_operator.onDialog(kSettingsDialog).setText(kCountEdit, "42").select(kColourCombo, 2).tick(kAveragedCheck).click(IDOK);
    CSettingsDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.m_count, 42);
    EXPECT_EQ(dialog.m_colour, 2);
    EXPECT_EQ(dialog.m_averaged, 1);
    // One change when the dialog loaded the count, one when the person replaced it.
    EXPECT_EQ(dialog.m_countChanges, 2);
    // Setting the selection from the program while loading sends no notification, unlike setting
    // an edit's text, so the person's choice is the only change counted.
    EXPECT_EQ(dialog.m_colourChanges, 1);
    EXPECT_EQ(dialog.m_colourSeen, "Blue");
    // The object outlives its window: after DoModal the values can be read but the controls are
    // gone.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(m_operator.problems().empty());
    EXPECT_EQ(m_operator.results(kSettingsDialog), (std::vector<INT_PTR>{IDOK}));
}

TEST_F(DialogTest, TypedCharactersArriveOneByOne) {
    // The first edit has the focus with its text selected when the dialog opens, so typing replaces it.
    m_operator.onDialog(kSettingsDialog).type(kCountEdit, "57").click(IDOK);
    CSettingsDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.m_count, 57);
    // One change for loading the count, one for the "5" that replaces the selected text and one
    // for the "7" after it.
    EXPECT_EQ(dialog.m_countChanges, 3);
}

TEST_F(DialogTest, RangeFailureShowsBothBoundsAndKeepsTheDialogOpen) {
    // 500 fails the check, so the first OK leaves the dialog open and the script goes on with its
    // next step. No answer rule is set, so the message box gets its default button.
    m_operator.onDialog(kSettingsDialog)
        .setText(kCountEdit, "500")
        .click(IDOK)
        .call("the count has the focus again",
              [](HWND dialog) { return GetFocus() == GetDlgItem(dialog, kCountEdit); })
        .setText(kCountEdit, "50")
        .click(IDOK);
    CSettingsDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.m_count, 50);
    EXPECT_EQ(m_operator.messageBoxTexts(), (std::vector<std::string>{"Type a whole number from 1 to 100."}));
    const auto boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1U);
    // The type also holds the button set, so the icon bits are masked out before the comparison.
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes[0].helpId, 61714U);  // the framework's integer-range prompt, as dialogs name it
    EXPECT_TRUE(m_operator.problems().empty());
}

// The first three cases fail at the number: "abc" cannot be read, "1e3" reads as 1000 and exceeds
// 780, and 379.5 lies just below 380. In the last, 500 passes, so the check reaches the name,
// whose 20 characters exceed 8. One prompt is expected per case, as the exchange stops at the
// first failure.
TEST_F(DialogTest, UnreadableAndOutOfRangeValuesEachGetTheirPrompt) {
    struct Case {
        const char* low;
        const char* name;  // the program's own text, which the edit's limit does not cut
        const char* prompt;
    };
    const Case cases[] = {
        {"abc", "Lamp", "Type a number."},
        {"1e3", "Lamp", "Type a number from 380 to 780."},
        {"379.5", "Lamp", "Type a number from 380 to 780."},
        {"500", "A much too long name", "Type no more than 8 characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        // A new operator for each case, so that messageBoxTexts holds only the prompt of that
        // case.
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        // The click on Cancel is needed because the failed OK leaves the dialog open; it also
        // gives the end code expected below.
        op.onDialog(kLimitsDialog).setText(kLowEdit, c.low).click(IDOK).click(IDCANCEL);
        CLimitsDlg dialog;
        dialog.m_name = c.name;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(op.messageBoxTexts(), (std::vector<std::string>{c.prompt}));
    }
}

TEST_F(DialogTest, DoublesRadiosAndBoundControlsExchange) {
    m_operator.onDialog(kLimitsDialog)
        .call("the low limit shows in the C form", [](HWND dialog) {
            char text[32] = {};
            GetDlgItemText(dialog, kLowEdit, text, sizeof text);
            // The default 380.0 is shown without a decimal point or trailing zeros.
            return std::string(text) == "380";
        })
        .setText(kLowEdit, " 412.25 ")
        .click(kSampleRadio)
        .click(IDOK);
    CLimitsDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    // An exact comparison works because 412.25 has an exact binary form; the spaces around the
    // typed number do not stop it from being read.
    EXPECT_EQ(dialog.m_low, 412.25);
    EXPECT_EQ(dialog.m_kind, 0);
    EXPECT_TRUE(m_operator.problems().empty());
}

TEST_F(DialogTest, ArrowKeysMoveAmongTheGroupsButtonsAndChooseTheRadioReached) {
    // Both helpers ask the live controls, so they give a meaningful answer only inside the
    // script's steps, while the dialog is open.
    const auto focused = [](HWND dialog, int id) { return GetFocus() == GetDlgItem(dialog, id); };
    const auto checked = [](HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; };
    m_operator.onDialog(kLimitsDialog)
        .call("Target starts chosen", [&](HWND dialog) {
            // Arrow keys go to the control with the focus, so the test has to start from a known
            // button of the group.
            SetFocus(GetDlgItem(dialog, kTargetRadio));
            return checked(dialog, kTargetRadio);
        })
        .pressKey(VK_UP)
        .call("Up chose Sample and gave it the focus", [&](HWND dialog) {
            // Three things are asked at once: the focus moved, the button reached was chosen, and
            // the former choice was cleared.
            return focused(dialog, kSampleRadio) && checked(dialog, kSampleRadio) && !checked(dialog, kTargetRadio);
        })
        .pressKey(VK_LEFT)
        .call("the group goes round: Left came back to Target", [&](HWND dialog) {
            return focused(dialog, kTargetRadio) && checked(dialog, kTargetRadio) && !checked(dialog, kSampleRadio);
        })
        .pressKey(VK_DOWN)
        .call("Down chose Sample again", [&](HWND dialog) { return focused(dialog, kSampleRadio) && checked(dialog, kSampleRadio); })
        .call("the name edit takes the focus", [](HWND dialog) {
            SetFocus(GetDlgItem(dialog, kNameEdit));
            return true;
        })
        .pressKey(VK_DOWN)
        .call("an edit keeps its arrow keys", [&](HWND dialog) { return focused(dialog, kNameEdit) && checked(dialog, kSampleRadio); })
        .click(IDOK);
    CLimitsDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.m_kind, 0);
    // A call step that returns false is written down as a problem, so this line is what makes the
    // checks inside the script count. The list is printed to show which of them failed.
    EXPECT_TRUE(m_operator.problems().empty()) << testing::PrintToString(m_operator.problems());
}

TEST_F(DialogTest, APageInADialogLeavesTabEnterAndEscapeToTheDialog) {
    struct Case {
        UINT key;
        // An end code of 0 stands for a key that must not close the dialog, and only then is
        // focusAfter compared.
        INT_PTR ends;  // 0: the dialog stays open
        int focusAfter;
    };
    const Case cases[] = {
        {VK_TAB, 0, IDOK},  // the dialog's first button follows the page's only control
        {VK_RETURN, IDOK, 0},
        {VK_ESCAPE, IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        CEntryDlg dialog;
        int focused = 0;
        bool open = false;
        bool captionless = false;
        op.onDialog(kEntryDialog)
            .call("focus the page's name",
                  [&](HWND) {
                      // WS_CAPTION consists of two style bits, so comparing the masked value with
                      // 0 requires both to be absent.
                      captionless = (GetWindowLong(dialog.m_page.m_hWnd, GWL_STYLE) & WS_CAPTION) == 0;
                      // The edit belongs to the page's window, hence the look-up there; the
                      // dialog's own handle is not needed.
                      SetFocus(GetDlgItem(dialog.m_page.m_hWnd, kNamesPageEdit));
                      return true;
                  })
            .pressKey(c.key)
            .call("look",
                  [&](HWND) {
                      // Reached only when the dialog survived the key. Enter and Escape end it
                      // first, so open stays false in those cases.
                      open = true;
                      focused = GetDlgCtrlID(GetFocus());
                      return true;
                  })
            .click(IDCANCEL);

        const INT_PTR result = dialog.DoModal();

        EXPECT_TRUE(captionless);
        EXPECT_EQ(open, c.ends == 0);
        // For Tab the dialog is still open when the script clicks Cancel, so IDCANCEL is the
        // result there; otherwise the key itself decides it.
        EXPECT_EQ(result, c.ends == 0 ? IDCANCEL : c.ends);
        if (c.ends == 0) {
            EXPECT_EQ(focused, c.focusAfter);
        }
    }
}

TEST_F(DialogTest, TabStopsAtTheCheckedButtonOfARadioGroupEitherWay) {
    constexpr UINT kPaperDialog = 640;
    constexpr int kEdit = 641, kPortrait = 642, kLandscape = 643, kSquare = 644, kHeader = 645;
    struct Case {
        // The button chosen before the key is pressed. In the fourth case Landscape is both chosen
        // and focused, and Shift+Tab must leave the whole group for the edit.
        int checked;  // 0: none of the group
        int from;
        bool shift;
        int reached;
    };
    const Case cases[] = {
        {kLandscape, kEdit, false, kLandscape},
        {kLandscape, kHeader, true, kLandscape},
        {kLandscape, kLandscape, false, kHeader},
        {kLandscape, kLandscape, true, kEdit},  // not Portrait, which holds the group's stop in the description
        {kSquare, kEdit, false, kSquare},
        {0, kEdit, false, kPortrait},  // none chosen: the stop the description gives
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.checked << " from " << c.from << (c.shift ? " Shift+Tab" : " Tab"));
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        int reached = 0;
        // The reference allows the Shift steps to be added only for some cases. The operator holds
        // the script, and the dialog opens no earlier than DoModal below, when the script is
        // complete.
        ui::DialogScript& script = op.onDialog(kPaperDialog).call("choose and take the focus", [&](HWND dialog) {
            // Chooses one button and clears the others from Portrait to Square. With 0 the call is
            // left out, so the group stays as the description made it.
            if (c.checked != 0) CheckRadioButton(dialog, kPortrait, kSquare, c.checked);
            SetFocus(GetDlgItem(dialog, c.from));
            return true;
        });
        // Shift is held around the Tab key, since the direction depends on its being down when Tab
        // arrives.
        if (c.shift) script.holdKey(VK_SHIFT);
        script.pressKey(VK_TAB);
        if (c.shift) script.releaseKey(VK_SHIFT);
        script
            .call("look",
                  [&](HWND) {
                      reached = GetDlgCtrlID(GetFocus());
                      return true;
                  })
            .click(IDCANCEL);
        CDialog dialog(kPaperDialog);

        EXPECT_EQ(dialog.DoModal(), IDCANCEL);

        EXPECT_EQ(reached, c.reached);
        EXPECT_TRUE(op.problems().empty()) << testing::PrintToString(op.problems());
    }
}

TEST_F(DialogTest, TheFirstFocusPassesOverEditsThatOnlyShowTheirText) {
    struct Case {
        UINT dialog;
        int focused;
    };
    const Case cases[] = {
        {650, 653},  // two read-only edits before the one to type into
        {660, 661},  // nothing else to take the focus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        int focused = 0;
        // The first step reads the focus before anything else in the script could move it, so it
        // sees the choice made at the opening.
        op.onDialog(c.dialog)
            .call("look",
                  [&](HWND) {
                      focused = GetDlgCtrlID(GetFocus());
                      return true;
                  })
            .close();
        CDialog dialog(c.dialog);

        EXPECT_EQ(dialog.DoModal(), IDCANCEL);

        EXPECT_EQ(focused, c.focused);
    }
}

TEST_F(DialogTest, MaxCharsLimitsTypingWhileOpen) {
    // The loaded "Lamp" is cleared first, so the limit of 8 applies to the typed digits alone: of
    // the ten, "8" and "9" are refused.
    m_operator.onDialog(kLimitsDialog).setText(kNameEdit, "").type(kNameEdit, "0123456789").click(IDOK);
    CLimitsDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.m_name, "01234567");
}

TEST_F(DialogTest, EndCodesComeBackAsGiven) {
    struct Case {
        int inInit;
        int onOk;
        INT_PTR expected;
    };
    // No script is given, so the default operator accepts. In the first two cases OnOK replaces
    // the code, in the next two OnInitDialog ends the dialog before that, and in the last the
    // ordinary IDOK comes back.
    const Case cases[] = {{0, -5, -5}, {0, -10, -10}, {-10, 0, -10}, {7, 0, 7}, {0, 0, IDOK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CLimitsDlg dialog;
        dialog.m_endInInit = c.inInit;
        dialog.m_endOnOk = c.onOk;
        EXPECT_EQ(dialog.DoModal(), c.expected);
    }
}

TEST_F(DialogTest, MissingDescriptionGivesMinusOne) {
    // No dialog has this id, so there is nothing to open and DoModal reports the failure as -1
    // instead of an end code.
    CDialog dialog(9999);
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(DialogTest, ClosingTheWindowCancels) {
    m_operator.onDialog(kSettingsDialog).setText(kCountEdit, "9").close();
    CSettingsDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The 9 reached the edit but not the member: cancelling does not read the controls back, so
    // the initial 3 remains.
    EXPECT_EQ(dialog.m_count, 3);
}

TEST_F(DialogTest, CtrlTabAndCtrlPgDnTurnTheTabsOfADialogWhereverTheFocusIs) {
    // The order matters: the tab control asks first and reports the change afterwards. A refused
    // turn stops after the first code.
    const std::vector<UINT> turned{TCN_SELCHANGING, TCN_SELCHANGE};
    struct Case {
        const char* what;
        // The tab selected before the key. With three tabs, going forward from 2 gives 0 and going
        // back from 0 gives 2.
        int from;
        int focus;
        bool refuse;
        bool shift;
        UINT key;
        int reached;
        int focusAfter;
        std::vector<UINT> codes;
    };
    const Case cases[] = {
        // The focus left on the hidden page goes to the tab control.
        {"Ctrl+Tab from the page", 0, kFirstPageEdit, false, false, VK_TAB, 1, kPageTabs, turned},
        {"Ctrl+Tab from the last tab goes round", 2, kPageTabs, false, false, VK_TAB, 0, kPageTabs, turned},
        {"Ctrl+Shift+Tab from the first tab goes round", 0, kPageTabs, false, true, VK_TAB, 2, kPageTabs, turned},
        // A focus outside the pages stays where it is.
        {"Ctrl+PgDn from OK", 1, IDOK, false, false, VK_NEXT, 2, IDOK, turned},
        {"Ctrl+PgUp", 1, kPageTabs, false, false, VK_PRIOR, 0, kPageTabs, turned},
        {"Ctrl+Tab refused", 0, kFirstPageEdit, true, false, VK_TAB, 0, kFirstPageEdit, {TCN_SELCHANGING}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        CPagesDlg dialog;
        int reached = -1;
        int focused = 0;
        ui::DialogScript& script = op.onDialog(kPagesDialog).call("the tab and the focus", [&](HWND hwnd) {
            // TCM_SETCURSEL sends neither notification, so m_codes holds nothing but the effect of
            // the key. For the same reason the page's edit has to be shown or hidden by hand on
            // the next line.
            SendDlgItemMessage(hwnd, kPageTabs, TCM_SETCURSEL, static_cast<WPARAM>(c.from), 0);
            ShowWindow(GetDlgItem(hwnd, kFirstPageEdit), c.from == 0 ? SW_SHOW : SW_HIDE);
            SetFocus(GetDlgItem(hwnd, c.focus));
            dialog.m_refuse = c.refuse;
            // If the focus did not land where the case wants it, the step is noted as a problem,
            // so a wrong start cannot pass for a result.
            return GetDlgCtrlID(GetFocus()) == c.focus;
        });
        // The keys are nested as a person would hold them: Control goes down first and comes up
        // last, with Shift, where used, inside it.
        script.holdKey(VK_CONTROL);
        if (c.shift) script.holdKey(VK_SHIFT);
        script.pressKey(c.key);
        if (c.shift) script.releaseKey(VK_SHIFT);
        script.releaseKey(VK_CONTROL)
            .call("look",
                  [&](HWND hwnd) {
                      reached = static_cast<int>(SendDlgItemMessage(hwnd, kPageTabs, TCM_GETCURSEL, 0, 0));
                      focused = GetDlgCtrlID(GetFocus());
                      return true;
                  })
            .click(IDCANCEL);

        EXPECT_EQ(dialog.DoModal(), IDCANCEL);

        EXPECT_EQ(reached, c.reached);
        EXPECT_EQ(focused, c.focusAfter);
        // The whole list is compared, so a second turn caused by the same key would fail here even
        // if the final tab were right.
        EXPECT_EQ(dialog.m_codes, c.codes);
        EXPECT_TRUE(op.problems().empty()) << testing::PrintToString(op.problems());
    }
}

TEST_F(DialogTest, CtrlTabInADialogWithoutTabsMovesTheFocusAsTabDoes) {
    constexpr UINT kPaperDialog = 640;
    constexpr int kEdit = 641, kPortrait = 642;
    int reached = 0;
    m_operator.onDialog(kPaperDialog)
        .call("the edit takes the focus",
              [](HWND dialog) {
                  // The lambda needs no capture for kEdit, because it is a constant expression and
                  // only its value is used.
                  SetFocus(GetDlgItem(dialog, kEdit));
                  return true;
              })
        .holdKey(VK_CONTROL)
        .pressKey(VK_TAB)
        .releaseKey(VK_CONTROL)
        .call("look",
              [&](HWND) {
                  reached = GetDlgCtrlID(GetFocus());
                  return true;
              })
        .click(IDCANCEL);
    CDialog dialog(kPaperDialog);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    // No button of the group was chosen, so Tab lands on the stop given by the description, the
    // same place that plain Tab reaches from this edit in the radio group test.
    EXPECT_EQ(reached, kPortrait);
}
