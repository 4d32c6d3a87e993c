#pragma once
// Inside the grid library only: where the rows (or columns) on show lie along one dimension of the
// window. The frozen ones 0..frozen stand first, then the scrolling ones from the first on show; hidden
// ones take no room. The paint, the header edges and the mouse read the same list.

#include <algorithm>
#include <vector>

#include "grid/CGXGridWnd.h"
#include "grid/GridTypes.h"

namespace grid::detail {

struct Shown {
    ROWCOL index;
    int from;
    int to;  // exclusive
};

// Those that begin before the extent.
template <class SizeOf>
std::vector<Shown> shownAlong(ROWCOL frozen, ROWCOL first, ROWCOL count, int extent, SizeOf sizeOf) {
    std::vector<Shown> shown;
    int pos = 0;
    const auto walk = [&](ROWCOL from, ROWCOL to) {
        for (ROWCOL i = from; i <= to && pos < extent; ++i) {
            const int size = sizeOf(i);
            if (size <= 0) continue;
            shown.push_back({i, pos, pos + size});
            pos += size;
        }
    };
    walk(0, std::min(frozen, count));
    walk(std::max(first, frozen + 1), count);
    return shown;
}

// The grid's rows (columns) on show in a window `extent` pixels high (wide).
inline std::vector<Shown> shownRows(const CGXGridWnd& grid, int extent) {
    return shownAlong(grid.GetFrozenRows(), grid.GetTopRow(), grid.GetRowCount(), extent,
                      [&grid](ROWCOL r) { return grid.GetRowHeight(r); });
}
inline std::vector<Shown> shownCols(const CGXGridWnd& grid, int extent) {
    return shownAlong(grid.GetFrozenCols(), grid.GetLeftCol(), grid.GetColCount(), extent,
                      [&grid](ROWCOL c) { return grid.GetColWidth(c); });
}

}  // namespace grid::detail
