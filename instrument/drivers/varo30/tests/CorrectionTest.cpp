// The user corrections of a light-source spectrum, as the calibration mode selects them.

#include <cstdio>
#include <functional>
#include <string>

#include "LevelCorrData.h"
#include "SetupStatus.h"
#include "Varo30Fixture.h"
#include "WavelengthCorrData.h"
#include "FrameworkIds.h"

namespace {

using framework_ids::kSpectrumPoints;

// The known spectrum: the value of point k is k.
MeasuringData knownSpectrum() {
    MeasuringData data;
    for (int k = 0; k < kSpectrumPoints; ++k)
        data.values.push_back(k);
    return data;
}

// The wavelength table: every point k takes the position k + 1.25, but point 0 the 780-nm point (400, 0.0),
// point 1 the index -2 (stored as 65534), and point 2 a fraction towards the missing index -1.
WavelengthCorrData::Entry tableEntry(int k) {
    if (k == 0)
        return {400, 0.0f};
    if (k == 1)
        return {static_cast<WORD>(-2), 0.0f};
    if (k == 2)
        return {static_cast<WORD>(-2), 0.75f};
    return {static_cast<WORD>(k + 1), 0.25f};
}

// What that table makes of the known spectrum, worked out by hand: positions beyond either end read the
// end's value, and point 400 keeps its own.
double shifted(int k) {
    if (k == 0)
        return 400.0;
    if (k == 1 || k == 2)
        return 0.0;
    if (k >= 399)
        return 400.0;
    return k + 1.25;
}

// ND factors 1 at odd points and 2 at even ones, so that applying them before the shift would differ.
double ndFactor(int k) { return k % 2 == 0 ? 2.0 : 1.0; }
constexpr double kLevelFactor = 0.5;

// The ND file: its tag line, then one factor a line.
std::string ndFileText() {
    std::string text = "ND test\r\n";
    for (int k = 0; k < kSpectrumPoints; ++k) {
        char line[32];
        std::snprintf(line, sizeof line, "%4.10f\r\n", ndFactor(k));
        text += line;
    }
    return text;
}

}  // namespace

TEST_F(Varo30Test, TheCalibrationModeChoosesTheCorrectionsAndTheirOrder) {
    std::vector<WavelengthCorrData::Entry> table;
    for (int k = 0; k < kSpectrumPoints; ++k)
        table.push_back(tableEntry(k));
    strategy().getWavelengthCorrData()->setTable(table);
    writeFile(systemFile("cor_nd.qzd"), ndFileText());
    strategy().ReadUserCalibrationND();
    strategy().getLevelCorrData()->setFactors(std::vector<double>(kSpectrumPoints, kLevelFactor));
    ASSERT_TRUE(messageBoxTexts().empty());

    struct Case {
        int mode;
        std::function<double(int)> expected;
    };
    const auto measured = [](int k) { return static_cast<double>(k); };
    const Case cases[] = {
        {0, measured},
        {5, shifted},
        {9, [&](int k) { return measured(k) * ndFactor(k); }},
        {4, [&](int k) { return measured(k) * kLevelFactor; }},
        {21, [&](int k) { return shifted(k) * ndFactor(k); }},
        {22, [&](int k) { return shifted(k) * kLevelFactor; }},
        {23, [&](int k) { return measured(k) * ndFactor(k) * kLevelFactor; }},
        {24, [&](int k) { return shifted(k) * ndFactor(k) * kLevelFactor; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        strategy().setCalibrationMode(c.mode);
        MeasuringData data = knownSpectrum();

        strategy().ConvMeasurementData(data);

        ASSERT_EQ(data.values.size(), static_cast<std::size_t>(kSpectrumPoints));
        for (int k = 0; k < kSpectrumPoints; ++k)
            ASSERT_DOUBLE_EQ(data.values[static_cast<std::size_t>(k)], c.expected(k)) << k;
    }
}

TEST_F(Varo30Test, AWhiteMethodIgnoresTheUserCorrections) {
    strategy().getLevelCorrData()->setFactors(std::vector<double>(kSpectrumPoints, kLevelFactor));
    strategy().setCalibrationMode(24);
    strategy().setMeasurementType(1);
    MeasuringData data = knownSpectrum();
    strategy().ConvMeasurementData(data);
    EXPECT_EQ(data.values, knownSpectrum().values);
}
