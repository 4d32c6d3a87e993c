// The window tree's side of the screen session: native windows follow the top-level windows, and what a
// child's change uncovers or shows anew is repainted.

#include <QColor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "gdi/SystemMetrics.h"
#include "ui/ScreenBackground.h"
#include "ui/ScreenSession.h"
#include "ui/ScreenWindow.h"
#include "ui/ScreenWmState.h"
#include "ui/WindowTraits.h"
#include "win32/Dialogs.h"
#include "win32/MenuBar.h"
#include "win32/Menus.h"
#include "win32/Paint.h"

namespace ui::detail {

namespace {

// The largest side Qt lets a window have.
constexpr int kLargestSide = (1 << 24) - 1;

// Pop-ups without a caption (menus, drop-down lists, tool tips, the splash) are not the window manager's to
// frame or to activate; dialogs are dialogs even without one.
Qt::WindowFlags flagsFor(HWND top) {
    const DWORD style = styleOf(top);
    const auto exStyle = static_cast<DWORD>(GetWindowLong(top, GWL_EXSTYLE));
    const bool caption = (style & WS_CAPTION) == WS_CAPTION;
    const bool popup = (style & WS_POPUP) != 0;
    Qt::WindowFlags flags;
    if (popup && !caption) {
        flags = (isClass(top, WC_DIALOG) ? Qt::Dialog : Qt::ToolTip) | Qt::FramelessWindowHint;
    } else {
        flags = (exStyle & WS_EX_TOOLWINDOW) ? Qt::Tool : (popup ? Qt::Dialog : Qt::Window);
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style & WS_SYSMENU) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
            if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (exStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

Qt::WindowStates statesOf(HWND top) {
    const DWORD style = styleOf(top);
    if (style & WS_MINIMIZE) return Qt::WindowMinimized;
    if (style & WS_MAXIMIZE) return Qt::WindowMaximized;
    return Qt::WindowNoState;
}

bool activates(int showCommand) {
    return showCommand != SW_SHOWNA && showCommand != SW_SHOWNOACTIVATE && showCommand != SW_SHOWMINNOACTIVE &&
           showCommand != SW_HIDE;
}

}  // namespace

int ScreenSession::menuBarHeight(HWND top) { return win32::menuBarHeight(top); }

void ScreenSession::observe(const win32::WindowChangeInfo& info) {
    const HWND hwnd = info.hwnd;
    if (info.change == win32::WindowChange::Destroying) {
        if (isChild(hwnd)) childChanged(info);
        else forget(hwnd);
        return;
    }
    if (!IsWindow(hwnd)) return;
    if (isChild(hwnd)) {
        childChanged(info);
        return;
    }
    const bool wasShown = windowOf(hwnd) != nullptr && windowOf(hwnd)->isVisible();
    syncTopLevel(hwnd);
    ScreenWindow* window = windowOf(hwnd);
    if (!window || !window->isVisible()) return;
    // A window coming into sight is painted whole, as it comes; its picture is on the screen as soon as the
    // screen shows the window, even when its thread does not read its queue for a while.
    if (info.change == win32::WindowChange::Shown && !info.wasVisible)
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (info.change == win32::WindowChange::Shown && !wasShown && activates(info.showCommand) &&
        window->type() != Qt::ToolTip) {
        activate(hwnd, false);
        window->requestActivate();
    }
    RECT now{};
    GetWindowRect(hwnd, &now);
    const bool resized = info.change == win32::WindowChange::Placed &&
                         (now.right - now.left != info.before.right - info.before.left ||
                          now.bottom - now.top != info.before.bottom - info.before.top);
    if (resized) RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    // The menu bar lies above the window's rectangle, where no invalid area reaches: after a resize it is laid
    // out anew across the new width (a band painted while the screen's window had grown and the window not yet
    // kept its old width, and the rest of it nothing). A change of the bar itself is shown at once, as
    // DrawMenuBar draws it: the bar a menu leaves is plain before the command picked from it runs, however long
    // that takes.
    const QRect band(0, 0, window->width(), window->bandHeight());
    if (info.change == win32::WindowChange::Style)
        window->showNow(band);
    else if (resized)
        window->markDirty(band);
    // The owner of the hidden window that still has the activation (a modal dialog on its way out) is enabled
    // again: it takes the activation, and with it the focus it had.
    if (info.change == win32::WindowChange::Style && m_active && m_active != hwnd && IsWindow(m_active) &&
        !IsWindowVisible(m_active) && GetWindow(m_active, GW_OWNER) == hwnd && IsWindowEnabled(hwnd)) {
        activate(hwnd, false);
        window->requestActivate();
    }
}

void ScreenSession::syncTopLevel(HWND top) {
    const DWORD style = styleOf(top);
    auto it = m_windows.find(top);
    if (!(style & WS_VISIBLE)) {
        if (it != m_windows.end() && it->second->isVisible()) {
            const QRect covered = it->second->frameGeometry();
            it->second->setVisible(false);
            showUncovered(covered);
            it->second->m_framed = false;
            if (m_active == top) {
                const HWND owner = GetWindow(top, GW_OWNER);
                // A modal dialog on its way out stays the active window until its owner is enabled again, which
                // then takes the activation (observe), before the dialog is destroyed: as on Windows.
                if (owner && !IsWindowEnabled(owner)) return;
                m_active = nullptr;
                if (ScreenWindow* ownerWindow = owner ? windowOf(owner) : nullptr; ownerWindow && ownerWindow->isVisible()) {
                    activate(owner, false);
                    ownerWindow->requestActivate();
                }
            }
        }
        return;
    }
    if (it == m_windows.end() || !it->second->isVisible()) {
        moveOntoScreen(top, m_frameMargins);
        it = m_windows.find(top);
    }
    if (it == m_windows.end()) it = m_windows.emplace(top, std::make_unique<ScreenWindow>(top, *this)).first;
    ScreenWindow& window = *it->second;
    const Qt::WindowFlags flags = flagsFor(top);
    if (window.flags() != flags) window.setFlags(flags);
    const HWND owner = GetWindow(top, GW_OWNER);
    ScreenWindow* ownerWindow = owner ? windowOf(owner) : nullptr;
    if (window.transientParent() != ownerWindow) window.setTransientParent(ownerWindow);
    char text[512] = {};
    GetWindowText(top, text, sizeof text);
    const QString title = qtText(text);
    if (window.title() != title) window.setTitle(title);

    const int band = menuBarHeight(top);
    if (window.isVisible() && band != window.bandHeight() && !(style & WS_MINIMIZE)) {
        // As on Windows, a menu bar that comes or goes takes its room from the client area or gives it back:
        // the window on the screen stays where it is. The window's change comes back here.
        const int grow = window.bandHeight() - band;
        RECT now{};
        GetWindowRect(top, &now);
        window.setBandHeight(band);
        SetWindowPos(top, nullptr, now.left, now.top - grow, now.right - now.left, now.bottom - now.top + grow,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    window.setBandHeight(band);
    RECT r{};
    GetWindowRect(top, &r);
    // A maximised window is where the window manager puts it (placedByScreen follows it there); restored,
    // it goes back to where it was before, as on Windows.
    const bool maximised = (style & WS_MAXIMIZE) != 0;
    if (maximised && !window.m_normalPlace) window.m_normalPlace = r;
    if (!maximised && !(style & WS_MINIMIZE) && window.m_normalPlace) {
        const RECT normal = *window.m_normalPlace;
        window.m_normalPlace.reset();
        if (normal.left != r.left || normal.top != r.top || normal.right != r.right || normal.bottom != r.bottom) {
            // The window's change comes back here.
            SetWindowPos(top, nullptr, normal.left, normal.top, normal.right - normal.left, normal.bottom - normal.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        }
    }
    const QRect geometry(r.left, r.top - window.bandHeight(), std::max<LONG>(1, r.right - r.left),
                         std::max<LONG>(1, r.bottom - r.top + window.bandHeight()));
    if ((!maximised || !window.isVisible()) && geometry != window.geometry() && geometry != window.requestedGeometry())
        window.place(geometry);
    // A window without a sizing border keeps its size.
    const bool fixed = !(style & WS_THICKFRAME) && window.type() != Qt::ToolTip;
    window.setMinimumSize(fixed ? geometry.size() : QSize(1, 1));
    window.setMaximumSize(fixed ? geometry.size() : QSize(kLargestSide, kLargestSide));

    const Qt::WindowStates states = statesOf(top);
    if (!window.isVisible()) {
        window.setWindowStates(states);
        // As a window on Windows shows its frame's colour as soon as it is shown, before it paints: the
        // program may take seconds to get to the window's first expose.
        const COLORREF face = GetSysColor(COLOR_3DFACE);
        showBackgroundUntilPainted(window, QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
        window.setVisible(true);
    } else if (window.windowStates() != states) {
        window.setWindowStates(states);
    }
}

// A window the program shows partly off the work area (a frame at 0, 0 has its menu bar above the screen)
// is moved so that the whole of it can be seen and reached, the window manager's frame around it included,
// and one with a sizing border that is larger than the work area is made to fit; as Windows keeps windows
// in its work area. A window manager that honours the program's place would leave it there; without one
// nobody else would. Only as it is shown: a window a person later drags partly away stays where it is put.
// The window manager's frame is known once it framed a window; until then `frame` is the last one seen.
void ScreenSession::moveOntoScreen(HWND top, const QMargins& frame) {
    const DWORD style = styleOf(top);
    if ((style & (WS_MINIMIZE | WS_MAXIMIZE)) || (style & WS_CAPTION) != WS_CAPTION) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry().marginsRemoved(frame);
    RECT r{};
    GetWindowRect(top, &r);
    const int band = menuBarHeight(top);
    const auto within = [](int from, int length, int first, int extent) {
        if (from + length > first + extent) from = first + extent - length;
        return std::max(from, first);
    };
    int width = r.right - r.left;
    int height = r.bottom - r.top;
    const bool sizable = (style & WS_THICKFRAME) != 0;
    if (sizable) {
        width = std::min(width, area.width());
        height = std::min(height, area.height() - band);
    }
    const int x = within(r.left, width, area.x(), area.width());
    const int y = within(r.top - band, height + band, area.y(), area.height()) + band;
    const bool resized = width != r.right - r.left || height != r.bottom - r.top;
    if ((x == r.left && y == r.top && !resized) || m_movingOntoScreen == top) return;
    // The window's change comes back to syncTopLevel, which must not move it again when its procedure would
    // not let it go there.
    m_movingOntoScreen = top;
    SetWindowPos(top, nullptr, x, y, width, height, (resized ? 0 : SWP_NOSIZE) | SWP_NOZORDER | SWP_NOACTIVATE);
    m_movingOntoScreen = nullptr;
}

void ScreenSession::childChanged(const win32::WindowChangeInfo& info) {
    const HWND hwnd = info.hwnd;
    const HWND parent = GetParent(hwnd);
    if (!parent || !IsWindowVisible(parent)) return;
    if (!windowOf(topLevelOf(parent))) return;
    constexpr UINT kRepaint = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN;
    switch (info.change) {
    case win32::WindowChange::Shown:
        if (!info.wasVisible) RedrawWindow(hwnd, nullptr, nullptr, kRepaint);
        break;
    case win32::WindowChange::Hidden:
    case win32::WindowChange::Destroying:
        if (info.wasVisible) RedrawWindow(parent, &info.before, nullptr, kRepaint);
        break;
    case win32::WindowChange::Placed:
        // What the child uncovered, and the child where it is now.
        if (info.wasVisible && IsWindowVisible(hwnd)) {
            RedrawWindow(parent, &info.before, nullptr, kRepaint);
            RedrawWindow(hwnd, nullptr, nullptr, kRepaint);
        }
        break;
    case win32::WindowChange::Text:
    case win32::WindowChange::Style:
        if (IsWindowVisible(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
        break;
    default: break;
    }
}

void ScreenSession::forget(HWND top) {
    const auto it = m_windows.find(top);
    if (m_pointerWindow == top) m_pointerWindow = nullptr;
    if (it == m_windows.end()) return;
    const bool wasActive = m_active == top;
    if (wasActive) m_active = nullptr;
    const HWND owner = GetWindow(top, GW_OWNER);
    // The native window goes after the loop that may be delivering its events.
    std::shared_ptr<ScreenWindow> gone(it->second.release());
    m_windows.erase(it);
    if (gone->isVisible()) {
        const QRect covered = gone->frameGeometry();
        gone->setVisible(false);
        showUncovered(covered);
    }
    later([gone] {});
    if (wasActive && owner) {
        if (ScreenWindow* ownerWindow = windowOf(owner); ownerWindow && ownerWindow->isVisible()) {
            activate(owner, false);
            ownerWindow->requestActivate();
        }
    }
}

void ScreenSession::exposed(ScreenWindow& window) {
    window.markAllDirty();
    const HWND hwnd = window.hwnd();
    if (!window.m_framed && window.type() != Qt::ToolTip) {
        // Shown now: the window manager's frame around it is known, and it goes inside the work area.
        window.m_framed = true;
        const QMargins frame = window.frameMargins();
        if (!frame.isNull()) m_frameMargins = frame;
        later([this, hwnd, frame] {
            if (IsWindow(hwnd) && windowOf(hwnd) && !frame.isNull()) moveOntoScreen(hwnd, frame);
        });
    }
    later([hwnd] {
        if (IsWindow(hwnd)) RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    });
}

void ScreenSession::showUncovered(const QRect& area) {
    for (auto& [hwnd, window] : m_windows) {
        if (!window->isVisible()) continue;
        const QRect under = area & window->geometry();
        if (!under.isEmpty()) window->showNow(QRegion(under.translated(-window->geometry().topLeft())));
    }
}

void ScreenSession::exposedAgain(ScreenWindow& window, const QRegion& area) {
    // The window's picture holds what the area shows: it goes on the screen at once, whatever painting is
    // under way elsewhere in the window (the screen shows what covered the area, not the window's last whole
    // picture), and the window paints the area anew as Windows has it do.
    window.showNow(area);
    const QRect box = area.boundingRect().translated(0, -window.bandHeight());
    const HWND hwnd = window.hwnd();
    later([hwnd, box] {
        const RECT r{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
        if (IsWindow(hwnd) && r.bottom > 0) RedrawWindow(hwnd, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    });
}

void ScreenSession::placedByScreen(ScreenWindow& window) {
    const HWND hwnd = window.hwnd();
    later([this, hwnd] { followScreenPlace(hwnd); });
}

void ScreenSession::followScreenPlace(HWND hwnd) {
    ScreenWindow* w = windowOf(hwnd);
    if (!w || !IsWindow(hwnd) || !w->isVisible()) return;
    if (w->placementPending()) {
        // Looked at again when the placement on its way arrived or was given up; the timer wakes a loop that
        // waits meanwhile.
        w->m_recheckPlacement = true;
        QTimer::singleShot(ScreenWindow::kPlacementPatience, m_waitTimer.get(), [] {});
        return;
    }
    const QRect g = w->geometry();
    const int band = w->bandHeight();
    RECT r{};
    GetWindowRect(hwnd, &r);
    const RECT wanted{g.x(), g.y() + band, g.x() + g.width(), g.y() + g.height()};
    if (wanted.left == r.left && wanted.top == r.top && wanted.right == r.right && wanted.bottom == r.bottom) return;
    if (IsIconic(hwnd)) return;
    // The window manager maximising or restoring the window moves it before it says so: the window follows
    // once its state has changed too (statesChangedByScreen), so that its place to restore is kept.
    if (shownMaximised(*w) != (IsZoomed(hwnd) != FALSE)) return;
    SetWindowPos(hwnd, nullptr, wanted.left, wanted.top, wanted.right - wanted.left, wanted.bottom - wanted.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void ScreenSession::statesChangedByScreen(ScreenWindow& window) {
    const HWND hwnd = window.hwnd();
    later([this, hwnd] {
        ScreenWindow* w = windowOf(hwnd);
        if (!w || !IsWindow(hwnd)) return;
        const Qt::WindowStates states = w->windowStates();
        if (states == statesOf(hwnd)) {
            followScreenPlace(hwnd);
            return;
        }
        const UINT command = (states & Qt::WindowMinimized)   ? SC_MINIMIZE
                             : (states & Qt::WindowMaximized) ? SC_MAXIMIZE
                                                              : SC_RESTORE;
        // A window manager may offer a button the window has not got (openbox offers minimise on every
        // window): as on Windows, a window without the box is not minimised or maximised; it is shown again.
        const DWORD style = styleOf(hwnd);
        if ((command == SC_MINIMIZE && !(style & WS_MINIMIZEBOX)) || (command == SC_MAXIMIZE && !(style & WS_MAXIMIZEBOX))) {
            w->setWindowStates(statesOf(hwnd));
            w->requestActivate();
            return;
        }
        SendMessage(hwnd, WM_SYSCOMMAND, command, 0);
        followScreenPlace(hwnd);
    });
}

void ScreenSession::closeRequested(ScreenWindow& window) {
    const HWND hwnd = window.hwnd();
    later([hwnd] {
        if (IsWindow(hwnd) && IsWindowEnabled(hwnd)) PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
}

}  // namespace ui::detail
