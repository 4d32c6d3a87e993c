#include "ScpiUnits.h"

#include <cmath>

namespace {

const char* const kUnitTexts[] = {
    "",        // 1 BIT
    "dB",      // 2 DB
    "dBc/Hz",  // 3 DBCHZ
    "dBm",     // 4 DBM
    "dBuV",    // 5 DBUV
    "dBmV",    // 6 DBMV
    "mV",      // 7 MV
    "dBu",     // 8 DBU
    "Deg",     // 9 DEG
    "Hz",      // 10 HZ
    "kHz",     // 11 KHZ
    "MHz",     // 12 MHZ
    "GHz",     // 13 GHZ
    "",        // 14 M
    "m/s",     // 15 MPS
    "km/h",    // 16 KMH
    "mph",     // 17 MPH
    "%",       // 18 PCT
    "s",       // 19 S
    "ms",      // 20 MS
    "us",      // 21 US
    "",        // 22 PPM
    "",        // 23 SAMPLES
};

}  // namespace

const char* UnitTextFromSuffix(std::uint32_t suffixId) {
    if (suffixId < 1 || suffixId > 23) return nullptr;
    return kUnitTexts[suffixId - 1];
}

int DecimalsFromIncrement(double incr) {
    if (incr >= 1) return 0;
    for (int n = 1; n <= 14; ++n) {
        if (incr >= std::pow(10.0, -n)) return n;
    }
    return 15;
}
