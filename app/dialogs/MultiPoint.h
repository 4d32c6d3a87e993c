#pragma once
// The measuring-point patterns of the multi-point measurement: which of the 25 cells of a 5x5 grid
// (cell = row * 5 + column, in reading order) are points, their labels, and the order the points are
// measured in. After the last point the next is always cell 0, the first point of every pattern.

#include <array>
#include <memory>

#include "mfc/CString.h"

class MultiPoint {
public:
    static constexpr int kCellCount = 25;

    // Every cell a point, labelled with its number from 1.
    MultiPoint();
    virtual ~MultiPoint() = default;

    // Non-zero when the cell is a point of the pattern; 0 for a cell outside 0..24.
    virtual int IsPoint(int cell) const;
    // Empty for a cell that is no point.
    virtual CString GetLabel(int cell) const;
    // The cell of the n-th point (n from 0).
    virtual int GetPosition(int n) const { return n; }
    // The cell of the point after the one at `cell`.
    virtual int GetNextPosition(int cell) const { return cell; }
    // How many points the pattern has: GetPosition names a point's cell for n below it only.
    int GetPointCount() const;

protected:
    // Only the given cells stay points, numbered in ascending cell order.
    template <std::size_t N>
    void KeepPoints(const std::array<int, N>& cells);

    std::array<int, kCellCount> m_active{};
    std::array<CString, kCellCount> m_labels;
};

class MultiPoint_5 : public MultiPoint {
public:
    MultiPoint_5();
    int GetPosition(int n) const override;
    int GetNextPosition(int cell) const override;
};

class MultiPoint_9 : public MultiPoint {
public:
    MultiPoint_9();
    int GetPosition(int n) const override;
    int GetNextPosition(int cell) const override;
};

class MultiPoint_13 : public MultiPoint {
public:
    MultiPoint_13();
    int GetPosition(int n) const override;
    int GetNextPosition(int cell) const override;
};

class MultiPoint_25 : public MultiPoint {
public:
    MultiPoint_25() = default;
    int GetNextPosition(int cell) const override;
};

// The pattern of that many points: 5, 9 or 13, and the 25-point pattern for every other count.
std::unique_ptr<MultiPoint> makeMultiPoint(int pointCount);
