/*
 * Plays prepared answers to dialogs, message boxes, file and print dialogs and pop-up menus. A
 * script is a list of steps queued under a dialog id; dialogOpened ties the next one to the window
 * that opened, dialogIdle carries it out a step at a time, and dialogClosed keeps the result. The
 * other answers are queues used from the front, except the message box rules, which stay. What
 * could not be done as prepared is gathered in m_problems. The queues, rules and records are
 * shared under m_mutex, which is let go before a step's action runs.
 */
#include "ui/ScriptedOperator.h"

#include <algorithm>
#include <optional>
#include <string>

#include "mfc/AfxMessageBox.h"
#include "mfc/CFileDialog.h"
#include "ui/PersonInput.h"
#include "ui/PickerInput.h"
#include "win32/Clock.h"
#include "win32/Messages.h"

namespace ui {

// The action's result matters: false makes dialogIdle record a problem under the text in `what`.
// Steps are added without the operator's lock, so a script should be complete before its dialog
// opens.
DialogScript& DialogScript::add(std::string what, Action action) {
    m_steps.push_back({std::move(what), std::move(action)});
    return *this;
}

DialogScript& DialogScript::setText(int id, std::string text) {
    // Only the id is captured; the control is looked up in the dialog when the step runs, so it
    // need not exist while the script is written. The other control steps do the same.
    return add("set text of " + std::to_string(id), [id, text](HWND d) { return ui::setText(findControl(d, id), text); });
}

DialogScript& DialogScript::type(int id, std::string characters) {
    return add("type into " + std::to_string(id), [id, characters](HWND d) { return ui::type(findControl(d, id), characters); });
}

DialogScript& DialogScript::select(int id, int index) {
    return add("select item " + std::to_string(index) + " of " + std::to_string(id),
               [id, index](HWND d) { return ui::select(findControl(d, id), index); });
}

DialogScript& DialogScript::selectText(int id, std::string text) {
    return add("select \"" + text + "\" in " + std::to_string(id),
               [id, text](HWND d) { return ui::selectText(findControl(d, id), text); });
}

DialogScript& DialogScript::tick(int id, bool checked) {
    return add("tick " + std::to_string(id), [id, checked](HWND d) { return ui::tick(findControl(d, id), checked); });
}

DialogScript& DialogScript::tickItem(int id, int index, bool checked) {
    return add("tick item " + std::to_string(index) + " of " + std::to_string(id),
               [id, index, checked](HWND d) { return ui::tickItem(findControl(d, id), index, checked); });
}

DialogScript& DialogScript::spin(int id, int steps) {
    return add("spin " + std::to_string(id), [id, steps](HWND d) { return ui::spin(findControl(d, id), steps); });
}

DialogScript& DialogScript::pickDate(int id, SYSTEMTIME time) {
    return add("pick a date in " + std::to_string(id), [id, time](HWND d) { return ui::pickDate(findControl(d, id), time); });
}

DialogScript& DialogScript::chooseDateField(int id, int field) {
    return add("choose field " + std::to_string(field) + " of " + std::to_string(id),
               [id, field](HWND d) { return ui::chooseDateField(findControl(d, id), field); });
}

DialogScript& DialogScript::stepDateField(int id, int steps) {
    return add("step the field of " + std::to_string(id), [id, steps](HWND d) { return ui::stepDateField(findControl(d, id), steps); });
}

DialogScript& DialogScript::clickDateArrows(int id, int steps) {
    return add("click the arrows of " + std::to_string(id),
               [id, steps](HWND d) { return ui::clickDateArrows(findControl(d, id), steps); });
}

DialogScript& DialogScript::click(int id) {
    return add("click " + std::to_string(id), [id](HWND d) { return ui::click(findControl(d, id)); });
}

DialogScript& DialogScript::clickText(int id, int index) {
    return add("click in " + std::to_string(id) + " at character " + std::to_string(index),
               [id, index](HWND d) { return ui::clickText(findControl(d, id), index); });
}

DialogScript& DialogScript::pressKey(UINT virtualKey) {
    // The key steps ignore the dialog they are given: the key goes to no particular window.
    return add("press key " + std::to_string(virtualKey), [virtualKey](HWND) { return ui::pressKey(nullptr, virtualKey); });
}

DialogScript& DialogScript::holdKey(UINT virtualKey) {
    return add("hold key " + std::to_string(virtualKey), [virtualKey](HWND) { return ui::holdKey(virtualKey); });
}

DialogScript& DialogScript::releaseKey(UINT virtualKey) {
    return add("release key " + std::to_string(virtualKey), [virtualKey](HWND) { return ui::releaseKey(virtualKey); });
}

DialogScript& DialogScript::close() {
    return add("close", [](HWND d) { return ui::close(d); });
}

DialogScript& DialogScript::wait(DWORD milliseconds) {
    // A wait has no action; dialogIdle knows it by its nonzero time, so milliseconds has to be
    // above 0.
    m_steps.push_back({"wait", nullptr, milliseconds});
    return *this;
}

DialogScript& DialogScript::call(std::string what, Action action) { return add(std::move(what), std::move(action)); }

DialogScript& DialogScript::thenWait() {
    // Matters for a modal dialog, which would otherwise be accepted or cancelled once the steps
    // are used up. A modeless one is left open either way.
    m_thenWait = true;
    return *this;
}

DialogScript& DialogScript::repeat() {
    // The script then stays at the front of its queue and serves each later opening from its first
    // step, since the progress is kept per window and not in the script. Scripts queued behind it
    // for the same id do not get their turn.
    m_repeat = true;
    return *this;
}

// Each call queues one more script for the id, to be used by one opening in the order of the
// calls. The reference is good as long as the queue or a running dialog holds the script.
DialogScript& ScriptedOperator::onDialog(UINT dialogId) {
    std::lock_guard lock(m_mutex);
    auto script = std::make_shared<DialogScript>();
    m_scripts[dialogId].push_back(script);
    return *script;
}

void ScriptedOperator::answerMessageBox(UINT textId, int answer) {
    std::lock_guard lock(m_mutex);
    // A textId other than 0 is compared alone; 0 marks a rule that goes by text. The first rule
    // that matches wins, so a narrow rule has to be added before a broad one.
    m_rules.push_back({textId, {}, false, answer});
}

void ScriptedOperator::answerMessageBox(std::string text, int answer) {
    std::lock_guard lock(m_mutex);
    m_rules.push_back({0, std::move(text), false, answer});
}

void ScriptedOperator::answerMessageBoxContaining(std::string part, int answer) {
    std::lock_guard lock(m_mutex);
    m_rules.push_back({0, std::move(part), true, answer});
}

void ScriptedOperator::answerFileDialog(std::string path) {
    std::lock_guard lock(m_mutex);
    // One path serves one file dialog. An empty path cancels it, just as an empty queue does.
    m_paths.push_back(std::move(path));
}

void ScriptedOperator::pickMenuItem(UINT commandId) {
    std::lock_guard lock(m_mutex);
    m_menuPicks.push_back(commandId);
}

void ScriptedOperator::answerPrintDialog(std::string path) {
    std::lock_guard lock(m_mutex);
    // An empty path cancels the print dialog, while an empty queue leaves it to DefaultOperator.
    m_printPaths.push_back(std::move(path));
}

std::vector<std::string> ScriptedOperator::problems() const {
    std::lock_guard lock(m_mutex);
    return m_problems;
}

int ScriptedOperator::openings(UINT dialogId) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_openings.find(dialogId);
    return it == m_openings.end() ? 0 : it->second;
}

std::vector<INT_PTR> ScriptedOperator::results(UINT dialogId) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_results.find(dialogId);
    return it == m_results.end() ? std::vector<INT_PTR>{} : it->second;
}

void ScriptedOperator::dialogOpened(HWND dialog, UINT dialogId, bool) {
    std::lock_guard lock(m_mutex);
    ++m_openings[dialogId];
    // The window is entered even when no script waits for it. With two scripts queued for an id,
    // the first opening takes the first, the second takes the other, and a third runs without one.
    Running running;
    auto& waiting = m_scripts[dialogId];
    if (!waiting.empty()) {
        running.script = waiting.front();
        if (!running.script->m_repeat) waiting.pop_front();
    }
    m_running[dialog] = running;
}

// Does at most one step per call. False means the dialog is left alone: its script ended with
// thenWait, or it is modeless and has no step left. A modal dialog without steps goes on to
// acceptOrCancel, so that it does not stay open for good.
bool ScriptedOperator::dialogIdle(HWND dialog, UINT dialogId, bool modal) {
    DialogScript::Step step;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_running.find(dialog);
        Running* running = it == m_running.end() ? nullptr : &it->second;
        const DialogScript* script = running ? running->script.get() : nullptr;
        if (script && running->next < script->m_steps.size()) {
            // Copied, because the action runs after the lock is released: it may open or close
            // dialogs, which comes back into this class and changes m_running.
            step = script->m_steps[running->next];
            if (step.waitMs != 0) {
                const ULONGLONG now = GetTickCount64();
                // The deadline is set when the wait is first reached, not when the script is
                // written. A wait of 200 first seen at tick 1000 ends at 1200: a call at 1050
                // waits for the 150 left, and one at 1200 or later moves on to the next step.
                if (!running->waiting) {
                    running->waiting = true;
                    running->waitUntil = now + step.waitMs;
                }
                if (now >= running->waitUntil) {
                    running->waiting = false;
                    ++running->next;
                    return true;
                }
                step.waitMs = static_cast<DWORD>(running->waitUntil - now);
            } else {
                // Moved on before the action runs: should the action make this dialog idle again
                // from within, the next step follows instead of the same one twice.
                ++running->next;
            }
        } else if (script && script->m_thenWait) {
            return false;
        } else if (!modal) {
            return false;
        }
    }
    if (step.waitMs != 0) {
        // The person looks on while the dialog's timers and other threads go on.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, step.waitMs, QS_ALLINPUT);
        return true;
    }
    if (step.action) {
        // A step that fails is noted and not tried again; the script goes on with the next one.
        if (!step.action(dialog)) {
            std::lock_guard lock(m_mutex);
            m_problems.push_back("dialog " + std::to_string(dialogId) + ": " + step.what + " (not possible)");
        }
        return true;
    }
    return acceptOrCancel(dialog, dialogId);
}

void ScriptedOperator::dialogClosed(HWND dialog, UINT dialogId, INT_PTR result) {
    // Called before the lock is taken, so the base class does not run under it.
    DefaultOperator::dialogClosed(dialog, dialogId, result);
    std::lock_guard lock(m_mutex);
    m_results[dialogId].push_back(result);
    // For a script that does not repeat, this lets go of the last hold on it, and the reference
    // from onDialog ends here.
    m_running.erase(dialog);
}

int ScriptedOperator::messageBox(const AfxMessageBoxRequest& request) {
    recordMessageBox(request);
    int answer = AfxDefaultMessageBoxAnswer(request.type);
    {
        std::lock_guard lock(m_mutex);
        const std::string text = request.text.str();
        for (const Rule& rule : m_rules) {
            // By id the text does not count. By text, a rule asks for the whole text or, with
            // `part`, for a piece of it: "disk" as a part matches "The disk is full", as a whole
            // text it does not.
            const bool matches = rule.textId != 0 ? rule.textId == request.textId
                                                  : (rule.part ? text.find(rule.text) != std::string::npos : text == rule.text);
            if (matches) {
                answer = rule.answer;
                break;
            }
        }
    }
    // An answer the box has no button for, such as IDYES for a box with only OK, is recorded as a
    // problem and replaced by the default, so the caller gets an answer it can expect.
    if (!AfxMessageBoxHasButton(request.type, answer)) {
        std::lock_guard lock(m_mutex);
        m_problems.push_back("message box \"" + request.text.str() + "\" has no button " + answerName(answer));
        answer = AfxDefaultMessageBoxAnswer(request.type);
    }
    write("message box \"" + request.text.str() + "\": " + answerName(answer));
    return answer;
}

bool ScriptedOperator::fileDialog(const AfxFileDialogRequest&, CString& path) {
    std::string chosen;
    {
        std::lock_guard lock(m_mutex);
        if (!m_paths.empty()) {
            chosen = m_paths.front();
            m_paths.pop_front();
        }
    }
    // Nothing queued and an empty path both end here, and `path` keeps what the caller put in it.
    if (chosen.empty()) {
        write("file dialog: cancelled");
        return false;
    }
    path = CString(chosen);
    write("file dialog: " + chosen);
    return true;
}

bool ScriptedOperator::worksFileDialog(const AfxFileDialogRequest&) {
    std::lock_guard lock(m_mutex);
    // Only looks whether a script waits and takes nothing: dialogOpened removes it when a dialog
    // of that id opens.
    const auto it = m_scripts.find(FILEOPENORD);
    return it != m_scripts.end() && !it->second.empty();
}

UINT ScriptedOperator::popupMenu(const AfxPopupMenuRequest& request) {
    UINT pick = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_menuPicks.empty()) {
            pick = m_menuPicks.front();
            m_menuPicks.pop_front();
        }
    }
    // With no pick queued the base class decides. A queued 0 counts as none, though it is used up.
    if (pick == 0) return DefaultOperator::popupMenu(request);
    const auto item = std::find_if(request.items.begin(), request.items.end(),
                                   [pick](const AfxPopupMenuItem& i) { return i.id == pick; });
    // A person could not choose such an item either: the menu ends without a choice. The pick is
    // spent all the same and does not pass to the next menu.
    if (item == request.items.end() || !item->enabled) {
        std::lock_guard lock(m_mutex);
        m_problems.push_back("popup menu: pick " + std::to_string(pick) + " (disabled or missing)");
        return 0;
    }
    write("popup menu: " + std::to_string(pick));
    return pick;
}

bool ScriptedOperator::printDialog(const AfxPrintDialogRequest& request, CString& outputPath) {
    // Optional, to tell an empty path, which cancels, from no path at all, which leaves the dialog
    // to the base class.
    std::optional<std::string> chosen;
    {
        std::lock_guard lock(m_mutex);
        if (!m_printPaths.empty()) {
            chosen = m_printPaths.front();
            m_printPaths.pop_front();
        }
    }
    if (!chosen) return DefaultOperator::printDialog(request, outputPath);
    if (chosen->empty()) {
        write("print dialog: cancelled");
        return false;
    }
    outputPath = CString(*chosen);
    write("print dialog: " + *chosen);
    return true;
}

}  // namespace ui
