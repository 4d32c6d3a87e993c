#pragma once
// Bringing an application task under test to rest. Its database's notification thread and its workers run
// on their own: the handling of a notification posts to a worker (a flush returns once the handling is
// done, not the work it posted), and what a worker did comes back, once published, as a notification.
//
// A round does the test's share (drains the workers; publishes, where the task's timer would) and then
// flushes: the flush returns when every notification committed before it has been handled. The first
// round whose flush brought the task nothing but the flush's own notification ends the wait: nothing the
// task wrote in answer is still to come. The workers are drained once more for what the notifications
// handled in that round posted.

#include <gtest/gtest.h>

#include <atomic>

// Counts a notification as handled once its handling returns, by an exception as well.
class CountHandled {
public:
    explicit CountHandled(std::atomic<int>& handled) : m_handled(handled) {}
    ~CountHandled() { ++m_handled; }
    CountHandled(const CountHandled&) = delete;
    CountHandled& operator=(const CountHandled&) = delete;

private:
    std::atomic<int>& m_handled;
};

// handled: the task's notifications handled so far (CountHandled). A failure when the task still writes
// after the last round.
template <class Round, class Drain, class Flush>
::testing::AssertionResult RunUntilQuiet(Round&& round, Drain&& drain, Flush&& flush, const std::atomic<int>& handled) {
    constexpr int kRounds = 5;
    for (int i = 0; i < kRounds; ++i) {
        round();
        const int before = handled;
        flush();
        if (handled == before + 1) {
            drain();
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "the task still writes in answer to its notifications after " << kRounds
                                         << " rounds of draining its workers and flushing its database";
}
