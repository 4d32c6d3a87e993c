/*
 * Holds the point patterns of a 5x5 grid and answers which cell is measured n-th and which comes
 * next. The base constructor activates and labels all cells, then the 5, 9 and 13 point classes
 * cut that down with KeepPoints. Positions and successors come from the constant cell lists, not
 * from the active flags. Since the successor of the last point is cell 0, a caller stepping
 * through a pattern sees the end of a round by that return to 0.
 */
#include "MultiPoint.h"

#include <algorithm>

namespace {

// The lists must stay in ascending order: labels are numbered by cell, positions by place in the
// list, and the two agree only then. In the five-point list cell 12 is position 2 and gets label
// 3.
constexpr std::array<int, 5> kFivePoints = {0, 4, 12, 20, 24};
constexpr std::array<int, 9> kNinePoints = {0, 2, 4, 10, 12, 14, 20, 22, 24};
constexpr std::array<int, 13> kThirteenPoints = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};

bool InGrid(int cell) { return cell >= 0 && cell < MultiPoint::kCellCount; }

template <std::size_t N>
int NthOf(const std::array<int, N>& cells, int n) {
    // A number outside the list yields cell 0, which is also the valid answer for n = 0.
    return n >= 0 && static_cast<std::size_t>(n) < N ? cells[static_cast<std::size_t>(n)] : 0;
}

// The point after `cell` in the list; cell 0 after the last one and after anything not in the list.
template <std::size_t N>
int NextOf(const std::array<int, N>& cells, int cell) {
    const auto* at = std::find(cells.begin(), cells.end(), cell);
    if (at == cells.end() || at + 1 == cells.end()) return 0;
    return *(at + 1);
}

}  // namespace

MultiPoint::MultiPoint() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        m_active[static_cast<std::size_t>(cell)] = 1;
        m_labels[static_cast<std::size_t>(cell)].Format("%d", cell + 1);
    }
}

int MultiPoint::IsPoint(int cell) const { return InGrid(cell) ? m_active[static_cast<std::size_t>(cell)] : 0; }

CString MultiPoint::GetLabel(int cell) const { return InGrid(cell) ? m_labels[static_cast<std::size_t>(cell)] : CString(); }

int MultiPoint::GetPointCount() const {
    return static_cast<int>(std::count_if(m_active.begin(), m_active.end(), [](int active) { return active != 0; }));
}

// Only clears cells, so it relies on the base constructor having set all of them active
// beforehand. The number advances for kept cells alone, which leaves no gaps in the labels.
template <std::size_t N>
void MultiPoint::KeepPoints(const std::array<int, N>& cells) {
    int number = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<std::size_t>(cell);
        if (std::find(cells.begin(), cells.end(), cell) != cells.end()) {
            m_labels[index].Format("%d", ++number);
        } else {
            m_active[index] = 0;
            m_labels[index].Empty();
        }
    }
}

MultiPoint_5::MultiPoint_5() { KeepPoints(kFivePoints); }
int MultiPoint_5::GetPosition(int n) const { return NthOf(kFivePoints, n); }
int MultiPoint_5::GetNextPosition(int cell) const { return NextOf(kFivePoints, cell); }

MultiPoint_9::MultiPoint_9() { KeepPoints(kNinePoints); }
int MultiPoint_9::GetPosition(int n) const { return NthOf(kNinePoints, n); }
int MultiPoint_9::GetNextPosition(int cell) const { return NextOf(kNinePoints, cell); }

MultiPoint_13::MultiPoint_13() { KeepPoints(kThirteenPoints); }
int MultiPoint_13::GetPosition(int n) const { return NthOf(kThirteenPoints, n); }
int MultiPoint_13::GetNextPosition(int cell) const { return NextOf(kThirteenPoints, cell); }

// Here every cell is a point, so no list is needed: 23 leads to 24, and 24 or a cell outside the
// grid leads to 0.
int MultiPoint_25::GetNextPosition(int cell) const { return cell >= 0 && cell < kCellCount - 1 ? cell + 1 : 0; }

std::unique_ptr<MultiPoint> makeMultiPoint(int pointCount) {
    switch (pointCount) {
    case 5: return std::make_unique<MultiPoint_5>();
    case 9: return std::make_unique<MultiPoint_9>();
    case 13: return std::make_unique<MultiPoint_13>();
    default: return std::make_unique<MultiPoint_25>();
    }
}
