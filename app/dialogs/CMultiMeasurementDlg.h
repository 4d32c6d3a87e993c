#pragma once
// The multi-point measurement: a sample measured at the points of a pattern on a 5x5 grid of positions,
// each point for one or more banks. The 25 point buttons show the pattern's points and how far each is
// measured (red the current point, white nothing, yellow some banks, green all); the result grid shows the
// current point's banks. After every measurement the pattern's next point becomes current.
//
// The document opens it, preloads the entries it already has, hands it the measurements that arrive while
// it is the application's current multi-point dialog (AddMeasuredData) and after OK takes each point's
// results.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "CBankResultDlg.h"
#include "CCustomOwnerDrawButton.h"
#include "MultiPoint.h"

class CMultiMeasurementDlg : public CBankResultDlg {
public:
    CMultiMeasurementDlg(int bankType, int pointCount, CWnd* pParent = nullptr);
    ~CMultiMeasurementDlg() override;

    // Preloads point n with one bank per element (from the first position of the bank type); a number that
    // is no point of the pattern preloads nothing.
    void SetMeasuredData(const std::vector<MeasData>& data, const std::vector<FormatMap>& formats,
                         const std::vector<int>& dataKinds, int n);
    // One measurement of the chosen bank at the current point.
    void AddMeasuredData(const std::vector<MeasData>& data, const FormatMap& format, const int& dataKind);
    // One element per bank position of point n; a bank not measured gives a placeholder. Nothing for a
    // number that is no point of the pattern.
    void GetResults(std::vector<MeasData>& data, std::vector<FormatMap>& formats, std::vector<int>& dataKinds, int n) const;

    int GetCurrentCell() const { return m_nCurrentCell; }
    // Points are numbered from 0 to this count - 1; any other number is no point of the pattern.
    int GetPointCount() const { return m_pPattern->GetPointCount(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnPointButton(UINT nID);
    void OnMeasure();
    void OnSelchangeColorSpace();
    DECLARE_MESSAGE_MAP()

private:
    void CreatePattern();
    // The cell of point n, or -1 when the pattern has no such point (it would name cell 0 for it).
    int CellOfPoint(int n) const;
    void InitResultGrid();
    void FillBankRows();
    void ApplyColorSpace();
    // 1 nothing measured (or no banks), 2 some banks, 3 all.
    int GetPointState(int cell) const;
    void UpdateOkButton();
    void ShowPoint();
    void ShowBankRow(int position);
    void RefreshPointButtons();
    void SetButtonState(int cell, int state);

    std::unique_ptr<MultiPoint> m_pPattern;
    int m_nPointCount;
    std::array<std::map<int, BankResult>, MultiPoint::kCellCount> m_results;
    std::array<CCustomOwnerDrawButton, MultiPoint::kCellCount> m_buttons;
    int m_nCurrentCell = 0;
    int m_nPreviousCell = 0;
};
