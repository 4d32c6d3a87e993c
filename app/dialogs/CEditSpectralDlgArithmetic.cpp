/*
 * Computes the 401 result points one at a time from the arguments alone, without touching the
 * dialog's members. Missing inputs pass through as FLT_MAX, and computed values go through
 * Bounded, so an overflow or NaN ends up as the same mark that the next calculation recognises as
 * missing.
 */
#include <cfloat>
#include <cmath>

#include "CEditSpectralDlg.h"

namespace {

constexpr double kMissing = FLT_MAX;

// An exact comparison works because FLT_MAX converts to double without loss.
bool IsMissing(double value) { return value == kMissing; }

// Values the float curves and the document cannot hold are missing values.
double Bounded(double value) {
    // A value too far below zero becomes the positive mark too: -1e39 gives FLT_MAX. The mark
    // itself passes unchanged.
    if (std::isnan(value) || value > kMissing || value < -kMissing) return kMissing;
    return value;
}

double Apply(CEditSpectralDlg::Operation operation, double left, double right) {
    switch (operation) {
    case CEditSpectralDlg::Operation::Add: return left + right;
    case CEditSpectralDlg::Operation::Subtract: return left - right;
    case CEditSpectralDlg::Operation::Multiply: return left * right;
    // Tested before dividing, so 5 / 0 gives 0 and not an infinity that Bounded would turn into a
    // missing value.
    case CEditSpectralDlg::Operation::Divide: return right == 0.0 ? 0.0 : left / right;
    }
    return left;
}

}  // namespace

std::vector<double> CEditSpectralDlg::CombineSpectra(Operation operation, const std::vector<double>& first,
                                                     const std::vector<double>& second) {
    std::vector<double> result;
    result.reserve(kPointCount);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPointCount); ++i) {
        // No second operand: the points are copied as they are, whatever the operation.
        if (second.empty()) {
            result.push_back(first[i]);
        } else if (IsMissing(first[i]) || IsMissing(second[i])) {
            result.push_back(kMissing);
        } else {
            result.push_back(Bounded(Apply(operation, first[i], second[i])));
        }
    }
    return result;
}

// With constant 0, Divide gives 0 at the points that hold a value, while missing points stay
// missing.
std::vector<double> CEditSpectralDlg::CombineConstant(Operation operation, const std::vector<double>& first,
                                                      double constant) {
    std::vector<double> result;
    result.reserve(kPointCount);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPointCount); ++i)
        result.push_back(IsMissing(first[i]) ? kMissing : Bounded(Apply(operation, first[i], constant)));
    return result;
}

std::vector<double> CEditSpectralDlg::ApplyFunction(Function function, const std::vector<double>& first) {
    std::vector<double> result;
    result.reserve(kPointCount);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPointCount); ++i) {
        const double value = first[i];
        if (IsMissing(value)) {
            result.push_back(kMissing);
            continue;
        }
        double computed = value;
        switch (function) {
        case Function::Log10: computed = value > 0.0 ? std::log10(value) : kMissing; break;
        // exp(88), about 1.7e38, still fits a float; exp(89), about 4.5e38, becomes missing in
        // Bounded.
        case Function::Exp: computed = std::exp(value); break;
        case Function::Sqrt: computed = value >= 0.0 ? std::sqrt(value) : kMissing; break;
        case Function::Reciprocal: computed = value == 0.0 ? 0.0 : 1.0 / value; break;
        }
        result.push_back(Bounded(computed));
    }
    return result;
}
