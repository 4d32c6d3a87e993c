#pragma once
// A driver's table of error codes and the texts of its own string table, and how an error is put to the
// person. Compiled into each driver library, like DriverText.h, so the texts are the calling driver's.

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "DriverText.h"
#include "mfc/AfxMessageBox.h"

namespace driver_text {

struct ErrorText {
    int code;
    UINT stringId;
    // Whether the text is shown in a message box while errors are visible.
    bool showBox = true;
};

// The entry of the code; null when the table has none.
template <std::size_t N>
const ErrorText* findErrorText(const ErrorText (&table)[N], int code) {
    const auto* entry =
        std::find_if(std::begin(table), std::end(table), [code](const ErrorText& e) { return e.code == code; });
    return entry == std::end(table) ? nullptr : entry;
}

// The entry's text; empty without one.
__attribute__((visibility("hidden"))) inline CString errorTextOf(const ErrorText* entry) {
    return entry != nullptr ? driverString(entry->stringId) : CString();
}

// Shows the text in a box of the given type when the entry asks for it and errors are visible.
__attribute__((visibility("hidden"))) inline void showErrorBox(const ErrorText* entry, const CString& text,
                                                               bool errorVisible, UINT boxType) {
    if (entry != nullptr && entry->showBox && errorVisible) {
        DriverResourceScope resources;
        AfxMessageBox(text, boxType);
    }
}

}  // namespace driver_text
