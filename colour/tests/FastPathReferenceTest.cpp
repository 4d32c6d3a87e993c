// The library's fast paths against plain computations written out here: the vectorised weighted sums
// against the portable ones; spectra to X, Y, Z and L*a*b* against one running sum per row and the
// textbook formula, under both observers and several illuminants, through the formulas and through a
// calculator; and CIEDE2000 from the hue vectors against the same formula evaluated with the hue angles.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "CalculateColorControlTestFixture.h"
#include "CalculateRoutine.h"
#include "WeightedSums.h"
#include "WeightingTableProvider.h"
#include "tables/ColourTables.h"

namespace {

constexpr double kAsk = FLT_MIN;  // widened to a double: "compute this"
constexpr int kFastA = 1, kFastC = 2, kFastD50 = 3, kFastD65 = 4, kFastF2 = 5;
constexpr int kObservers[] = {2, 10};
constexpr int kIlluminants[] = {kFastA, kFastC, kFastD50, kFastD65, kFastF2};
constexpr double kPhotopicEfficacy = 683.0;

// Equal to 1e-9 of the expected value, or of 1 for values near 0 (a*, b* of a near neutral).
testing::AssertionResult closeTo(double actual, double expected) {
    if (std::fabs(actual - expected) <= 1e-9 * std::fmax(1.0, std::fabs(expected)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " against " << expected;
}

// Spectra of count values, 0 .. scale: half smooth curves of their own, half jagged.
std::vector<std::vector<double>> randomSpectra(std::mt19937& random, int spectra, int count, double scale) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::vector<double>> out(spectra, std::vector<double>(count));
    for (int s = 0; s < spectra; ++s) {
        const double level = 0.2 + 0.5 * unit(random);
        const double swing = 0.3 * unit(random);
        const double phase = 6.283185307179586 * unit(random);
        for (int i = 0; i < count; ++i) {
            const double smooth = level + swing * std::sin(phase + 6.0 * i / count);
            out[s][i] = scale * (s % 2 == 0 ? smooth : unit(random));
        }
    }
    return out;
}

// One running sum per row in wavelength order, times scale; below 0 is no light.
template <int N>
void plainTristimulus(const double (*W)[N], const std::vector<double>& v, double scale, double XYZ[3]) {
    for (int k = 0; k < 3; ++k) {
        double sum = 0.0;
        for (int n = 0; n < N; ++n)
            sum += W[k][n] * v[n];
        XYZ[k] = std::fmax(0.0, sum * scale);
    }
}

// CIE 1976 L*a*b* with the rounded constants 0.008856 and 7.787 the library keeps.
void plainLab(const double XYZ[3], const double white[3], double Lab[3]) {
    double f[3];
    for (int i = 0; i < 3; ++i) {
        const double r = XYZ[i] / white[i];
        f[i] = r > 0.008856 ? std::cbrt(r) : 7.787 * r + 16.0 / 116.0;
    }
    Lab[0] = 116.0 * f[1] - 16.0;
    Lab[1] = 500.0 * (f[0] - f[1]);
    Lab[2] = 200.0 * (f[1] - f[2]);
}

// Asks a calculator for items of key 0; the values in the order of the codes.
std::vector<double> ask(CalculateColorControl& calculator, int kind, const std::vector<int>& codes) {
    std::vector<ItemValue> items;
    for (int code : codes)
        items.push_back({code, kAsk});
    calculator.calculateColor(kind, 0, items);
    std::vector<double> values;
    for (const ItemValue& item : items)
        values.push_back(item.value);
    return values;
}

// CIEDE2000 in this library's form (the mean hue not brought below 360, the hue difference not folded
// into -180..180), step by step with the hue angles, as tools/colour_checks/differences.py has it.
double plainCiede2000(const double sample[3], const double target[3], const float k[3]) {
    const double pi = 3.14159265358979323846;
    const double degree = pi / 180.0;
    const double cBar = (std::hypot(sample[1], sample[2]) + std::hypot(target[1], target[2])) / 2.0;
    const double G = 0.5 * (1.0 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25.0, 7))));
    const auto primeHue = [](double aPrime, double b) {
        if (aPrime == 0.0 && b == 0.0)
            return 0.0;
        const double h = std::atan2(b, aPrime) * 180.0 / 3.14159265358979323846;
        return h < 0.0 ? h + 360.0 : h;
    };
    const double aS = (1.0 + G) * sample[1], aT = (1.0 + G) * target[1];
    const double cS = std::hypot(aS, sample[2]), cT = std::hypot(aT, target[2]);
    const double hS = primeHue(aS, sample[2]), hT = primeHue(aT, target[2]);
    const double hBar = std::fabs(hS - hT) > 180.0 ? (hS + hT + 360.0) / 2.0 : (hS + hT) / 2.0;
    const double T = 1.0 - 0.17 * std::cos((hBar - 30.0) * degree) + 0.24 * std::cos(2.0 * hBar * degree) +
                     0.32 * std::cos((3.0 * hBar + 6.0) * degree) - 0.20 * std::cos((4.0 * hBar - 63.0) * degree);
    const double lBar = (sample[0] + target[0]) / 2.0;
    const double SL = 1.0 + 0.015 * std::pow(lBar - 50.0, 2) / std::sqrt(20.0 + std::pow(lBar - 50.0, 2));
    const double cBarPrime = (cS + cT) / 2.0;
    const double SC = 1.0 + 0.045 * cBarPrime;
    const double SH = 1.0 + 0.015 * cBarPrime * T;
    const double dH = 2.0 * std::sqrt(cS * cT) * std::sin((hS - hT) / 2.0 * degree);
    const double dTheta = 30.0 * std::exp(-std::pow((hBar - 275.0) / 25.0, 2));
    const double RC = 2.0 * std::sqrt(std::pow(cBarPrime, 7) / (std::pow(cBarPrime, 7) + std::pow(25.0, 7)));
    const double RT = -std::sin(2.0 * dTheta * degree) * RC;
    const double l = (sample[0] - target[0]) / (k[0] * SL);
    const double c = (cS - cT) / (k[1] * SC);
    const double h = dH / (k[2] * SH);
    return std::sqrt(l * l + c * c + h * h + RT * c * h);
}

class FastPathReference : public CalculatorTest {};

}  // namespace

TEST(WeightedSums, TheVectorisedSumsAreThePortableSumsBitForBit) {
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    for (int count : {1, 7, 8, 9, 17, 43, 401}) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(testing::Message() << count << " values, round " << round);
            std::vector<double> table(3 * count);
            std::vector<double> v(count);
            for (double& w : table)
                w = value(random) * std::pow(10.0, static_cast<int>(value(random)) % 4);
            for (double& x : v)
                x = value(random);
            if (round == 0)
                v[count / 2] = INFINITY;  // infinity and NaN travel alike
            if (round == 1)
                v[count - 1] = std::nan("");
            double fast[3];
            double portable[3];
            tintoric::weightedSums(table.data(), v.data(), count, fast);
            tintoric::weightedSumsPortable(table.data(), v.data(), count, portable);
            for (int k = 0; k < 3; ++k) {
                if (std::isnan(portable[k]))
                    EXPECT_TRUE(std::isnan(fast[k])) << k;
                else
                    EXPECT_EQ(fast[k], portable[k]) << k;
            }
        }
    }
}

TEST_F(FastPathReference, ReflectanceSpectraUnderEachObserverAndIlluminant) {
    const WeightingTableProvider provider;
    const CalculateRoutine routine;
    std::mt19937 random(1931);
    static double W1[3][tintoric::tables::kPoints1nm];
    for (int observer : kObservers) {
        for (int illuminant : kIlluminants) {
            SCOPED_TRACE(testing::Message() << "observer " << observer << ", illuminant " << illuminant);
            double white1[3];
            ASSERT_EQ(provider.getWeighting1nm(observer, illuminant, W1, white1), 1);
            double W10[3][43];
            double white10[3];
            ASSERT_TRUE(provider.getWeighting10nm(observer, illuminant, W10, white10));

            CalculateColorControl calculator;
            calculator.updateColorSpaceList(BANK_REFLECTANCE, 1);
            ListIterator observers({observer});
            ListIterator illuminants({illuminant});
            calculator.setObserverAndIlluminant(&observers, &illuminants);

            for (const auto& spectrum : randomSpectra(random, 12, 401, 100.0)) {
                double expectedXYZ[3];
                double expectedLab[3];
                plainTristimulus(W1, spectrum, 0.01, expectedXYZ);
                plainLab(expectedXYZ, white1, expectedLab);

                double XYZ[3];
                double Lab[3];
                routine.Cal_XYZ_RadRef(W1, spectrum.data(), XYZ);
                ASSERT_EQ(routine.Cal_Lab(XYZ, Lab, white1), 1);
                calculator.clearSampleData();
                calculator.setSampleData(1, 1, 380, 780, 0, spectrum);
                const auto items = ask(calculator, 0, {11001, 11002, 11003, 11101, 11102, 11103});
                for (int i = 0; i < 3; ++i) {
                    EXPECT_TRUE(closeTo(XYZ[i], expectedXYZ[i])) << "X, Y, Z " << i;
                    EXPECT_TRUE(closeTo(Lab[i], expectedLab[i])) << "L*a*b* " << i;
                    EXPECT_TRUE(closeTo(items[i], expectedXYZ[i])) << "item X, Y, Z " << i;
                    EXPECT_TRUE(closeTo(items[3 + i], expectedLab[i])) << "item L*a*b* " << i;
                }
            }
            // 10-nm spectra in percent x 1000.
            for (const auto& spectrum : randomSpectra(random, 12, 43, 100000.0)) {
                double expected[3];
                plainTristimulus(W10, spectrum, 0.00001, expected);
                double XYZ[3];
                routine.Cal_XYZ(W10, spectrum.data(), XYZ);
                for (int i = 0; i < 3; ++i)
                    EXPECT_TRUE(closeTo(XYZ[i], expected[i])) << "10 nm " << i;
            }
        }
    }
}

namespace {

// A light-source calculator of two slots (D65, A) under observer.
void lightSource(CalculateColorControl& calculator, int observer, std::vector<int> slots = {kFastD65, kFastA}) {
    calculator.updateColorSpaceList(BANK_NORMAL, 2);
    ListIterator observers({observer});
    ListIterator illuminants(std::move(slots));
    calculator.setObserverAndIlluminant(&observers, &illuminants);
}

// X, Y, Z, L*a*b* and luminance of a radiance in slot 1 and slot 2 against the plain computations:
// 683 x sum of cmf x radiance, L*a*b* against the user white, luminance by the 2-degree functions
// whatever the observer.
void expectRadiance(CalculateColorControl& calculator, int observer, const std::vector<double>& radiance,
                    const double white[3]) {
    const auto* cmf = observer == 10 ? tintoric::tables::cmf10Degree : tintoric::tables::cmf2Degree;
    double XYZ[3];
    double Lab[3];
    double luminance[3];
    plainTristimulus(cmf, radiance, kPhotopicEfficacy, XYZ);
    plainLab(XYZ, white, Lab);
    plainTristimulus(tintoric::tables::cmf2Degree, radiance, kPhotopicEfficacy, luminance);
    for (int slot : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        const int base = 10000 * slot;
        const auto items = ask(calculator, 0,
                               {base + 1001, base + 1002, base + 1003, base + 1101, base + 1102, base + 1103, base + 1301});
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(closeTo(items[i], XYZ[i])) << "X, Y, Z " << i;
            EXPECT_TRUE(closeTo(items[3 + i], Lab[i])) << "L*a*b* " << i;
        }
        EXPECT_TRUE(closeTo(items[6], luminance[1])) << "luminance";
    }
}

}  // namespace

TEST_F(FastPathReference, RadiancesInEverySlotOfALightSource) {
    std::mt19937 random(1964);
    const double whites[2][3] = {{95.0, 100.0, 108.0}, {250.0, 260.0, 240.0}};
    for (int observer : kObservers) {
        CalculateColorControl calculator;
        lightSource(calculator, observer);
        const auto spectra = randomSpectra(random, 12, 401, 0.02);
        for (std::size_t s = 0; s < spectra.size(); ++s) {
            calculator.clearSampleData();
            calculator.setSampleData(3, 1, 380, 780, 0, spectra[s]);
            for (const auto& white : whites) {
                SCOPED_TRACE(testing::Message() << "observer " << observer << ", spectrum " << s << ", white "
                                                << white[0]);
                calculator.setUserWhitePoint(white);
                expectRadiance(calculator, observer, spectra[s], white);
            }
        }
    }
}

TEST_F(FastPathReference, AReplacedRadianceIsIntegratedAfreshWhenTheConditionsChange) {
    // Conditions that change bring in the values a record holds now, also when it was replaced without
    // clearing the list after its first values had been integrated.
    std::mt19937 random(1976);
    const auto spectra = randomSpectra(random, 2, 401, 0.02);
    const double white[3] = {100.0, 100.0, 100.0};
    for (int observer : kObservers) {
        SCOPED_TRACE(testing::Message() << "observer " << observer);
        CalculateColorControl calculator;
        lightSource(calculator, observer);
        calculator.setUserWhitePoint(white);
        calculator.setSampleData(3, 1, 380, 780, 0, spectra[0]);
        expectRadiance(calculator, observer, spectra[0], white);
        calculator.setSampleData(3, 1, 380, 780, 0, spectra[1]);
        lightSource(calculator, observer, {kFastA, kFastD65});
        expectRadiance(calculator, observer, spectra[1], white);
    }
}

TEST(FastPathCiede2000, AgainstTheHueAngleForm) {
    const CalculateRoutine routine;
    struct Pair {
        double sample[3], target[3];
    };
    // Hand-picked pairs where the hue geometry has its corners; the random ones follow.
    std::vector<Pair> pairs = {
        {{50, 20, 0}, {50, 10, 0}},                // both on the +a' axis: h' = 0
        {{50, -20, 0}, {50, 10, 0}},               // 180 and 0: opposite hues
        {{50, -20, 0.001}, {50, 10, -0.001}},      // all but opposite
        {{50, 0, 30}, {52, 5, 28}},                // a* = 0: h' = 90
        {{50, 0, 0}, {50, 12, -7}},                // no chroma
        {{50, 0, 0}, {50, 0, 0}},                  // no difference at all
        {{50, 29.5442, -5.2094}, {50, 58.0, 12.0}}, // hues near 350 and 12: the mean hue 361
        {{50, 5, -30}, {55, -20, 10}},             // more than 180 apart, the hues summing below 360
        {{60, 8, 1e-30}, {60, 8, -1e-30}},         // either side of the +a' axis
        {{40, -30, 1e-9}, {40, -30, -1e-9}},       // either side of the -a' axis
    };
    std::mt19937 random(2000);
    std::uniform_real_distribution<double> lightness(1.0, 100.0);
    std::uniform_real_distribution<double> opponent(-110.0, 110.0);
    std::normal_distribution<double> nearby(0.0, 3.0);
    for (int n = 0; n < 3000; ++n) {
        Pair p{{lightness(random), opponent(random), opponent(random)}, {}};
        const bool close = n % 2 == 0;
        for (int i = 0; i < 3; ++i)
            p.target[i] = close ? p.sample[i] + nearby(random) : (i == 0 ? lightness(random) : opponent(random));
        pairs.push_back(p);
    }
    const float weights[][3] = {{1.0f, 1.0f, 1.0f}, {2.0f, 1.0f, 1.0f}, {1.0f, 1.5f, 0.8f}};
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        const Pair& p = pairs[n];
        double sampleLCh[3];
        double targetLCh[3];
        routine.Cal_LCH(p.sample, sampleLCh);
        routine.Cal_LCH(p.target, targetLCh);
        for (const auto& k : weights) {
            SCOPED_TRACE(testing::Message() << "pair " << n << ", kL " << k[0] << ", kFastC " << k[1] << ", kH " << k[2]);
            double dE = -1.0;
            ASSERT_EQ(routine.Cal_dE2000(p.sample, p.target, sampleLCh, targetLCh, k, &dE), 1);
            EXPECT_TRUE(closeTo(dE, plainCiede2000(p.sample, p.target, k)));
        }
    }
}

TEST_F(FastPathReference, EveryCodeIsAnsweredWhenMoreAreAskedThanTheEngineKeeps) {
    // K/S = (1 - R)^2 / 2R and absorbance -log10 R of a 10-nm ramp, at every wavelength and in every slot:
    // 258 different codes, asked twice.
    CalculateColorControl calculator;
    calculator.updateColorSpaceList(BANK_REFLECTANCE, 1);
    ListIterator observers({2});
    ListIterator illuminants({kFastD65, kFastC, kFastA});
    calculator.setObserverAndIlluminant(&observers, &illuminants);
    std::vector<double> ramp(43);
    for (int n = 0; n < 43; ++n)
        ramp[n] = 5.0 + 2.0 * n;
    calculator.setSampleData(1, 10, 360, 780, 0, ramp);
    for (int round = 0; round < 2; ++round) {
        for (int slot : {1, 2, 3}) {
            for (int n = 0; n < 43; ++n) {
                SCOPED_TRACE(testing::Message() << "round " << round << ", slot " << slot << ", n " << n);
                const double R = ramp[n] / 100.0;
                const auto values = ask(calculator, 0, {10000 * slot + 800 + n, 10000 * slot + 900 + n});
                EXPECT_TRUE(closeTo(values[0], (1.0 - R) * (1.0 - R) / (2.0 * R)));
                EXPECT_TRUE(closeTo(values[1], -std::log10(R)));
            }
        }
    }
}
