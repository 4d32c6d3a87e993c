#pragma once
// What a person does to an edit of a test dialog, spelt so that a table of cases can hold it: keys pressed,
// characters typed, a paste, a selection made with the mouse, a button clicked, Control held.

#include <string>
#include <utility>
#include <vector>

#include "ui/ScriptedOperator.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"
#include "win32/Window.h"

namespace edit_steps {

struct Step {
    enum Kind { Key, Type, Paste, Select, Button, HoldControl, ReleaseControl, FocusDialog } kind;
    UINT key = 0;  // Key: the virtual key; Button: the control id
    std::string text;
    int from = 0;  // Key: how often; Select: the selection the mouse leaves
    int to = 0;
};

inline Step key(UINT virtualKey, int times = 1) { return {Step::Key, virtualKey, {}, times, 0}; }
inline Step type(std::string text) { return {Step::Type, 0, std::move(text), 0, 0}; }
inline Step paste(std::string text) { return {Step::Paste, 0, std::move(text), 0, 0}; }
inline Step select(int from, int to) { return {Step::Select, 0, {}, from, to}; }
inline Step button(int id) { return {Step::Button, static_cast<UINT>(id), {}, 0, 0}; }
inline Step act(Step::Kind kind) { return {kind, 0, {}, 0, 0}; }

// Adds the steps, done to the edit `editId`, to the script.
inline void addSteps(ui::DialogScript& script, int editId, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Key:
            for (int i = 0; i < step.from; ++i) script.pressKey(step.key);
            break;
        case Step::Type: script.type(editId, step.text); break;
        case Step::Paste: script.setText(editId, step.text); break;
        case Step::Select:
            // The mouse: a click where the selection starts, a click with Shift held where it ends.
            script.clickText(editId, step.from);
            if (step.to != step.from) script.holdKey(VK_SHIFT).clickText(editId, step.to).releaseKey(VK_SHIFT);
            break;
        case Step::Button: script.click(static_cast<int>(step.key)); break;
        case Step::HoldControl: script.holdKey(VK_CONTROL); break;
        case Step::ReleaseControl: script.releaseKey(VK_CONTROL); break;
        case Step::FocusDialog:
            script.call("focus the dialog", [](HWND dialog) {
                SetFocus(dialog);
                return true;
            });
            break;
        }
    }
}

}  // namespace edit_steps
