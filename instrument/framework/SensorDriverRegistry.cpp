#include "SensorDriverRegistry.h"

#include <atomic>

namespace {

// Entries are made while libraries load, before any thread of the program looks them up.
std::array<std::atomic<SensorGetInstance>, kSensorModelCount>& entries() {
    static std::array<std::atomic<SensorGetInstance>, kSensorModelCount> table{};
    return table;
}

}  // namespace

void registerSensorDriver(SensorModel model, SensorGetInstance getInstance) {
    const auto index = static_cast<std::size_t>(model);
    if (index < kSensorModelCount)
        entries()[index] = getInstance;
}

SensorGetInstance registeredSensorDriver(SensorModel model) {
    const auto index = static_cast<std::size_t>(model);
    return index < kSensorModelCount ? entries()[index].load() : nullptr;
}
