/*
 * Plays the source's side of a drag: finds the drop target for a window, passes it each step, and
 * limits its answers to what the source allows. The last answer is kept, because it decides
 * whether a drop goes through. Before each call the target is looked up again and compared with
 * the stored pointer, so a revoked one is not called.
 */
#include "com/ui/OleDragSession.h"

#include "com/ui/COleDataSource.h"

namespace com {

OleDragSession::OleDragSession(const COleDataSource& source, DROPEFFECT dropEffects) : m_allowed(dropEffects) {
    m_data.Attach(source.GetStore());
}

OleDragSession::~OleDragSession() {
    if (m_target) leave();
}

CPoint OleDragSession::clientPoint(POINT point) const {
    CPoint client(point);
    ::ScreenToClient(m_window, &client);
    return client;
}

DROPEFFECT OleDragSession::over(POINT point, DWORD keyState, bool entering) {
    // The target may have been revoked since the last step.
    if (!m_target || dropTargetAt(m_window) != m_target) {
        // Once forgotten, the target is not looked up again by move; answers stay DROPEFFECT_NONE
        // until the next enter.
        m_target = nullptr;
        m_last = DROPEFFECT_NONE;
        m_effects.push_back(m_last);
        return m_last;
    }
    CWnd* wnd = CWnd::FromHandle(m_target->m_hWnd);
    const CPoint at = clientPoint(point);
    // Scrolling is asked about first; while the target scrolls, it gets no enter or over call for
    // that step.
    DROPEFFECT effect = m_target->OnDragScroll(wnd, keyState, at);
    if (!(effect & DROPEFFECT_SCROLL)) {
        effect = entering ? m_target->OnDragEnter(wnd, &m_data, keyState, at) : m_target->OnDragOver(wnd, &m_data, keyState, at);
    }
    // Only what the source allows, and the scroll mark.
    m_last = effect & (m_allowed | DROPEFFECT_SCROLL);
    // The mask may leave nothing: a target answering move to a source that allows only copy counts
    // as DROPEFFECT_NONE.
    m_effects.push_back(m_last);
    return m_last;
}

DROPEFFECT OleDragSession::enter(HWND window, POINT point, DWORD keyState) {
    // Must come before m_window changes, since leave looks up the old target through the old
    // window.
    if (m_target) leave();
    m_window = window;
    m_target = dropTargetAt(window);
    return over(point, keyState, true);
}

DROPEFFECT OleDragSession::move(POINT point, DWORD keyState) { return over(point, keyState, false); }

void OleDragSession::leave() {
    if (m_target && dropTargetAt(m_window) == m_target) m_target->OnDragLeave(CWnd::FromHandle(m_target->m_hWnd));
    m_target = nullptr;
    m_last = DROPEFFECT_NONE;
}

// The key state is unused: the effect was settled by the last enter or move, so callers make that
// step at the drop point first.
DROPEFFECT OleDragSession::drop(POINT point, DWORD) {
    if (!m_target || dropTargetAt(m_window) != m_target || (m_last & ~DROPEFFECT_SCROLL) == DROPEFFECT_NONE) {
        leave();
        m_effects.push_back(DROPEFFECT_NONE);
        return DROPEFFECT_NONE;
    }
    COleDropTarget* target = m_target;
    // Cleared before the handlers run, so a target that receives the drop is not also sent
    // OnDragLeave.
    m_target = nullptr;
    CWnd* wnd = CWnd::FromHandle(target->m_hWnd);
    const CPoint at = clientPoint(point);
    const DROPEFFECT offered = m_last & ~DROPEFFECT_SCROLL;
    DROPEFFECT result = target->OnDropEx(wnd, &m_data, offered, m_allowed, at);
    // -1 from OnDropEx means it did not handle the drop; OnDrop then decides, and success counts
    // as the offered effect.
    if (result == static_cast<DROPEFFECT>(-1)) result = target->OnDrop(wnd, &m_data, offered, at) ? offered : DROPEFFECT_NONE;
    m_last = DROPEFFECT_NONE;
    m_effects.push_back(result);
    return result;
}

}  // namespace com
