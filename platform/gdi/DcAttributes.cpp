// Colours and modes of a device context.

#include "gdi/DcObject.h"
#include "gdi/DeviceContext.h"
#include "gdi/Regions.h"
#include "gdi/Text.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

// Replaces a member of the state and answers the old value, or `failure` for a bad handle or value.
template <class T, class Valid>
T exchange(HDC dc, T DcState::*member, T value, T failure, Valid valid) {
    // Holding the shared pointer keeps the device context alive until the old value has been read
    // and the new one stored.
    const auto found = findDc(dc);
    if (!found || !valid(value)) {
        // The handle is tested first, so `valid` runs only for a live device context. Both
        // failures answer the same `failure` value, and only the last error tells them apart; the
        // state is left as it was.
        SetLastError(found ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return failure;
    }
    const T previous = found->state.*member;
    found->state.*member = value;
    return previous;
}

// Shared by the getters. Only the handle can fail here, so `failure` should be a value the
// attribute cannot normally hold, or callers must look at the last error.
template <class T>
T read(HDC dc, T DcState::*member, T failure) {
    const auto found = findDc(dc);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return failure;
    }
    return found->state.*member;
}

// Colours need no range check because the setters mask them before they get here.
constexpr auto anyColour = [](COLORREF) { return true; };

}  // namespace

// The mask drops the top byte, so 0x02112233 is stored as 0x112233. A stored colour can therefore
// never equal CLR_INVALID, which has all bits set, and the failure answer stays unambiguous.
COLORREF SetTextColor(HDC dc, COLORREF color) { return exchange(dc, &DcState::textColour, color & 0xFFFFFF, CLR_INVALID, anyColour); }
COLORREF GetTextColor(HDC dc) { return read(dc, &DcState::textColour, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return exchange(dc, &DcState::bkColour, color & 0xFFFFFF, CLR_INVALID, anyColour); }
COLORREF GetBkColor(HDC dc) { return read(dc, &DcState::bkColour, CLR_INVALID); }
COLORREF SetDCBrushColor(HDC dc, COLORREF color) {
    return exchange(dc, &DcState::dcBrushColour, color & 0xFFFFFF, CLR_INVALID, anyColour);
}
COLORREF SetDCPenColor(HDC dc, COLORREF color) {
    return exchange(dc, &DcState::dcPenColour, color & 0xFFFFFF, CLR_INVALID, anyColour);
}

// The accepted modes are 1 and 2, which leaves 0 free to mean failure; the other mode setters
// below rely on the same gap.
int SetBkMode(HDC dc, int mode) {
    return exchange(dc, &DcState::bkMode, mode, 0, [](int m) { return m == TRANSPARENT || m == OPAQUE; });
}
int GetBkMode(HDC dc) { return read(dc, &DcState::bkMode, 0); }
// The mix modes run without a gap from R2_BLACK (1) to R2_WHITE (16), so a range test is enough.
int SetROP2(HDC dc, int mode) { return exchange(dc, &DcState::rop2, mode, 0, [](int m) { return m >= R2_BLACK && m <= R2_WHITE; }); }
int GetROP2(HDC dc) { return read(dc, &DcState::rop2, 0); }
int SetPolyFillMode(HDC dc, int mode) {
    return exchange(dc, &DcState::polyFillMode, mode, 0, [](int m) { return m == ALTERNATE || m == WINDING; });
}
int GetPolyFillMode(HDC dc) { return read(dc, &DcState::polyFillMode, 0); }
int SetStretchBltMode(HDC dc, int mode) {
    return exchange(dc, &DcState::stretchMode, mode, 0, [](int m) { return m >= BLACKONWHITE && m <= HALFTONE; });
}
int GetStretchBltMode(HDC dc) { return read(dc, &DcState::stretchMode, 0); }
int SetGraphicsMode(HDC dc, int mode) {
    return exchange(dc, &DcState::graphicsMode, mode, 0, [](int m) { return m == GM_COMPATIBLE || m == GM_ADVANCED; });
}
int GetGraphicsMode(HDC dc) { return read(dc, &DcState::graphicsMode, 0); }

// Zero is a valid alignment and the default one, so failure has to be GDI_ERROR here. The flags
// are stored unchecked.
UINT SetTextAlign(HDC dc, UINT align) { return exchange(dc, &DcState::textAlign, align, GDI_ERROR, [](UINT) { return true; }); }
UINT GetTextAlign(HDC dc) { return read(dc, &DcState::textAlign, GDI_ERROR); }
// Zero and negative spacing are accepted, so failure is the lowest int instead of 0.
int SetTextCharacterExtra(HDC dc, int extra) {
    return exchange(dc, &DcState::charExtra, extra, static_cast<int>(0x80000000), [](int) { return true; });
}
int GetTextCharacterExtra(HDC dc) { return read(dc, &DcState::charExtra, static_cast<int>(0x80000000)); }

// Replaces the origin rather than moving it, since `offset` keeps its default of false. `previous`
// may be null.
BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous) { return exchangePoint(dc, &DcState::brushOrg, POINT{x, y}, previous); }

BOOL GetBrushOrgEx(HDC dc, LPPOINT origin) { return readPoint(dc, &DcState::brushOrg, origin); }
