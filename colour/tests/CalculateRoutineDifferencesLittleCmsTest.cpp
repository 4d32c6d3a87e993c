// dE*ab, CMC(l:c), CIE94 and CIEDE2000 against LittleCMS on random pairs of colours.

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <random>
#include <vector>

#include "CalculateRoutine.h"

namespace {

struct Pair {
    double targetLab[3], sampleLab[3];
    double targetLCh[3], sampleLCh[3];
    double dLab[3], dLCh[3];
    cmsCIELab target, sample;
};

Pair makePair(const CalculateRoutine& routine, const double target[3], const double sample[3]) {
    Pair p{};
    for (int i = 0; i < 3; ++i) {
        p.targetLab[i] = target[i];
        p.sampleLab[i] = sample[i];
    }
    routine.Cal_LCH(p.targetLab, p.targetLCh);
    routine.Cal_LCH(p.sampleLab, p.sampleLCh);
    routine.Cal_Dlta(p.targetLab, p.sampleLab, p.dLab);
    routine.Cal_dLCH(p.targetLCh, p.sampleLCh, p.dLab, p.dLCh);
    p.target = {target[0], target[1], target[2]};
    p.sample = {sample[0], sample[1], sample[2]};
    return p;
}

// Half the pairs are close (the differences a tolerance judges), half are any two colours.
std::vector<Pair> randomPairs(const CalculateRoutine& routine, int count) {
    std::mt19937 random(1106);
    std::uniform_real_distribution<double> lightness(1.0, 100.0);
    std::uniform_real_distribution<double> opponent(-110.0, 110.0);
    std::normal_distribution<double> nearby(0.0, 3.0);
    std::vector<Pair> pairs;
    for (int n = 0; n < count; ++n) {
        const double target[3] = {lightness(random), opponent(random), opponent(random)};
        double sample[3];
        if (n % 2 == 0) {
            sample[0] = std::fmax(1.0, target[0] + nearby(random));
            sample[1] = target[1] + nearby(random);
            sample[2] = target[2] + nearby(random);
        } else {
            sample[0] = lightness(random);
            sample[1] = opponent(random);
            sample[2] = opponent(random);
        }
        pairs.push_back(makePair(routine, target, sample));
    }
    return pairs;
}

// The a'-adjusted hue of CIEDE2000, computed here to tell which pairs the hue departures touch.
void primeHues(const Pair& p, double& hueSample, double& hueTarget) {
    const double cBar = (std::hypot(p.sampleLab[1], p.sampleLab[2]) + std::hypot(p.targetLab[1], p.targetLab[2])) / 2;
    const double G = 0.5 * (1 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25.0, 7))));
    auto hue = [G](const double lab[3]) {
        const double h = std::atan2(lab[2], (1 + G) * lab[1]) * 180 / M_PI;
        return h < 0 ? h + 360 : h;
    };
    hueSample = hue(p.sampleLab);
    hueTarget = hue(p.targetLab);
}

constexpr int kPairs = 4000;

}  // namespace

TEST(CalculateRoutineDifferencesLittleCms, DeltaEab) {
    CalculateRoutine routine;
    for (const Pair& p : randomPairs(routine, kPairs)) {
        double dE = 0;
        ASSERT_EQ(routine.Cal_dE(p.dLab, &dE), 1);
        EXPECT_NEAR(dE, cmsDeltaE(&p.target, &p.sample), 1e-6);
    }
}

TEST(CalculateRoutineDifferencesLittleCms, Cmc) {
    CalculateRoutine routine;
    const float weights[][2] = {{2.0f, 1.0f}, {1.0f, 1.0f}};
    for (const Pair& p : randomPairs(routine, kPairs)) {
        for (const auto& lc : weights) {
            double dE = 0;
            ASSERT_EQ(routine.Cal_CMC(p.targetLCh, p.dLCh, lc, &dE), 1);
            // LittleCMS takes its first colour as the reference.
            EXPECT_NEAR(dE, cmsCMCdeltaE(&p.target, &p.sample, lc[0], lc[1]), 1e-6);
        }
    }
}

TEST(CalculateRoutineDifferencesLittleCms, Cie94) {
    // LittleCMS computes the symmetric variant of CIE94: chroma weights from the geometric mean chroma of the
    // two colours with 0.048 and 0.014, instead of the reference chroma with 0.045 and 0.015. The parametric
    // factors kC = (1 + 0.048 Cg) / (1 + 0.045 Ct) and kH = (1 + 0.014 Cg) / (1 + 0.015 Ct) turn ours into
    // that variant exactly. The factors are single precision, hence the relative tolerance.
    CalculateRoutine routine;
    for (const Pair& p : randomPairs(routine, kPairs)) {
        const double Ct = p.targetLCh[1];
        const double Cg = std::sqrt(p.targetLCh[1] * p.sampleLCh[1]);
        const float k[3] = {1.0f, static_cast<float>((1 + 0.048 * Cg) / (1 + 0.045 * Ct)),
                            static_cast<float>((1 + 0.014 * Cg) / (1 + 0.015 * Ct))};
        double dE = 0;
        ASSERT_EQ(routine.Cal_dE1994(p.targetLCh, p.dLCh, k, &dE), 1);
        const double reference = cmsCIE94DeltaE(&p.target, &p.sample);
        EXPECT_NEAR(dE, reference, 1e-6 * std::fmax(1.0, reference));
    }
}

TEST(CalculateRoutineDifferencesLittleCms, Ciede2000WithItsTwoHueDepartures) {
    // Where the a'-adjusted hues lie more than 180 degrees apart, our hue difference is not folded into
    // -180..180: dH' changes sign. That flips only the rotation term, exactly as a negative kH does in the
    // published formula. When in addition the two hues sum to 360 or more, our mean hue lies 360 above the
    // published one (360..450 against 0..90); T is periodic and unchanged, but the rotation term's weight
    // 30 exp(-((h - 275) / 25)^2) rises from below 1e-22 to at most 2.9e-4 degrees, which moves dE00 by at
    // most 5e-6 of its value.
    CalculateRoutine routine;
    const float weights[][3] = {{1.0f, 1.0f, 1.0f}, {2.0f, 1.0f, 1.0f}};
    int published = 0;
    int unfolded = 0;
    int meanAbove360 = 0;
    for (const Pair& p : randomPairs(routine, kPairs)) {
        double hueSample = 0;
        double hueTarget = 0;
        primeHues(p, hueSample, hueTarget);
        const double apart = std::fabs(hueSample - hueTarget);
        if (std::fabs(apart - 180.0) < 1e-6)
            continue;  // too close to call from outside
        for (const auto& k : weights) {
            double dE = 0;
            ASSERT_EQ(routine.Cal_dE2000(p.sampleLab, p.targetLab, p.sampleLCh, p.targetLCh, k, &dE), 1);
            if (apart < 180.0) {
                ++published;
                EXPECT_NEAR(dE, cmsCIE2000DeltaE(&p.target, &p.sample, k[0], k[1], k[2]), 1e-6);
                continue;
            }
            const double flipped = cmsCIE2000DeltaE(&p.target, &p.sample, k[0], k[1], -k[2]);
            if (hueSample + hueTarget < 360.0) {
                ++unfolded;
                EXPECT_NEAR(dE, flipped, 1e-6);
            } else {
                ++meanAbove360;
                EXPECT_NEAR(dE, flipped, 5e-6 * flipped);
            }
        }
    }
    // The random pairs reach all three kinds.
    EXPECT_GT(published, 1000);
    EXPECT_GT(unfolded, 100);
    EXPECT_GT(meanAbove360, 100);
}
