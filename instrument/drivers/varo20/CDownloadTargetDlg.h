#pragma once
// "Download Target" (2301): one record of the application written into one of the instrument's 20
// targets as X, Y, Z. Beside it, in the chosen colour space, what the chosen target holds now; empty
// targets can be chosen, targets of another observer are not offered.

#include <map>
#include <memory>

#include "DataPack.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CalculateColorControl;
class ZeltVaro20Pro;

namespace zeltvaro20 {

class CDownloadTargetDlg : public CDialog {
public:
    static constexpr UINT IDD = 2301;
    static constexpr int IDC_COLOR_SPACE = 2302;
    static constexpr int IDC_TARGET = 2306;
    static constexpr int IDC_TARGET_TIME = 2307;

    explicit CDownloadTargetDlg(CWnd* parent = nullptr);
    ~CDownloadTargetDlg() override;

    void setSensor(ZeltVaro20Pro* sensor);
    // False when X, Y or Z is above 9.9999e10.
    bool setDownloadData(const DataPack& pack);
    void setDataName(const CString& name) { m_strName = name; }
    void setColorSpace(int colorSpace) { m_nColorSpace = colorSpace; }
    int getColorSpace() const { return m_nColorSpace; }

    // "TDS,nn,3" and X, Y, Z each after a comma in 11 characters: no decimals from 1e10, one from 1e9,
    // else two; in "C" whatever the thread's locale. With its CR LF.
    static CString makeTdsCommand(int target, double X, double Y, double Z);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedOk();
    void OnSelchangeColorSpace();
    void OnSelchangeTarget();

    DECLARE_MESSAGE_MAP()

private:
    int readTargetList();
    bool calculate(double X, double Y, double Z, double result[15]);
    void updateAxisLabels();
    void showTargetData();
    void showDownloadData();

    ZeltVaro20Pro* m_pSensor = nullptr;
    std::unique_ptr<CalculateColorControl> m_pCalc;
    std::map<int, DataPack> m_targets;
    int m_nColorSpace = 1000;
    int m_nTarget = 1;
    int m_nObserver = 2;
    int m_nDataType = 0;
    double m_X = 0.0;
    double m_Y = 0.0;
    double m_Z = 0.0;
    double m_spectralY = 0.0;
    CString m_strName;
    CComboBox m_colorSpaceCombo;
    CComboBox m_targetCombo;
    CString m_downloadValues[3];
    CString m_downloadLabels[3];
    CString m_targetValues[3];
    CString m_targetLabels[3];
    CString m_strTargetTime;
};

}  // namespace zeltvaro20
