// Controls named by class id in dialog descriptions: the host windows that hold them.
#include <map>
#include <memory>
#include <mutex>

#include "com/ClassRegistry.h"
#include "com/ui/COleControlSite.h"

namespace {

// Owns each control site under its host window's handle, from the end of WM_CREATE until
// WM_NCDESTROY. Every access to the map takes the mutex.
struct Hosts {
    std::mutex mutex;
    std::map<HWND, std::unique_ptr<COleControlSite>> sites;
};

// The instance is never deleted, so a window destroyed during static destruction still finds the
// map and its mutex.
Hosts& hosts() {
    static auto* instance = new Hosts;
    return *instance;
}

// Makes the control when the host window is created: a class that cannot be made fails the creation.
LRESULT createHosted(HWND hwnd, const CREATESTRUCT* create) {
    char className[64] = "";
    ::GetClassName(hwnd, className, sizeof className);
    // The window class is named after the control's class id, as AfxEnableControlContainer
    // registers it, so the name alone says what to create.
    const std::u16string text = com::utf16FromUtf8(className);
    CLSID clsid{};
    if (FAILED(CLSIDFromString(text.c_str(), &clsid))) return -1;
    const auto id = static_cast<UINT>(::GetWindowLongPtr(hwnd, GWLP_ID));
    auto site = std::make_unique<COleControlSite>(nullptr, nullptr, id, hwnd);
    const RECT area{0, 0, create->cx, create->cy};
    if (FAILED(site->CreateControl(clsid, create->lpszName, WS_CHILD | WS_VISIBLE, area, nullptr))) return -1;
    ::SetWindowLongPtr(site->GetWindow(), GWLP_ID, static_cast<LONG_PTR>(id));
    // Locked only once the control exists. Creating it can send messages that reach
    // FromHostWindow, which takes the same non-recursive mutex; until this insertion it answers
    // null.
    std::lock_guard lock(hosts().mutex);
    hosts().sites[hwnd] = std::move(site);
    return 0;
}

LRESULT hostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return createHosted(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_SIZE:
        if (COleControlSite* site = COleControlSite::FromHostWindow(hwnd); site && site->GetWindow()) {
            ::MoveWindow(site->GetWindow(), 0, 0, LOWORD(static_cast<DWORD_PTR>(lParam)),
                         HIWORD(static_cast<DWORD_PTR>(lParam)), TRUE);
        }
        return 0;
    case WM_NCDESTROY: {
        // Declared outside the locked block, so the site is destroyed after the mutex is released
        // and its teardown may call FromHostWindow.
        std::unique_ptr<COleControlSite> site;
        {
            std::lock_guard lock(hosts().mutex);
            if (const auto it = hosts().sites.find(hwnd); it != hosts().sites.end()) {
                site = std::move(it->second);
                hosts().sites.erase(it);
            }
        }
        break;   // the site goes here, with the control
    }
    default: break;
    }
    return ::DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

// The map keeps ownership: the pointer is good only until the host window's WM_NCDESTROY.
COleControlSite* COleControlSite::FromHostWindow(HWND hwnd) {
    if (hwnd == nullptr) return nullptr;
    std::lock_guard lock(hosts().mutex);
    const auto it = hosts().sites.find(hwnd);
    return it != hosts().sites.end() ? it->second.get() : nullptr;
}

// Must run before a dialog that names a control by class id is created. On failure, classes
// already registered stay registered.
BOOL AfxEnableControlContainer() {
    for (const com::ClassRegistration& registration : com::registeredClasses()) {
        const std::string name = com::guidText(registration.clsid);
        WNDCLASS existing;
        // Skipping names that already exist lets this be called again after more classes are
        // added.
        if (::GetClassInfo(nullptr, name.c_str(), &existing)) continue;
        WNDCLASS wc;
        wc.lpfnWndProc = &hostProc;
        wc.hInstance = registration.module;
        wc.lpszClassName = name.c_str();
        if (!::RegisterClass(&wc)) return FALSE;
    }
    return TRUE;
}
