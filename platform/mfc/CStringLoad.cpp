#include "mfc/CString.h"

// Replaced by the resource layer once string tables exist; until then no id resolves.
BOOL CString::LoadString(UINT /*id*/) {
    Empty();
    return FALSE;
}
