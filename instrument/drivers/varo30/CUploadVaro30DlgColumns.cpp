// The columns of the upload list, and its colour values in the colour space of the box.

#include <cfloat>
#include <cstdlib>
#include <vector>

#include "CUploadVaro30Dlg.h"
#include "CalculateColorControl.h"
#include "DriverText.h"
#include "ItemIteratorList.h"
#include "Varo30Ids.h"
#include "ZeltVaro30.h"
#include "win32/ControlStyles.h"
#include "FrameworkIds.h"

using driver_text::driverString;

namespace zeltvaro30 {

namespace {

// Title and width texts of the columns; each width follows its title 20 ids later.
constexpr UINT kColumnTitles[] = {20700, 20713, 20701, 20702, 20703, 20704, 20705, 20706, 20709, 20711, 20712};
constexpr UINT kWidthOffset = 20;
constexpr int kFirstColorColumn = 2;
constexpr int kColorColumns = 3;
constexpr UINT kColorTitlesLvxy[kColorColumns] = {20400, 20401, 20402};
constexpr UINT kColorTitlesLvuv[kColorColumns] = {20400, 20405, 20406};
constexpr UINT kColorTitlesXyz[kColorColumns] = {20410, 20411, 20412};
constexpr int kItemsXyz[kColorColumns] = {11001, 11002, 11003};
constexpr int kItemsLvuv[kColorColumns] = {11301, 11502, 11503};
constexpr int kItemsLvxy[kColorColumns] = {11301, 11302, 11303};

using framework_ids::kTypeColorimetric;
using framework_ids::kObserver10;
using framework_ids::kIlluminantC;
// A value the calculation is to fill starts as the smallest normal single; one it has no value for comes
// back as the largest.
constexpr double kItemToCalculate = static_cast<double>(FLT_MIN);
constexpr double kItemNotAvailable = static_cast<double>(FLT_MAX);
// Candela per square metre to foot-lamberts (1 / 3.426).
constexpr double kFootLambertsPerCandela = 0.29188558085230587;

void insertColumn(CListCtrl& list, int column, UINT title, UINT width) {
    list.InsertColumn(column, driverString(title), LVCFMT_CENTER, atoi(driverString(width).GetString()));
}

}  // namespace

void CUploadVaro30Dlg::insertColumns() {
    int column = 0;
    for (const UINT title : kColumnTitles) {
        insertColumn(m_list, column, title, title + kWidthOffset);
        ++column;
    }
}

void CUploadVaro30Dlg::insertColorColumns() {
    const UINT* titles = m_colorSpace == kColorSpaceXyz    ? kColorTitlesXyz
                         : m_colorSpace == kColorSpaceLvuv ? kColorTitlesLvuv
                                                           : kColorTitlesLvxy;
    for (int i = 0; i < kColorColumns; ++i)
        insertColumn(m_list, kFirstColorColumn + i, titles[i], kColumnTitles[kFirstColorColumn + i] + kWidthOffset);
}

void CUploadVaro30Dlg::updateColorColumns() {
    for (int column = kFirstColorColumn + kColorColumns - 1; column >= kFirstColorColumn; --column)
        m_list.DeleteColumn(column);
    insertColorColumns();

    const int observer = m_sensor->getApplicationObserver();
    const bool footLamberts = m_sensor->getApplicationLuminance() != 0;
    const int* codes = m_colorSpace == kColorSpaceXyz    ? kItemsXyz
                       : m_colorSpace == kColorSpaceLvuv ? kItemsLvuv
                                                         : kItemsLvxy;
    const CString notAvailable = driverString(kTextNotAvailable);
    int row = 0;
    for (const auto& [slot, pack] : shownRecords()) {
        std::vector<ItemValue> items;
        for (int i = 0; i < kColorColumns; ++i)
            items.push_back({codes[i], kItemToCalculate});
        m_calculator->clearSampleData();
        ItemIteratorList observers{observer};
        ItemIteratorList illuminants{kIlluminantC};
        m_calculator->setObserverAndIlluminant(&observers, &illuminants);
        const std::vector<double>& values = pack.data.front().values;
        if (pack.format.getType() == kTypeColorimetric)
            m_calculator->addSampleData(0, 1, observer, 0, 0, values);
        else
            m_calculator->addSampleData(0, pack.format.getType(), pack.format.getPitch(), pack.format.getShortWave(),
                                        pack.format.getLongWave(), 0, values);
        m_calculator->calculateColor(0, 0, items);
        for (int i = 0; i < kColorColumns; ++i) {
            const double value = items[static_cast<std::size_t>(i)].value;
            CString text;
            if (m_colorSpace == kColorSpaceXyz)
                text.Format("%.2lf", value);
            else if (i > 0)
                text.Format("%.4lf", value);
            else if (value == kItemNotAvailable || observer == kObserver10)
                text = notAvailable;
            else
                text.Format("%.2lf", footLamberts ? value * kFootLambertsPerCandela : value);
            m_list.SetItemText(row, kFirstColorColumn + i, text);
        }
        // The list does not move the texts of later columns along with the colour columns.
        writeTextColumns(row, pack);
        ++row;
    }
}

}  // namespace zeltvaro30
