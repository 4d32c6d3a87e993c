#pragma once
// Inside the platform only: the native window of one top-level window on the screen. It shows the
// window's picture below the menu bar (when the window has one), and reports to the session what the
// person and the window manager do to it.

#include <QBackingStore>
#include <QElapsedTimer>
#include <QRegion>
#include <QWindow>

#include <memory>
#include <optional>

#include "win32/WinTypes.h"

namespace ui::detail {

class ScreenSession;

class ScreenWindow : public QWindow {
public:
    // A placement the window system has not confirmed by then is taken as refused (milliseconds).
    static constexpr int kPlacementPatience = 500;

    ScreenWindow(HWND hwnd, ScreenSession& session);
    ~ScreenWindow() override;

    HWND hwnd() const { return m_hwnd; }

    // Where the window tree puts the window (native pixels, the menu bar included).
    void place(const QRect& geometry);
    // Whether a placement asked for is still on its way to the screen.
    bool placementPending() const;
    // The screen moved or sized the window while a placement was on its way: it is looked at again once
    // the placement arrived or was given up.
    bool m_recheckPlacement = false;
    // Whether the window manager's frame was looked at since the window was shown last.
    bool m_framed = false;
    // Where the window goes back to when it is restored, while it is maximised (the window manager places a
    // maximised window).
    std::optional<RECT> m_normalPlace;
    // The geometry asked for last, while it is on its way.
    QRect requestedGeometry() const { return placementPending() ? m_requested : QRect(); }

    int bandHeight() const { return m_band; }
    void setBandHeight(int height);

    // Native pixels to be shown anew at the next flush.
    void markDirty(const QRect& area);
    void markAllDirty();
    void flush();
    // Puts the window's picture of the area (native pixels) on the screen now, whatever else waits.
    void showNow(const QRegion& area);
    // How long what is to be shown anew has waited (milliseconds); 0 when nothing waits.
    qint64 dirtyFor() const { return m_dirty.isEmpty() ? 0 : m_dirtySince.elapsed(); }

    void showCursorShape(Qt::CursorShape shape);

protected:
    bool event(QEvent* event) override;

private:
    void put(const QRegion& area);
    void paintBand(QPainter& painter);

    HWND m_hwnd;
    ScreenSession& m_session;
    std::unique_ptr<QBackingStore> m_store;
    QRegion m_dirty;
    QElapsedTimer m_dirtySince;
    int m_band = 0;
    QRect m_requested;
    QElapsedTimer m_requestAge;
    Qt::CursorShape m_shape = Qt::ArrowCursor;
    // How often the picture went to the screen.
    unsigned int m_paints = 0;
};

}  // namespace ui::detail
