#pragma once
// The font of a cell: the fields of a LOGFONT. SetLogFont and GetLogFont take any structure with the
// LOGFONT fields, so that the font of a device context (the GUI font's LOGFONT) can be handed over as it is.

#include <cstddef>
#include <cstring>

#include "win32/WinTypes.h"

class CGXFont {
public:
    template <class LogFont>
    CGXFont& SetLogFont(const LogFont& lf) {
        m_height = lf.lfHeight;
        m_width = lf.lfWidth;
        m_escapement = lf.lfEscapement;
        m_orientation = lf.lfOrientation;
        m_weight = lf.lfWeight;
        m_italic = lf.lfItalic;
        m_underline = lf.lfUnderline;
        m_strikeOut = lf.lfStrikeOut;
        m_charSet = lf.lfCharSet;
        m_outPrecision = lf.lfOutPrecision;
        m_clipPrecision = lf.lfClipPrecision;
        m_quality = lf.lfQuality;
        m_pitchAndFamily = lf.lfPitchAndFamily;
        copyFaceName(m_faceName, lf.lfFaceName);
        return *this;
    }

    template <class LogFont>
    void GetLogFont(LogFont& lf) const {
        lf.lfHeight = m_height;
        lf.lfWidth = m_width;
        lf.lfEscapement = m_escapement;
        lf.lfOrientation = m_orientation;
        lf.lfWeight = m_weight;
        lf.lfItalic = m_italic;
        lf.lfUnderline = m_underline;
        lf.lfStrikeOut = m_strikeOut;
        lf.lfCharSet = m_charSet;
        lf.lfOutPrecision = m_outPrecision;
        lf.lfClipPrecision = m_clipPrecision;
        lf.lfQuality = m_quality;
        lf.lfPitchAndFamily = m_pitchAndFamily;
        copyFaceName(lf.lfFaceName, m_faceName);
    }

    CGXFont& SetFaceName(const char* name) {
        copyFaceName(m_faceName, name ? name : "");
        return *this;
    }
    const char* GetFaceName() const { return m_faceName; }
    // The height in logical units, negative for the character height as LOGFONT has it.
    CGXFont& SetHeight(LONG height) { m_height = height; return *this; }
    LONG GetHeight() const { return m_height; }
    CGXFont& SetWeight(LONG weight) { m_weight = weight; return *this; }
    LONG GetWeight() const { return m_weight; }
    CGXFont& SetItalic(BOOL italic) { m_italic = italic ? 1 : 0; return *this; }
    BOOL GetItalic() const { return m_italic != 0; }

    bool operator==(const CGXFont& o) const {
        return m_height == o.m_height && m_width == o.m_width && m_escapement == o.m_escapement &&
               m_orientation == o.m_orientation && m_weight == o.m_weight && m_italic == o.m_italic &&
               m_underline == o.m_underline && m_strikeOut == o.m_strikeOut && m_charSet == o.m_charSet &&
               m_outPrecision == o.m_outPrecision && m_clipPrecision == o.m_clipPrecision && m_quality == o.m_quality &&
               m_pitchAndFamily == o.m_pitchAndFamily && std::strcmp(m_faceName, o.m_faceName) == 0;
    }
    bool operator!=(const CGXFont& o) const { return !(*this == o); }

private:
    // A face name cut to what the field holds, the rest of the field zeros.
    template <std::size_t N>
    static void copyFaceName(char (&field)[N], const char* name) {
        const std::size_t length = strnlen(name, N - 1);
        std::memset(field, 0, N);
        std::memcpy(field, name, length);
    }

    LONG m_height = 0;
    LONG m_width = 0;
    LONG m_escapement = 0;
    LONG m_orientation = 0;
    LONG m_weight = 0;
    BYTE m_italic = 0;
    BYTE m_underline = 0;
    BYTE m_strikeOut = 0;
    BYTE m_charSet = 0;
    BYTE m_outPrecision = 0;
    BYTE m_clipPrecision = 0;
    BYTE m_quality = 0;
    BYTE m_pitchAndFamily = 0;
    char m_faceName[32] = {};
};
