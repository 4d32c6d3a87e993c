#pragma once
// An engine in a fresh data folder (so no user illuminant is set), with helpers to feed it records and
// read items.

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <vector>

#include "ColorCalculator.h"
#include "TempHomeTest.h"

class ColorCalculatorFixture : public testing_support::TempHomeTest {
protected:
    static constexpr int kSample = 0;
    static constexpr int kTarget = 1;
    static constexpr int kObjectColourBank = 1;  // a measurement kind of reflecting samples
    static constexpr int kLightSourceBank = 2;   // a measurement kind of light sources

    void SetUp() override {
        TempHomeTest::SetUp();
        engine = std::make_unique<ColorCalculator>();
    }
    void TearDown() override {
        engine.reset();
        TempHomeTest::TearDown();
    }

    // Light sources with the given white (the colour spaces of every slot use it).
    void lightSources(const double white[3]) {
        engine->updateColorSpaceList(kLightSourceBank, 2);
        engine->setUserWhitePoint(white);
    }
    void objectColours() { engine->updateColorSpaceList(kObjectColourBank, 2); }

    void sampleXYZ(int key, int slot, double X, double Y, double Z) {
        engine->addSampleData(key, slot, 0, 0, 0, std::vector<double>{X, Y, Z});
    }
    void targetXYZ(int key, int slot, double X, double Y, double Z) {
        engine->addTargetData(key, slot, 0, 0, 0, std::vector<double>{X, Y, Z});
    }

    // A value the engine must give (the code names a colour item).
    double value(int kind, int key, int code) {
        const std::optional<double> result = engine->evaluateItem(kind, key, code);
        EXPECT_TRUE(result.has_value()) << code;
        return result.value_or(FLT_MIN);
    }
    double sample(int code, int key = 0) { return value(kSample, key, code); }
    double target(int code, int key = 0) { return value(kTarget, key, code); }

    std::unique_ptr<ColorCalculator> engine;
};

// A flat 10-nm reflectance of percent from 360 to 780 nm.
inline std::vector<double> flat10nm(double percent) { return std::vector<double>(43, percent); }
