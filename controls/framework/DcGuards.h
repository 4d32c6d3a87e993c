#pragma once
// Scope guards that give a device context back the state an element's Draw changed: the selected object
// (deleting the one the element created), the background mode, text colour and alignment, and the clip
// region.

#include "gdi/CDC.h"

namespace graphfw {

// Selects an object the element owns and, on leaving, selects the previous one and deletes it.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object, bool owned = true) : m_dc(dc), m_object(object), m_owned(owned) {
        m_previous = object ? ::SelectObject(dc, object) : nullptr;
    }
    ~SelectedObject() {
        if (m_previous) ::SelectObject(m_dc, m_previous);
        if (m_owned && m_object) ::DeleteObject(m_object);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_object;
    HGDIOBJ m_previous = nullptr;
    bool m_owned;
};

class BkModeScope {
public:
    BkModeScope(HDC dc, int mode) : m_dc(dc), m_previous(::SetBkMode(dc, mode)) {}
    ~BkModeScope() { ::SetBkMode(m_dc, m_previous); }
    BkModeScope(const BkModeScope&) = delete;
    BkModeScope& operator=(const BkModeScope&) = delete;

private:
    HDC m_dc;
    int m_previous;
};

class TextColorScope {
public:
    TextColorScope(HDC dc, COLORREF color) : m_dc(dc), m_previous(::SetTextColor(dc, color)) {}
    ~TextColorScope() { ::SetTextColor(m_dc, m_previous); }
    TextColorScope(const TextColorScope&) = delete;
    TextColorScope& operator=(const TextColorScope&) = delete;

private:
    HDC m_dc;
    COLORREF m_previous;
};

class TextAlignScope {
public:
    TextAlignScope(HDC dc, UINT align) : m_dc(dc), m_previous(::SetTextAlign(dc, align)) {}
    ~TextAlignScope() { ::SetTextAlign(m_dc, m_previous); }
    TextAlignScope(const TextAlignScope&) = delete;
    TextAlignScope& operator=(const TextAlignScope&) = delete;

private:
    HDC m_dc;
    UINT m_previous;
};

// Intersects the clip region with an inclusive rectangle and puts back the region that was there before.
class ClipScope {
public:
    ClipScope(HDC dc, int left, int top, int right, int bottom);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    HDC m_dc;
    HRGN m_previous;
    bool m_hadRegion;
};

// MulDiv(points, LOGPIXELSY, 72) of the DC's attribute side (LOGPIXELSX where asked).
int pointsToPixels(CDC* pDC, int points, int index = LOGPIXELSY);

}  // namespace graphfw
