#include "CUnitLibrary.h"

#include <array>

namespace {

struct UnitScale {
    const char* unit;
    const char* base;
    double factor;  // value in the base unit per unit
};

constexpr std::array<UnitScale, 10> kScales = {{
    {"Hz", "Hz", 1.0},
    {"kHz", "Hz", 1e3},
    {"MHz", "Hz", 1e6},
    {"GHz", "Hz", 1e9},
    {"s", "s", 1.0},
    {"ms", "s", 1e-3},
    {"us", "s", 1e-6},
    {"V", "V", 1.0},
    {"mV", "V", 1e-3},
    {"uV", "V", 1e-6},
}};

const UnitScale* find(const std::string& unit) {
    for (const UnitScale& scale : kScales) {
        if (unit == scale.unit) return &scale;
    }
    return nullptr;
}

}  // namespace

bool ConvertUnit(double& value, const std::string& fromUnit, const std::string& toUnit) {
    if (fromUnit.empty() || toUnit.empty() || fromUnit == toUnit) return true;
    const UnitScale* from = find(fromUnit);
    const UnitScale* to = find(toUnit);
    if (from == nullptr || to == nullptr || std::string(from->base) != to->base) return false;
    // Through the base unit; dividing by the exact factor keeps 1.5 kHz -> 1500 Hz exact.
    value = value * from->factor / to->factor;
    return true;
}
