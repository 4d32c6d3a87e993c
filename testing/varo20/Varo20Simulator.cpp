/*
 * Sets up a simulated body around its model and writes the device paths of the given bodies to the
 * registry as one string joined by semicolons, replacing the earlier list.
 */
#include "varo20/Varo20Simulator.h"

#include <stdexcept>

#include "win32/Registry.h"

namespace varo20sim {

namespace {

constexpr const char* kDevicesKey = "SOFTWARE\\Portavel\\USB\\zeltvaro20.dll";

}  // namespace

// The class declares m_model before m_kit, so the model exists before the kit that takes it and
// outlives it.
Varo20Simulator::Varo20Simulator(const std::string& serial) : m_kit(m_model) { m_model.serial = serial; }

void attachBodies(const std::vector<const Varo20Simulator*>& bodies) {
    std::string devices;
    for (const Varo20Simulator* body : bodies) {
        if (!devices.empty())
            devices += ';';
        devices += body->devicePath();
    }
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, kDevicesKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                       &key, &disposition) != ERROR_SUCCESS)
        throw std::runtime_error("cannot write the Varo-20 devices");
    // The size counts the closing null; an empty list writes that one byte.
    const LONG written = RegSetValueEx(key, "Devices", 0, REG_SZ, reinterpret_cast<const BYTE*>(devices.c_str()),
                                       static_cast<DWORD>(devices.size() + 1));
    // Closed before the result is checked, so the throw doesn't leak the key.
    RegCloseKey(key);
    if (written != ERROR_SUCCESS)
        throw std::runtime_error("cannot write the Varo-20 devices");
}

}  // namespace varo20sim
