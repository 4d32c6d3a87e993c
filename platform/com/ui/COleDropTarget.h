#pragma once
// COleDropTarget: what a window does when data of this process is dragged over it. Register ties it to a
// window (FALSE for a window without a handle, or one that already has a target) until Revoke or the
// target's end. The defaults hand each step to the window when it is a view (mfc/CView.h) and refuse
// otherwise. A drag session (com/ui/OleDragSession.h) drives the steps.

#include "mfc/CCmdTarget.h"
#include "mfc/CWnd.h"
#include "win32/DropEffects.h"
#include "win32/Geometry.h"

class COleDataObject;

class COleDropTarget : public CCmdTarget {
public:
    COleDropTarget() = default;
    ~COleDropTarget() override;
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    BOOL Register(CWnd* pWnd);
    virtual void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // (DROPEFFECT)-1 leaves the drop to OnDrop.
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                                CPoint point);
    // DROPEFFECT_SCROLL in the answer means the window scrolled, and OnDragOver is not asked this time.
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

    HWND m_hWnd = nullptr;
};

namespace com {
// The target registered on the window, or on the nearest window above it; null when there is none.
COleDropTarget* dropTargetAt(HWND hwnd);
}  // namespace com
