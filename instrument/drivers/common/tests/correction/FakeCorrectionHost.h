#pragma once
// The driver's side of the calibration dialogs in memory: a measurement that answers the spectrum the test
// gives, and the values each store received.

#include <vector>

#include "CorrectionDialogHost.h"

class FakeCorrectionHost : public CorrectionDialogHost {
public:
    explicit FakeCorrectionHost(CorrectionFamily family) : m_family(family) {}

    CorrectionFamily family() const override { return m_family; }
    CString appFolderPath() override { return m_appFolder; }
    int measure(std::vector<MeasuringData>& data) override {
        data.clear();
        if (m_measureResult == 0) {
            MeasuringData spectrum;
            spectrum.values = m_spectrum;
            data.push_back(spectrum);
        }
        return m_measureResult;
    }
    int storeLevelFactors(const std::vector<double>& factors) override {
        m_stored.push_back(factors);
        return m_storeResult;
    }
    int storeWavelengthTable(const std::vector<double>& table) override {
        m_stored.push_back(table);
        return m_storeResult;
    }

    CorrectionFamily m_family;
    CString m_appFolder;
    std::vector<double> m_spectrum = std::vector<double>(401, 1.0);
    int m_measureResult = 0;
    int m_storeResult = 0;
    std::vector<std::vector<double>> m_stored;
};
