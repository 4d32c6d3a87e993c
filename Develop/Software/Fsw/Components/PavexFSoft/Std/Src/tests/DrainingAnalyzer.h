#pragma once
// The analyzer without its poll timer, for tests: they post the ticks themselves and wait with Drain until
// the worker has served everything posted before. A record of kind kHold stops the worker until the
// hold gate opens.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "CAnalyzer.h"
#include "Gate.h"

class DrainingAnalyzer : public CAnalyzer {
public:
    static constexpr std::int32_t kDrained = 99;  // a kind no handler knows: marks how far the worker got
    static constexpr std::int32_t kHold = 98;     // likewise, and the worker waits at it until hold opens

    using CAnalyzer::Library;
    using CAnalyzer::Post;

    void Drain() {
        std::unique_lock lock(m_lock);
        const int target = m_drained + 1;
        lock.unlock();
        ASSERT_TRUE(Post(kDrained, 0));
        lock.lock();
        m_served.wait(lock, [&] { return m_drained >= target; });
    }
    // One poll of the analyzer, as its timer would make it.
    void Tick() {
        Post(kAnalyzerTick, 0);
        Drain();
    }

    Gate hold;

protected:
    void OnServed(std::int32_t kind) override {
        if (kind == kHold) hold.wait();
        if (kind != kDrained) return;
        std::lock_guard lock(m_lock);
        ++m_drained;
        m_served.notify_all();
    }
    void StartTicking() override {}
    void StopTicking() override {}

private:
    std::mutex m_lock;
    std::condition_variable m_served;
    int m_drained = 0;
};
