#pragma once
// Inside the platform only: what an MDI client keeps (win32/Mdi.h), for the document windows' and the
// frame's default procedures.

#include <string>

#include "win32/WinTypes.h"

namespace win32::detail {

struct MdiClientState {
    HWND active = nullptr;
    UINT firstChildId = 0;
    // The frame's own title, without the maximised document's.
    std::string frameTitle;
    // Whether the frame's text and menu bar show a maximised document now.
    HWND maximizedShown = nullptr;
    // Document windows made so far: where the next one is cascaded.
    int made = 0;
    bool closing = false;
};

// The state of an MDI client; null for any other window.
MdiClientState* mdiStateOf(HWND client);
// Makes the document window the active one (null: none), as WM_MDIACTIVATE does.
void mdiActivate(HWND client, HWND child);
// The active document window, or while that is hidden (made or read before it shows) the top one of those
// shown: the one the frame's text and menu bar name when it is maximised. Null when none is active.
HWND shownActiveDocument(HWND client);
// The active document window, hidden until now, shows (WM_SHOWWINDOW).
void mdiShowing(HWND client, HWND child);
// The frame's text and menu bar follow the maximised document window, when that changed.
void mdiShowMaximized(HWND client);

}  // namespace win32::detail
