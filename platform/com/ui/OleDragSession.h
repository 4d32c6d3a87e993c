#pragma once
// A drag of data of this process over the windows of this process, step by step, as a person's mouse
// would make it: enter a window at a point (screen coordinates) with a key state (MK_CONTROL, MK_SHIFT,
// ...), move, then leave or drop. The drop target registered on the window (or above it) is asked at each
// step, with the point in the window's client coordinates; the session keeps the effect each step
// answered. A drop after an answer of DROPEFFECT_NONE is a leave, as the person's drop would be refused.
// The person's drag with the mouse (COleDataSource::DoDragDrop) drives it, and tests do.

#include <memory>
#include <vector>

#include "com/ui/COleDataObject.h"
#include "com/ui/COleDropTarget.h"

class COleDataSource;

namespace com {

class OleDragSession {
public:
    // The data source stays the caller's; dropEffects are those the source allows.
    explicit OleDragSession(const COleDataSource& source,
                            DROPEFFECT dropEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
    ~OleDragSession();
    OleDragSession(const OleDragSession&) = delete;
    OleDragSession& operator=(const OleDragSession&) = delete;

    // DROPEFFECT_NONE when the window has no drop target.
    DROPEFFECT enter(HWND window, POINT point, DWORD keyState);
    DROPEFFECT move(POINT point, DWORD keyState);
    void leave();
    // The effect of the drop; DROPEFFECT_NONE when it was refused.
    DROPEFFECT drop(POINT point, DWORD keyState);

    // What each enter, move and drop answered, in order.
    const std::vector<DROPEFFECT>& effects() const { return m_effects; }

private:
    DROPEFFECT over(POINT point, DWORD keyState, bool entering);
    CPoint clientPoint(POINT point) const;

    COleDataObject m_data;
    DROPEFFECT m_allowed;
    HWND m_window = nullptr;
    COleDropTarget* m_target = nullptr;
    DROPEFFECT m_last = DROPEFFECT_NONE;
    std::vector<DROPEFFECT> m_effects;
};

}  // namespace com
