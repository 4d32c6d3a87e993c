#pragma once
// The style of a cell, a row, a column or the table: each attribute is either set (included) or left to
// what lies below it. A cell shows the table's style, then its column's, its row's and its own, each
// overriding what the one before set.

#include <array>
#include <optional>

#include "grid/CGXFont.h"
#include "grid/GridTypes.h"
#include "mfc/CString.h"

// Pen styles of borders; the values of the GDI pen styles.
constexpr int GX_PEN_SOLID = 0;
constexpr int GX_PEN_NULL = 5;

struct CGXPen {
    int style = GX_PEN_SOLID;
    int width = 1;
    COLORREF color = 0;

    bool operator==(const CGXPen& o) const { return style == o.style && width == o.width && color == o.color; }
};

class CGXStyle {
public:
    // A text; its value type becomes GX_VT_STRING.
    CGXStyle& SetValue(LPCTSTR text);
    CGXStyle& SetValue(const CString& text) { return SetValue(text.GetString()); }
    // A number, stored as "%.13g"; its value type becomes GX_VT_NUMERIC.
    CGXStyle& SetValue(double value);
    CGXStyle& SetValue(int value) { return SetValue(static_cast<double>(value)); }
    CGXStyle& SetValueType(int type);
    CGXStyle& SetFormat(int format);
    CGXStyle& SetPlaces(int places);
    CGXStyle& SetTextColor(COLORREF color);
    CGXStyle& SetInterior(COLORREF color);
    CGXStyle& SetFont(const CGXFont& font);
    CGXStyle& SetHorizontalAlignment(DWORD alignment);
    CGXStyle& SetVerticalAlignment(DWORD alignment);
    CGXStyle& SetWrapText(BOOL wrap);
    CGXStyle& SetReadOnly(BOOL readOnly);
    CGXStyle& SetControl(WORD controlId);
    CGXStyle& SetBorders(GXBorderType side, const CGXPen& pen);
    // 0 to 7; see GX_MERGE_...
    CGXStyle& SetMergeCell(int merge);

    const CString& GetValue() const;
    int GetValueType() const { return m_valueType.value_or(GX_VT_STRING); }
    int GetFormat() const { return m_format.value_or(GX_FMT_DEFAULT); }
    int GetPlaces() const { return m_places.value_or(0); }
    COLORREF GetTextColor() const { return m_textColor.value_or(RGB(0, 0, 0)); }
    COLORREF GetInterior() const { return m_interior.value_or(RGB(255, 255, 255)); }
    const CGXFont& GetFont() const;
    DWORD GetHorizontalAlignment() const { return m_horizontal.value_or(GX_LEFT); }
    DWORD GetVerticalAlignment() const { return m_vertical.value_or(GX_TOP); }
    BOOL GetWrapText() const { return m_wrap.value_or(FALSE); }
    BOOL GetReadOnly() const { return m_readOnly.value_or(FALSE); }
    WORD GetControl() const { return m_control.value_or(GX_IDS_CTRL_EDIT); }
    CGXPen GetBorders(GXBorderType side) const;
    int GetMergeCell() const { return m_merge.value_or(0); }

    BOOL GetIncludeValue() const { return m_value.has_value(); }
    BOOL GetIncludeValueType() const { return m_valueType.has_value(); }
    BOOL GetIncludeFormat() const { return m_format.has_value(); }
    BOOL GetIncludePlaces() const { return m_places.has_value(); }
    BOOL GetIncludeTextColor() const { return m_textColor.has_value(); }
    BOOL GetIncludeInterior() const { return m_interior.has_value(); }
    BOOL GetIncludeFont() const { return m_font.has_value(); }
    BOOL GetIncludeHorizontalAlignment() const { return m_horizontal.has_value(); }
    BOOL GetIncludeVerticalAlignment() const { return m_vertical.has_value(); }
    BOOL GetIncludeWrapText() const { return m_wrap.has_value(); }
    BOOL GetIncludeReadOnly() const { return m_readOnly.has_value(); }
    BOOL GetIncludeControl() const { return m_control.has_value(); }
    BOOL GetIncludeBorders(GXBorderType side) const { return m_borders[side].has_value(); }
    BOOL GetIncludeMergeCell() const { return m_merge.has_value(); }

    // Leaves the value (and its type) to what lies below.
    CGXStyle& RemoveValue();
    // Nothing included.
    void Free() { *this = CGXStyle(); }
    BOOL IsEmpty() const;

    // Combines the other style into this one (see GXModifyType).
    void ChangeStyle(const CGXStyle& other, GXModifyType mt);

    bool operator==(const CGXStyle& other) const;

private:
    std::optional<CString> m_value;
    std::optional<int> m_valueType;
    std::optional<int> m_format;
    std::optional<int> m_places;
    std::optional<COLORREF> m_textColor;
    std::optional<COLORREF> m_interior;
    std::optional<CGXFont> m_font;
    std::optional<DWORD> m_horizontal;
    std::optional<DWORD> m_vertical;
    std::optional<BOOL> m_wrap;
    std::optional<BOOL> m_readOnly;
    std::optional<WORD> m_control;
    std::array<std::optional<CGXPen>, gxBorderCount> m_borders;
    std::optional<int> m_merge;
};
