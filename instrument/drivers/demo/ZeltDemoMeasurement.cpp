// The simulated measurement: progress, the jittered stored spectrum and its colour values.

#include <algorithm>
#include <array>
#include <charconv>

#include "CalculateColorControl.h"
#include "DemoIds.h"
#include "DemoSpectra.h"
#include "FrameworkIds.h"
#include "ZeltDemo.h"
#include "mfc/CTime.h"
#include "win32/Clock.h"
#include "win32/Messages.h"

namespace {

using namespace demo_ids;

constexpr int kFirstWavelength = framework_ids::kSpectrumFirstNm;
constexpr int kLastWavelength = framework_ids::kSpectrumLastNm;

// The value as "%.3lf" would print it, read back: colour meters report three decimals. Written without
// the process locale, whatever the colour library set it to.
double toThreeDecimals(double value) {
    std::array<char, 400> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 3);
    if (written.ec != std::errc()) {
        return value;
    }
    double result = value;
    std::from_chars(text.data(), written.ptr, result);
    return result;
}

}  // namespace

int ZeltDemo::doMeasurement(std::vector<MeasuringData>& result, HWND progress) {
    m_cancel = false;
    if (!m_zeroDone || !m_whiteDone) {
        if (errorVisible) {
            showMessage(kTextCalibrationNotDone);
        }
        return framework_ids::kResultInstrumentError;
    }
    if (!runProgress(progress)) {
        return framework_ids::kResultInstrumentError;
    }
    setupStatus.setMeasurementTime(CTime::GetCurrentTime());
    result.clear();
    MeasuringData record;
    record.status = setupStatus;
    if (m_model == kModelNone) {
        return framework_ids::kResultNoResponse;
    }
    if (m_model == kModelVaro30) {
        createMeasuringData(record, 0);
    } else {
        if (setupStatus.getMeasurementMethod() != 3) {
            record.status.setIlluminant01(m_applicationIlluminant);
        }
        createMeasuringDataXYZ(record, 0);
    }
    result.push_back(record);
    return framework_ids::kResultOk;
}

bool ZeltDemo::runProgress(HWND progress) {
    const DWORD start = GetTickCount();
    if (progress != nullptr) {
        // The range is the measuring time in hundredths of a second.
        SendMessage(progress, kMessageProgressRange, 0, kMeasuringTimeMs / 10);
    }
    for (DWORD elapsed = 0; (elapsed = GetTickCount() - start) < kMeasuringTimeMs;) {
        if (progress != nullptr) {
            SendMessage(progress, kMessageProgressPosition, elapsed / 10, 0);
        }
        // The progress window sets the flag while it handles the message above.
        if (m_cancel) {
            return false;
        }
        Sleep(kProgressStepMs);
    }
    if (progress != nullptr) {
        SendMessage(progress, kMessageProgressPosition, kMeasuringTimeMs / 10, 0);
    }
    return true;
}

void ZeltDemo::InputData() {
    const int colour = m_measurementColor;
    const double* table = demo_spectra::kSpectra[colour == kColourDimmedWhite ? 0 : colour];
    const double factor = colour == kColourDimmedWhite ? kDimFactor : 1.0;
    for (std::size_t i = 0; i < kPoints; ++i) {
        m_workingSpectrum[i] = table[i] * factor;
    }
}

void ZeltDemo::Hokan_Varo(double* out, double* in) {
    // The grid moves 0.00 to 1.99 nm toward longer wavelengths and every node gains 0 to 1.99 percent.
    const int r = m_random.next() % 400;
    const double shift = 0.01 * (r < 200 ? r : r - 200);
    std::array<double, kPoints> nodeWave{};
    std::array<double, kPoints> nodeValue{};
    for (std::size_t k = 0; k < kPoints; ++k) {
        nodeWave[k] = kFirstWavelength + static_cast<double>(k) + shift;
        const int e = m_random.next() % 400;
        nodeValue[k] = in[k] * (1.0 + 0.0001 * (e < 200 ? e : e - 200));
    }
    for (std::size_t j = 0; j < kPoints; ++j) {
        const double wave = kFirstWavelength + static_cast<double>(j);
        std::size_t h = kPoints - 1;
        for (std::size_t k = 0; k < kPoints - 1; ++k) {
            if (nodeWave[k] >= wave) {
                h = k;
                break;
            }
        }
        h = std::clamp<std::size_t>(h, 2, kPoints - 2);
        // Cubic Lagrange polynomial through the nodes h - 2 .. h + 1.
        double sum = 0.0;
        for (std::size_t m = h - 2; m <= h + 1; ++m) {
            double term = nodeValue[m];
            for (std::size_t n = h - 2; n <= h + 1; ++n) {
                if (n != m) {
                    term *= (wave - nodeWave[n]) / (nodeWave[m] - nodeWave[n]);
                }
            }
            sum += term;
        }
        out[j] = sum;
    }
}

void ZeltDemo::createMeasuringData(MeasuringData& record, int /*unused*/) {
    InputData();
    std::array<double, kPoints> spectrum{};
    Hokan_Varo(spectrum.data(), m_workingSpectrum.data());
    for (const double value : spectrum) {
        record.values.push_back(std::max(value, 0.0));
    }
}

void ZeltDemo::createMeasuringDataXYZ(MeasuringData& record, int /*unused*/) {
    InputData();
    std::vector<double> spectrum(kPoints);
    Hokan_Varo(spectrum.data(), m_workingSpectrum.data());
    // No observer is selected: the calculator integrates with the 2-degree functions.
    CalculateColorControl calculator;
    calculator.setDataForCalculate(spectrum, 1, kFirstWavelength, kLastWavelength, 3);
    std::vector<double> values;
    calculator.getCalculateData(values);
    for (std::size_t i = 0; i < 3 && i < values.size(); ++i) {
        record.values.push_back(toThreeDecimals(values[i]));
    }
}
