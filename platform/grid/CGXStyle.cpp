/*
 * Sets, reads, merges and compares style attributes, each held in an optional so that unset
 * differs from set to a default value. Setters fill the attribute and return the style, so calls
 * can be chained. The getters here hand back a fallback for an unset attribute without marking it
 * as set. ChangeStyle merges another style attribute by attribute through combine, and IsEmpty
 * rests on operator==, so a new attribute has to be added to both ChangeStyle and operator==.
 */
#include "grid/CGXStyle.h"

#include <algorithm>

#include "grid/CellText.h"

CGXStyle& CGXStyle::SetValue(LPCTSTR text) {
    // A null text is stored as an empty one, which still counts as set and so overrides a value
    // from below.
    m_value = CString(text ? text : "");
    m_valueType = GX_VT_STRING;
    return *this;
}

CGXStyle& CGXStyle::SetValue(double value) {
    m_value = CString(grid::storedNumber(value).c_str());
    m_valueType = GX_VT_NUMERIC;
    return *this;
}

CGXStyle& CGXStyle::SetValueType(int type) { m_valueType = type; return *this; }
CGXStyle& CGXStyle::SetFormat(int format) { m_format = format; return *this; }
CGXStyle& CGXStyle::SetPlaces(int places) { m_places = places; return *this; }
CGXStyle& CGXStyle::SetTextColor(COLORREF color) { m_textColor = color; return *this; }
CGXStyle& CGXStyle::SetInterior(COLORREF color) { m_interior = color; return *this; }
CGXStyle& CGXStyle::SetFont(const CGXFont& font) { m_font = font; return *this; }
CGXStyle& CGXStyle::SetHorizontalAlignment(DWORD alignment) { m_horizontal = alignment; return *this; }
CGXStyle& CGXStyle::SetVerticalAlignment(DWORD alignment) { m_vertical = alignment; return *this; }
// Reduced to TRUE or FALSE so that operator== does not tell apart two different nonzero values.
CGXStyle& CGXStyle::SetWrapText(BOOL wrap) { m_wrap = wrap ? TRUE : FALSE; return *this; }
CGXStyle& CGXStyle::SetReadOnly(BOOL readOnly) { m_readOnly = readOnly ? TRUE : FALSE; return *this; }
CGXStyle& CGXStyle::SetControl(WORD controlId) { m_control = controlId; return *this; }
CGXStyle& CGXStyle::SetBorders(GXBorderType side, const CGXPen& pen) { m_borders[side] = pen; return *this; }
CGXStyle& CGXStyle::SetMergeCell(int merge) { m_merge = std::clamp(merge, 0, 7); return *this; }

const CString& CGXStyle::GetValue() const {
    // The result is a reference, so the fallback must outlive the call; a static does, a local
    // would dangle.
    static const CString empty;
    return m_value ? *m_value : empty;
}

const CGXFont& CGXStyle::GetFont() const {
    static const CGXFont none;
    return m_font ? *m_font : none;
}

CGXPen CGXStyle::GetBorders(GXBorderType side) const {
    CGXPen none;
    // A default CGXPen is solid and 1 wide, so an unset border needs the null style to stay
    // undrawn.
    none.style = GX_PEN_NULL;
    return m_borders[side].value_or(none);
}

CGXStyle& CGXStyle::RemoveValue() {
    m_value.reset();
    m_valueType.reset();
    return *this;
}

BOOL CGXStyle::IsEmpty() const { return *this == CGXStyle(); }

namespace {

template <class T>
void combine(std::optional<T>& mine, const std::optional<T>& other, GXModifyType mt) {
    // An attribute the other style leaves unset changes nothing here, whatever the mode.
    if (!other) return;
    switch (mt) {
    case gxOverride:
    case gxCopy: mine = other; break;
    case gxApplyNew:
        if (!mine) mine = other;
        break;
    // Only whether the other style sets the attribute counts here; its value is not compared.
    case gxExclude: mine.reset(); break;
    }
}

}  // namespace

void CGXStyle::ChangeStyle(const CGXStyle& other, GXModifyType mt) {
    // A copy must also clear what the other style leaves unset, which combine would skip, so the
    // whole style is assigned.
    if (mt == gxCopy) {
        *this = other;
        return;
    }
    combine(m_value, other.m_value, mt);
    combine(m_valueType, other.m_valueType, mt);
    combine(m_format, other.m_format, mt);
    combine(m_places, other.m_places, mt);
    combine(m_textColor, other.m_textColor, mt);
    combine(m_interior, other.m_interior, mt);
    combine(m_font, other.m_font, mt);
    combine(m_horizontal, other.m_horizontal, mt);
    combine(m_vertical, other.m_vertical, mt);
    combine(m_wrap, other.m_wrap, mt);
    combine(m_readOnly, other.m_readOnly, mt);
    combine(m_control, other.m_control, mt);
    for (std::size_t i = 0; i < m_borders.size(); ++i) combine(m_borders[i], other.m_borders[i], mt);
    combine(m_merge, other.m_merge, mt);
}

bool CGXStyle::operator==(const CGXStyle& o) const {
    return m_value == o.m_value && m_valueType == o.m_valueType && m_format == o.m_format && m_places == o.m_places &&
           m_textColor == o.m_textColor && m_interior == o.m_interior && m_font == o.m_font &&
           m_horizontal == o.m_horizontal && m_vertical == o.m_vertical && m_wrap == o.m_wrap &&
           m_readOnly == o.m_readOnly && m_control == o.m_control && m_borders == o.m_borders && m_merge == o.m_merge;
}
