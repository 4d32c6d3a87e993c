/*
 * Holds one independent on/off flag for each kind of calibration, which a model strategy sets and
 * the application reads through getCalibrationCapability. Setting one flag does not change
 * another, and the class itself starts no calibration.
 */
#pragma once
// The calibrations a model offers.

class CalibrationCapability {
public:
    CalibrationCapability() = default;
    CalibrationCapability(const CalibrationCapability&) = default;
    CalibrationCapability& operator=(const CalibrationCapability&) = default;
    virtual ~CalibrationCapability();

    void setZeroCal(bool enable) { m_zeroCal = enable; }
    bool isZeroCal() const { return m_zeroCal; }
    // This flag can change while the program runs: ConcreteSensor::applyObjectOrLightSourceType
    // clears it for light source (3) and sets it for the other measurement types.
    void setWhiteCal(bool enable) { m_whiteCal = enable; }
    bool isWhiteCal() const { return m_whiteCal; }
    void setColorCal(bool enable) { m_colorCal = enable; }
    bool isColorCal() const { return m_colorCal; }
    void setMatrixCal(bool enable) { m_matrixCal = enable; }
    bool isMatrixCal() const { return m_matrixCal; }
    void setFluoresce(bool enable) { m_fluoresce = enable; }
    bool isFluoresce() const { return m_fluoresce; }
    void setLevelCal(bool enable) { m_levelCal = enable; }
    bool isLevelCal() const { return m_levelCal; }
    void setWaveCal(bool enable) { m_waveCal = enable; }
    bool isWaveCal() const { return m_waveCal; }
    void setMultiCal(bool enable) { m_multiCal = enable; }
    bool isMultiCal() const { return m_multiCal; }
    // The white-calibration data dialog.
    void setSetWhite(bool enable) { m_setWhite = enable; }
    bool isSetWhite() const { return m_setWhite; }

private:
    // Each flag starts as false, so a model offers only what it has switched on explicitly.
    bool m_zeroCal = false;
    bool m_whiteCal = false;
    bool m_colorCal = false;
    bool m_matrixCal = false;
    bool m_fluoresce = false;
    bool m_levelCal = false;
    bool m_waveCal = false;
    bool m_multiCal = false;
    bool m_setWhite = false;
};
