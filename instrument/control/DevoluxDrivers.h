#pragma once
// The driver strategies the instrument control can select, one getInstance per model, as the driver
// libraries entered them (SensorDriverRegistry.h).

#include <array>
#include <cstddef>

#include "SensorDriverRegistry.h"

using DevoluxDriver = SensorModel;
constexpr std::size_t kDevoluxDriverCount = kSensorModelCount;

struct DevoluxDrivers {
    using GetInstance = SensorGetInstance;
    // A null entry is a model whose driver is not part of this build; its code selects no instrument.
    std::array<GetInstance, kDevoluxDriverCount> getInstance{};

    GetInstance operator[](DevoluxDriver driver) const { return getInstance[static_cast<std::size_t>(driver)]; }
};

// The drivers the loaded driver libraries entered.
DevoluxDrivers linkedDevoluxDrivers();
