#include "SensorDriverRegistry.h"
#include "ZeltVaro10.h"

namespace {
// The instrument control finds this driver once the library is loaded.
const SensorDriverRegistration kRegistration(SensorModel::Varo10, &ZeltVaro10::getInstance);
}  // namespace
