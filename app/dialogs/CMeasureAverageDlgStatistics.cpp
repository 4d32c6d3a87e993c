// The statistics rows of the averaged measurement: the mean of the checked measurements and their
// standard deviation.

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdlib>

#include "CMeasureAverageDlg.h"
#include "ColorSpaceEntry.h"
#include "DataAnalyzer.h"
#include "MeasurementAverage.h"

namespace {

// Columns 3 to 5 hold the three values of a row, so a column minus 3 gives the index 0 to 2 of its
// value.
constexpr ROWCOL kFirstStatisticsColumn = 3;
constexpr ROWCOL kLastValueColumn = 5;

}  // namespace

// Fills the mean rows 1 to banks and keeps m_average.data in step with them. With nothing checked
// the rows show the no-value text, with one measurement checked its shown texts are copied, and
// only from two on is a mean computed.
void CMeasureAverageDlg::UpdateAverage() {
    const auto banks = static_cast<ROWCOL>(m_nBankCount);
    if (m_checked.empty()) {
        for (ROWCOL position = 1; position <= banks; ++position)
            m_grid.SetValueRange(CGXRange(position, kFirstStatisticsColumn, position, kLastValueColumn), m_strNoValue);
        // The numbers are cleared in place, so m_average keeps its banks, their value counts and
        // their properties.
        if (!m_measurements.empty()) {
            for (MeasData& data : m_average.data) std::fill(data.values.begin(), data.values.end(), 0.0);
        }
        return;
    }
    if (m_checked.size() == 1) {
        const int number = m_checked.front();
        // Banks of a measurement lie in consecutive rows: with three banks and a first row of 7,
        // rows 7, 8 and 9 are copied to rows 1, 2 and 3.
        const ROWCOL firstRow = m_firstRowOf[number];
        for (ROWCOL position = 1; position <= banks; ++position) {
            for (ROWCOL col = kFirstStatisticsColumn; col <= kLastValueColumn; ++col)
                m_grid.SetValueRange(CGXRange(position, col), m_grid.GetValueRowCol(firstRow + position - 1, col));
        }
        m_average.data = m_measurements[number].data;
        return;
    }

    std::vector<const MeasurementRecord*> checked;
    for (const int number : m_checked) {
        // A checked number without a record is left out of the mean.
        if (const auto it = m_measurements.find(number); it != m_measurements.end()) checked.push_back(&it->second);
    }
    const std::vector<BankMean> means = averageMeasurements(checked, m_nBankCount, m_nValueCount);
    // Spectra are recognised and described by the first measurement's format.
    const auto first = m_measurements.find(1);
    const FormatMap format = first != m_measurements.end() ? first->second.format : FormatMap{};
    for (ROWCOL position = 1; position <= banks; ++position) {
        const BankMean& mean = means[position - 1];
        MeasData calculated;
        // The mean carries values only; the properties come from the bank already held in
        // m_average.
        if (position <= m_average.data.size()) calculated.properties = m_average.data[position - 1].properties;
        calculated.values = mean.values;
        // A bank to which no measurement contributed gets FLT_MAX in every value, so that it is
        // not taken for a true zero.
        if (mean.count == 0) std::fill(calculated.values.begin(), calculated.values.end(), static_cast<double>(FLT_MAX));
        if (position <= m_average.data.size()) {
            std::vector<double>& values = m_average.data[position - 1].values;
            // The copy stops at the shorter of both vectors, so the stored bank never changes its
            // length.
            for (std::size_t k = 0; k < values.size() && k < calculated.values.size(); ++k) values[k] = calculated.values[k];
        }
        ShowValues(position, CalculateValues(calculated, format, 0));
    }
}

// Works on the grid's texts, so the rows of the checked measurements must be filled before this
// runs. The results go to the rows below the mean rows.
void CMeasureAverageDlg::UpdateDeviation() {
    const auto banks = static_cast<ROWCOL>(m_nBankCount);
    const ColorSpaceEntry& entry = CurrentEntry();
    for (ROWCOL position = 1; position <= banks; ++position) {
        // The values as they are shown, not as they were computed.
        std::array<std::vector<float>, 3> columns;
        int counted = 0;
        for (const int number : m_checked) {
            const ROWCOL row = m_firstRowOf[number] + position - 1;
            // The last value column decides for the whole row: with three measurements checked and
            // one lacking a value there, counted is 2.
            if (m_grid.GetValueRowCol(row, kLastValueColumn) == m_strNoValue) continue;
            ++counted;
            for (ROWCOL col = kFirstStatisticsColumn; col <= kLastValueColumn; ++col) {
                const CString text = m_grid.GetValueRowCol(row, col);
                if (text != m_strNoValue) columns[col - kFirstStatisticsColumn].push_back(static_cast<float>(std::atof(text.GetString())));
            }
        }
        for (std::size_t column = 0; column < columns.size(); ++column) {
            CString text = m_strNoValue;
            const int count = static_cast<int>(columns[column].size());
            // A deviation needs two rows and also two values in this very column; otherwise the
            // no-value text stays.
            if (counted >= 2 && count >= 2) {
                const DataAnalyzer statistics(columns[column].data(), count, true);
                if (statistics.GetStdDeviation() != FLT_MAX) text.Format(entry.deviationFormats[column], statistics.GetStdDeviation());
            }
            // With three banks, the deviation of position 2 lands in row 5.
            m_grid.SetValueRange(CGXRange(banks + position, kFirstStatisticsColumn + static_cast<ROWCOL>(column)), text);
        }
    }
}
