#pragma once
// What the multi-point and the attribute measurement keep of one bank (data block) of a measurement, the
// bank positions each bank type uses, and the record that stands for a bank nobody measured.
//
// Bank positions 0 to 4 are the entries of the instrument control's bank list of the five-bank kind
// (banks 501 to 505).

#include <vector>

#include "FormatMap.h"
#include "ItemMap.h"
#include "MeasData.h"

class Devolux;

struct BankResult {
    MeasData data;
    bool measured = false;
    FormatMap format;
    // Handed back as the document gave it: 0 and 1 demonstration spectra and colour values, 2 and 3 the
    // instrument's.
    int dataKind = 0;
};

// The positions a bank type uses, ascending: 0 and 1 for contrast, 2 to 4 for RGB, all five for RGB with
// contrast, position 0 for every other type.
std::vector<int> bankPositionsOf(int bankType);
// Where preloaded data of a bank type start.
int firstBankPositionOf(int bankType);

// The first property 2010 (group) names the bank of that position: its id and name, or 0 and nothing for
// the single-bank types 2 and 3 and for a position beyond the list.
void nameBankGroup(MeasData& data, int bankType, const std::vector<ItemMap>& banks, int position);

// A bank that was not measured: the instrument control's empty property list with no time and the bank's
// group, three missing values, colour values of three (format type 2, amount 3), data kind 1.
BankResult bankPlaceholder(Devolux* control, int bankType, const std::vector<ItemMap>& banks, int position);
