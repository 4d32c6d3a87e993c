#pragma once
// The size of an array parameter: the number of elements along each dimension. The database's arrays
// have one dimension, so a size converts from and to an element count.

#include <vector>

class CParSize {
public:
    CParSize() = default;
    // One dimension of that many elements.
    CParSize(long elementCount);  // NOLINT: an array's size is its element count
    explicit CParSize(std::vector<long> dimensions) : m_dimensions(std::move(dimensions)) {}

    // The product of the dimensions (0 without any).
    long GetElementCount() const;
    long GetDimensionCount() const { return static_cast<long>(m_dimensions.size()); }
    // The number of elements along the dimension; 0 for a dimension the size does not have.
    long GetDimensionRange(long dimension) const;
    // InvalidObjectIndex for a dimension the size does not have or a negative size.
    void ResizeDimension(long dimension, long size);

private:
    std::vector<long> m_dimensions;
};
