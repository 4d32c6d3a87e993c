#pragma once
// Reached by different relative paths from the controls' tests, where #pragma once alone is not enough.
#ifndef CONTROLS_FRAMEWORK_TESTS_SHEET_PROBES_H
#define CONTROLS_FRAMEWORK_TESTS_SHEET_PROBES_H
// What a test reads off a control's own property sheet while the scripted person works it: texts, boxes,
// which controls are shown or enabled, where the focus is, the tabs, and the message boxes shown.

#include <string>
#include <vector>

#include "mfc/AfxMessageBox.h"
#include "mfc/AfxRes.h"
#include "ui/PersonInput.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"
#include "win32/Window.h"

namespace graph_test {

inline std::string textOf(HWND sheet, int id) {
    char text[128] = "";
    GetWindowText(ui::findControl(sheet, id), text, sizeof text);
    return text;
}

inline bool checked(HWND sheet, int id) {
    return SendMessage(ui::findControl(sheet, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Shown by its own style, whether or not its page is the one in front.
inline bool shown(HWND sheet, int id) { return (GetWindowLong(ui::findControl(sheet, id), GWL_STYLE) & WS_VISIBLE) != 0; }

inline bool enabled(HWND sheet, int id) { return IsWindowEnabled(ui::findControl(sheet, id)) != FALSE; }

// The focus is on the edit and its whole text is selected.
inline bool focusedWholeText(HWND sheet, int id) {
    const HWND edit = ui::findControl(sheet, id);
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return GetFocus() == edit && start == 0 && end == static_cast<DWORD>(GetWindowTextLength(edit));
}

// The texts of the sheet's tabs, in order.
inline std::vector<std::string> tabTexts(HWND sheet) {
    const HWND tabs = ui::findControl(sheet, static_cast<int>(AFX_IDC_TAB_CONTROL));
    std::vector<std::string> texts;
    const auto count = static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[128] = "";
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessage(tabs, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        texts.emplace_back(text);
    }
    return texts;
}

// The boxes shown with the string; the framework's prompts carry their id as the help id.
inline std::vector<AfxMessageBoxRecord> boxesWithText(UINT textId) {
    std::vector<AfxMessageBoxRecord> found;
    for (const AfxMessageBoxRecord& r : AfxGetMessageBoxRecords())
        if (r.textId == textId || r.helpId == textId) found.push_back(r);
    return found;
}

}  // namespace graph_test

#endif  // CONTROLS_FRAMEWORK_TESTS_SHEET_PROBES_H
