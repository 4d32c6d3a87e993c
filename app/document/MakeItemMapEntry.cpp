/*
 * Builds one catalogue entry from the calculator's colour-space list and significant figures.
 */
#include "MakeItemMapEntry.h"

#include "CalculateColorControl.h"

void MakeItemMapEntry(CalculateColorControl& calculator, int itemCode, int slotOffset, ItemMap& entry) {
    entry.id = itemCode + slotOffset;
    entry.name.Empty();
    // The list is searched by the bare item code; the figure below is asked for the code with its
    // offset.
    for (const ItemMap& space : calculator.getColorSpaceList()) {
        if (space.id == itemCode) {
            entry.name = space.name;
            break;
        }
    }
    entry.data1 = calculator.getSignificantFigure(entry.id);
    entry.data2 = 2 * entry.data1;
}
