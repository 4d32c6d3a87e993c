#include "win32/ControlSupport.h"

#include <algorithm>
#include <cstring>

namespace win32::detail {

void registerControlClass(const char* name, WNDPROC proc) {
    WNDCLASS wndClass;
    wndClass.lpfnWndProc = proc;
    wndClass.cbWndExtra = static_cast<int>(sizeof(LONG_PTR));
    wndClass.lpszClassName = name;
    RegisterClass(&wndClass);
}

void notifyParent(HWND control, WORD code) {
    const HWND parent = GetParent(control);
    if (parent) {
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
                    reinterpret_cast<LPARAM>(control));
    }
}

LRESULT notifyParent(HWND control, NMHDR& header, UINT code) {
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header.code = code;
    const HWND parent = GetParent(control);
    return parent ? SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
}

LRESULT copyText(const std::string& text, WPARAM size, LPARAM buffer) {
    auto* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0) {
        return 0;
    }
    const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(out, text.data(), count);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

void copyText(const std::string& text, LPSTR buffer, int size) {
    if (size > 0) {
        copyText(text, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer));
    }
}

std::string textOf(LPARAM text) {
    const auto* s = reinterpret_cast<const char*>(text);
    return s ? std::string(s) : std::string();
}

}  // namespace win32::detail

namespace win32::detail {

std::vector<HWND> groupOf(HWND control) {
    std::vector<HWND> siblings;
    for (HWND w = GetWindow(control, GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT)) {
        siblings.push_back(w);
    }
    const auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end()) {
        return {control};
    }
    auto first = at;
    while (first != siblings.begin() && !(GetWindowLong(*first, GWL_STYLE) & WS_GROUP)) {
        --first;
    }
    auto last = at + 1;
    while (last != siblings.end() && !(GetWindowLong(*last, GWL_STYLE) & WS_GROUP)) {
        ++last;
    }
    return {first, last};
}

}  // namespace win32::detail
