#pragma once
// CWaitCursor: shows the wait cursor for its lifetime (there is no cursor; the count can be read with
// AfxGetWaitCursorCount).

#include "mfc/CCmdTarget.h"

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};
