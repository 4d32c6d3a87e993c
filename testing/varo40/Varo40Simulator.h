#pragma once
// A simulated Varo-40 on a pseudo-terminal: the state model, served by the instrument kit, and the clock
// that ends measurements when their measuring time has passed (sending the completion line of one started
// by "MEAS,1").

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "instrumentkit/InstrumentSimulator.h"
#include "varo40/Varo40Model.h"

namespace varo40sim {

class Varo40Simulator {
public:
    Varo40Simulator();
    ~Varo40Simulator();
    Varo40Simulator(const Varo40Simulator&) = delete;
    Varo40Simulator& operator=(const Varo40Simulator&) = delete;

    // The path the driver opens as its port.
    const std::string& devicePath() const { return m_kit.devicePath(); }

    // The model, to be read or changed only while the lock is held.
    Varo40Model& model() { return m_model; }
    std::unique_lock<std::mutex> lockModel() { return m_kit.lockModel(); }

    // Faults, transcript and unsolicited bytes.
    instrumentkit::InstrumentSimulator& kit() { return m_kit; }

    // The operator presses the measure key; false when the key is not armed.
    bool pressMeasureKey();

private:
    void runClock();

    Varo40Model m_model;
    instrumentkit::InstrumentSimulator m_kit;
    std::atomic<bool> m_stopping{false};
    std::thread m_clock;
};

}  // namespace varo40sim
