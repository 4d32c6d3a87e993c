/*
 * Writes the colour through the pointer of the first listed well whose id matches; later
 * duplicates are not reached.
 */
#include "framework/WellColours.h"

namespace graphfw {

bool storeWellColour(WPARAM wellId, LPARAM colour, std::initializer_list<WellColour> wells) {
    for (const WellColour& well : wells) {
        if (static_cast<WPARAM>(well.wellId) != wellId) continue;
        *well.colour = static_cast<COLORREF>(colour);
        return true;
    }
    return false;
}

}  // namespace graphfw
