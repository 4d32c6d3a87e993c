/*
 * Computes element counts from the sizes along zero-based dimensions.
 */
#include "CParSize.h"

#include "DbAccessResult.h"

CParSize::CParSize(long elementCount) : m_dimensions{elementCount} {}

long CParSize::GetElementCount() const {
    // Without this, an empty list would give the starting product of 1.
    if (m_dimensions.empty()) return 0;
    long count = 1;
    // Sizes 4 and 3 give 1 * 4 * 3 = 12; a zero size gives 0.
    for (long size : m_dimensions) count *= size;
    return count;
}

long CParSize::GetDimensionRange(long dimension) const {
    if (dimension < 0 || dimension >= GetDimensionCount()) return 0;
    return m_dimensions[static_cast<size_t>(dimension)];
}

void CParSize::ResizeDimension(long dimension, long size) {
    if (dimension < 0 || dimension >= GetDimensionCount() || size < 0) {
        ThrowDbAccessResult(InvalidObjectIndex, Fatal, std::string());
    }
    m_dimensions[static_cast<size_t>(dimension)] = size;
}
