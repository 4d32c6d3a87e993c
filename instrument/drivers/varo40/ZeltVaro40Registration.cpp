#include "SensorDriverRegistry.h"
#include "ZeltVaro40.h"

namespace {
// The instrument control finds this driver once the library is loaded.
const SensorDriverRegistration kRegistration(SensorModel::Varo40, &ZeltVaro40::getInstance);
}  // namespace
