#pragma once
// The notification thread of one database: runs the sinks of each commit, one commit after the other,
// in commit order, outside every lock of the database so that a sink may read and write.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "DatabaseInterfaces.h"

class CDbNotificationQueue {
public:
    using Sinks = std::vector<std::pair<CSmartPtr<IBTTaNotificationSink>, long>>;
    using PlainSinks = std::vector<std::pair<CSmartPtr<IBTNotificationSink>, long>>;

    CDbNotificationQueue();
    ~CDbNotificationQueue();
    CDbNotificationQueue(const CDbNotificationQueue&) = delete;
    CDbNotificationQueue& operator=(const CDbNotificationQueue&) = delete;

    // Queues one commit's notification; returns its sequence number for WaitFor.
    // The plain sinks are told after the transaction sinks.
    uint64_t Post(TaNotificationData data, Sinks sinks, PlainSinks plainSinks = {});
    // Returns when the sinks of that notification ran. On a notification thread (this database's or
    // another's) it returns at once: the sinks run after the notification being handled, and two
    // databases' sinks waiting for each other's queues would wait forever.
    void WaitFor(uint64_t sequence);
    bool IsNotificationThread() const { return std::this_thread::get_id() == m_thread.get_id(); }
    // Whether the calling thread runs the sinks of some database.
    static bool OnAnyNotificationThread();

private:
    struct Item {
        uint64_t sequence;
        TaNotificationData data;
        Sinks sinks;
        PlainSinks plainSinks;
    };
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Item> m_items;
    uint64_t m_posted = 0;
    uint64_t m_finished = 0;
    bool m_stop = false;
    std::thread m_thread;
};
