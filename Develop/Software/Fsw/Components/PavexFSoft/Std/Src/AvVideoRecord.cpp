/*
 * Compares the video record by field groups, replaces it when one differs, and derives the bits of
 * a component from those of a pixel.
 */
#include "AvVideoRecord.h"

bool AvVideoRecord::IsComplete() const {
    return height != -1 && width != -1 && bitsPerComponent != -1 && frameRate != -1;
}

int AvVideoRecord::Update(const AvVideoRecord& other) {
    int bits = 0;
    if (fileName != other.fileName || videoOffset != other.videoOffset || videoSize != other.videoSize ||
        height != other.height || width != other.width || interlaced != other.interlaced ||
        sdVariant != other.sdVariant || bitsPerComponent != other.bitsPerComponent ||
        structure3d != other.structure3d) {
        bits |= kContentChanged;
    }
    if (frameRate != other.frameRate) {
        bits |= kFrameRateChanged;
    }
    if (colourFormatFlag != other.colourFormatFlag || chromaFormat != other.chromaFormat) {
        bits |= kColourChanged;
    }
    if (bits != 0) {
        // Saved because the assignment brings in the other record's mask; bits from earlier
        // updates must survive.
        const int oldMask = changeMask;
        *this = other;
        SetFileName(other.fileName);
        changeMask = oldMask | bits;
    }
    return bits;
}

void AvVideoRecord::SetBitsPerComponent(int bitsPerPixel, int chroma) {
    switch (bitsPerPixel) {
    // A 422 pixel averages two components, so 24 bits make 12 each; otherwise three components
    // share them, 8 each. The cases 30 and 36 divide by three as well.
    case 24: bitsPerComponent = chroma == 422 ? 12 : 8; break;
    case 30: bitsPerComponent = 10; break;
    case 36: bitsPerComponent = 12; break;
    default: bitsPerComponent = 8; break;  // 16 and anything unknown
    }
}
