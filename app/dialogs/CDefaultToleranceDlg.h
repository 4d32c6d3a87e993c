#pragma once
// The document's default tolerances, bank by bank, and its optional polygons, on the tolerance grid of the
// per-target dialog. Limits are stored as typed; each bank's weights pass through unchanged.

#include <memory>
#include <vector>

#include "CToleranceGridDlg.h"

class CDefaultToleranceDlg : public CToleranceGridDlg {
public:
    enum { IDD = 5801 };

    // bankCount: the banks of the document's measurement (1, 2, 3 or 5).
    CDefaultToleranceDlg(const std::vector<ItemMap>& items, int bankCount, CWnd* pParent = nullptr);
    ~CDefaultToleranceDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    ToleranceMap* ShownTolerances() override;

    void OnSelchangeBank();

    DECLARE_MESSAGE_MAP()

private:
    void BuildBankTolerances();
    void FillBankCombo();

    std::vector<std::unique_ptr<ToleranceMap>> m_bankTolerances;
    // Empty for a bank whose weights the settings do not hold.
    std::vector<std::vector<float>> m_bankWeights;
    int m_nBankCount = 0;
    int m_nCurrentBank = 0;
};
