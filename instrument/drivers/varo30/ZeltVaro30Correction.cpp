// The correction chain of a measured spectrum: the white calibration of its method, or for light sources
// the user's wavelength, ND and level corrections as the calibration mode selects them, in that order.

#include "CorrectionChain.h"
#include "Varo30Settings.h"
#include "ZeltVaro30.h"

using namespace zeltvaro30;

bool ZeltVaro30::ConvMeasurementData(MeasuringData& data) {
    if (setupStatus.getMeasurementMethod() == kMethodLightSource) {
        CorrectMeasurementData(data);
        return true;
    }
    return CalbMeasurementData(data);
}

bool ZeltVaro30::CalbMeasurementData(MeasuringData& data) {
    if (setupStatus.getMeasurementMethod() == kMethodReflection)
        return !m_whiteReflection.isValid() || CalbRefMeasurementData(data);
    return !m_whiteTransmission.isValid() || CalbTraMeasurementData(data);
}

bool ZeltVaro30::CalbRefMeasurementData(MeasuringData& data) {
    if (divideByWhite(data.values, m_whiteReflection.getFactors()))
        return true;
    data.values.clear();
    return false;
}

bool ZeltVaro30::CalbTraMeasurementData(MeasuringData& data) {
    if (divideByWhite(data.values, m_whiteTransmission.getFactors()))
        return true;
    data.values.clear();
    return false;
}

void ZeltVaro30::CorrectMeasurementData(MeasuringData& data) {
    const int mode = setupStatus.getCalibrationMode();
    if (correctsWavelength(mode))
        CorrectWavelength(data);
    if (correctsNd(mode))
        CorrectND(data);
    if (correctsLevel(mode))
        CorrectLevel(data);
}

void ZeltVaro30::CorrectWavelength(MeasuringData& data) {
    correctWavelength(data.values, m_wavelengthCorrData.getTable());
}

void ZeltVaro30::CorrectND(MeasuringData& data) {
    multiplyByFactors(data.values, [this](int index) { return m_ndCorrData.getValue(index); });
}

void ZeltVaro30::CorrectLevel(MeasuringData& data) {
    multiplyByFactors(data.values, [this](int index) { return m_levelCorrData.getValue(index); });
}
