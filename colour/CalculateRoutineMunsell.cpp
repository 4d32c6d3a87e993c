// Munsell hue, value and chroma of a colour given as CIELAB L*, C*, h under C/2 degrees.

#include "CalculateRoutine.h"

#include "MunsellConverter.h"

short CalculateRoutine::Cal_Munsell(const double LCh[3], double HVC[3]) const {
    // The search keeps its state in the converter; one per call keeps the routine free of shared state.
    MunsellConverter converter;
    return converter.convert(LCh, HVC) ? 1 : 0;
}
