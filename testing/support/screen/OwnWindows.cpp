#include "OwnWindows.h"

#include <map>

#include "gdi/BitmapObject.h"
#include "gdi/ScreenSurface.h"
#include "gdi/Painting.h"
#include "gdi/Pictures.h"
#include "win32/Paint.h"
#include "win32/Timers.h"
#include "win32/Window.h"

namespace testing_support {

namespace {

std::map<UINT_PTR, WhenReady*>& pending() {
    static std::map<UINT_PTR, WhenReady*> all;
    return all;
}

// How often a waiting person looks (milliseconds).
constexpr UINT kLookInterval = 20;

}  // namespace

bool waitsForPaint(HWND hwnd) { return win32::waitsForPaint(hwnd); }

QImage heldPicture(HWND top) {
    const HDC dc = GetWindowDC(top);
    const QImage picture = gdi::imageOfDC(dc);
    ReleaseDC(top, dc);
    return picture;
}

QImage freshPicture(HWND top) {
    // Magenta: no window of the program paints it.
    if (const auto picture = gdi::detail::windowPicture(top)) {
        const gdi::detail::PixelBuffer pixels = picture->pixels();
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x) pixels.set(x, y, RGB(255, 0, 255));
    }
    return gdi::renderWindow(top);
}

WhenReady::WhenReady(std::function<bool()> ready, std::function<void()> work)
    : m_ready(std::move(ready)), m_work(std::move(work)) {
    m_timer = SetTimer(nullptr, 0, kLookInterval, &WhenReady::tick);
    pending()[m_timer] = this;
}

WhenReady::~WhenReady() {
    if (m_timer) {
        KillTimer(nullptr, m_timer);
        pending().erase(m_timer);
    }
}

void WhenReady::tick(HWND, UINT, UINT_PTR id, DWORD) {
    const auto it = pending().find(id);
    // A ready check that pumps messages meets this timer's next tick inside itself: that one waits.
    if (it == pending().end() || it->second->m_checking) return;
    WhenReady* self = it->second;
    self->m_checking = true;
    const bool ready = self->m_ready();
    // The check may have ended the wait (and the object) on its way: look the timer up again.
    const auto still = pending().find(id);
    if (still == pending().end() || still->second != self) return;
    self->m_checking = false;
    if (!ready) return;
    KillTimer(nullptr, id);
    pending().erase(still);
    self->m_timer = 0;
    self->m_work();
}

}  // namespace testing_support
