/*
 * Supplies the rows from which ItemVocabulary builds its lists: code, name id, short name id,
 * decimals, list kind and whether the row is listed. The constant rows come first, and their order
 * is that of the colour-space list; the index rows are generated behind them on the first call of
 * rows(). A code may recur, as 1300 does with one name for each list kind, and where several rows
 * apply the last sets the short name. Readers stop at code 0, so no row before the end may have
 * it.
 */
#include "ItemVocabularyTable.h"

#include <iterator>

namespace {

// The constant rows, then room for the rows filled at run time, then the end row (code 0).
ItemVocabularyRow s_table[ItemVocabularyTable::kRows + 1] = {
    {1000, 25000, 25000, 0, 0, false},  {1001, 25001, 25001, 2, 0, true},   {1002, 25002, 25002, 2, 0, true},
    {1003, 25003, 25003, 2, 0, true},   {-1000, 25050, 25050, 0, 0, false}, {-1001, 25051, 25051, 2, 0, true},
    {-1002, 25052, 25052, 2, 0, true},  {-1003, 25053, 25053, 2, 0, true},  {1300, 25304, 25304, 0, 3, false},
    {1301, 25002, 25002, 2, 3, true},   {1300, 25300, 25300, 0, 2, false},  {1301, 25301, 25301, 2, 2, true},
    {1302, 25302, 25302, 4, 0, true},   {1303, 25303, 25303, 4, 0, true},   {-1300, 25350, 25350, 0, 0, false},
    {-1301, 25351, 25351, 2, 2, true},  {-1304, 25355, 25355, 2, 2, true},  {-1305, 25356, 25356, 2, 2, true},
    {-1302, 25352, 25352, 4, 0, true},  {-1303, 25353, 25353, 4, 0, true},  {1500, 25501, 25501, 0, 3, false},
    {1501, 25002, 25002, 2, 3, true},   {1500, 25500, 25500, 0, 2, false},  {1501, 25301, 25301, 2, 2, true},
    {1502, 25502, 25502, 4, 0, true},   {1503, 25503, 25503, 4, 0, true},   {-1500, 25550, 25550, 0, 0, false},
    {-1502, 25552, 25552, 4, 0, true},  {-1503, 25553, 25553, 4, 0, true},  {1100, 25100, 25100, 0, 0, false},
    {1101, 25101, 25101, 2, 0, true},   {1102, 25102, 25102, 2, 0, true},   {1103, 25103, 25103, 2, 0, true},
    {-1100, 25150, 25150, 0, 0, false}, {-1101, 25151, 25151, 2, 0, true},  {-1102, 25152, 25152, 2, 0, true},
    {-1103, 25153, 25153, 2, 0, true},  {2501, 29900, 29900, 2, 0, true},   {2502, 29901, 29901, 2, 0, true},
    {2503, 29902, 29902, 2, 0, true},   {3051, 29290, 29291, 2, 0, true},   {-3051, 29304, 29304, 2, 0, true},
    {3052, 29292, 29293, 2, 0, true},   {3071, 29298, 29299, 0, 0, true},   {-6010, 29809, 29809, 2, 2, true},
    {2161, 25860, 25860, 0, 2, true},   {2162, 25861, 25861, 4, 2, true},   {2170, 25862, 25862, 2, 2, true},
    {2180, 25863, 25863, 2, 2, true},   {2150, 25850, 25850, 2, 2, true},   {2156, 25852, 25852, 2, 2, true},
    {3900, 25870, 25870, 0, 2, true},   {3901, 25871, 25871, 0, 2, true},   {3902, 25872, 25872, 0, 2, true},
    {3903, 25873, 25873, 0, 2, true},   {3904, 25874, 25874, 0, 2, true},   {3905, 25875, 25875, 0, 2, true},
    {3906, 25876, 25876, 0, 2, true},   {3907, 25877, 25877, 0, 2, true},   {3908, 25878, 25878, 0, 2, true},
    {3909, 25879, 25879, 0, 2, true},   {3910, 25880, 25880, 0, 2, true},   {3911, 25881, 25881, 0, 2, true},
    {3912, 25882, 25882, 0, 2, true},   {3913, 25883, 25883, 0, 2, true},   {3914, 25884, 25884, 0, 2, true},
    {3915, 25885, 25885, 0, 2, true},   {3930, 26000, 26000, 2, 2, true},   {3931, 26001, 26001, 2, 2, true},
    {3932, 26002, 26002, 2, 2, true},   {3933, 26003, 26003, 2, 2, true},   {3940, 26004, 26004, 0, 2, true},
    {3941, 26005, 26005, 0, 2, true},   {3942, 26006, 26006, 0, 2, true},   {3943, 26007, 26007, 0, 2, true},
    {1200, 25200, 25200, 0, 3, false},  {1202, 25202, 25202, 2, 3, true},   {1203, 25203, 25203, 2, 3, true},
    {-1200, 25250, 25250, 0, 3, false}, {-1202, 25252, 25252, 2, 3, true},  {-1203, 25253, 25253, 2, 3, true},
    {1400, 25400, 25400, 0, 3, false},  {1402, 25402, 25402, 2, 3, true},   {1403, 25403, 25403, 2, 3, true},
    {-1400, 25450, 25450, 0, 3, false}, {-1402, 25452, 25452, 2, 3, true},  {-1403, 25453, 25453, 2, 3, true},
    {1600, 25600, 25600, 0, 3, false},  {1601, 25601, 25601, 2, 3, true},   {1602, 25602, 25602, 2, 3, true},
    {1603, 25603, 25603, 2, 3, true},   {-1600, 25650, 25650, 0, 3, false}, {-1601, 25651, 25651, 2, 3, true},
    {-1602, 25652, 25652, 2, 3, true},  {-1603, 25653, 25653, 2, 3, true},  {-6000, 29800, 29800, 2, 3, true},
    {1221, 25104, 25104, 2, 0, false},  {1122, 25105, 25105, 2, 0, false},  {1123, 25106, 25106, 2, 0, false},
    {-1221, 25154, 25154, 2, 0, false}, {-1122, 25155, 25155, 2, 0, false}, {-1123, 25156, 25156, 2, 0, false},
    {1222, 25204, 25204, 2, 0, false},  {1223, 25205, 25205, 2, 0, false},  {-1222, 25254, 25254, 2, 0, false},
    {-1223, 25255, 25255, 2, 0, false}, {1400, 25400, 25400, 0, 0, false},  {1402, 25402, 25402, 2, 0, false},
    {1403, 25403, 25403, 2, 0, false},  {-1400, 25450, 25450, 0, 0, false}, {-1402, 25452, 25452, 2, 0, false},
    {-1403, 25453, 25453, 2, 0, false}, {1600, 25600, 25600, 0, 0, false},  {1601, 25601, 25601, 2, 0, false},
    {1602, 25602, 25602, 2, 0, false},  {1603, 25603, 25603, 2, 0, false},  {-1600, 25650, 25650, 0, 0, false},
    {-1601, 25651, 25651, 2, 0, false}, {-1602, 25652, 25652, 2, 0, false}, {-1603, 25653, 25653, 2, 0, false},
    {-1651, 25751, 25751, 0, 0, false}, {-1652, 25752, 25752, 0, 0, false}, {-1653, 25753, 25753, 0, 0, false},
    {-1661, 25757, 25757, 0, 0, false}, {-1662, 25758, 25758, 0, 0, false}, {1701, 25701, 25701, 2, 0, false},
    {1702, 25702, 25702, 2, 0, false},  {1703, 25703, 25703, 2, 0, false},  {2100, 25801, 25801, 2, 0, false},
    {2110, 25802, 25802, 0, 0, true},
};

// Appends rows one after the other from a given place in the table. It does not know where the
// table ends: the rows must fit in front of the end row, or the walk in buildColorSpaceList loses
// its stop.
class RowFiller {
public:
    explicit RowFiller(ItemVocabularyRow* next) : m_next(next) {}

    // Rows made here are of kind 0 and unlisted, so buildColorSpaceList takes their short names in
    // both list kinds and adds no entries to the colour-space list.
    void add(int code, int nameId, int shortNameId, int decimals = 2) {
        *m_next++ = ItemVocabularyRow{code, nameId, shortNameId, decimals, 0, false};
    }
    // The item's own value, then its difference.
    void addPair(int code, int nameId, int shortNameId, int diffNameId, int diffShortNameId) {
        add(code, nameId, shortNameId);
        // The difference has the negated code: 2201 gives the rows 2201 and -2201, both with the
        // default of 2 decimals.
        add(-code, diffNameId, diffShortNameId);
    }

private:
    ItemVocabularyRow* m_next;
};

// Index, ratio, density and strength items: names and short names in runs of Vocabrix ids.
void fillIndexRows() {
    // Starts right behind the constant rows, so kConstantRows has to equal their number: a smaller
    // value would overwrite some, a larger one would leave a row with code 0 in between and end
    // the walk early. The calls below add 116 rows, for which kRows must leave room.
    RowFiller f(s_table + ItemVocabularyTable::kConstantRows);
    f.add(2120, 25810, 25810, 0);
    // Codes and ids advance together: 2205 (i = 4) gets 28004 and 28054, its difference 28104 and
    // 28154.
    for (int i = 0; i < 10; ++i)  // whiteness
        f.addPair(2201 + i, 28000 + i, 28050 + i, 28100 + i, 28150 + i);
    const int tints[] = {2601, 2607, 2608, 2609, 2610};
    // The codes have gaps while the ids run on, so the place in the array decides the names: 2608
    // (i = 2) gets 28202, 28252, 28302 and 28352. Reordering the array would mix them up.
    for (int i = 0; i < static_cast<int>(std::size(tints)); ++i)
        f.addPair(tints[i], 28200 + i, 28250 + i, 28300 + i, 28350 + i);
    for (int i = 0; i < 6; ++i)  // yellowness
        f.addPair(2301 + i, 28600 + i, 28650 + i, 28700 + i, 28750 + i);
    f.addPair(2400, 28800, 28850, 28900, 28950);
    f.addPair(2801, 29110, 29111, 29115, 29116);
    f.addPair(2802, 29112, 29113, 29117, 29118);
    const int ratios[] = {2901, 2902, 2911, 2912};
    // Name and short name are neighbours here, hence the step of 2: 2911 (i = 2) gets 29124 and
    // 29125, its difference 29134 and 29135.
    for (int i = 0; i < static_cast<int>(std::size(ratios)); ++i)
        f.addPair(ratios[i], 29120 + 2 * i, 29121 + 2 * i, 29130 + 2 * i, 29131 + 2 * i);
    const int densities[] = {3031, 3032, 3033, 3041, 3042, 3043};
    // The short names lie 20 above the names, with the difference names in between: 3041 (i = 3)
    // gets 29153 and 29173, its difference 29163 and 29183.
    for (int i = 0; i < static_cast<int>(std::size(densities)); ++i)
        f.addPair(densities[i], 29150 + i, 29170 + i, 29160 + i, 29180 + i);
    const int filterValues[] = {3001, 3002, 3003, 3011, 3012, 3013, 3021, 3022, 3023};
    // Name and short name share an id: 3012 (i = 4) gets 29204 twice, its difference 29214 twice.
    for (int i = 0; i < static_cast<int>(std::size(filterValues)); ++i)
        f.addPair(filterValues[i], 29200 + i, 29200 + i, 29210 + i, 29210 + i);
    f.addPair(2701, 29100, 29101, 29105, 29106);
    // The stain and grey-scale items compare a sample with its target, so only the negative code
    // is entered.
    f.add(-4231, 29220, 29225);
    f.add(-4241, 29230, 29235);
    f.add(-4242, 29231, 29236);
    // The ids of these five do not follow the codes, -4102 having 29254 and -4103 having 29251, so
    // each is written out; the short name id is 10 higher.
    f.add(-4101, 29250, 29260);
    f.add(-4102, 29254, 29264);
    f.add(-4103, 29251, 29261);
    f.add(-4104, 29252, 29262);
    f.add(-4000, 29253, 29263);
    // The codes run downwards as the ids run upwards: -4123 (i = 2) gets 29272 and 29282.
    for (int i = 0; i < 4; ++i)
        f.add(-4121 - i, 29270 + i, 29280 + i);
    for (int i = 0; i < 4; ++i)
        f.add(-4221 - i, 29300 + i, 29310 + i);
    f.add(3051, 29290, 29291);
    f.add(3052, 29292, 29293);
    // The constant row of -6000 is of kind 3; this one provides the short name in the light-source
    // list as well.
    f.add(-6000, 29800, 29800);
    f.add(-6001, 29801, 29801);
    for (int i = 0; i < 3; ++i)
        f.add(-6002 - i, 29802 + i, 29852 + i);
    // Both ids are the same here: -6008 (i = 3) gets 29808 twice, just below the 29809 that -6010
    // has in the constant rows.
    for (int i = 0; i < 4; ++i)
        f.add(-6005 - i, 29805 + i, 29805 + i);

    for (ItemVocabularyRow& row : s_table)
        if (row.code == 2110)
            row.listKind = 0;
}

}  // namespace

// Later calls hand out the same array without filling it again, so a pointer from an earlier call
// stays valid.
const ItemVocabularyRow* ItemVocabularyTable::rows() {
    // Filled once per process; the static initialisation also keeps two first callers apart.
    static const bool filled = (fillIndexRows(), true);
    (void)filled;
    return s_table;
}
