#pragma once
// "Download Target Data" (8001): one record of the application (a spectrum, or X, Y, Z) written into one
// of the instrument's 20 target slots as luminance and chromaticity. Beside the values to write it shows,
// in the chosen colour space, what the chosen slot holds now; it reads all the slots when it opens and asks
// before a filled slot is overwritten.

#include <map>
#include <memory>
#include <vector>

#include "DataPack.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CProgressCtrl.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CalculateColorControl;
struct ItemValue;
class ZeltVaro30;

namespace zeltvaro30 {

class CDownloadTargetDlg : public CDialog {
public:
    static constexpr UINT IDD = 8001;
    static constexpr int IDC_COLOR_SPACE = 8002;
    static constexpr int IDC_DOWNLOAD_VALUES[3] = {8003, 8004, 8005};
    static constexpr int IDC_DOWNLOAD_LABELS[3] = {8008, 8009, 8010};
    static constexpr int IDC_TARGET_LABELS[3] = {8011, 8012, 8013};
    static constexpr int IDC_TARGET_VALUES[3] = {8014, 8015, 8016};
    static constexpr int IDC_TARGET_NO = 8017;
    static constexpr int IDC_TARGET_SPIN = 8018;

    explicit CDownloadTargetDlg(CWnd* parent = nullptr);
    ~CDownloadTargetDlg() override;

    void setSensor(ZeltVaro30* sensor);
    // False when the record cannot be written: no values, X, Y or Z of 1 000 000 or more, or a chromaticity
    // that cannot be computed.
    bool setDownloadData(DataPack& record);
    // 1000 XYZ, 1300 Lv x y, 1500 Lv u' v'.
    void setColorSpace(int colorSpace) { m_colorSpace = colorSpace; }
    int getColorSpace() const { return m_colorSpace; }
    // DoModal: IDOK when the record was written, IDCANCEL, or the failed read's result (10, -10).

    // The "TDS" line for the slot: Lv in nine characters with 2, 1 or no decimals by its size, x and y with
    // four, all with a decimal point.
    static CString makeTdsCommand(int slot, int observerFlag, double luminance, double x, double y);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedOk();
    void OnSelchangeColorSpace();
    void OnChangeTargetNo();

    DECLARE_MESSAGE_MAP()

private:
    // Every slot read ("TDR" then "&"); 0, or the failure of a read other than an empty slot.
    int readTargetList();
    // The eight colour items of X, Y, Z, each preset to FLT_MIN.
    std::vector<ItemValue> calculateTargetColor(double X, double Y, double Z);
    int observerFlag() const;
    double luminanceDivisor() const;
    void updateAxisLabels();
    void showDownloadData();
    void showTargetData();

    ZeltVaro30* m_sensor = nullptr;
    std::unique_ptr<CalculateColorControl> m_calculator;
    std::map<int, DataPack> m_targets;
    int m_colorSpace = 1000;
    int m_targetNo = 1;
    int m_calculationObserver = 2;
    int m_type = 0;
    double m_X = 0.0;
    double m_Y = 0.0;
    double m_Z = 0.0;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_luminance = 0.0;
    CString m_name;
    bool m_initialised = false;
    CComboBox m_colorSpaceBox;
    CSpinButtonCtrl m_spin;
    CString m_downloadValues[3];
    CString m_targetValues[3];
    CString m_downloadLabels[3];
    CString m_targetLabels[3];
};

}  // namespace zeltvaro30
