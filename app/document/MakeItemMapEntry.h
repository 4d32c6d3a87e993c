#pragma once
// An entry of a document's item catalogue for a colour item.

#include "ItemMap.h"

class CalculateColorControl;

// code = itemCode + slotOffset (+10000 for slot-1 items, -10000 for their differences); name = the
// colour-space list's name of itemCode (empty without one); decimals = the calculator's significant
// figure of the code, second display value twice that.
void MakeItemMapEntry(CalculateColorControl& calculator, int itemCode, int slotOffset, ItemMap& entry);
