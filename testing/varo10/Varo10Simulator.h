#pragma once
// A simulated Varo-10A on a pseudo-terminal: the state model, served by the instrument kit.

#include <mutex>
#include <string>

#include "instrumentkit/InstrumentSimulator.h"
#include "varo10/Varo10Model.h"

namespace varo10sim {

class Varo10Simulator {
public:
    Varo10Simulator() : m_kit(m_model) {}
    Varo10Simulator(const Varo10Simulator&) = delete;
    Varo10Simulator& operator=(const Varo10Simulator&) = delete;

    // The path the driver opens as its port.
    const std::string& devicePath() const { return m_kit.devicePath(); }

    // The model, to be read or changed only while the lock is held.
    Varo10Model& model() { return m_model; }
    std::unique_lock<std::mutex> lockModel() { return m_kit.lockModel(); }

    // Points the meter at a scene.
    void setScene(double lv, double x, double y) {
        auto lock = lockModel();
        m_model.lv = lv;
        m_model.x = x;
        m_model.y = y;
    }

    // Faults, transcript.
    instrumentkit::InstrumentSimulator& kit() { return m_kit; }

private:
    Varo10Model m_model;
    instrumentkit::InstrumentSimulator m_kit;
};

}  // namespace varo10sim
