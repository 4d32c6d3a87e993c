#pragma once
// The driver strategies the instrument control can select, one getInstance per model. The order is the
// order of Devolux's handed-out flags and of the deletion at its end.

#include <array>
#include <cstddef>

class AbstractSensorStrategy;

enum class DevoluxDriver : std::size_t { None, Demo, Varo20, Varo10, Varo30, Varo40 };
constexpr std::size_t kDevoluxDriverCount = 6;

struct DevoluxDrivers {
    using GetInstance = AbstractSensorStrategy* (*)();
    // A null entry is a model whose driver is not part of this build; its code selects no instrument.
    std::array<GetInstance, kDevoluxDriverCount> getInstance{};

    GetInstance operator[](DevoluxDriver driver) const { return getInstance[static_cast<std::size_t>(driver)]; }
};

// The drivers this build of the library is linked with.
DevoluxDrivers linkedDevoluxDrivers();
