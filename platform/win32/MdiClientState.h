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
// The frame's text and menu bar follow the maximised document window, when that changed.
void mdiShowMaximized(HWND client);

}  // namespace win32::detail
