#pragma once
// The text a person reads in a dialog's control.

#include <string>

#include "win32/Dialogs.h"
#include "win32/Window.h"

namespace testing_support {

// The whole text of the control with the id; empty when the dialog has no such control.
inline std::string dialogItemText(HWND dialog, int id) {
    const HWND item = GetDlgItem(dialog, id);
    if (item == nullptr) return {};
    std::string text(static_cast<std::size_t>(GetWindowTextLength(item)) + 1, '\0');
    const int length = GetWindowText(item, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

}  // namespace testing_support
