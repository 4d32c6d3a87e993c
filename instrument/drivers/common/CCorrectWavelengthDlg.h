#pragma once
// The modal "Wavelength Calibration" dialog of a user calibration: measures a source with emission lines,
// takes the centre of gravity of up to ten lines within a wavelength window (Add), lets the person type
// each line's standard wavelength, and stores the 401-point correction table made from them through the
// driver: a Varo-40 writes it into its channel, a Varo-30 keeps it in its wavelength correction record.

#include <array>
#include <memory>
#include <vector>

#include "CDZovSpectralGraph.h"
#include "CNumericEditCtrl.h"
#include "MeasuringData.h"
#include "WavelengthCalibration.h"
#include "mfc/CDialog.h"

class CorrectionDialogHost;

class CCorrectWavelengthDlg : public CDialog {
public:
    static constexpr UINT IDD = 17024;
    static constexpr UINT IDD_VARO30 = 6101;
    static constexpr int kLines = 10;
    static constexpr int IDC_MEASURE = 6102;
    static constexpr int IDC_ZOOM = 6103;
    static constexpr int IDC_DEFAULT = 6104;
    static constexpr int IDC_BEGIN = 6115;
    static constexpr int IDC_BEGIN_SPIN = 6116;
    static constexpr int IDC_END = 6139;
    static constexpr int IDC_END_SPIN = 6140;
    static constexpr int IDC_LINE_NUMBER = 6141;
    static constexpr int IDC_LINE_SPIN = 6142;
    static constexpr int IDC_ADD = 6143;
    static constexpr int IDC_GRAPH = 6144;
    static constexpr std::array<int, kLines> IDC_CHECK = {6105, 6108, 6111, 6117, 6120, 6123, 6126, 6129, 6132, 6135};
    static constexpr std::array<int, kLines> IDC_CENTRE = {6106, 6109, 6112, 6118, 6121, 6124, 6127, 6130, 6133, 6136};
    static constexpr std::array<int, kLines> IDC_STANDARD = {6107, 6110, 6113, 6119, 6122,
                                                             6125, 6128, 6131, 6134, 6137};

    static constexpr UINT IDS_CALCULATION_FAILED = 20906;
    static constexpr UINT IDS_RANGE_ORDER = 20910;
    // What a line shows when its window holds no light.
    static constexpr const char* kUndefined = "------";

    // templateId: IDD for the Varo-40 form, IDD_VARO30 for the Varo-30 one.
    explicit CCorrectWavelengthDlg(CWnd* parent = nullptr, UINT templateId = IDD);
    ~CCorrectWavelengthDlg() override;

    void setSensor(CorrectionDialogHost* host) { m_pHost = host; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    int m_nBeginWavelength = 380;
    int m_nLineNumber = 0;
    int m_nEndWavelength = 780;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnStandardChange();
    void OnLineCheck();
    void OnAdd();
    void OnMeasure();
    void OnZoom();
    void OnDefault();
    LRESULT OnCheckStandardValues(WPARAM wParam, LPARAM lParam);
    LRESULT OnValueRejected(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    bool isVaro40() const;
    void subclassStandardEdits();
    bool isInputComplete();
    void updateCalculate();
    void updateMeasurementButtons();
    bool takeRange();
    void drawFullSpectrum();
    void addReferenceLine(int line);
    bool collectReferenceLines(wavelength_calibration::ReferenceLines& lines);
    bool buildCalibration();
    void enable(int id, bool on);

    bool m_bBlockCalculate = false;
    bool m_bKeyboardOk = false;
    std::array<std::unique_ptr<CNumericEditCtrl>, kLines> m_pStandardEdits;
    std::vector<MeasuringData> m_measurements;
    CorrectionDialogHost* m_pHost = nullptr;
    CDZovSpectralGraph m_graph;
};
