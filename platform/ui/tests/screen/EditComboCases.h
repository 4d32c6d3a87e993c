#pragma once
// What a person does on the edits, combo boxes, up-down controls and date and time pickers of dialog 7100
// (ScreenEditComboDialogs.txt), and what must follow: the notifications the dialog hears, in order, and
// the control's state. The screen test (ScreenEditComboTest.cpp) does it with the mouse and keys of the
// display; the headless test (../EditComboInputTest.cpp) with the messages they become. Both expect the
// same, so the screen's input reaches the same paths as the headless messages.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "screen/ClipboardText.h"
#include "ui/PersonInput.h"
#include "win32/ComboBoxLook.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/DateTimeLook.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/Paint.h"
#include "win32/Window.h"

namespace edit_combo {

constexpr UINT kDialog = 7100;
constexpr int kEdit = 7101;
constexpr int kPassword = 7102;
constexpr int kReadOnly = 7103;
constexpr int kMultiLine = 7104;
constexpr int kList = 7105;
constexpr int kEditableCombo = 7106;
constexpr int kNumber = 7107;
constexpr int kSpin = 7108;
constexpr int kTime = 7109;
// Windows' id of a combo box's edit.
constexpr int kComboEdit = 1001;
// What the clipboard holds before each case.
inline const std::string kClipboardBefore = "before";

// Where the mouse goes on a control.
struct Spot {
    enum class Part { Centre, Character, PastEnd, Button, ListItem, UpperHalf, LowerHalf, DateField, DateArrowUp };
    Part part = Part::Centre;
    int index = 0;
};

inline Spot centre() { return {Spot::Part::Centre, 0}; }
// The place between character i - 1 and character i of an edit (or a combo box's edit).
inline Spot character(int i) { return {Spot::Part::Character, i}; }
// An edit's empty room right of its short text, near its right edge.
inline Spot pastEnd() { return {Spot::Part::PastEnd, 0}; }
// A combo box's drop-down button, and item i of its open list.
inline Spot button() { return {Spot::Part::Button, 0}; }
inline Spot listItem(int i) { return {Spot::Part::ListItem, i}; }
// An up-down control's arrows.
inline Spot upperHalf() { return {Spot::Part::UpperHalf, 0}; }
inline Spot lowerHalf() { return {Spot::Part::LowerHalf, 0}; }
// Field i of a date and time picker, and the upper arrow of its up-down buttons.
inline Spot dateField(int i) { return {Spot::Part::DateField, i}; }
inline Spot dateArrowUp() { return {Spot::Part::DateArrowUp, 0}; }

struct Action {
    enum class Kind { Click, ShiftClick, DoubleClick, Drag, Keys, Type, Wheel };
    Kind kind = Kind::Click;
    int control = 0;
    Spot at;
    // Where a drag ends.
    Spot to;
    // Keys: key names as xdotool writes them, separated by blanks ("shift+End ctrl+c"); Type: the characters.
    std::string text;
    // Notches of the wheel: away from the person positive.
    int notches = 0;
};

inline Action click(int control, Spot at) { return {Action::Kind::Click, control, at, {}, {}, 0}; }
inline Action shiftClick(int control, Spot at) { return {Action::Kind::ShiftClick, control, at, {}, {}, 0}; }
inline Action doubleClick(int control, Spot at) { return {Action::Kind::DoubleClick, control, at, {}, {}, 0}; }
inline Action drag(int control, Spot from, Spot to) { return {Action::Kind::Drag, control, from, to, {}, 0}; }
inline Action keys(std::string names) { return {Action::Kind::Keys, 0, {}, {}, std::move(names), 0}; }
inline Action type(std::string characters) { return {Action::Kind::Type, 0, {}, {}, std::move(characters), 0}; }
inline Action wheel(int control, int notches) { return {Action::Kind::Wheel, control, centre(), {}, {}, notches}; }

constexpr int kUnchecked = -2;

struct Case {
    const char* name;
    std::vector<Action> actions;
    // The controls whose notifications count, and those notifications in order.
    std::vector<int> heard;
    std::vector<std::string> notifications;
    // The control checked afterwards: its text, its (or its edit's) selection, a combo box's current item
    // and whether its list is open; kUnchecked leaves a value alone.
    int control;
    std::string text;
    int selectionStart = kUnchecked;
    int selectionEnd = kUnchecked;
    int current = kUnchecked;
    bool dropped = false;
    // The control with the focus afterwards, and what the clipboard holds.
    int focus = kUnchecked;
    std::string clipboard = kClipboardBefore;
};

// gtest names a failed case by its words.
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The notifications of the up-down control for one step.
inline std::vector<std::string> spinSteps(int steps) {
    std::vector<std::string> all;
    for (int i = 0; i < steps; ++i) all.insert(all.end(), {"UDN_DELTAPOS", "WM_VSCROLL SB_THUMBPOSITION", "WM_VSCROLL SB_ENDSCROLL"});
    return all;
}

// The cases, a table for each class of control. Where the expected order of a combo box's notifications
// comes from: the native control sends CBN_SELCHANGE for each step of the arrows in its open list, then
// CBN_SELENDOK and CBN_CLOSEUP when Enter takes the choice; CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE for an
// item picked with the mouse; CBN_SELENDOK, CBN_SELCHANGE for an arrow on the closed box (as observed and
// written down in wxWidgets' src/msw/choice.cpp). A cancelled list sends CBN_SELENDCANCEL, CBN_CLOSEUP.
// Edits select a double-clicked word with the blanks after it (past the end of a line, its last word) and
// take Up and Down of a single line as Left and Right, as the Windows edit control does.
inline std::vector<Case> editCases() {
    return {
        {"a click moves the focus and places the caret", {click(kReadOnly, character(4))}, {kReadOnly},
         {"EN_SETFOCUS"}, kReadOnly, "Read only", 4, 4, kUnchecked, false, kReadOnly},
        {"shift with a click extends the selection from the caret",
         {click(kEdit, character(2)), shiftClick(kEdit, character(6))}, {kEdit}, {}, kEdit, "Sample 12", 2, 6},
        {"a drag selects the characters it passes", {drag(kEdit, character(1), character(5))}, {kEdit}, {}, kEdit,
         "Sample 12", 1, 5},
        {"a double click selects the word and the blank after it", {doubleClick(kEdit, character(2))}, {kEdit}, {},
         kEdit, "Sample 12", 0, 7},
        {"a double click past the end of the text selects its last word", {doubleClick(kEdit, pastEnd())}, {kEdit},
         {}, kEdit, "Sample 12", 7, 9},
        {"a double click in a number's field beside the number selects it, so typing replaces it",
         {doubleClick(kNumber, pastEnd()), type("8")}, {kNumber}, {"EN_SETFOCUS", "EN_UPDATE", "EN_CHANGE"}, kNumber,
         "8", 1, 1, kUnchecked, false, kNumber},
        {"shift with the arrow keys extends by characters", {keys("End shift+Left shift+Left")}, {kEdit}, {}, kEdit,
         "Sample 12", 7, 9},
        {"shift with Home selects back to the start", {click(kEdit, character(4)), keys("shift+Home")}, {kEdit}, {},
         kEdit, "Sample 12", 0, 4},
        {"Ctrl+A and Ctrl+C copy it all, Ctrl+V pastes at the caret", {keys("ctrl+a ctrl+c End ctrl+v")}, {kEdit},
         {"EN_UPDATE", "EN_CHANGE"}, kEdit, "Sample 12Sample 12", 18, 18, kUnchecked, false, kEdit, "Sample 12"},
        {"Ctrl+X cuts the selection", {keys("End shift+Left shift+Left ctrl+x")}, {kEdit}, {"EN_UPDATE", "EN_CHANGE"},
         kEdit, "Sample ", 7, 7, kUnchecked, false, kEdit, "12"},
        {"Shift+Delete cuts, Shift+Insert pastes, Ctrl+Insert copies",
         {keys("Home shift+Right shift+Delete End shift+Insert ctrl+a ctrl+Insert")}, {kEdit},
         {"EN_UPDATE", "EN_CHANGE", "EN_UPDATE", "EN_CHANGE"}, kEdit, "ample 12S", 0, 9, kUnchecked, false, kEdit,
         "ample 12S"},
        {"typing replaces the selection", {click(kEdit, character(7)), keys("shift+End"), type("7")}, {kEdit},
         {"EN_UPDATE", "EN_CHANGE"}, kEdit, "Sample 7", 8, 8},
        {"a read-only edit takes no typing, but its text is copied",
         {click(kReadOnly, character(0)), keys("shift+End ctrl+c Delete BackSpace"), type("x")}, {kReadOnly},
         {"EN_SETFOCUS"}, kReadOnly, "Read only", 0, 9, kUnchecked, false, kReadOnly, "Read only"},
        {"a password shows masked and is never copied", {click(kPassword, character(3)), keys("ctrl+a ctrl+c ctrl+x")},
         {kPassword}, {"EN_SETFOCUS"}, kPassword, "secret", 0, 6, kUnchecked, false, kPassword},
        {"Enter breaks the line of a multi-line edit, a click reaches the next line",
         {click(kMultiLine, character(0)), type("a"), keys("Return"), type("b"), click(kMultiLine, character(3))},
         {kMultiLine},
         {"EN_SETFOCUS", "EN_UPDATE", "EN_CHANGE", "EN_UPDATE", "EN_CHANGE", "EN_UPDATE", "EN_CHANGE"}, kMultiLine,
         "a\r\nb", 3, 3},
        {"Tab leaves a multi-line edit for the next control", {click(kMultiLine, character(0)), keys("Tab")},
         {kMultiLine}, {"EN_SETFOCUS", "EN_KILLFOCUS"}, kMultiLine, "", kUnchecked, kUnchecked, kUnchecked, false, kList},
    };
}

inline std::vector<Case> comboCases() {
    const std::vector<std::string> picked = {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELENDOK", "CBN_CLOSEUP", "CBN_SELCHANGE"};
    return {
        {"a click on the arrow opens the list, a click on an item picks it",
         {click(kList, button()), click(kList, listItem(3))}, {kList}, picked, kList, "F2", kUnchecked, kUnchecked, 3,
         false, kList},
        {"a press on the arrow dragged to an item picks it as it is let go", {drag(kList, button(), listItem(4))},
         {kList}, picked, kList, "F7", kUnchecked, kUnchecked, 4, false, kList},
        {"a click on the field opens a drop-down list too, and the list stays open", {click(kList, centre())}, {kList},
         {"CBN_SETFOCUS", "CBN_DROPDOWN"}, kList, "D50", kUnchecked, kUnchecked, 1, true, kList},
        {"the arrows move through the open list at once, Enter takes the choice",
         {click(kList, button()), keys("Down Down Return")}, {kList},
         {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELCHANGE", "CBN_SELCHANGE", "CBN_SELENDOK", "CBN_CLOSEUP"}, kList, "F2",
         kUnchecked, kUnchecked, 3, false, kList},
        {"Escape closes the list and takes the selection back", {click(kList, button()), keys("Down Down Escape")},
         {kList},
         {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELCHANGE", "CBN_SELCHANGE", "CBN_SELENDCANCEL", "CBN_CLOSEUP",
          "CBN_SELCHANGE"},
         kList, "D50", kUnchecked, kUnchecked, 1, false, kList},
        {"F4, Alt+Down and Alt+Up open and close the list", {click(kList, button()), keys("F4 alt+Down Down alt+Up")},
         {kList},
         {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELENDOK", "CBN_CLOSEUP", "CBN_DROPDOWN", "CBN_SELCHANGE",
          "CBN_SELENDOK", "CBN_CLOSEUP"},
         kList, "A", kUnchecked, kUnchecked, 2, false, kList},
        {"the arrows on the closed list choose at once", {click(kList, button()), keys("Escape Down End")}, {kList},
         {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELENDCANCEL", "CBN_CLOSEUP", "CBN_SELENDOK", "CBN_SELCHANGE",
          "CBN_SELENDOK", "CBN_SELCHANGE"},
         kList, "F11", kUnchecked, kUnchecked, 5, false, kList},
        {"a click outside closes the list and goes no further", {click(kList, button()), click(IDOK, centre())},
         {kList, IDOK}, {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELENDCANCEL", "CBN_CLOSEUP"}, kList, "D50", kUnchecked,
         kUnchecked, 1, false, kList},
        {"a click outside keeps the choice the arrows made in the open list",
         {click(kList, button()), keys("Down Down"), click(IDOK, centre())}, {kList, IDOK},
         {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELCHANGE", "CBN_SELCHANGE", "CBN_SELENDCANCEL", "CBN_CLOSEUP"}, kList, "F2",
         kUnchecked, kUnchecked, 3, false, kList},
        {"the wheel over the focused closed list steps its selection", {click(kList, button()), keys("Escape"), wheel(kList, -2)},
         {kList},
         {"CBN_SETFOCUS", "CBN_DROPDOWN", "CBN_SELENDCANCEL", "CBN_CLOSEUP", "CBN_SELENDOK", "CBN_SELCHANGE",
          "CBN_SELENDOK", "CBN_SELCHANGE"},
         kList, "F2", kUnchecked, kUnchecked, 3, false, kList},
        {"typing goes into the edit of a drop-down combo box", {click(kEditableCombo, character(0)), type("$N1")},
         {kEditableCombo},
         {"CBN_SETFOCUS", "CBN_EDITUPDATE", "CBN_EDITCHANGE", "CBN_EDITUPDATE", "CBN_EDITCHANGE", "CBN_EDITUPDATE",
          "CBN_EDITCHANGE"},
         kEditableCombo, "$N1", 3, 3, -1, false, kEditableCombo},
        {"an item picked from the list goes into the edit, selected",
         {click(kEditableCombo, button()), click(kEditableCombo, listItem(2))}, {kEditableCombo}, picked, kEditableCombo,
         "Sample $N", 0, 9, 2, false, kEditableCombo},
        {"Down in the edit steps through the list", {click(kEditableCombo, character(0)), keys("Down Down")},
         {kEditableCombo}, {"CBN_SETFOCUS", "CBN_SELENDOK", "CBN_SELCHANGE", "CBN_SELENDOK", "CBN_SELCHANGE"},
         kEditableCombo, "$Y$M$D", 0, 6, 1, false, kEditableCombo},
    };
}

inline std::vector<Case> upDownCases() {
    return {
        {"a click on the upper arrow steps the buddy up and gives it the focus", {click(kSpin, upperHalf())}, {kSpin},
         spinSteps(1), kNumber, "6", kUnchecked, kUnchecked, kUnchecked, false, kNumber},
        {"a click on the lower arrow steps it down", {click(kSpin, lowerHalf())}, {kSpin}, spinSteps(1), kNumber, "4"},
        {"Up and Down on the buddy step it", {click(kNumber, character(1)), keys("Up Down Down")}, {kSpin},
         spinSteps(3), kNumber, "4", kUnchecked, kUnchecked, kUnchecked, false, kNumber},
    };
}

inline std::vector<Case> dateTimeCases() {
    return {
        {"a click chooses the minutes, Up steps them", {click(kTime, dateField(1)), keys("Up")}, {kTime},
         {"DTN_DATETIMECHANGE"}, kTime, "10:21:30", kUnchecked, kUnchecked, kUnchecked, false, kTime},
        {"digits typed go into the chosen field", {click(kTime, dateField(2)), type("45")}, {kTime},
         {"DTN_DATETIMECHANGE", "DTN_DATETIMECHANGE"}, kTime, "10:20:45", kUnchecked, kUnchecked, kUnchecked, false, kTime},
        {"the picker's arrows step the chosen field", {click(kTime, dateField(0)), click(kTime, dateArrowUp())}, {kTime},
         {"DTN_DATETIMECHANGE"}, kTime, "11:20:30", kUnchecked, kUnchecked, kUnchecked, false, kTime},
    };
}

// The state every case starts from: the first edit has the focus (with its text selected, as the dialog
// gives it), the list shows D50, the up-down control runs from 0 to 10 and the picker shows 10:20:30.
inline void prepare(HWND dialog) {
    SendDlgItemMessage(dialog, kList, CB_SETCURSEL, 1, 0);
    SendDlgItemMessage(dialog, kSpin, UDM_SETRANGE32, 0, 10);
    SYSTEMTIME time;
    time.wYear = 2026;
    time.wMonth = 3;
    time.wDay = 14;
    time.wHour = 10;
    time.wMinute = 20;
    time.wSecond = 30;
    SendDlgItemMessage(dialog, kTime, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

inline HWND childOfClass(HWND parent, const char* className) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassName(child, name, sizeof name);
        if (std::string(name) == className) return child;
    }
    return nullptr;
}

// The window a spot is on: a combo box's edit, its open list, a picker's arrows, else the control.
inline HWND windowOf(HWND dialog, int control, Spot spot) {
    const HWND hwnd = GetDlgItem(dialog, control);
    switch (spot.part) {
    case Spot::Part::Character:
        if (const HWND edit = GetDlgItem(hwnd, kComboEdit)) return edit;
        return hwnd;
    case Spot::Part::ListItem: {
        COMBOBOXINFO info;
        return GetComboBoxInfo(hwnd, &info) ? info.hwndList : nullptr;
    }
    case Spot::Part::DateArrowUp: return childOfClass(hwnd, UPDOWN_CLASS);
    default: return hwnd;
    }
}

// Where a spot is on the screen.
inline POINT screenPointOf(HWND dialog, int control, Spot spot) {
    const HWND hwnd = windowOf(dialog, control, spot);
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT p{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    switch (spot.part) {
    case Spot::Part::Centre: break;
    case Spot::Part::Character: p = ui::caretPoint(hwnd, spot.index); break;
    case Spot::Part::PastEnd: p.x = client.right - 4; break;
    case Spot::Part::Button: {
        COMBOBOXINFO info;
        GetComboBoxInfo(hwnd, &info);
        p = POINT{(info.rcButton.left + info.rcButton.right) / 2, (info.rcButton.top + info.rcButton.bottom) / 2};
        break;
    }
    case Spot::Part::ListItem: {
        const RECT item = win32::detail::showListItem(hwnd, spot.index);
        p = POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        break;
    }
    case Spot::Part::UpperHalf:
    case Spot::Part::DateArrowUp: p.y = client.bottom / 4; break;
    case Spot::Part::LowerHalf: p.y = client.bottom * 3 / 4; break;
    case Spot::Part::DateField: {
        const win32::detail::DateTimeLook look = win32::detail::dateTimeLookOf(hwnd);
        int field = 0;
        for (std::size_t i = 0; i < look.pieces.size(); ++i) {
            if (!look.pieces[i].field || field++ != spot.index) continue;
            const int right = i + 1 < look.pieces.size() ? look.pieces[i + 1].left : look.text.right;
            p.x = (look.pieces[i].left + right) / 2;
        }
        break;
    }
    }
    ClientToScreen(hwnd, &p);
    return p;
}

// Writes down what the dialog hears from its controls (commands, notifications, scrolling), by control
// id, as names; its window procedure is wrapped meanwhile and every message passed on.
class NotificationLog {
public:
    explicit NotificationLog(HWND dialog)
        : m_dialog(dialog), m_previous(GetWindowLongPtr(dialog, GWLP_WNDPROC)) {
        logs()[dialog] = this;
        SetWindowLongPtr(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NotificationLog::procedure));
    }
    ~NotificationLog() {
        if (IsWindow(m_dialog)) SetWindowLongPtr(m_dialog, GWLP_WNDPROC, m_previous);
        logs().erase(m_dialog);
    }
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    std::vector<std::string> heardFrom(const std::vector<int>& ids) const {
        std::vector<std::string> names;
        for (const auto& [id, name] : m_heard)
            for (int wanted : ids)
                if (id == wanted) names.push_back(name);
        return names;
    }
    void clear() { m_heard.clear(); }

private:
    static std::map<HWND, NotificationLog*>& logs() {
        static std::map<HWND, NotificationLog*> all;
        return all;
    }
    static std::string className(HWND hwnd) {
        char name[64] = {};
        GetClassName(hwnd, name, sizeof name);
        return name;
    }
    static std::string commandName(HWND control, WORD code) {
        static const std::map<WORD, const char*> edit = {{EN_SETFOCUS, "EN_SETFOCUS"}, {EN_KILLFOCUS, "EN_KILLFOCUS"},
                                                         {EN_CHANGE, "EN_CHANGE"},     {EN_UPDATE, "EN_UPDATE"},
                                                         {EN_MAXTEXT, "EN_MAXTEXT"},   {EN_VSCROLL, "EN_VSCROLL"}};
        static const std::map<WORD, const char*> combo = {
            {CBN_SELCHANGE, "CBN_SELCHANGE"},   {CBN_DBLCLK, "CBN_DBLCLK"},         {CBN_SETFOCUS, "CBN_SETFOCUS"},
            {CBN_KILLFOCUS, "CBN_KILLFOCUS"},   {CBN_EDITCHANGE, "CBN_EDITCHANGE"}, {CBN_EDITUPDATE, "CBN_EDITUPDATE"},
            {CBN_DROPDOWN, "CBN_DROPDOWN"},     {CBN_CLOSEUP, "CBN_CLOSEUP"},       {CBN_SELENDOK, "CBN_SELENDOK"},
            {CBN_SELENDCANCEL, "CBN_SELENDCANCEL"}};
        static const std::map<WORD, const char*> button = {{BN_CLICKED, "BN_CLICKED"}};
        const std::string kind = className(control);
        const auto& names = kind == WC_EDIT ? edit : kind == WC_COMBOBOX ? combo : button;
        const auto it = names.find(code);
        return it != names.end() ? it->second : kind + " " + std::to_string(code);
    }
    static std::string scrollName(UINT message, WORD code) {
        static const std::map<WORD, const char*> codes = {{SB_THUMBPOSITION, "SB_THUMBPOSITION"}, {SB_ENDSCROLL, "SB_ENDSCROLL"}};
        const auto it = codes.find(code);
        return std::string(message == WM_VSCROLL ? "WM_VSCROLL " : "WM_HSCROLL ") + (it != codes.end() ? it->second : std::to_string(code));
    }
    static std::string notifyName(UINT code) {
        if (code == UDN_DELTAPOS) return "UDN_DELTAPOS";
        if (code == DTN_DATETIMECHANGE) return "DTN_DATETIMECHANGE";
        return "WM_NOTIFY " + std::to_string(code);
    }
    static LRESULT procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        const auto it = logs().find(hwnd);
        if (it == logs().end()) return DefWindowProc(hwnd, message, wParam, lParam);
        NotificationLog& log = *it->second;
        const auto control = reinterpret_cast<HWND>(lParam);
        if (message == WM_COMMAND && control) {
            log.m_heard.emplace_back(LOWORD(wParam), commandName(control, HIWORD(wParam)));
        } else if ((message == WM_VSCROLL || message == WM_HSCROLL) && control) {
            log.m_heard.emplace_back(GetDlgCtrlID(control), scrollName(message, LOWORD(wParam)));
        } else if (message == WM_NOTIFY) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header) log.m_heard.emplace_back(static_cast<int>(header->idFrom), notifyName(header->code));
        }
        return CallWindowProc(reinterpret_cast<WNDPROC>(log.m_previous), hwnd, message, wParam, lParam);
    }

    HWND m_dialog;
    LONG_PTR m_previous;
    std::vector<std::pair<int, std::string>> m_heard;
};

// The text of a control, its selection (a combo box's edit's), a combo box's current item.
inline std::string textOf(HWND control) {
    char text[256] = {};
    GetWindowText(control, text, sizeof text);
    return text;
}

inline std::pair<int, int> selectionOf(HWND control) {
    const HWND edit = GetDlgItem(control, kComboEdit) ? GetDlgItem(control, kComboEdit) : control;
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

// The dialog control that holds the focus (a combo box for its edit); 0 for none.
inline int focusedControl(HWND dialog) {
    HWND focus = GetFocus();
    while (focus && GetParent(focus) && GetParent(focus) != dialog) focus = GetParent(focus);
    return focus ? GetDlgCtrlID(focus) : 0;
}

inline void setClipboard(const std::string& text) { testing_support::setClipboardText(text); }

using testing_support::clipboardText;

// What must hold after the case: the notifications heard, the control's state, the focus, the clipboard.
inline void expectOutcome(HWND dialog, const NotificationLog& log, const Case& c) {
    const HWND control = GetDlgItem(dialog, c.control);
    EXPECT_EQ(log.heardFrom(c.heard), c.notifications);
    EXPECT_EQ(textOf(control), c.text);
    if (c.selectionStart != kUnchecked) {
        EXPECT_EQ(selectionOf(control), std::make_pair(c.selectionStart, c.selectionEnd));
    }
    if (c.current != kUnchecked) {
        EXPECT_EQ(SendMessage(control, CB_GETCURSEL, 0, 0), c.current);
    }
    if (c.focus != kUnchecked) {
        EXPECT_EQ(focusedControl(dialog), c.focus);
    }
    EXPECT_EQ(SendMessage(control, CB_GETDROPPEDSTATE, 0, 0) != 0, c.dropped);
    EXPECT_EQ(clipboardText(), c.clipboard);
}

// A case's name as a test name: its words run together, each capitalised.
inline std::string testNameOf(const char* words) {
    std::string name;
    bool upper = true;
    for (const char* p = words; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

}  // namespace edit_combo
