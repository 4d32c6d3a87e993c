/*
 * Moves the record between archive and fields. Read and Write must keep the same field order and
 * types: two shorts and six ints make the 28 bytes.
 */
#include "PanelLayoutRecord.h"

#include "mfc/CArchive.h"
#include "mfc/CArchiveException.h"

namespace {

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

void PanelLayoutRecord::Read(CArchive& ar) {
    ar >> visible >> side >> left >> top >> width >> height >> firstSize >> secondSize;
    // The fields already hold the rejected values when this throws.
    if (!Fits()) AfxThrowArchiveException(CArchiveException::badIndex);
}

void PanelLayoutRecord::Write(CArchive& ar) const {
    ar << visible << side << left << top << width << height << firstSize << secondSize;
}

// Left may be negative, as -1920 is; a width of -1 fails.
bool PanelLayoutRecord::Fits() const {
    return Within(left, -kMaxCoordinate, kMaxCoordinate) && Within(top, -kMaxCoordinate, kMaxCoordinate) &&
           Within(width, 0, kMaxCoordinate) && Within(height, 0, kMaxCoordinate);
}
