#pragma once
// One measurement for a calibration dialog (2001, never shown): runs the strategy's measurement with the
// measurement progress window over the application's main window, and keeps the spectra it returned.
// DoModal gives the measurement's result (0 success, 10 cancelled or refused, -10 the instrument lost, or
// the instrument's error); the spectra are kept only on success.

#include "CWhiteMeasureDlg.h"

namespace zeltvaro30 {

class CSingleMeasureDlg : public CHiddenMeasureDlg {
public:
    static constexpr UINT IDD = 2001;

    explicit CSingleMeasureDlg(CWnd* parent = nullptr) : CHiddenMeasureDlg(IDD, parent) {}

    void getMeasuringData(std::vector<MeasuringData>& data) const { getMeasurements(data); }
};

}  // namespace zeltvaro30
