#pragma once
// A selectable list of (code, text) items: the choices of one setting of a model.

#include "ItemMap.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CapIterator {
public:
    CapIterator() = default;
    CapIterator(const CapIterator&) = default;
    CapIterator& operator=(const CapIterator&) = default;
    virtual ~CapIterator();

    virtual void First() = 0;
    // The item at the position; the position moves on.
    virtual ItemMap Next() = 0;
    // Non-zero once the position is past the last item.
    virtual BOOL IsDone() = 0;
    virtual int Size() = 0;
    // The text of the first item with the code; the position stays on it (past the end when none has it).
    virtual CString Search(int code) = 0;
};
