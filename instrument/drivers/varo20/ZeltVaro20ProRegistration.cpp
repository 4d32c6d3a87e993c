#include "SensorDriverRegistry.h"
#include "ZeltVaro20Pro.h"

namespace {
// The instrument control finds this driver once the library is loaded.
const SensorDriverRegistration kRegistration(SensorModel::Varo20, &ZeltVaro20Pro::getInstance);
}  // namespace
