#pragma once
// The tests' way to the simulation's private parts, and a fixture that gives every test a fresh
// simulation on a manual clock, so that its random numbers and its timing repeat.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "ZeltDemo.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Clock.h"

struct ZeltDemoTestAccess {
    static void applyModel(ZeltDemo& demo, int model) { demo.applyModel(model); }
    static int model(const ZeltDemo& demo) { return demo.m_model; }
    static int colour(const ZeltDemo& demo) { return demo.m_measurementColor; }
    static const std::array<double, ZeltDemo::kPoints>& workingSpectrum(ZeltDemo& demo) {
        demo.InputData();
        return demo.m_workingSpectrum;
    }
};

class ZeltDemoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LC_ALL", "C", 1);
        AfxClearMessageBoxRecords();
        // The simulation seeds its generator with the tick count at creation.
        scopedClock = std::make_unique<win32::ScopedClock>(clock);
        strategy = ZeltDemo::getInstance();
        ASSERT_NE(strategy, nullptr);
        demo = dynamic_cast<ZeltDemo*>(strategy);
        ASSERT_NE(demo, nullptr);
    }
    void TearDown() override {
        ConcreteSensor::deleteInstance(strategy);
        scopedClock.reset();
    }

    void connectAs(int model) { ZeltDemoTestAccess::applyModel(*demo, model); }

    win32::ManualClock clock{1000};
    std::unique_ptr<win32::ScopedClock> scopedClock;
    AbstractSensorStrategy* strategy = nullptr;
    ZeltDemo* demo = nullptr;
};
