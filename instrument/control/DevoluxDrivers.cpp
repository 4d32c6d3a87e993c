/*
 * Copies the registered getter of each sensor model into one table for Devolux.
 */
#include "DevoluxDrivers.h"

DevoluxDrivers linkedDevoluxDrivers() {
    DevoluxDrivers drivers;
    for (std::size_t model = 0; model < kDevoluxDriverCount; ++model)
        drivers.getInstance[model] = registeredSensorDriver(static_cast<SensorModel>(model));
    return drivers;
}
