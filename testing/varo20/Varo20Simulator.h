#pragma once
// A simulated Varo-20 body on a pseudo-terminal: its state model served by the instrument kit. Several
// bodies may be attached at once; attachBodies tells the connection library where they are.

#include <mutex>
#include <string>
#include <vector>

#include "instrumentkit/InstrumentSimulator.h"
#include "varo20/Varo20Model.h"

namespace varo20sim {

class Varo20Simulator {
public:
    explicit Varo20Simulator(const std::string& serial = "40123456");
    Varo20Simulator(const Varo20Simulator&) = delete;
    Varo20Simulator& operator=(const Varo20Simulator&) = delete;

    // The path the driver opens for this body.
    const std::string& devicePath() const { return m_kit.devicePath(); }

    // The model, to be read or changed only while the lock is held.
    Varo20Model& model() { return m_model; }
    std::unique_lock<std::mutex> lockModel() { return m_kit.lockModel(); }

    // Faults, transcript and the cable.
    instrumentkit::InstrumentSimulator& kit() { return m_kit; }

private:
    Varo20Model m_model;
    instrumentkit::InstrumentSimulator m_kit;
};

// Lists the bodies, in this order, as the Varo-20 devices of the connection library (HKEY_LOCAL_MACHINE
// "SOFTWARE\Portavel\USB\zeltvaro20.dll", value "Devices"); an empty list attaches none.
void attachBodies(const std::vector<const Varo20Simulator*>& bodies);

}  // namespace varo20sim
