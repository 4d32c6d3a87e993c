/*
 * A background thread polls the model under the kit's lock and pushes the completion line of a
 * finished measurement after releasing it.
 */
#include "varo40/Varo40Simulator.h"

#include <chrono>

namespace varo40sim {

namespace {

constexpr auto kTick = std::chrono::milliseconds(5);

}  // namespace

// The thread starts last, once the members it uses exist.
Varo40Simulator::Varo40Simulator() : m_kit(m_model), m_clock([this] { runClock(); }) {}

Varo40Simulator::~Varo40Simulator() {
    // Set before the join, since the loop ends only on this flag.
    m_stopping = true;
    m_clock.join();
}

bool Varo40Simulator::pressMeasureKey() {
    auto lock = lockModel();
    return m_model.pressMeasureKey(std::chrono::steady_clock::now());
}

void Varo40Simulator::runClock() {
    while (!m_stopping) {
        std::string completion;
        {
            auto lock = lockModel();
            completion = m_model.finishIfDue(std::chrono::steady_clock::now());
        }
        if (!completion.empty())
            m_kit.push(completion);
        std::this_thread::sleep_for(kTick);
    }
}

}  // namespace varo40sim
