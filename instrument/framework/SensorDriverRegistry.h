#pragma once
// Each driver library enters its strategy's getInstance here for its model when the library is loaded; the
// instrument control selects among what is entered. A model no library entered selects no instrument.

#include <array>
#include <cstddef>

class AbstractSensorStrategy;

// The order is the order of the instrument control's handed-out flags and of the deletion at its end.
enum class SensorModel : std::size_t { None, Demo, Varo20, Varo10, Varo30, Varo40 };
constexpr std::size_t kSensorModelCount = 6;

using SensorGetInstance = AbstractSensorStrategy* (*)();

void registerSensorDriver(SensorModel model, SensorGetInstance getInstance);
// Null when no loaded library entered the model.
SensorGetInstance registeredSensorDriver(SensorModel model);

// One static object per driver library makes its entry at load time.
struct SensorDriverRegistration {
    SensorDriverRegistration(SensorModel model, SensorGetInstance getInstance) {
        registerSensorDriver(model, getInstance);
    }
};
