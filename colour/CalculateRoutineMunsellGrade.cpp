// A grade of the difference between two Munsell colours, built from their depth and clearness.

#include "CalculateRoutine.h"

#include <cmath>

#include "CalculateRoutineIndicesSupport.h"

namespace {

constexpr double kHueToRadians = 0.6283185307;  // 2 pi over the 10-unit hue circle

bool gradable(const double HVC[3]) {
    // Black and the perfect white have no clearness.
    return HVC[1] != 0.0 && HVC[1] != 10.0;
}

}  // namespace

// Distance between two hues the short way round the 10-unit circle, 0 to 5: hues 1 and 9 differ by
// 8, and 5 - |8 - 5| gives 2.
double CalculateRoutine::HueStep(double a, double b) const { return 5.0 - std::fabs(std::fabs(b - a) - 5.0); }

short CalculateRoutine::Calc_Ironoudo(const double HVC[3], double* out) const {
    // The second term is 2 to the power (10 - V) / 2 once raised, so a neutral runs from depth 1
    // at V 10 to depth 32 at V 0.
    const double exponent = (HueStep(8.5, HVC[0]) + 0.5) * HVC[2] / 100.0 + std::log10(2.0) * (10.0 - HVC[1]) / 2.0;
    return tintoric::indices::storeIndex(std::pow(10.0, exponent), out);
}

short CalculateRoutine::Calc_Senmeido(const double HVC[3], double* out) const {
    return tintoric::indices::storeIndex(10.0 * HVC[2] / (HVC[1] * (10.0 - HVC[1])), out);
}

short CalculateRoutine::Cal_NC(const double HVC1[3], const double HVC2[3], double* out) const {
    // Has to come before the clearness calls, since Calc_Senmeido divides by V * (10 - V).
    if (!gradable(HVC1) || !gradable(HVC2))
        return 0;
    double depth1 = 0.0, depth2 = 0.0, clearness1 = 0.0, clearness2 = 0.0;
    if (!Calc_Ironoudo(HVC1, &depth1) || !Calc_Ironoudo(HVC2, &depth2) || !Calc_Senmeido(HVC1, &clearness1) ||
        !Calc_Senmeido(HVC2, &clearness2))
        return 0;
    const double g = 0.04 * HVC1[1] * (10.0 - HVC2[1]) * (clearness2 - clearness1);
    const double dDepth = depth2 - depth1;
    const double hueTerm = std::fabs(1.0 - std::cos(kHueToRadians * HueStep(HVC1[0], HVC2[0]))) * HVC1[2] * HVC2[2];
    const double e = std::sqrt(g * g + dDepth * dDepth + hueTerm);
    // The first colour is the reference: its hue and depth scale the difference, so swapping the
    // arguments can change the grade. Identical colours give e = 0, hence p = 0 and a grade of
    // 5.5.
    const double p = std::pow((1.1 - 0.65 * std::cos(kHueToRadians * HueStep(2.5, HVC1[0]))) * e / depth1, 0.3);
    return tintoric::indices::storeIndex(5.5 - std::log2(1.0 + 66.666667 * p * e / depth1), out);
}
