/*
 * Checks the stored spectra that simulated measurements start from. One test compares tables 0 to
 * 3 with known figures: peak positions, single values, maximum and sum. The other compares the
 * white table, wavelength by wavelength, with the sum of the three coloured ones. Both read the
 * tables directly, so no jitter is involved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "DemoSpectra.h"

namespace {

using demo_spectra::kPoints;
using demo_spectra::kSpectra;

// Index 0 is 380 nm, so 555 nm reads entry 175. The wavelength must lie between 380 and 780.
double at(int table, int wavelength) { return kSpectra[table][wavelength - 380]; }

// Local maxima above a fifth of the table's maximum, as wavelengths.
std::vector<int> localMaxima(int table) {
    const double* values = kSpectra[table];
    // The threshold follows the table's own peak: for white, 0.0175 / 5 = 0.0035, so smaller bumps
    // are not counted.
    const double floor = *std::max_element(values, values + kPoints) / 5.0;
    std::vector<int> maxima;
    for (std::size_t i = 1; i + 1 < kPoints; ++i) {
        // Strict on the left but not on the right, so two equal neighbours at a top count once, at
        // the shorter wavelength.
        if (values[i] > values[i - 1] && values[i] >= values[i + 1] && values[i] > floor) {
            maxima.push_back(380 + static_cast<int>(i));
        }
    }
    return maxima;
}

// Equal to the four digits the figures are given with.
void expectFigure(double value, double figure) { EXPECT_NEAR(value, figure, std::abs(figure) * 5e-4); }

}  // namespace

TEST(DemoSpectra, MeetTheFiguresOfTheFourLights) {
    struct Figures {
        const char* name;
        std::vector<int> maxima;
        double v380, v555, v610, v780;
        double maximum;
        int maximumAt;
        double sum;
    };
    const Figures figures[] = {
        {"white", {436, 455, 489, 544, 612}, 3.512e-06, 0.001343, 0.009738, 4.107e-05, 0.0175, 544, 0.6530},
        {"red", {612}, 1.783e-06, 7.12e-05, 0.007988, 2.538e-05, 0.01059, 612, 0.1732},
        {"green", {544}, 2.495e-06, 0.001146, 0.001186, 1.831e-05, 0.01387, 544, 0.2377},
        {"blue", {437, 456, 488, 544}, 1.153e-06, 8.941e-05, 7.161e-05, 6.152e-06, 0.003843, 437, 0.2302},
    };
    // The rows above must stand in table order, as the index picks both.
    for (int table = 0; table < 4; ++table) {
        const Figures& f = figures[table];
        SCOPED_TRACE(f.name);
        const double* values = kSpectra[table];
        const double* peak = std::max_element(values, values + kPoints);
        expectFigure(*peak, f.maximum);
        EXPECT_EQ(380 + (peak - values), f.maximumAt);
        EXPECT_EQ(localMaxima(table), f.maxima);
        expectFigure(at(table, 380), f.v380);
        expectFigure(at(table, 555), f.v555);
        expectFigure(at(table, 610), f.v610);
        expectFigure(at(table, 780), f.v780);
        expectFigure(std::accumulate(values, values + kPoints, 0.0), f.sum);
        EXPECT_GT(*std::min_element(values, values + kPoints), 0.0);
    }
}

TEST(DemoSpectra, WhiteIsCloseToTheSumOfTheColours) {
    for (int wavelength = 420; wavelength <= 700; ++wavelength) {
        SCOPED_TRACE(wavelength);
        // Tables 1 to 3 are red, green and blue; table 0 is white.
        const double sum = at(1, wavelength) + at(2, wavelength) + at(3, wavelength);
        EXPECT_GE(at(0, wavelength), 0.95 * sum);
        EXPECT_LE(at(0, wavelength), 1.09 * sum);
    }
}
