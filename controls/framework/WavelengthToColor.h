#pragma once
// The colour of light of a wavelength in nanometres, as the colour strip and the difference bars paint it.

#include "win32/WinTypes.h"

namespace graphfw {

COLORREF WavelengthToColor(float nm);

}  // namespace graphfw
