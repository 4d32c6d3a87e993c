/*
 * Hands out one shared fake per driver and counts requests, creations and deletions by driver
 * index. getFake makes a fake on the first request and returns the same one until it is deleted;
 * the destructor then empties the slot, so a later request makes a new one. Most operations go
 * through call(), which logs their name and looks up the result a test has prepared. The tables
 * are plain globals without locking.
 */
#include "FakeDrivers.h"

#include <algorithm>
#include <vector>

#include "mfc/CCmdTarget.h"

namespace {

// Indexed by DevoluxDriver, not by instrument code order: Varo-10A (170) comes before Varo-30
// (160).
constexpr const char* kNames[kDevoluxDriverCount] = {"NONE", "Demo", "Varo-20", "Varo-10A", "Varo-30", "Varo-40"};

FakeDriverCounts g_counts;
std::array<FakeStrategy*, kDevoluxDriverCount> g_live{};
std::array<bool, kDevoluxDriverCount> g_failing{};

// The index is a template argument because the driver table holds functions without parameters;
// each instance thus knows its slot.
template <std::size_t Driver>
AbstractSensorStrategy* getFake() {
    ++g_counts.requested[Driver];
    if (g_failing[Driver]) {
        return nullptr;
    }
    if (g_live[Driver] == nullptr) {
        g_live[Driver] = new FakeStrategy(Driver, kNames[Driver]);
    }
    return g_live[Driver];
}

}  // namespace

FakeStrategy::FakeStrategy(std::size_t driver, const char* name) : m_driver(driver) {
    ++g_counts.created[driver];
    instrumentId.setName(name);
    initializeCapability();
}

FakeStrategy::~FakeStrategy() {
    ++g_counts.deleted[m_driver];
    // A fake built directly rather than by getFake must not clear the slot of another.
    if (g_live[m_driver] == this) {
        g_live[m_driver] = nullptr;
    }
}

int FakeStrategy::call(const std::string& name) {
    calls.push_back(name);
    waitCursorDuring[name] = AfxGetWaitCursorCount();
    // The full logged name is the key, so "unlockRemote(false)" and "unlockRemote(true)" can have
    // different results.
    const auto result = results.find(name);
    return result != results.end() ? result->second : 0;
}

void FakeStrategy::setApplicationObserver(int observer) {
    ConcreteSensor::setApplicationObserver(observer);
    call("setApplicationObserver(" + std::to_string(observer) + ")");
}

void FakeStrategy::setApplicationIlluminant(int illuminant) {
    ConcreteSensor::setApplicationIlluminant(illuminant);
    call("setApplicationIlluminant(" + std::to_string(illuminant) + ")");
}

int FakeStrategy::setupRSProperty(HWND parent, int notConnected) {
    return call(parent == nullptr ? "setupRSProperty(" + std::to_string(notConnected) + ")" : "setupRSProperty(window)");
}

int FakeStrategy::downloadTargetData(DataPack& target) {
    downloaded.push_back(target);
    return call("downloadTargetData");
}

int FakeStrategy::uploadTargetData(std::vector<DataPack>& targets, ItemIterator* observers, ItemIterator* illuminants) {
    uploadObservers = observers;
    uploadIlluminants = illuminants;
    targets = storedTargets;
    return call("uploadTargetData");
}

int FakeStrategy::uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples,
                                   ItemIterator* observers, ItemIterator* illuminants) {
    uploadObservers = observers;
    uploadIlluminants = illuminants;
    targets = storedTargets;
    samples = storedSamples;
    return call("uploadSampleData");
}

int FakeStrategy::quitRemoteMeasure(bool disarm) {
    errorsShownAtQuit = errorVisible;
    return call(disarm ? "quitRemoteMeasure(true)" : "quitRemoteMeasure(false)");
}

bool FakeStrategy::runRemote() {
    ++runRemoteQuestions;
    // With busyPolls at 2 the answers are true, true, then false; the count is not restarted
    // between polling loops.
    return runRemoteQuestions <= busyPolls;
}

void resetFakeDrivers(std::initializer_list<DevoluxDriver> failing) {
    for (FakeStrategy*& live : g_live) {
        // The destructor sets this slot to null and raises the deleted count, which is why the
        // counters are cleared only afterwards.
        delete live;
    }
    g_counts = FakeDriverCounts{};
    g_failing.fill(false);
    for (const DevoluxDriver driver : failing) {
        g_failing[static_cast<std::size_t>(driver)] = true;
    }
}

FakeDriverCounts& fakeDriverCounts() { return g_counts; }

FakeStrategy* fakeDriver(DevoluxDriver driver) { return g_live[static_cast<std::size_t>(driver)]; }

DevoluxDrivers fakeDevoluxDrivers() {
    DevoluxDrivers drivers;
    // Position and template argument must agree, or requests would be counted under another
    // driver.
    drivers.getInstance = {&getFake<0>, &getFake<1>, &getFake<2>, &getFake<3>, &getFake<4>, &getFake<5>};
    return drivers;
}
