// Every index item that is one formula of CalculateRoutine: its conditions and its formula, one table
// row per item code.

#include "IndexCalculatorFormulas.h"

#include <cfloat>
#include <cstdlib>

#include "CalculateRoutine.h"
#include "ColourConstants.h"

using tintoric::kIlluminantD65;

namespace {

using Routine = CalculateRoutine;

// Illuminant codes count from 1 and the routine's own values are one lower, hence the subtractions
// in illuminantOf and astmWhiteness.
constexpr int kA = 1;
constexpr int kC = 2;
constexpr int kD50 = 3;

// Which engine observers a calculator takes.
enum class ObserverRule {
    Any,           // any, and the index does not depend on it
    AnyKept,       // any; the offered observer becomes the calculator's
    Only,          // only the calculator's own observer
    KeptAfterTwo,  // any while it holds 2, kept; afterwards only the kept one
    Never,         // the input is always the record's spectrum
};

// What a formula may need beyond the input. It is built at each calculate call, so it carries the
// observer kept by then and not the one in the table row.
struct Conditions {
    int observer;
    int illuminant;
    int component;
};

using Formula = bool (*)(const Routine&, const double* input, const Conditions&, double* out);
using TwoColourFormula = short (Routine::*)(const double*, const double*, double*) const;

Routine::observer_t observerOf(int observer) { return observer == 2 ? Routine::OBSERVER_2 : Routine::OBSERVER_10; }

// Code 2 (C) becomes 1. Code 0 would become -1, so a row without an illuminant needs a formula
// that does not call this, such as plain or statusDensity.
Routine::illuminant_t illuminantOf(int illuminant) { return static_cast<Routine::illuminant_t>(illuminant - 1); }

// Takes one item from a formula with several outputs. Only the chosen output is compared with the
// missing value, so whiteness can succeed where tint has none. The formula call stands in the
// argument list and has therefore run before pick reads the array.
bool pick(short result, const double* outputs, int component, double* out) {
    if (!result || outputs[component] == FLT_MAX)
        return false;
    *out = outputs[component];
    return true;
}

bool cieWhiteness(const Routine& r, const double* in, const Conditions& c, double* out) {
    // The white is D65 under the calculator's observer.
    static const double kD65White2[3] = {95.047, 100.0, 108.883};
    static const double kD65White10[3] = {94.811, 100.0, 107.304};
    // The input is Y x y, so the white is converted to the same space before both go to the
    // formula.
    double whiteYxy[3];
    r.Cal_Yxy(c.observer == 2 ? kD65White2 : kD65White10, whiteYxy);
    double wt[2];
    return pick(r.Cal_WIc(in, whiteYxy, c.observer != 2, wt), wt, c.component, out);
}

// Gives the whiteness items 2207 to 2209 (component 0) and the tints 2607 to 2609 (component 1);
// for D50, code 3, the illuminant argument is 2.
bool astmWhiteness(const Routine& r, const double* in, const Conditions& c, double* out) {
    double wt[2];
    return pick(r.Cal_WI_ASTM_E313_96(in, observerOf(c.observer), c.illuminant - 1, wt), wt, c.component, out);
}

// The observer chooses the pair of coefficients. The formula writes out itself, so its return
// value alone decides success, without the check in pick.
bool whitenessB(const Routine& r, const double* in, const Conditions& c, double* out) {
    static const float k2[2] = {3.4f, 3.895f};
    static const float k10[2] = {3.448f, 3.904f};
    return r.Cal_WIb(in, out, c.observer == 2 ? k2 : k10) != 0;
}

// Gives a two-argument formula the Formula signature, so that its address can stand in a row. The
// conditions are dropped: the row's observer and illuminant matter only for how the input is
// prepared.
template <short (Routine::*F)(const double*, double*) const>
bool plain(const Routine& r, const double* in, const Conditions&, double* out) {
    return (r.*F)(in, out) != 0;
}

bool yellownessAstm(const Routine& r, const double* in, const Conditions& c, double* out) {
    return r.Cal_YI_ASTM_E313_96(in, observerOf(c.observer), illuminantOf(c.illuminant), out) != 0;
}

bool yellownessDin(const Routine& r, const double* in, const Conditions& c, double* out) {
    return r.Cal_YI_DIN6167(in, observerOf(c.observer), illuminantOf(c.illuminant), out) != 0;
}

bool secondInput(const Routine&, const double* in, const Conditions&, double* out) {
    *out = in[1];  // Y of X Y Z, V of H V C
    return true;
}

// One call gives three values and the row's component selects one: 3012 has component 1 and reads
// filter[1].
bool filterValue(const Routine& r, const double* in, const Conditions& c, double* out) {
    double filter[3];
    return pick(r.Cal_RxRyRz(in, observerOf(c.observer), illuminantOf(c.illuminant), filter), filter, c.component, out);
}

// The status letter is a template argument because Formula has no parameter for it; 3043 runs with
// 'T' and component 2, so it returns densities[2].
template <char Kind>
bool statusDensity(const Routine& r, const double* in, const Conditions& c, double* out) {
    double densities[3];
    return pick(r.Cal_Status(Kind, in, densities), densities, c.component, out);
}

// The conditions and formula of one item code. Exactly one of formula and twoColour is set, and
// the null one makes the matching calculate fail.
struct FormulaRow {
    int code;
    ObserverRule rule;
    int observer;  // held before any offer
    int illuminant;
    int inputGroup;
    int component;
    Formula formula;
    TwoColourFormula twoColour;
};

constexpr int kXYZ = IndexCalculator::INPUT_XYZ;
constexpr int kLab = IndexCalculator::INPUT_LAB;
constexpr int kLCh = IndexCalculator::INPUT_LCH;
constexpr int kYxy = IndexCalculator::INPUT_YXY;
constexpr int kHunter = IndexCalculator::INPUT_HUNTER_LAB;
constexpr int kMunsell = IndexCalculator::INPUT_MUNSELL;
constexpr int kSpectrum = IndexCalculator::INPUT_SPECTRUM;
using R = ObserverRule;

// Codes must be unique, since the search takes the first match. A row's input group has to be the
// one its formula reads: the ASTM whiteness takes Y x y, the ASTM yellowness X Y Z.
const FormulaRow kRows[] = {
    {2201, R::AnyKept, 10, kIlluminantD65, kYxy, 0, cieWhiteness, nullptr},
    {2601, R::AnyKept, 10, kIlluminantD65, kYxy, 1, cieWhiteness, nullptr},
    {2202, R::Only, 2, kC, kXYZ, 0, plain<&Routine::Cal_WIa>, nullptr},
    {2203, R::Only, 2, kC, kHunter, 0, plain<&Routine::Cal_WI_Hunter>, nullptr},
    {2204, R::Only, 2, kC, kXYZ, 0, plain<&Routine::Cal_WI_TAUBE>, nullptr},
    {2205, R::Only, 2, kC, kHunter, 0, plain<&Routine::Cal_WI_STENSBY>, nullptr},
    {2206, R::AnyKept, 10, kIlluminantD65, kXYZ, 0, whitenessB, nullptr},
    {2207, R::AnyKept, 10, kC, kYxy, 0, astmWhiteness, nullptr},
    {2208, R::AnyKept, 10, kD50, kYxy, 0, astmWhiteness, nullptr},
    {2209, R::AnyKept, 10, kIlluminantD65, kYxy, 0, astmWhiteness, nullptr},
    {2607, R::AnyKept, 10, kC, kYxy, 1, astmWhiteness, nullptr},
    {2608, R::AnyKept, 10, kD50, kYxy, 1, astmWhiteness, nullptr},
    {2609, R::AnyKept, 10, kIlluminantD65, kYxy, 1, astmWhiteness, nullptr},
    {2301, R::AnyKept, 10, kC, kXYZ, 0, plain<&Routine::Cal_YId>, nullptr},
    {2302, R::Only, 2, kC, kXYZ, 0, plain<&Routine::Cal_YIe>, nullptr},
    {2303, R::KeptAfterTwo, 2, kC, kXYZ, 0, yellownessAstm, nullptr},
    {2304, R::KeptAfterTwo, 2, kIlluminantD65, kXYZ, 0, yellownessAstm, nullptr},
    {2305, R::Only, 2, kC, kXYZ, 0, yellownessDin, nullptr},
    {2306, R::AnyKept, 2, kIlluminantD65, kXYZ, 0, yellownessDin, nullptr},
    {2400, R::Only, 2, kC, kXYZ, 0, plain<&Routine::Cal_WB>, nullptr},
    {2460, R::Only, 2, kC, kMunsell, 0, secondInput, nullptr},
    {2701, R::Only, 10, kIlluminantD65, kLCh, 0, plain<&Routine::Cal_StdDepth>, nullptr},
    {2801, R::Any, 0, 0, kSpectrum, 0, plain<&Routine::Cal_Brightness_TAPPI>, nullptr},
    {2802, R::Any, 0, 0, kSpectrum, 0, plain<&Routine::Cal_Brightness_ISO>, nullptr},
    {2901, R::Only, 2, kC, kXYZ, 0, secondInput, nullptr},
    {2902, R::Only, 2, kA, kXYZ, 0, secondInput, nullptr},
    {2911, R::Only, 2, kA, kXYZ, 0, secondInput, nullptr},
    {2912, R::Only, 2, kC, kXYZ, 0, secondInput, nullptr},
    // Filter values: the last digit 1 is C, 2 D65, 3 A.
    {3001, R::Only, 2, kC, kXYZ, 0, filterValue, nullptr},
    {3002, R::AnyKept, 2, kIlluminantD65, kXYZ, 0, filterValue, nullptr},
    {3003, R::AnyKept, 2, kA, kXYZ, 0, filterValue, nullptr},
    {3011, R::Only, 2, kC, kXYZ, 1, filterValue, nullptr},
    {3012, R::AnyKept, 2, kIlluminantD65, kXYZ, 1, filterValue, nullptr},
    {3013, R::AnyKept, 2, kA, kXYZ, 1, filterValue, nullptr},
    {3021, R::Only, 2, kC, kXYZ, 2, filterValue, nullptr},
    {3022, R::AnyKept, 2, kIlluminantD65, kXYZ, 2, filterValue, nullptr},
    {3023, R::AnyKept, 2, kA, kXYZ, 2, filterValue, nullptr},
    // Densities: channels 1, 2, 3 are blue, green, red.
    {3031, R::Never, 0, 0, kSpectrum, 0, statusDensity<'A'>, nullptr},
    {3032, R::Never, 0, 0, kSpectrum, 1, statusDensity<'A'>, nullptr},
    {3033, R::Never, 0, 0, kSpectrum, 2, statusDensity<'A'>, nullptr},
    {3041, R::Never, 0, 0, kSpectrum, 0, statusDensity<'T'>, nullptr},
    {3042, R::Never, 0, 0, kSpectrum, 1, statusDensity<'T'>, nullptr},
    {3043, R::Never, 0, 0, kSpectrum, 2, statusDensity<'T'>, nullptr},
    // Two-colour indices of a sample against its target.
    {4231, R::Only, 2, kC, kLab, 0, nullptr, &Routine::Cal_StainTest},
    {4232, R::Only, 10, kIlluminantD65, kLab, 0, nullptr, &Routine::Cal_StainTest},
    {4241, R::AnyKept, 2, kC, kLCh, 0, nullptr, &Routine::Cal_GreyScale},
    {4242, R::AnyKept, 2, kIlluminantD65, kLCh, 0, nullptr, &Routine::Cal_GreyScale},
};

// Runs the table row it was made from: the rule governs the observer, the input group names the
// triple to prepare, and one of the two pointers does the calculation.
class FormulaIndexCalculator : public IndexCalculator {
public:
    FormulaIndexCalculator(CalculateRoutine* routine, int code, const FormulaRow& row)
        : IndexCalculator(routine, code, row.observer, row.illuminant, row.component), m_row(row) {}

    // More than a query: under AnyKept and KeptAfterTwo an accepted offer replaces m_observer,
    // which observer() and calculate then use. The offer therefore has to come before calculate.
    bool acceptsObserver(int observer) override {
        switch (m_row.rule) {
        case R::Any: return true;
        case R::AnyKept: m_observer = observer; return true;
        case R::Only: return observer == m_observer;
        case R::KeptAfterTwo:
            // For 2303, which starts at 2, an offer of 10 is accepted and kept, after which 2 is
            // refused. An offer of 2 changes nothing and leaves the choice open.
            if (m_observer == 2) {
                m_observer = observer;
                return true;
            }
            return observer == m_observer;
        case R::Never: break;
        }
        return false;
    }

    int inputGroup() const override { return m_row.inputGroup; }

    bool calculate(const double* input, double* out) const override {
        if (m_row.formula == nullptr)
            return false;
        return m_row.formula(*m_routine, input, Conditions{m_observer, m_illuminant, m_component}, out);
    }

    bool calculate(const double* sample, const double* target, double* out) const override {
        // The formulas take the first colour as the sample: their differences run target minus sample.
        if (m_row.twoColour == nullptr)
            return false;
        // No conditions are passed here, so 4231 and 4232 share one formula and differ only in the
        // observer and illuminant their input is prepared for.
        return (m_routine->*m_row.twoColour)(sample, target, out) != 0;
    }

private:
    // Refers into kRows, which has static storage and so outlives the calculator.
    const FormulaRow& m_row;
};

}  // namespace

namespace tintoric::indices {

// The calculator keeps the code as given, sign included. For -4231 the row 4231 matches because it
// is a two-colour row; -2201 finds nothing, as its row is not, and yields nullptr.
std::unique_ptr<IndexCalculator> createFormulaCalculator(CalculateRoutine* routine, int code) {
    for (const auto& row : kRows) {
        // Only the two-colour items are negative codes of their own.
        if (row.code == code || (row.twoColour != nullptr && row.code == -code))
            return std::make_unique<FormulaIndexCalculator>(routine, code, row);
    }
    return nullptr;
}

}  // namespace tintoric::indices
