#pragma once
// The list panel's place as a document file's header records it: shown flag, side, the panel's screen
// rectangle as left, top, width and height, and the two splitter sizes. The header reads it here first so
// that the window it is applied to never sees a rectangle that does not fit a screen: the frame adds
// widths to lefts and heights to tops. The splitter sizes need no bound, the splitter keeps its bar inside.

#include "mfc/CString.h"

class CArchive;

struct PanelLayoutRecord {
    // Further than any desktop reaches from its origin, and far from overflowing the frame's sums.
    static constexpr int kMaxCoordinate = 1 << 20;

    short visible = 0;
    short side = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int firstSize = 0;
    int secondSize = 0;

    // Reads the 28 bytes; a rectangle beyond what a screen can hold, or of negative size, ends the load
    // as a damaged file (CArchiveException badIndex).
    void Read(CArchive& ar);
    void Write(CArchive& ar) const;
    // The record of a document without a frame: shown, at the top, zeros.
    static PanelLayoutRecord Frameless() { return PanelLayoutRecord{.visible = 1}; }
    bool Fits() const;
};
