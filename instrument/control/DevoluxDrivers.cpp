#include "DevoluxDrivers.h"

#include "ZeltDemo.h"
#include "ZeltNone.h"
#ifdef DEVOLUX_WITH_VARO40
#include "ZeltVaro40.h"
#endif

DevoluxDrivers linkedDevoluxDrivers() {
    DevoluxDrivers drivers;
    drivers.getInstance[static_cast<std::size_t>(DevoluxDriver::None)] = &ZeltNone::getInstance;
    drivers.getInstance[static_cast<std::size_t>(DevoluxDriver::Demo)] = &ZeltDemo::getInstance;
    // The Varo-20, Varo-10A and Varo-30 drivers are not built yet: their codes select no instrument until
    // their libraries join this table.
#ifdef DEVOLUX_WITH_VARO40
    drivers.getInstance[static_cast<std::size_t>(DevoluxDriver::Varo40)] = &ZeltVaro40::getInstance;
#endif
    // Without its library the Varo-40 code selects no instrument either.
    return drivers;
}
