#pragma once
// CalculateRoutine: the colour formulas of the library. Every formula takes fixed-size arrays of doubles
// and returns 1 for success, 0 for failure.

class CalculateRoutine {
public:
    // ---- spectral integration, built-in tables (CalculateRoutineIntegration.cpp) ----

    // ---- colour-space formulas (CalculateRoutineSpaces.cpp) ----

    // ---- colour-difference formulas (CalculateRoutineDifferences.cpp) ----
};
