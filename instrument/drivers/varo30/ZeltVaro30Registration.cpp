#include "SensorDriverRegistry.h"
#include "ZeltVaro30.h"

namespace {
// The instrument control finds this driver once the library is loaded.
const SensorDriverRegistration kRegistration(SensorModel::Varo30, &ZeltVaro30::getInstance);
}  // namespace
