/*
 * Makes the abstract sensor base usable in tests by answering its instrument operations with 0 and
 * no device access. Using-declarations in the public section open the base's builders and held
 * objects to test code, so a test can call or compare them directly. Classes such as a fake remote
 * sensor derive from it and override just what they need.
 */
#pragma once
// A model strategy with nothing of its own, to reach the base's defaults, builders and remote lock.

#include "ConcreteSensor.h"

class TestSensor : public ConcreteSensor {
public:
    int checkInstrumentEnable() override { return 0; }
    int checkSetupStatus() override { return 0; }
    int setSetupStatus() override { return 0; }
    int setupInstrument() override { return 0; }
    int doBlackCalibration() override { return 0; }
    int doWhiteCalibration() override { return 0; }
    // Reports success with no data: whatever the caller had in the vector is removed.
    int doMeasurement(std::vector<MeasuringData>& result, HWND /*progress*/) override {
        result.clear();
        return 0;
    }
    int doInstrumentOption() override { return 0; }
    int deleteInstrumentData() override { return 0; }
    int checkInstrumentState() override { return 0; }

    using ConcreteSensor::initializeCapability;
    using ConcreteSensor::setCapabilityArea;
    using ConcreteSensor::setCapabilityCalMode;
    using ConcreteSensor::setCapabilityIlluminant;
    using ConcreteSensor::setCapabilityInsertNd;
    using ConcreteSensor::setCapabilityLens;
    using ConcreteSensor::setCapabilityMode;
    using ConcreteSensor::setCapabilityNd;
    using ConcreteSensor::setCapabilityObserver;
    using ConcreteSensor::setCapabilitySpeed;
    using ConcreteSensor::setCapabilitySync;

    // Returns a reference, so changes a test makes reach the sensor's own list.
    CapIteratorOperate& calibrationChannels() { return listCalList; }

    // The objects the strategy holds, to compare with what its getters hand out.
    using ConcreteSensor::calibrationCapability;
    using ConcreteSensor::dataFormat;
    using ConcreteSensor::instrumentCapability;
    using ConcreteSensor::instrumentId;
    using ConcreteSensor::instrumentState;
    using ConcreteSensor::setupCapability;
    using ConcreteSensor::setupStatus;

protected:
    // Runs the base's capability setup alone, the same function a test can call directly through
    // the using-declaration above.
    void initializeInstrument() override { initializeCapability(); }
};
