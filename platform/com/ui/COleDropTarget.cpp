/*
 * Keeps a process-wide map from window handles to drop targets and passes drag steps on to views.
 * Register and Revoke change the map under one mutex and keep m_hWnd in step with it; dropTargetAt
 * searches it from a window upwards. Each drag handler asks whether the window is a CView,
 * forwards the call if so, and otherwise gives a refusing answer.
 */
#include "com/ui/COleDropTarget.h"

#include <map>
#include <mutex>

#include "mfc/CView.h"

namespace {

std::mutex& targetsMutex() {
    static std::mutex mutex;
    return mutex;
}

// The map is allocated once and never freed, so a target destroyed during static destruction can
// still look itself up in Revoke.
std::map<HWND, COleDropTarget*>& targets() {
    static auto* registered = new std::map<HWND, COleDropTarget*>;
    return *registered;
}

CView* viewOf(CWnd* pWnd) { return dynamic_cast<CView*>(pWnd); }

}  // namespace

COleDropTarget::~COleDropTarget() { Revoke(); }

BOOL COleDropTarget::Register(CWnd* pWnd) {
    // A non-null m_hWnd means this target is already tied to a window; it must be revoked before
    // it can serve another.
    if (!pWnd || !pWnd->m_hWnd || !::IsWindow(pWnd->m_hWnd) || m_hWnd) return FALSE;
    std::lock_guard lock(targetsMutex());
    auto [it, added] = targets().emplace(pWnd->m_hWnd, this);
    if (!added) {
        // A target of a window that is gone no longer counts.
        if (::IsWindow(it->first) && it->second->m_hWnd == it->first) return FALSE;
        it->second = this;
    }
    m_hWnd = pWnd->m_hWnd;
    return TRUE;
}

void COleDropTarget::Revoke() {
    std::lock_guard lock(targetsMutex());
    // The entry is erased only if it still names this target, because Register may have handed the
    // window to another one. For a target never registered, the lookup finds nothing of its own
    // and the call has no effect.
    if (auto it = targets().find(m_hWnd); it != targets().end() && it->second == this) targets().erase(it);
    m_hWnd = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    CView* view = viewOf(pWnd);
    return view ? view->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    CView* view = viewOf(pWnd);
    return view ? view->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd* pWnd) {
    if (CView* view = viewOf(pWnd)) view->OnDragLeave();
}

BOOL COleDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
    CView* view = viewOf(pWnd);
    return view ? view->OnDrop(pDataObject, dropEffect, point) : FALSE;
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                                    CPoint point) {
    CView* view = viewOf(pWnd);
    // Without a view the answer is -1 rather than DROPEFFECT_NONE, which would count as a finished
    // drop and keep OnDrop from being asked.
    return view ? view->OnDropEx(pDataObject, dropDefault, dropList, point) : static_cast<DROPEFFECT>(-1);
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) {
    CView* view = viewOf(pWnd);
    return view ? view->OnDragScroll(dwKeyState, point) : DROPEFFECT_NONE;
}

namespace com {

COleDropTarget* dropTargetAt(HWND hwnd) {
    // The window itself is tried first, then each parent in turn, so the innermost target wins.
    // The mutex is taken afresh for each step and is not held during GetParent.
    for (HWND window = hwnd; window && ::IsWindow(window); window = ::GetParent(window)) {
        std::lock_guard lock(targetsMutex());
        if (auto it = targets().find(window); it != targets().end() && it->second->m_hWnd == window) return it->second;
    }
    return nullptr;
}

}  // namespace com
