// The statistics rows of the category grid: per item column and slot, the maximum, minimum, average,
// standard deviation and, with several measuring points, non-uniformity the calculator keeps.

#include <algorithm>
#include <cfloat>
#include <iterator>

#include "CGridCategoryWnd.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CalculateColorControl.h"
#include "Devolux.h"
#include "ItemCodes.h"

namespace {

constexpr int kGroupNameItem = 1004;
// Items the calculator keeps no statistics of (grades, swatches, pseudo colours, indices).
constexpr int kWithoutStatistics[] = {11701, 11702, 11703, 21701, 21702, 21703, 31701, 31702, 31703,
                                      41701, 41702, 41703, 12110, 22110, 43940, 43941, 43942, 43943,
                                      -11651, -11652, -11653, -21651, -21652, -21653, -31651, -31652, -31653,
                                      -11661, -21661, -31661, -11662, -21662, -31662};
// Decimals of the non-uniformity, a percentage.
constexpr int kNonUniformityDecimals = 2;

bool hasStatistics(int code) {
    return std::find(std::begin(kWithoutStatistics), std::end(kWithoutStatistics), code) == std::end(kWithoutStatistics);
}

}  // namespace

// Item i goes to column i + 1, so the first item lands in column 1. Formula items count as
// computed only once m_bAllFilled is set; until then WriteStatisticsRows gives them the default
// text. With formulasOnly the other columns keep what they hold.
void CGridCategoryWnd::WriteSlotStatistics(int slot, bool formulasOnly) {
    const std::vector<ItemMap>& items = m_pDoc->GetItemList();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool formula = isFormulaItem(items[i].id);
        if (formulasOnly && !formula) continue;
        WriteStatisticsRows(slot, items[i], static_cast<ROWCOL>(i + 1), !formula || m_bAllFilled);
    }
}

void CGridCategoryWnd::WriteStatisticsRows(int slot, const ItemMap& item, ROWCOL col, bool computed) {
    // Slots count from 1, and a first statistics row of 0 means the grid has no such rows. Both
    // are tested before the row arithmetic, which relies on them.
    if (!m_pDoc || m_nFirstStatisticsRow == 0 || slot < 1 || slot > m_nStatisticsSlots) return;
    const int perSlot = StatisticsRowsPerSlot();
    // With a first statistics row of 10 and 5 rows per slot, slot 2 covers rows 15 to 19.
    const ROWCOL top = m_nFirstStatisticsRow + static_cast<ROWCOL>((slot - 1) * perSlot);
    const ROWCOL bottom = top + static_cast<ROWCOL>(perSlot) - 1;
    const int code = item.id;
    if (code == kGroupNameItem || !hasStatistics(code) || (isFormulaItem(code) && !computed)) {
        CString text;
        if (code == kGroupNameItem) {
            // The slot's group is the bank of its position in the entry.
            std::vector<ItemMap> banks;
            const CLumetraApp* app = GetLumetraApp();
            if (app && app->m_pDevolux)
                app->m_pDevolux->getBankList(static_cast<enumBANK>(m_pDoc->GetMeasurementType()), banks);
            // Slot 1 reads banks[0]. A slot beyond the bank list leaves the text empty, and the
            // default text below takes over.
            if (static_cast<std::size_t>(slot - 1) < banks.size()) text = banks[static_cast<std::size_t>(slot - 1)].name;
        }
        if (text.IsEmpty()) text = DefaultText();
        // Every row of the slot gets the same text, because vertical merging joins neighbouring
        // cells of equal value into one.
        for (ROWCOL row = top; row <= bottom; ++row)
            SetStyleRange(CGXRange(row, col), CGXStyle().SetValue(text).SetMergeCell(GX_MERGE_VERTICAL));
        return;
    }
    CalculateColorControl* calculator = m_pDoc->GetCalculator();
    // A value keeps FLT_MAX when there is no calculator to replace it.
    double values[5] = {FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX};
    if (calculator) {
        calculator->getMax(slot, code, values[0]);
        calculator->getMin(slot, code, values[1]);
        calculator->getAverage(slot, code, values[2]);
        calculator->getStdDiv(slot, code, values[3]);
        calculator->getNonUniformity(slot, code, values[4]);
    }
    // The order matches values: maximum, minimum, average, standard deviation, non-uniformity. The
    // loop below uses one index for value, decimals and row, so perSlot must not exceed 5; a
    // smaller count drops rows from the end, non-uniformity first.
    const int decimals[5] = {item.data1, item.data1, item.data1, item.data2, kNonUniformityDecimals};
    const bool exponent = code >= 301 && code <= 799;
    for (int i = 0; i < perSlot; ++i)
        WriteStatisticValue(top + static_cast<ROWCOL>(i), col, values[i], decimals[i], exponent);
}
