#pragma once
// The results of the reference (white) calibrations: per observer (2 or 10) and application illuminant a
// measured and a known reference X, Y, Z of the white reference, whose ratio corrects every later
// measurement, and one more cell for measurement method 2.

#include <array>

namespace zeltvaro20 {

using Triple = std::array<double, 3>;

class RefCalTable {
public:
    static constexpr int kRows = 2;
    static constexpr int kColumns = 20;
    static constexpr int kCells = kRows * kColumns;

    // Every value starts at 1, so that a cell never calibrated gives the factor 1.
    RefCalTable() = default;

    // No cell is calibrated any more; the values stay.
    void clear();

    void setReference(int observer, int illuminant, const Triple& xyz);
    // Also marks the pair's cell calibrated.
    void setMeasured(int observer, int illuminant, const Triple& xyz);
    // reference / measured of each component, kept in the cell.
    Triple getFactor(int observer, int illuminant);
    bool isCalibrated(int observer, int illuminant) const;

    void setSingleReference(const Triple& xyz);
    void setSingleMeasured(const Triple& xyz);
    Triple getSingleFactor();
    bool isSingleCalibrated() const;

    // Row 1 for observer 10, else row 0; the column from the illuminant code, 0 for any code the table
    // does not list. Index = column + 20 x row.
    static int cellOf(int observer, int illuminant);

private:
    struct Cell {
        Triple measured{1.0, 1.0, 1.0};
        Triple reference{1.0, 1.0, 1.0};
        Triple factor{1.0, 1.0, 1.0};
        bool calibrated = false;
    };

    static Triple factorOf(Cell& cell);

    std::array<Cell, kCells> m_cells{};
    Cell m_single;
};

}  // namespace zeltvaro20
