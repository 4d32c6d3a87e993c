/*
 * Stores font descriptions in the shared handle table. CreateFont packs its arguments into a
 * LOGFONT and hands it to CreateFontIndirect, which keeps a copy in a FontObject. No Qt font is
 * made here, because its pixel size depends on the device context it is used in.
 */
#include "gdi/Fonts.h"

#include <cstring>

#include "gdi/GdiObjectTable.h"
#include "win32/LastError.h"

using namespace gdi::detail;

HFONT CreateFontIndirect(const LOGFONT* logFont) {
    if (!logFont) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto font = std::make_shared<FontObject>();
    font->logFont = *logFont;
    // Forces an end on the stored name, so a caller's unterminated one is cut to 31 bytes.
    font->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return handleCast<HFONT>(addObject(font));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCSTR faceName) {
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = orientation;
    logFont.lfWeight = weight;
    // From here on only the low byte of each argument is kept.
    logFont.lfItalic = static_cast<BYTE>(italic);
    logFont.lfUnderline = static_cast<BYTE>(underline);
    logFont.lfStrikeOut = static_cast<BYTE>(strikeOut);
    logFont.lfCharSet = static_cast<BYTE>(charSet);
    logFont.lfOutPrecision = static_cast<BYTE>(outPrecision);
    logFont.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    logFont.lfQuality = static_cast<BYTE>(quality);
    logFont.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // The last byte stays zero from the LOGFONT's initializer. A null name leaves the face empty,
    // and familyFor then goes by character set and pitch.
    if (faceName) std::strncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&logFont);
}
