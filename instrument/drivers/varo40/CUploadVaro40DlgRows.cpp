// The rows of the upload list: the texts of each record's settings, and its colour values in the colour
// space of the box.

#include <vector>

#include "CUploadVaro40Dlg.h"
#include "CalculateColorControl.h"
#include "CapIterator.h"
#include "ItemIteratorList.h"
#include "SetupCapability.h"
#include "Varo40StoredDataIds.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"
#include "mfc/CTime.h"

using namespace varo40;

namespace zeltvaro40 {

namespace {


// Items of the three colour columns in each colour space.
constexpr int kItemsXyz[kColorColumns] = {11001, 11002, 11003};
// The first code is the same as in kItemsLvxy, since both spaces begin with the same luminance
// item; only the two after it differ.
constexpr int kItemsLvuv[kColorColumns] = {11301, 11502, 11503};
constexpr int kItemsLvxy[kColorColumns] = {11301, 11302, 11303};

// A null list gives an empty text, which writeTextColumns shows as the "not available" string.
CString codeText(CapIterator* list, int code) { return list != nullptr ? list->Search(code) : CString(); }

}  // namespace

// Rows are appended, and updateColorColumns finds a record's row by counting, so rows must be
// added in the order of recordsOfList(). A record without data still gets its checked row with the
// slot number, but no texts.
void CUploadVaro40Dlg::addRow(int slot, DataPack& record) {
    CString number;
    number.Format("%d", slot);
    const int row = m_list.InsertItem(m_list.GetItemCount(), number);
    m_list.SetCheck(row, TRUE);
    if (record.data.empty())
        return;
    // This is a reference into the record, so the time and the sync values set below change the
    // stored record and not only the row.
    SetupStatus& status = record.data.front().status;
    status.setMeasurementTime(CTime::GetCurrentTime());
    // The sync text is the mode alone, without a frequency or a time.
    status.setSyncManualParam(-1.0f);
    status.setSyncInternalParam(-1.0f);
    writeTextColumns(row, record);
}

void CUploadVaro40Dlg::writeTextColumns(int row, const DataPack& record) {
    if (record.data.empty() || m_sensor == nullptr)
        return;
    const SetupStatus& status = record.data.front().status;
    SetupCapability& capability = *m_sensor->getSetupCapability();
    CString seconds;
    // An integral time of -1 means there is none. The text then stays empty and the loop at the
    // end replaces it.
    if (status.getIntegralTime() != -1.0f)
        seconds.Format("%2.03f%s", static_cast<double>(status.getIntegralTime()), driverString(kTextSeconds).GetString());

    std::vector<CString> texts;
    // A sample list has no type or name column, so its texts begin with the observer. The order of
    // the push_back calls is the order of the columns.
    if (!isSampleList()) {
        texts.push_back(driverString(record.format.getType() == kTypeColorimetric ? kTextColorimetric : kTextSpectral));
        texts.push_back(status.getCommonString());
    }
    texts.push_back(codeText(capability.getListObserver(), status.getObserver()));
    texts.push_back(codeText(capability.getListLens(), status.getLens()));
    texts.push_back(codeText(capability.getListNd(), status.getNd()));
    texts.push_back(seconds);
    texts.push_back(codeText(capability.getListSpeed(), status.getSpeed()));
    texts.push_back(codeText(capability.getListSync(), status.getSync()));

    // Samples: observer onward after the colour columns; targets: type, then the colour columns, then name.
    const int afterColors = firstColorColumn() + kColorColumns;
    int column = isSampleList() ? afterColors : 1;
    for (const CString& text : texts) {
        m_list.SetItemText(row, column, text.IsEmpty() ? driverString(kTextNotAvailable) : text);
        // Only the type text jumps over the colour columns. With those at 2 to 4, the eight texts
        // of a target go to columns 1, 5, 6 and so on up to 11; the six of a sample start right
        // after the colours and run on.
        column = column == 1 ? afterColors : column + 1;
    }
}

void CUploadVaro40Dlg::updateColorColumns() {
    // The same index is deleted each time because the columns to the right move left after each
    // deletion.
    for (int i = 0; i < kColorColumns; ++i)
        m_list.DeleteColumn(firstColorColumn());
    insertColorColumns();
    if (m_sensor == nullptr)
        return;
    const int observer = m_sensor->getApplicationObserver();
    // Dividing cd/m2 by 3.426 gives foot-lamberts: 34.26 is shown as 10.00. Any other setting than
    // 0 selects this.
    const double luminanceDivisor = m_sensor->getApplicationLuminance() != 0 ? kCandelaPerFootLambert : 1.0;
    const int* codes = m_colorSpace == kColorSpaceXyz ? kItemsXyz : m_colorSpace == kColorSpaceLvuv ? kItemsLvuv : kItemsLvxy;
    int row = 0;
    for (const auto& [slot, record] : recordsOfList()) {
        std::vector<ItemValue> items;
        // The items are built anew for each record, so no value of the record before can remain in
        // them.
        for (int i = 0; i < kColorColumns; ++i)
            items.push_back({codes[i], kItemToCalculate});
        // Each record is added as sample 0, so the one before must be cleared first.
        m_calculator->clearSampleData();
        ItemIteratorList observers{observer};
        ItemIteratorList illuminants{kIlluminantC};
        m_calculator->setObserverAndIlluminant(&observers, &illuminants);
        const std::vector<double>& values = record.data.front().values;
        // Colorimetric data goes in with its observer, while a spectrum needs its pitch and
        // wavelength range from the record's format.
        if (record.format.getType() == kTypeColorimetric)
            m_calculator->addSampleData(0, 1, observer, 0, 0, values);
        else
            m_calculator->addSampleData(0, record.format.getType(), record.format.getPitch(),
                                        record.format.getShortWave(), record.format.getLongWave(), 0, values);
        m_calculator->calculateColor(0, 0, items);
        for (int i = 0; i < kColorColumns; ++i) {
            const double value = items[static_cast<std::size_t>(i)].value;
            CString text;
            // The exact comparison works because the mark is a constant that double holds without
            // rounding, not a computed result.
            if (value == kItemNotAvailable) {
                text = driverString(kTextNotAvailable);
            } else if (m_colorSpace == kColorSpaceXyz) {
                text.Format("%.2lf", value);
            } else if (i == 0) {
                // Only the first value of Lvxy and Lvu'v' is a luminance and follows the unit; XYZ
                // values are shown undivided, and the two chromaticity values get four decimals.
                text.Format("%.2lf", value / luminanceDivisor);
            } else {
                text.Format("%.4lf", value);
            }
            m_list.SetItemText(row, firstColorColumn() + i, text);
        }
        // Not every list moves the texts of later columns along with a column inserted before them.
        writeTextColumns(row, record);
        ++row;
    }
}

}  // namespace zeltvaro40
