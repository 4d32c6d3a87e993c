#pragma once
// The simulation's random numbers: the classic linear congruential generator with results 0 to 32767,
// private to the driver so that nothing else in the process moves its sequence.

#include <cstdint>

class DemoRandom {
public:
    static constexpr int kMax = 32767;

    explicit DemoRandom(std::uint32_t seed = 1) : m_state(seed) {}

    void seed(std::uint32_t seed) { m_state = seed; }
    // 0 to kMax.
    int next() {
        m_state = m_state * 1103515245U + 12345U;
        return static_cast<int>((m_state / 65536U) % 32768U);
    }

private:
    std::uint32_t m_state;
};
