#pragma once
// The hidden hosts of one measurement for the calibration dialogs: never visible, they run the strategy's
// measurement beside the measurement progress window and keep the spectra it returned. The Varo-40's white
// calibration uses CWhiteMeasureDlg, its level and wavelength calibrations CUserMeasureDlg, the Varo-30 its
// single-measurement dialog; only their templates differ.

#include <memory>
#include <vector>

#include "MeasuringData.h"
#include "mfc/CDialog.h"

class AbstractSensorStrategy;
class CMeasureProgressDlg;

class CHiddenMeasureDlg : public CDialog {
public:
    ~CHiddenMeasureDlg() override;

    void setSensor(AbstractSensorStrategy* sensor) { m_pSensor = sensor; }
    // DoModal: the measurement's result (0 success); the spectra are kept only on success.
    void getMeasurements(std::vector<MeasuringData>& data) const { data = m_data; }

protected:
    CHiddenMeasureDlg(UINT templateId, CWnd* parent);
    BOOL OnInitDialog() override;
    LRESULT OnMeasureProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnMeasureStep(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    AbstractSensorStrategy* m_pSensor = nullptr;
    std::unique_ptr<CMeasureProgressDlg> m_pProgress;
    std::vector<MeasuringData> m_data;
};

class CWhiteMeasureDlg : public CHiddenMeasureDlg {
public:
    static constexpr UINT IDD = 17014;
    explicit CWhiteMeasureDlg(CWnd* parent = nullptr) : CHiddenMeasureDlg(IDD, parent) {}
};

class CUserMeasureDlg : public CHiddenMeasureDlg {
public:
    static constexpr UINT IDD = 17006;
    explicit CUserMeasureDlg(CWnd* parent = nullptr) : CHiddenMeasureDlg(IDD, parent) {}
};
