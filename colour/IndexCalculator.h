#pragma once
// The index calculators: one small object per index item that states the conditions its index needs
// (observer, illuminant, input colour space) and computes the number from the input the engine prepared
// for it. A calculator lives for one item evaluation.

#include <memory>

class CalculateRoutine;

class IndexCalculator {
public:
    // Input groups: the colour space of the triple calculate reads.
    enum {
        INPUT_SPECTRUM = 0,  // the record's 43 10-nm values
        INPUT_XYZ = 1000,
        INPUT_LAB = 1100,
        INPUT_LCH = 1200,
        INPUT_YXY = 1300,
        INPUT_HUNTER_LAB = 1600,
        INPUT_MUNSELL = 1700,
    };

    virtual ~IndexCalculator();

    // May the engine's observer be used? Some calculators keep the observer they are offered.
    virtual bool acceptsObserver(int observer);
    // The observer (2 or 10) the index needs when the engine computes the input itself; 0 = none.
    virtual int observer() const;
    // The illuminant code (1 A, 2 C, 3 D50, 4 D65) the index needs; 0 = none.
    virtual int illuminant() const;
    virtual int inputGroup() const = 0;
    // One-colour index of one record's input; false leaves the item missing.
    virtual bool calculate(const double* input, double* out) const;
    // Two-colour index of a sample against its target.
    virtual bool calculate(const double* sample, const double* target, double* out) const;

    int code() const { return m_code; }

    // The calculator of an index item code (the absolute code; for the two-colour items -4231, -4232,
    // -4241, -4242 either sign); nullptr for a code that is no index.
    static std::unique_ptr<IndexCalculator> create(CalculateRoutine* routine, int code);

protected:
    IndexCalculator(CalculateRoutine* routine, int code, int observer, int illuminant, int component);

    CalculateRoutine* m_routine;  // not owned
    int m_code;
    int m_observer;
    int m_illuminant;  // or the type of a formula with types
    int m_component;   // which of several outputs is the item
};

// Ganz whiteness (2210) and tint (2610): the parameters come from the side being evaluated.
class GanzIndexCalculator : public IndexCalculator {
public:
    GanzIndexCalculator(CalculateRoutine* routine, int code);

    // D, P, Q, C, m, n, k of the sample or the target; nullptr when that side has none.
    void setParameters(const double* parameters);

    bool acceptsObserver(int observer) override;
    int inputGroup() const override;
    bool calculate(const double* input, double* out) const override;
    using IndexCalculator::calculate;

private:
    bool m_hasParameters = false;
    double m_parameters[7] = {};
};
