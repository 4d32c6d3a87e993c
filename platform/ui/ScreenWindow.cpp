#include "ui/ScreenWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "gdi/ScreenSurface.h"
#include "ui/MenuTracking.h"
#include "ui/ScreenPaintCount.h"
#include "ui/ScreenKeys.h"
#include "ui/ScreenSession.h"
#include "win32/MouseKeys.h"
#include "win32/Window.h"

namespace ui::detail {

namespace {

WPARAM keysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    WPARAM keys = 0;
    if (buttons & Qt::LeftButton) keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton) keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) keys |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) keys |= MK_CONTROL;
    return keys;
}

int buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 3;
    default: return 0;
    }
}

}  // namespace

ScreenWindow::ScreenWindow(HWND hwnd, ScreenSession& session)
    : m_hwnd(hwnd), m_session(session), m_store(std::make_unique<QBackingStore>(this)) {
    setSurfaceType(QSurface::RasterSurface);
    // The window's class is the native window's role (WM_WINDOW_ROLE): what tools that look at the screen
    // know a window by where it has no title, as Windows' own tools show the class ("#32768" a menu).
    char className[256] = {};
    GetClassName(hwnd, className, sizeof className);
    setProperty("_q_xcb_wm_window_role", QByteArray(className));
    // Until the window's thread sets a cursor the window shows the arrow, not what lies beneath it.
    setCursor(QCursor(m_shape));
}

ScreenWindow::~ScreenWindow() = default;

void ScreenWindow::place(const QRect& geometry) {
    m_requested = geometry;
    m_requestAge.restart();
    setGeometry(geometry);
}

bool ScreenWindow::placementPending() const {
    return m_requested.isValid() && m_requestAge.isValid() && m_requestAge.elapsed() < kPlacementPatience;
}

void ScreenWindow::setBandHeight(int height) {
    if (height == m_band) return;
    m_band = height;
    markAllDirty();
}

void ScreenWindow::markDirty(const QRect& area) {
    const QRect part = area & QRect(QPoint(0, 0), size());
    if (part.isEmpty()) return;
    if (m_dirty.isEmpty()) m_dirtySince.start();
    m_dirty += part;
}

void ScreenWindow::markAllDirty() { markDirty(QRect(QPoint(0, 0), size())); }

void ScreenWindow::flush() {
    if (!isExposed() || m_dirty.isEmpty()) return;
    const QRegion area = m_dirty & QRect(QPoint(0, 0), size());
    m_dirty = QRegion();
    put(area);
}

void ScreenWindow::showNow(const QRegion& area) {
    if (!isExposed()) {
        for (const QRect& part : area) markDirty(part);
        return;
    }
    const QRegion part = area & QRect(QPoint(0, 0), size());
    m_dirty -= part;
    put(part);
}

void ScreenWindow::put(const QRegion& area) {
    if (area.isEmpty()) return;
    if (m_store->size() != size()) m_store->resize(size());
    m_store->beginPaint(area);
    {
        QPainter painter(m_store->paintDevice());
        const QRect band(0, 0, width(), m_band);
        if (m_band > 0 && area.intersects(band)) {
            painter.setClipRegion(area & band);
            paintBand(painter);
            painter.setClipping(false);
        }
        for (const QRect& part : area) {
            const QRect tree = part.translated(0, -m_band) & QRect(0, 0, width(), height() - m_band);
            if (!tree.isEmpty()) gdi::drawWindowPicture(m_hwnd, tree, painter, tree.topLeft() + QPoint(0, m_band));
        }
    }
    m_store->endPaint();
    m_store->flush(area);
    publishPaintCount(*this, ++m_paints);
}

void ScreenWindow::paintBand(QPainter& painter) { paintMenuBar(m_hwnd, painter, QRect(0, 0, width(), m_band)); }

void ScreenWindow::showCursorShape(Qt::CursorShape shape) {
    if (shape == m_shape) return;
    m_shape = shape;
    setCursor(QCursor(shape));
}

bool ScreenWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
        if (isExposed()) m_session.exposed(*this);
        return true;
    case QEvent::Paint:
        // Qt's word for an expose of a window already on the screen: only the area that came into sight.
        m_session.exposedAgain(*this, static_cast<QPaintEvent*>(event)->region());
        return true;
    case QEvent::Resize:
        markAllDirty();
        if (geometry() == m_requested) m_requested = QRect();
        m_session.placedByScreen(*this);
        break;
    case QEvent::Move:
        if (geometry() == m_requested) m_requested = QRect();
        m_session.placedByScreen(*this);
        break;
    case QEvent::WindowStateChange: m_session.statesChangedByScreen(*this); break;
    case QEvent::Close:
        // The window's own procedure decides (WM_SYSCOMMAND SC_CLOSE, then WM_CLOSE).
        event->ignore();
        m_session.closeRequested(*this);
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        MouseInput input;
        input.kind = event->type() == QEvent::MouseMove           ? MouseInput::Kind::Move
                     : event->type() == QEvent::MouseButtonPress ? MouseInput::Kind::Press
                                                                 : MouseInput::Kind::Release;
        input.button = buttonOf(mouse->button());
        input.keys = keysOf(mouse->buttons(), mouse->modifiers());
        input.local = mouse->position().toPoint();
        // When the person pressed, by the display's clock: a double click stays one however late a busy
        // program gets to the second press.
        input.time = mouse->timestamp();
        m_session.mouse(*this, input);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The second press came as a press already; the session tells double clicks itself.
        return true;
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        MouseInput input;
        input.kind = MouseInput::Kind::Wheel;
        input.keys = keysOf(wheel->buttons(), wheel->modifiers());
        input.local = wheel->position().toPoint();
        // Qt counts in eighths of a degree, 120 to a notch, as WM_MOUSEWHEEL does.
        input.wheelDelta = wheel->angleDelta().y();
        input.time = wheel->timestamp();
        if (input.wheelDelta != 0) m_session.mouse(*this, input);
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        KeyInput input;
        input.down = event->type() == QEvent::KeyPress;
        input.autoRepeat = key->isAutoRepeat();
        input.virtualKey = virtualKeyOf(key->key(), (key->modifiers() & Qt::KeypadModifier) != 0);
        input.scanCode = key->nativeScanCode();
        input.alt = (key->modifiers() & Qt::AltModifier) != 0;
        input.control = (key->modifiers() & Qt::ControlModifier) != 0;
        input.text = systemText(key->text());
        m_session.key(*this, input);
        return true;
    }
    default: break;
    }
    return QWindow::event(event);
}

}  // namespace ui::detail
