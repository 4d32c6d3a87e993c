#pragma once
// Driver strategies that count how often each is created and deleted, in place of the linked drivers.

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "ConcreteSensor.h"
#include "DevoluxDrivers.h"

class FakeStrategy : public ConcreteSensor {
public:
    explicit FakeStrategy(std::size_t driver, const char* name);
    ~FakeStrategy() override;

    int connect() override { return call("connect"); }
    void disconnect() override { call("disconnect"); }
    int checkInstrumentEnable() override { return call("checkInstrumentEnable"); }
    int checkSetupStatus() override { return call("checkSetupStatus"); }
    int setSetupStatus() override { return call("setSetupStatus"); }
    int setupInstrument() override { return call("setupInstrument"); }
    int doBlackCalibration() override { return call("doBlackCalibration"); }
    int doWhiteCalibration() override { return call("doWhiteCalibration"); }
    int doMeasurement(std::vector<MeasuringData>& result, HWND /*progress*/) override {
        result.clear();
        return call("doMeasurement");
    }
    int doInstrumentOption() override { return call("doInstrumentOption"); }
    int deleteInstrumentData() override { return call("deleteInstrumentData"); }
    int setupWhiteCalibrationData() override { return call("setupWhiteCalibrationData"); }
    int checkInstrumentState() override { return 0; }
    void setMeasurementType(int method) override { lastMeasurementType = method; }
    void setApplicationObserver(int observer) override;
    void setApplicationIlluminant(int illuminant) override;
    int setupRSProperty(HWND parent, int notConnected) override;
    bool getMeasureEnable() override { return measureEnable; }
    int downloadTargetData(DataPack& target) override;
    int uploadTargetData(std::vector<DataPack>& targets, ItemIterator* observers, ItemIterator* illuminants) override;
    int uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples, ItemIterator* observers,
                         ItemIterator* illuminants) override;

    // The remote lock, played by the fake: each answers from results.
    int remoteMeasure() override { return call("remoteMeasure"); }
    int quitRemoteMeasure(bool disarm) override;
    int lockRemote() override { return call("lockRemote"); }
    int unlockRemote(bool flag) override { return call(flag ? "unlockRemote(true)" : "unlockRemote(false)"); }
    // Busy for the first busyPolls questions.
    bool runRemote() override;

    bool shownErrors() const { return errorVisible; }

    int lastMeasurementType = -1;
    // Results by operation name as logged ("connect", "unlockRemote(false)", ...); 0 for any not given.
    std::map<std::string, int> results;
    // The operations called, in order; setApplicationObserver and the like with their argument.
    std::vector<std::string> calls;
    // The wait cursor count while each operation ran, by operation name (the last call counts).
    std::map<std::string, int> waitCursorDuring;
    bool measureEnable = true;
    int busyPolls = 0;
    int runRemoteQuestions = 0;
    // Whether errors were shown when remote measurement was quit.
    bool errorsShownAtQuit = true;
    // What the uploads hand out and what the download received.
    std::vector<DataPack> storedTargets;
    std::vector<DataPack> storedSamples;
    std::vector<DataPack> downloaded;
    // The observer and illuminant iterators the uploads were given.
    ItemIterator* uploadObservers = nullptr;
    ItemIterator* uploadIlluminants = nullptr;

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
    int call(const std::string& name);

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
