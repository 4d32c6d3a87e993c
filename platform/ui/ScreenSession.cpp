// The screen session: its start and end, and how it joins the message loop.

#include "ui/ScreenSession.h"
#include "ui/WindowTraits.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <climits>

#include "gdi/ScreenSurface.h"
#include "ui/MenuTracking.h"
#include "ui/ScreenClipboard.h"
#include "ui/ScreenWindow.h"
#include "win32/CodePage932.h"
#include "win32/KernelLock.h"
#include "win32/Menus.h"
#include "win32/Paint.h"
#include "win32/ScreenLoop.h"
#include "win32/Sync.h"
#include "win32/Threads.h"
#include "win32/WindowObject.h"

namespace ui::detail {

namespace {

ScreenSession* g_session = nullptr;
std::atomic<QAbstractEventDispatcher*> g_dispatcher{nullptr};
std::atomic<DWORD> g_thread{0};

// A loop that never waits still shows what it painted this often (milliseconds).
constexpr qint64 kFlushInterval = 30;
// A window whose painting is still under way is shown as it is after this long (milliseconds): until then
// the screen keeps its last whole picture rather than one with parts erased and not yet painted again.
constexpr qint64 kPaintPatience = 500;

}  // namespace

ScreenSession* ScreenSession::current() { return g_session; }

void ScreenSession::start() {
    if (!g_session) g_session = new ScreenSession;
}

void ScreenSession::stop() {
    delete g_session;
    g_session = nullptr;
}

ScreenSession::ScreenSession() : m_waitTimer(std::make_unique<QTimer>()) {
    m_waitTimer->setSingleShot(true);
    // Window timers fall due to the millisecond; a coarse timer could wake the loop before they do.
    m_waitTimer->setTimerType(Qt::PreciseTimer);
    g_thread = GetCurrentThreadId();
    g_dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, m_waitTimer.get(),
                     [this](QWindow* focus) { focusWindowChanged(focus); });
    win32::setWindowObserver(&observerHook);
    gdi::detail::setPictureObserver(&pictureHook);
    win32::setMenuBarTracker(&trackMenuBarKey);
    installScreenClipboard();
    win32::detail::ScreenLoop loop;
    loop.thread = GetCurrentThreadId();
    loop.pump = &pumpHook;
    loop.wait = &waitHook;
    loop.wake = &wakeHook;
    loop.translateKey = &translateKeyHook;
    loop.sleep = &sleepHook;
    loop.keyboardTarget = &keyboardTargetHook;
    loop.convertInput = &convertInputHook;
    loop.cursorChanged = &cursorHook;
    win32::detail::installScreenLoop(loop);
    m_sinceFlush.start();
    // Windows shown before the screen started come on it now.
    std::vector<HWND> tops;
    {
        std::lock_guard lock(win32::detail::kernelMutex());
        tops = win32::detail::topLevelWindowsLocked(GetCurrentThreadId());
    }
    for (HWND top : tops) syncTopLevel(top);
}

ScreenSession::~ScreenSession() {
    // The native windows go last; nothing they report on the way reaches the session any more.
    QObject::disconnect(qGuiApp, nullptr, m_waitTimer.get(), nullptr);
    win32::detail::installScreenLoop({});
    removeScreenClipboard();
    win32::setMenuBarTracker(nullptr);
    gdi::detail::setPictureObserver(nullptr);
    win32::setWindowObserver(nullptr);
    g_dispatcher = nullptr;
    g_thread = 0;
    m_windows.clear();
}

void ScreenSession::later(std::function<void()> action) { m_actions.push_back(std::move(action)); }

ScreenWindow* ScreenSession::windowOf(HWND top) const {
    const auto it = m_windows.find(top);
    return it == m_windows.end() ? nullptr : it->second.get();
}

void ScreenSession::pump() {
    if (m_delivering == 0) {
        ++m_delivering;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        --m_delivering;
    }
    runActions();
    for (auto& [hwnd, window] : m_windows) {
        if (window->m_recheckPlacement && !window->placementPending()) {
            window->m_recheckPlacement = false;
            placedByScreen(*window);
        }
    }
    runActions();
    applyCursor();
    if (m_sinceFlush.elapsed() >= kFlushInterval) flush(true);
}

void ScreenSession::wait(DWORD milliseconds) {
    flush();
    // Qt's own delivery never waits for the message loop it runs inside of.
    if (milliseconds == 0 || m_delivering > 0) return;
    if (milliseconds != INFINITE) m_waitTimer->start(static_cast<int>(std::min<DWORD>(milliseconds, INT_MAX)));
    ++m_delivering;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --m_delivering;
    m_waitTimer->stop();
}

bool ScreenSession::sleep(DWORD milliseconds) {
    if (m_delivering > 0) return false;
    // What the native windows report meanwhile waits for the next pump, as the person's input waits in the
    // queue of a thread that sleeps; only the pictures go on the screen.
    QElapsedTimer slept;
    slept.start();
    for (;;) {
        flush();
        const qint64 left = static_cast<qint64>(milliseconds) - slept.elapsed();
        if (left <= 0) return true;
        m_waitTimer->start(static_cast<int>(std::min<qint64>(left, INT_MAX)));
        ++m_delivering;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        --m_delivering;
        m_waitTimer->stop();
    }
}

void ScreenSession::runActions() {
    // An action may run a message loop of its own, which runs the actions queued after it.
    while (!m_actions.empty()) {
        std::function<void()> action = std::move(m_actions.front());
        m_actions.pop_front();
        action();
    }
}

void ScreenSession::flush(bool settledOnly) {
    for (auto& [hwnd, window] : m_windows) {
        if (settledOnly && window->dirtyFor() < kPaintPatience && win32::waitsForPaint(hwnd)) continue;
        window->flush();
    }
    m_sinceFlush.restart();
}

void ScreenSession::pictureChanged(HWND top, const QRect& area) {
    if (ScreenWindow* window = windowOf(top)) window->markDirty(area.translated(0, window->bandHeight()));
}

void ScreenSession::pumpHook() {
    if (g_session) g_session->pump();
}

bool ScreenSession::sleepHook(DWORD milliseconds) { return g_session && g_session->sleep(milliseconds); }

void ScreenSession::waitHook(DWORD milliseconds) {
    if (g_session) g_session->wait(milliseconds);
}

void ScreenSession::wakeHook() {
    // The screen's own thread wakes nothing: it looks at its queue again before it waits.
    if (GetCurrentThreadId() == g_thread.load()) return;
    if (QAbstractEventDispatcher* dispatcher = g_dispatcher.load()) dispatcher->wakeUp();
}

HWND ScreenSession::keyboardTargetHook(HWND queuedFor) {
    return g_session && IsWindow(queuedFor) ? g_session->keyboardTarget(topLevelOf(queuedFor)) : nullptr;
}

bool ScreenSession::convertInputHook() {
    if (!g_session || g_session->m_input.empty()) return false;
    std::function<void()> convert = std::move(g_session->m_input.front());
    g_session->m_input.pop_front();
    convert();
    return true;
}

void ScreenSession::cursorHook() {
    if (g_session) g_session->applyCursor();
}

bool ScreenSession::translateKeyHook(const MSG& msg, std::string& characters) {
    const UINT scanCode = static_cast<UINT>((msg.lParam >> 16) & 0xFF);
    if (!g_session || scanCode == 0) return false;
    const auto it = g_session->m_keyTexts.find(scanCode);
    if (it == g_session->m_keyTexts.end()) return false;
    characters = it->second;
    return true;
}

void ScreenSession::observerHook(const win32::WindowChangeInfo& info) {
    if (g_session && GetCurrentThreadId() == g_thread.load()) g_session->observe(info);
}

void ScreenSession::pictureHook(HWND top, const QRect& area) {
    if (g_session && GetCurrentThreadId() == g_thread.load()) g_session->pictureChanged(top, area);
}

QString qtText(const std::string& text) {
    const std::u16string wide = win32::cp932ToUtf16(text);
    return QString(reinterpret_cast<const QChar*>(wide.data()), static_cast<qsizetype>(wide.size()));
}

std::string systemText(const QString& text) { return win32::utf16ToCp932(text.toStdU16String()); }

}  // namespace ui::detail
