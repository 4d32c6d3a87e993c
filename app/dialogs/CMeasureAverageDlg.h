#pragma once
// The averaged measurement: a series of measurements of one sample or target shown as grid rows (N rows
// each, one per bank), their mean and standard deviation on top, check boxes choosing which of them take
// part. The document opens it, and hands it the measurements that arrive from outside (interval and
// remote results) through AddMeasurement while it is the application's current averaged-measurement
// dialog; after OK it takes the average and, on request, the checked single measurements.
//
// CMeasureAverageDlg.cpp: opening, commands and check boxes; CMeasureAverageDlgRows.cpp: measurements,
// rows and the colour space; CMeasureAverageDlgStatistics.cpp: the average and the deviation.

#include <map>
#include <vector>

#include "CMeasureGrid.h"
#include "ItemValue.h"
#include "MeasurementRecord.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CalculateColorControl;
class Devolux;
struct ColorSpaceEntry;

class CMeasureAverageDlg : public CDialog {
public:
    CMeasureAverageDlg(const CString& title, const int& commandId, CWnd* pParent = nullptr);
    ~CMeasureAverageDlg() override;

    // Every value is computed with the document's calculator; not owned.
    void SetCalculator(CalculateColorControl* calculator) { m_pCalculator = calculator; }
    // Readings per measurement, for Devolux::doMeasurement.
    void SetAverageTimes(const int& times) { m_nAverageTimes = times; }
    // The document's bank number: the banks (grid rows) of one measurement.
    void SetBankIndex(const int& bankCount) { m_nBankCount = bankCount < 1 ? 1 : bankCount; }
    void SetBankType(int bankType) { m_nBankType = bankType; }
    void SetColorSpaceEntry(int entry) { m_nColorSpaceEntry = entry; }
    int GetColorSpaceEntry() const { return m_nColorSpaceEntry; }
    int GetCommandId() const { return m_nCommandId; }

    // One measurement taken outside the dialog: one MeasData per bank, in bank order.
    void AddMeasurement(const std::vector<MeasData>& data);
    // Empty while nothing was measured; else the average, then every checked measurement in number order.
    void GetResults(std::vector<MeasurementRecord>& results) const;

    // Check box 1702: the document stores the single measurements too.
    int m_nStoreSingles = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnMeasure();
    void OnCheckAll();
    void OnUncheckAll();
    void OnSelchangeColorSpace();
    LRESULT OnCheckChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // More than one bank: one measurement bank by bank in the attribute dialog; -10 when the instrument
    // was lost there.
    int MeasureBanks();
    // Adds a measurement with the data format it was taken with.
    void AddRecord(MeasurementRecord record);

    // ---- CMeasureAverageDlgRows.cpp ----
    void InitGrid();
    void FillColorSpaceCombo();
    void ShowMeasurement(int number);
    void RecalculateRows();
    // The id and name of bank position 1..N; an empty bank (id 0) beyond the instrument's list.
    void GetBankEntry(int position, int& id, CString& name) const;
    // The three values of the items of one bank's data, the calculator's fields reset afterwards.
    std::vector<double> CalculateValues(const MeasData& data, const FormatMap& format, int attribute);
    // Columns 3 to 5 of the row: the values in the entry's formats, FLT_MAX as the no-value text.
    void ShowValues(ROWCOL row, const std::vector<double>& values);
    // More rows when the next row has passed the rows the grid has.
    void GrowRows();

    // ---- CMeasureAverageDlgStatistics.cpp ----
    void UpdateAverage();
    void UpdateDeviation();

    void ShowStatus(const CString& text) const;
    void EnableControls(BOOL enable);
    const ColorSpaceEntry& CurrentEntry() const;
    static Devolux* Instrument();
    ROWCOL FirstDeviationRow() const { return static_cast<ROWCOL>(m_nBankCount) + 1; }

    CalculateColorControl* m_pCalculator = nullptr;
    CMeasureGrid m_grid;
    CString m_strTitle;
    int m_nCommandId;
    int m_nNextNumber = 1;
    ROWCOL m_nNextRow = 0;
    ROWCOL m_nRowCapacity = 0;
    int m_nBankCount = 1;
    int m_nValueCount = 0;
    int m_nAverageTimes = 1;
    bool m_bFirstPending = true;
    int m_nColorSpaceEntry = 1;
    int m_nBankType = 2;
    std::vector<ItemValue> m_items;
    std::vector<int> m_checked;
    std::map<int, ROWCOL> m_firstRowOf;
    std::map<int, MeasurementRecord> m_measurements;
    MeasurementRecord m_average;
    CString m_strNoValue;
};
