// The dialog-item helpers: texts, numbers and check marks of a dialog's controls by id.

#include <cctype>
#include <cstdio>
#include <string>

#include "win32/Dialogs.h"

// A missing control answers 0, which the caller cannot tell from a control that itself answered 0.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    const HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowText(item, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maxCount) {
    const HWND item = GetDlgItem(dialog, id);
    if (!item) {
        // The buffer is emptied even on failure, so a caller that ignores the count still reads a
        // terminated text.
        if (buffer && maxCount > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowText(item, buffer, maxCount));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // The longest text, "-2147483648", takes 11 characters and the terminator, so 16 are enough.
    char text[16];
    if (isSigned) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    } else {
        std::snprintf(text, sizeof text, "%u", value);
    }
    return SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    // Set before the first early return, so each failure reports FALSE; the returned 0 alone could
    // also be the text "0".
    if (translated) *translated = FALSE;
    const HWND item = GetDlgItem(dialog, id);
    if (!item) return 0;
    const int length = GetWindowTextLength(item);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowText(item, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-' && !isSigned) return 0;
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digits = i;
    long long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        // Checked at each digit: value stays at most 4294967295 before the next step, so times ten
        // plus nine cannot overflow a long long, however long the text.
        if (value > 0xFFFFFFFFLL) return 0;
        ++i;
    }
    // No digit was read, as with an empty text or a lone "-".
    if (i == digits) return 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return 0;
    if (negative) value = -value;
    // "3000000000" passes as unsigned but fails as signed; "-1" passes as signed and comes back as
    // 0xFFFFFFFF.
    if (isSigned ? (value < INT32_MIN || value > INT32_MAX) : value > 0xFFFFFFFFLL) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    const HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessage(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    // Ids in the range without a control are passed over. A checkId outside the range clears the
    // whole group.
    for (int id = firstId; id <= lastId; ++id) {
        SendDlgItemMessage(dialog, id, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}
