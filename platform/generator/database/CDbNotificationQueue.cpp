/*
 * Hands notifications from committing threads to one worker thread. Post numbers an item and
 * queues it, Run takes items from the front and calls their sinks, and WaitFor blocks until
 * m_finished reaches the number Post returned. One mutex guards the queue, both counters and the
 * stop flag.
 */
#include "CDbNotificationQueue.h"

#include "DbAccessResult.h"

namespace {

thread_local bool t_runsSinks = false;

}  // namespace

bool CDbNotificationQueue::OnAnyNotificationThread() {
    return t_runsSinks;
}

CDbNotificationQueue::CDbNotificationQueue() : m_thread([this] { Run(); }) {}

CDbNotificationQueue::~CDbNotificationQueue() {
    {
        std::lock_guard lock(m_mutex);
        // Items already queued still run before the thread ends, since Run returns only on an
        // empty queue.
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

uint64_t CDbNotificationQueue::Post(TaNotificationData data, Sinks sinks, PlainSinks plainSinks) {
    uint64_t sequence = 0;
    {
        // Number and place in the queue are taken under one lock, so items stay in sequence order
        // and m_finished only grows.
        std::lock_guard lock(m_mutex);
        sequence = ++m_posted;
        m_items.push_back({sequence, std::move(data), std::move(sinks), std::move(plainSinks)});
    }
    m_wake.notify_one();
    return sequence;
}

void CDbNotificationQueue::WaitFor(uint64_t sequence) {
    if (t_runsSinks) return;
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_finished >= sequence || m_stop; });
}

void CDbNotificationQueue::Run() {
    t_runsSinks = true;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_items.empty(); });
        if (m_items.empty()) return;  // stopping with nothing left
        Item item = std::move(m_items.front());
        m_items.pop_front();
        // Unlocked while the sinks run; otherwise a sink whose write posts again would block on
        // this mutex.
        lock.unlock();
        for (auto& [sink, cookie] : item.sinks) {
            // A sink's failure must not stop the others or the thread.
            try {
                sink->Execute(cookie, &item.data);
            } catch (CDbAccessResult* result) {
                delete result;
            } catch (...) {
            }
        }
        for (auto& [sink, cookie] : item.plainSinks) {
            try {
                sink->Execute(cookie);
            } catch (CDbAccessResult* result) {
                delete result;
            } catch (...) {
            }
        }
        const uint64_t sequence = item.sequence;
        item = Item{};  // the notification's transaction is released before waiters go on
        lock.lock();
        m_finished = sequence;
        m_done.notify_all();
    }
}
