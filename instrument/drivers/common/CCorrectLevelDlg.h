#pragma once
// The modal "Level Calibration" dialog of a user calibration: measures a reference source, takes its true
// spectral values in a grid (typed or loaded from an "lrv" file), and stores reference / measured per
// wavelength through the driver: a Varo-40 writes the factors into its channel, a Varo-30 keeps them in
// its level correction record. The driver's side comes through a CorrectionDialogHost.

#include <vector>

#include "CCustomGridWnd.h"
#include "CDZovSpectralGraph.h"
#include "MeasuringData.h"
#include "mfc/CDialog.h"

class CorrectionDialogHost;
class CNumericalEdit;

class CCorrectLevelDlg : public CDialog {
public:
    static constexpr UINT IDD = 17023;
    static constexpr UINT IDD_VARO30 = 6201;
    static constexpr int IDC_MEASURE = 6202;
    static constexpr int IDC_LOAD = 6204;
    static constexpr int IDC_SAVE = 6205;
    static constexpr int IDC_GRID = 6206;
    static constexpr int IDC_ZOOM = 6209;
    static constexpr int IDC_DEFAULT = 6210;
    static constexpr int IDC_BEGIN = 6211;
    static constexpr int IDC_BEGIN_SPIN = 6212;
    static constexpr int IDC_END = 6213;
    static constexpr int IDC_END_SPIN = 6214;
    static constexpr int IDC_REGIST = 6215;
    static constexpr int IDC_REGIST_CLEAR = 6216;
    static constexpr int IDC_GRAPH = 6144;
    static constexpr WORD kNumberControl = 11099;

    static constexpr UINT IDS_FILE_FORMAT = 20909;
    static constexpr UINT IDS_RANGE_ORDER = 20910;
    static constexpr UINT IDS_REFERENCE_HEADER = 20911;
    static constexpr UINT IDS_CALCULATION_FAILED = 20912;

    // templateId: IDD for the Varo-40 form, IDD_VARO30 for the Varo-30 one.
    explicit CCorrectLevelDlg(CWnd* parent = nullptr, UINT templateId = IDD);
    ~CCorrectLevelDlg() override;

    void setSensor(CorrectionDialogHost* host) { m_pHost = host; }

    // The grid's 401 values, read as the person wrote them.
    void getGridValues(std::vector<double>& values);
    void setGridValues(const std::vector<double>& values);

    int m_nBeginWavelength = 380;
    int m_nEndWavelength = 780;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnLoad();
    void OnSave();
    void OnMeasure();
    void OnZoom();
    void OnDefault();
    void OnRegist();
    void OnRegistClear();
    LRESULT OnCellRangeError(WPARAM row, LPARAM column);

    DECLARE_MESSAGE_MAP()

private:
    void initGrid();
    void drawGraph(int begin, int end);
    void updateZoomButtons();
    // UpdateData(TRUE) and begin < end; 20910 when the order is wrong.
    bool takeRange();
    CString selectDataFile(bool open);
    bool calcLevelCoefficients(std::vector<double>& factors);
    bool isVaro30() const;

    std::vector<MeasuringData> m_measurements;
    std::vector<double> m_reference;
    CorrectionDialogHost* m_pHost = nullptr;
    CCustomGridWnd m_gridWnd;
    CDZovSpectralGraph m_graph;
    CNumericalEdit* m_pNumbers = nullptr;  // owned by the grid
    bool m_bMeasured = false;
};
