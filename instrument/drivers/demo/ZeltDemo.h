#pragma once
// The simulated instrument: it imitates a Varo-20 or a Varo-10A (X, Y, Z) or a Varo-30 (a 401-point
// spectrum). Every measurement starts from one of four stored spectra, jitters it by a small wavelength
// shift and gain noise, and resamples it onto the 1 nm grid.

#include <array>
#include <vector>

#include "ConcreteSensor.h"
#include "FrameworkIds.h"
#include "DemoModel.h"
#include "DemoRandom.h"

class ZeltDemo : public ConcreteSensor {
public:
    static constexpr auto kPoints = static_cast<std::size_t>(framework_ids::kSpectrumPoints);

    // The one simulated instrument of the process, created on the first call; null when it cannot be
    // allocated (the next call tries again).
    static AbstractSensorStrategy* getInstance();

    ZeltDemo(const ZeltDemo&) = delete;
    ZeltDemo& operator=(const ZeltDemo&) = delete;
    ~ZeltDemo() override;

    // Which stored spectrum the next measurement returns: 0 to 3, or 4 for the white one dimmed. Other
    // values are ignored.
    void setMeasurementColor(int colour);

    int connect() override;
    void disconnect() override;
    int checkInstrumentEnable() override;
    void setMeasurementType(int method) override;
    int checkSetupStatus() override;
    int setSetupStatus() override;
    int setupInstrument() override;
    void setApplicationObserver(int observer) override;
    void setApplicationIlluminant(int illuminant) override;
    int doBlackCalibration() override;
    int doWhiteCalibration() override;
    int doMeasurement(std::vector<MeasuringData>& result, HWND progress) override;
    void setMeasurementCancel(bool cancel) override;
    int doInstrumentOption() override;
    int deleteInstrumentData() override;
    int checkInstrumentState() override;

    using ConcreteSensor::getCalibrationImage;
    using ConcreteSensor::setupRSProperty;
    // The pictures of the calibration steps: kind 0 zero, kind 1 white.
    virtual bool getCalibrationImage(const int& kind, CString& path);
    virtual int setupInstrumentView();
    virtual int setupRSProperty(HWND parent);

protected:
    void initializeInstrument() override;

private:
    friend struct ZeltDemoTestAccess;

    ZeltDemo();

    void setCapabilityNone();
    // What every model's setup begins and ends with.
    void beginModel(int model, const char* name);
    void finishModel(int type, int amount, int pitch, int shortWave, int longWave);
    void setCapabilityVaro20();
    void setCapabilityVaro10();
    void setCapabilityVaro30();
    // Model 1 to 3 takes that model's capabilities, anything else none.
    void applyModel(int model);

    void InputData();
    void Hokan_Varo(double* out, double* in);
    void createMeasuringData(MeasuringData& record, int unused);
    void createMeasuringDataXYZ(MeasuringData& record, int unused);
    // Waits out the measuring time, reporting progress; false when the user cancelled.
    bool runProgress(HWND progress);
    void showMessage(UINT textId);

    int m_model = 0;
    bool m_zeroDone = false;
    bool m_whiteDone = false;
    int m_measurementColor = 0;
    std::array<double, kPoints> m_workingSpectrum{};
    int m_applicationObserver = 0;
    int m_applicationIlluminant = 0;
    bool m_cancel = false;
    DemoRandom m_random;
};
