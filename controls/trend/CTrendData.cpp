/*
 * Reads and writes one record in a fixed field order; both branches must change together, or
 * archives already saved will be misread.
 */
#include "trend/CTrendData.h"

#include "mfc/CArchive.h"

namespace chronola {

void CTrendData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << value << static_cast<DWORD>(color) << static_cast<BYTE>(active ? 1 : 0);
    } else {
        DWORD storedColor = 0;
        BYTE storedActive = 0;
        ar >> value >> storedColor >> storedActive;
        color = storedColor;
        active = storedActive != 0;
    }
}

}  // namespace chronola
