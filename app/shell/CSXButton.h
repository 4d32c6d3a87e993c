#pragma once
// A flat coloured push button with an image and a caption, placed automatically (image at the left margin,
// caption centred in the room right of it) or at fixed positions; -1 centres on that axis. Pressed, it
// draws its content one pixel right and down; disabled, embossed. The owner-drawn style comes from the
// dialog description; the callers set both colours before the first paint.

#include "mfc/CButton.h"
#include "win32/Geometry.h"

class CSXButton : public CButton {
public:
    static constexpr int kImageMargin = 4;
    static constexpr int kGap = 8;

    CSXButton() = default;
    ~CSXButton() override;

    // The normal and the disabled image, both the bitmap resource scaled to width x height.
    BOOL SetBitmap(UINT nIDResource, int width, int height);
    // Either position switches the automatic layout off; each answers the previous position.
    CPoint SetImagePos(CPoint position);
    CPoint SetTextPos(CPoint position);
    // Both redraw at once.
    BOOL SetBkColor(COLORREF colour);
    BOOL SetTextColor(COLORREF colour);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    void FreeImages();
    void InvalidateIfCreated();
    void RedrawNow();
    // Stores a fixed position, which ends the automatic layout; answers the previous one.
    CPoint Place(CPoint& slot, CPoint position);

    bool m_bAutoLayout = true;
    CPoint m_imagePos{-1, -1};
    CPoint m_textPos{-1, -1};
    int m_nImageMargin = kImageMargin;
    int m_nGap = kGap;
    HBITMAP m_hNormalImage = nullptr;
    HBITMAP m_hDisabledImage = nullptr;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    UINT m_nLastItemState = 0;
    COLORREF m_crBackground = 0;
    COLORREF m_crText = 0;
};
