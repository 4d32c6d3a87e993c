#include "FakeDrivers.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kNames[kDevoluxDriverCount] = {"NONE", "Demo", "Varo-20", "Varo-10A", "Varo-30", "Varo-40"};

FakeDriverCounts g_counts;
std::array<FakeStrategy*, kDevoluxDriverCount> g_live{};
std::array<bool, kDevoluxDriverCount> g_failing{};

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
    if (g_live[m_driver] == this) {
        g_live[m_driver] = nullptr;
    }
}

void resetFakeDrivers(std::initializer_list<DevoluxDriver> failing) {
    for (FakeStrategy*& live : g_live) {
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
    drivers.getInstance = {&getFake<0>, &getFake<1>, &getFake<2>, &getFake<3>, &getFake<4>, &getFake<5>};
    return drivers;
}
