#pragma once
// A simulated Varo-30 on a pseudo-terminal: the state model, served by the instrument kit.

#include <mutex>
#include <string>

#include "instrumentkit/InstrumentSimulator.h"
#include "varo30/Varo30Model.h"

namespace varo30sim {

class Varo30Simulator {
public:
    Varo30Simulator() : m_kit(m_model) {}
    Varo30Simulator(const Varo30Simulator&) = delete;
    Varo30Simulator& operator=(const Varo30Simulator&) = delete;

    // The path the driver opens as its port.
    const std::string& devicePath() const { return m_kit.devicePath(); }

    // The model, to be read or changed only while the lock is held.
    Varo30Model& model() { return m_model; }
    std::unique_lock<std::mutex> lockModel() { return m_kit.lockModel(); }

    // Faults, transcript and the cable.
    instrumentkit::InstrumentSimulator& kit() { return m_kit; }

private:
    Varo30Model m_model;
    instrumentkit::InstrumentSimulator m_kit;
};

}  // namespace varo30sim
