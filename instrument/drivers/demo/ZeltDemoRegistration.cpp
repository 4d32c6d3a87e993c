#include "SensorDriverRegistry.h"
#include "ZeltDemo.h"

namespace {
// The instrument control finds this driver once the library is loaded.
const SensorDriverRegistration kRegistration(SensorModel::Demo, &ZeltDemo::getInstance);
}  // namespace
