#include "SensorDriverRegistry.h"
#include "ZeltNone.h"

namespace {
// The instrument control finds this driver once the library is loaded.
const SensorDriverRegistration kRegistration(SensorModel::None, &ZeltNone::getInstance);
}  // namespace
