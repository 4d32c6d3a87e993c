#pragma once
// The operator of the tests. For each dialog id it keeps scripts of what the person does when the dialog
// opens: set a text, type characters, select an item, tick a box, spin, click, wait, or anything else. One
// script serves one opening (or every opening, when repeated); the dialog's loop gives the person one
// action at each idle moment, so that the dialog handles each before the next. When a script is done and
// the dialog is still open, the person behaves as the default operator (accept, then cancel), unless the
// script ends with thenWait (the dialog ends by itself).
//
// Message boxes are answered by rules (by text id, by text, or by a part of the text), the first rule that
// matches; other boxes get their default button. File dialogs take the paths given, in order, and are
// cancelled when there is none; a script for the file dialog's window (FILEOPENORD) types, chooses the
// type and clicks in it instead. Pop-up menus get the commands given, in order (none when there is none; a
// command that is disabled or not in the menu is a problem and picks nothing). Print dialogs take the
// files given, in order (an empty one cancels), else print as the default operator does. Actions that a
// person could not do are written down as problems.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/DefaultOperator.h"
#include "win32/SystemTime.h"

namespace ui {

class DialogScript {
public:
    using Action = std::function<bool(HWND dialog)>;

    DialogScript& setText(int controlId, std::string text);
    DialogScript& type(int controlId, std::string characters);
    DialogScript& select(int controlId, int index);
    DialogScript& selectText(int controlId, std::string text);
    DialogScript& tick(int controlId, bool checked = true);
    DialogScript& tickItem(int controlId, int index, bool checked = true);
    DialogScript& spin(int controlId, int steps);
    DialogScript& pickDate(int controlId, SYSTEMTIME time);
    // On a date and time picker: choose a field (0 the first), press Up or Down on it, click its arrows;
    // digits go into the chosen field with type.
    DialogScript& chooseDateField(int controlId, int field);
    DialogScript& stepDateField(int controlId, int steps);
    DialogScript& clickDateArrows(int controlId, int steps);
    DialogScript& click(int controlId);
    // A click in an edit just after its character index - 1 (ui::clickText).
    DialogScript& clickText(int controlId, int index);
    // On a grid control: a click on a cell, rows selected over their headers, a cell clicked and typed into.
    DialogScript& clickCell(int gridId, DWORD row, DWORD col);
    DialogScript& selectRows(int gridId, DWORD first, DWORD last);
    DialogScript& typeInCell(int gridId, DWORD row, DWORD col, std::string characters);
    DialogScript& pressKey(UINT virtualKey);
    // The key stays down for the actions that follow, until released.
    DialogScript& holdKey(UINT virtualKey);
    DialogScript& releaseKey(UINT virtualKey);
    DialogScript& close();
    // Lets the dialog run for the time on the platform clock (its timers fire meanwhile).
    DialogScript& wait(DWORD milliseconds);
    // Any other doing; false marks a problem.
    DialogScript& call(std::string what, Action action);
    // After the actions the dialog is left alone until it ends.
    DialogScript& thenWait();
    // The script serves every opening of the dialog, not only the next one.
    DialogScript& repeat();

private:
    friend class ScriptedOperator;
    struct Step {
        std::string what;
        Action action;
        DWORD waitMs = 0;
    };
    DialogScript& add(std::string what, Action action);

    std::vector<Step> m_steps;
    bool m_thenWait = false;
    bool m_repeat = false;
};

class ScriptedOperator : public DefaultOperator {
public:
    // The script for the next opening of the dialog (added after the scripts already waiting).
    DialogScript& onDialog(UINT dialogId);

    void answerMessageBox(UINT textId, int answer);
    void answerMessageBox(std::string text, int answer);
    void answerMessageBoxContaining(std::string part, int answer);
    void answerFileDialog(std::string path);
    void pickMenuItem(UINT commandId);
    // An empty path presses Cancel.
    void answerPrintDialog(std::string path);

    // What could not be done: "dialog 1001: click 1 (disabled or missing)".
    std::vector<std::string> problems() const;
    // How often the dialog was opened, and the end codes of its modal runs, in order.
    int openings(UINT dialogId) const;
    std::vector<INT_PTR> results(UINT dialogId) const;

    void dialogOpened(HWND dialog, UINT dialogId, bool modal) override;
    bool dialogIdle(HWND dialog, UINT dialogId, bool modal) override;
    void dialogClosed(HWND dialog, UINT dialogId, INT_PTR result) override;
    int messageBox(const AfxMessageBoxRequest& request) override;
    bool fileDialog(const AfxFileDialogRequest& request, CString& path) override;
    // A script for the file dialog's window (FILEOPENORD) works it instead of the answered paths.
    bool worksFileDialog(const AfxFileDialogRequest& request) override;
    UINT popupMenu(const AfxPopupMenuRequest& request) override;
    bool printDialog(const AfxPrintDialogRequest& request, CString& outputPath) override;

private:
    struct Rule {
        UINT textId = 0;
        std::string text;
        bool part = false;
        int answer = 0;
    };
    struct Running {
        std::shared_ptr<DialogScript> script;
        std::size_t next = 0;
        ULONGLONG waitUntil = 0;
        bool waiting = false;
    };

    std::map<UINT, std::deque<std::shared_ptr<DialogScript>>> m_scripts;
    std::map<HWND, Running> m_running;
    std::map<UINT, int> m_openings;
    std::map<UINT, std::vector<INT_PTR>> m_results;
    std::vector<Rule> m_rules;
    std::deque<std::string> m_paths;
    std::deque<UINT> m_menuPicks;
    std::deque<std::string> m_printPaths;
    std::vector<std::string> m_problems;
};

}  // namespace ui
