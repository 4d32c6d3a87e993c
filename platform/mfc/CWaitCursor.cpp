#include "mfc/CWaitCursor.h"

namespace {
// The cursor belongs to no object in particular.
CCmdTarget& cursorOwner() {
    static CCmdTarget owner;
    return owner;
}
}  // namespace

CWaitCursor::CWaitCursor() { cursorOwner().BeginWaitCursor(); }
CWaitCursor::~CWaitCursor() { cursorOwner().EndWaitCursor(); }
void CWaitCursor::Restore() { cursorOwner().RestoreWaitCursor(); }
