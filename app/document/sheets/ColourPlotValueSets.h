#pragma once
// Which of the three value sets of a colour item (item ids offset by 10000, 20000 or 30000) a colour-point
// object pushes: one chosen set, or set 0 with sets 1 and 2 as flagged. Stored after the object's item as
// 1 + 4 + 1 + 1 bytes.

#include <vector>

#include "win32/WinTypes.h"

class CArchive;

struct ColourPlotValueSets {
    struct Pushed {
        int set;
        SHORT index;
    };

    BYTE allSets = 0;
    int valueSet = 0;
    BYTE secondSet = 1;
    BYTE thirdSet = 0;

    // The sets pushed for one entry, each with the index the control files it under.
    std::vector<Pushed> PushedSets() const;
    // The offset of the caption's item names: 50000 for all sets, else that of the chosen set.
    int CaptionBase() const;
    // All sets without the second and third: only set 0 goes out.
    bool OnlyFirstOfAll() const { return allSets != 0 && secondSet == 0 && thirdSet == 0; }
    void Serialize(CArchive& ar);
};
