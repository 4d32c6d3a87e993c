// The calculator base, the Ganz calculator and the choice of calculator by item code.

#include "IndexCalculator.h"

#include "CalculateRoutine.h"
#include "IndexCalculatorFormulas.h"
#include "ColourConstants.h"

using tintoric::kGanzWhiteness;
using tintoric::kGanzTint;
using tintoric::kIlluminantD65;

IndexCalculator::IndexCalculator(CalculateRoutine* routine, int code, int observer, int illuminant, int component)
    : m_routine(routine), m_code(code), m_observer(observer), m_illuminant(illuminant), m_component(component) {}

IndexCalculator::~IndexCalculator() = default;

// Takes whatever observer is offered without recording it, so observer() keeps the constructor's
// value.
bool IndexCalculator::acceptsObserver(int /*observer*/) { return true; }

int IndexCalculator::observer() const { return m_observer; }

int IndexCalculator::illuminant() const { return m_illuminant; }

// Both base forms of calculate fail without writing out, so a subclass overrides the form its
// index has and the other leaves the item missing.
bool IndexCalculator::calculate(const double* /*input*/, double* /*out*/) const { return false; }

bool IndexCalculator::calculate(const double* /*sample*/, const double* /*target*/, double* /*out*/) const {
    return false;
}

// The Ganz codes are matched with their sign: 2210 makes a GanzIndexCalculator, whereas -2210 goes
// on to the table, which has no row for it, and gives nullptr.
std::unique_ptr<IndexCalculator> IndexCalculator::create(CalculateRoutine* routine, int code) {
    if (code == kGanzWhiteness || code == kGanzTint)
        return std::make_unique<GanzIndexCalculator>(routine, code);
    return tintoric::indices::createFormulaCalculator(routine, code);
}

GanzIndexCalculator::GanzIndexCalculator(CalculateRoutine* routine, int code)
    : IndexCalculator(routine, code, 10, kIlluminantD65, code == kGanzTint ? 1 : 0) {}

// The seven values are copied, so the caller's array need not outlive the call; nullptr zeroes
// them and makes calculate fail until parameters are set again.
void GanzIndexCalculator::setParameters(const double* parameters) {
    m_hasParameters = parameters != nullptr;
    for (int i = 0; i < 7; ++i)
        m_parameters[i] = parameters != nullptr ? parameters[i] : 0.0;
}

bool GanzIndexCalculator::acceptsObserver(int observer) { return observer == 10; }

int GanzIndexCalculator::inputGroup() const { return INPUT_YXY; }

bool GanzIndexCalculator::calculate(const double* input, double* out) const {
    if (!m_hasParameters)
        return false;
    // One call yields both numbers; m_component, 1 for code 2610 and otherwise 0, picks the one to
    // return.
    double whitenessAndTint[2];
    if (!m_routine->Cal_WI_Ganz(input, m_parameters, whitenessAndTint))
        return false;
    *out = whitenessAndTint[m_component];
    return true;
}
