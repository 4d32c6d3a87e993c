#pragma once
// Waits until a worker has served everything posted to it so far: a record that no handler knows is
// posted with a completion event, and the worker frees it (signalling the event) only after all before it.

#include "CWorkerThread.h"
#include "Gate.h"

inline void Drain(CWorkerThread& worker) {
    constexpr LONG kNoCommand = 0;
    Gate done;
    ASSERT_TRUE(worker.PostRecord(NewWorkerCommand(kWorkerCommand, done.handle(), kNoCommand, 0, 0)));
    done.wait();
}

// Has the worker run one poll tick, as its timer would, and waits for it.
inline void Tick(CWorkerThread& worker) {
    ASSERT_TRUE(worker.PostRecord(NewWorkerCommand(kWorkerTick, nullptr, 0, 0, 0)));
    Drain(worker);
}
