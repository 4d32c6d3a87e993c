#pragma once
// Driver strategies that count how often each is created and deleted, in place of the linked drivers.

#include <array>
#include <cstddef>

#include "ConcreteSensor.h"
#include "DevoluxDrivers.h"

class FakeStrategy : public ConcreteSensor {
public:
    explicit FakeStrategy(std::size_t driver, const char* name);
    ~FakeStrategy() override;

    int checkInstrumentEnable() override { return 0; }
    int checkSetupStatus() override { return 0; }
    int setSetupStatus() override { return 0; }
    int setupInstrument() override { return 0; }
    int doBlackCalibration() override { return 0; }
    int doWhiteCalibration() override { return 0; }
    int doMeasurement(std::vector<MeasuringData>& result, HWND /*progress*/) override {
        result.clear();
        return 0;
    }
    int doInstrumentOption() override { return 0; }
    int deleteInstrumentData() override { return 0; }
    int checkInstrumentState() override { return 0; }
    void setMeasurementType(int method) override { lastMeasurementType = method; }

    bool shownErrors() const { return errorVisible; }

    int lastMeasurementType = -1;
    // The test fills these to stand for a model.
    using ConcreteSensor::calibrationCapability;
    using ConcreteSensor::dataFormat;
    using ConcreteSensor::instrumentCapability;
    using ConcreteSensor::instrumentId;
    using ConcreteSensor::instrumentState;
    using ConcreteSensor::setupStatus;
    using ConcreteSensor::initializeCapability;
    using ConcreteSensor::setCapabilityIlluminant;
    using ConcreteSensor::setCapabilityLens;
    using ConcreteSensor::setCapabilityMode;
    using ConcreteSensor::setCapabilityNd;
    using ConcreteSensor::setCapabilityInsertNd;
    using ConcreteSensor::setCapabilityObserver;
    using ConcreteSensor::setCapabilitySpeed;
    using ConcreteSensor::setCapabilitySync;
    using ConcreteSensor::setCapabilityCalMode;
    using ConcreteSensor::setCapabilityArea;

protected:
    void initializeInstrument() override {}

private:
    std::size_t m_driver;
};

// Counts per driver, in the order of DevoluxDriver.
struct FakeDriverCounts {
    std::array<int, kDevoluxDriverCount> created{};
    std::array<int, kDevoluxDriverCount> deleted{};
    std::array<int, kDevoluxDriverCount> requested{};
};

// Fresh counters and no live fakes. Drivers listed in `failing` hand out nothing.
void resetFakeDrivers(std::initializer_list<DevoluxDriver> failing = {});
FakeDriverCounts& fakeDriverCounts();
// The live fake of a driver, null when there is none.
FakeStrategy* fakeDriver(DevoluxDriver driver);
// A table with every driver faked.
DevoluxDrivers fakeDevoluxDrivers();
