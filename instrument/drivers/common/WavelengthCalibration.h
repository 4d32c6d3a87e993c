#pragma once
// The wavelength correction of a user calibration: the centre of gravity of an emission line, and the
// 401-point table made from reference lines (centre of gravity -> standard wavelength). A Varo-40 takes
// the table as the corrected wavelength of each nominal one; a Varo-30 keeps, for each true wavelength, the
// position in the measured spectrum as a point index and a fraction.

#include <map>
#include <optional>
#include <vector>

#include "CorrectionDialogHost.h"
#include "WavelengthCorrData.h"

namespace wavelength_calibration {

// centre of gravity (nm) -> standard wavelength (nm), ascending by the centre.
using ReferenceLines = std::map<double, double>;

// The lowest and highest corrected wavelengths, and the largest correction a point may have.
constexpr double kLowestCorrected = 378.0;
constexpr double kHighestCorrected = 782.0;
constexpr double kLargestShift = 2.0;

// Σ(λ·v) / Σv over begin..end nm, both ends included; none when the values there sum to zero (or the
// spectrum does not reach end).
std::optional<double> calcCentroid(const std::vector<double>& values, int begin, int end);

// Adds one line; false for a centre already there or outside 380..780 nm (both included).
bool insertReferenceLine(ReferenceLines& lines, double centre, double standard);

// Every standard wavelength above the one before, in the order of the centres.
bool isMonotonic(const ReferenceLines& lines);

// The corrected value of nominal wavelength lambda, clamped to 378..782; FLT_MAX when it lies more than
// 2 nm from lambda (or there are no lines).
double calcCorrectedWavelength(const ReferenceLines& lines, double lambda, CorrectionFamily family);

// table[k] for 380 + k nm; false at the first undefined point.
bool makeCorrectionTable(const ReferenceLines& lines, CorrectionFamily family, std::vector<double>& table);

// Strictly rising; two equal neighbours only at exactly 380 or 780.
bool isAscending(const std::vector<double>& table);

// The Varo-30's (index, fraction) of each position. Positions below 380 nm read the first point and those
// at or above 780 nm the last, so that index + 1 stays within the 401 points.
std::vector<WavelengthCorrData::Entry> makeWavelengthPairs(const std::vector<double>& table);

}  // namespace wavelength_calibration
