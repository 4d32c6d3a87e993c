#include "RefCalTable.h"

#include <algorithm>
#include <iterator>

namespace zeltvaro20 {

namespace {

constexpr int kObserver10 = 10;

struct IlluminantColumn {
    int illuminant;
    int column;
};

// The application's illuminant codes in the order of the table's columns 1 to 19.
constexpr IlluminantColumn kIlluminantColumns[] = {
    {2, 1},   {4, 2},   {15, 3},  {3, 4},   {12, 5},  {13, 6},  {16, 7},   {17, 8},   {5, 9},   {6, 10},
    {7, 11},  {8, 12},  {9, 13},  {10, 14}, {11, 15}, {14, 16}, {101, 17}, {102, 18}, {103, 19},
};

}  // namespace

int RefCalTable::cellOf(int observer, int illuminant) {
    const int row = observer == kObserver10 ? 1 : 0;
    const auto* entry = std::find_if(std::begin(kIlluminantColumns), std::end(kIlluminantColumns),
                                     [illuminant](const IlluminantColumn& c) { return c.illuminant == illuminant; });
    const int column = entry == std::end(kIlluminantColumns) ? 0 : entry->column;
    return column + kColumns * row;
}

void RefCalTable::clear() {
    for (Cell& cell : m_cells)
        cell.calibrated = false;
    m_single.calibrated = false;
}

void RefCalTable::setReference(int observer, int illuminant, const Triple& xyz) {
    m_cells[static_cast<std::size_t>(cellOf(observer, illuminant))].reference = xyz;
}

void RefCalTable::setMeasured(int observer, int illuminant, const Triple& xyz) {
    Cell& cell = m_cells[static_cast<std::size_t>(cellOf(observer, illuminant))];
    cell.measured = xyz;
    cell.calibrated = true;
}

Triple RefCalTable::getFactor(int observer, int illuminant) {
    return factorOf(m_cells[static_cast<std::size_t>(cellOf(observer, illuminant))]);
}

bool RefCalTable::isCalibrated(int observer, int illuminant) const {
    return m_cells[static_cast<std::size_t>(cellOf(observer, illuminant))].calibrated;
}

void RefCalTable::setSingleReference(const Triple& xyz) { m_single.reference = xyz; }

void RefCalTable::setSingleMeasured(const Triple& xyz) {
    m_single.measured = xyz;
    m_single.calibrated = true;
}

Triple RefCalTable::getSingleFactor() { return factorOf(m_single); }

bool RefCalTable::isSingleCalibrated() const { return m_single.calibrated; }

Triple RefCalTable::factorOf(Cell& cell) {
    for (std::size_t i = 0; i < cell.factor.size(); ++i)
        cell.factor[i] = cell.reference[i] / cell.measured[i];
    return cell.factor;
}

}  // namespace zeltvaro20
