#pragma once
// A worker thread that serves its thread message queue: callers post command records (PostCommand) that
// it executes one after another, and its timer thread posts tick records. A record followed by one of
// the same type with the same first argument is dropped, so a burst of equal requests runs once. The
// users derive from it and override OnTick and OnCommand, which run on the worker thread only.
//
// An error that escapes OnTick or OnCommand is reported with RepairError and the worker goes on.

#include <atomic>

#include "CEventThread.h"
#include "CWorkerTimer.h"
#include "WorkerCommand.h"

class CWorkerThread : public CEventThread {
public:
    static constexpr DWORD kExitCode = 0xD10011;

    CWorkerThread();
    ~CWorkerThread() override;

    // Keeps the value and the flag, starts the worker thread unless it runs, and marks it running.
    void Configure(LONG iValue, bool bFlag);
    // Unless the timer runs: targets it at the worker, sets its first delay and period to the interval,
    // starts it, makes it tick and pauses it again (each acknowledged), and gives it the worker's raised or
    // lowered priority.
    void CreateTimer(DWORD iInterval);
    // Resume or pause the ticks (acknowledged); nothing while no timer runs.
    void StartTimer();
    void StopTimer();
    void DestroyTimer();
    // Posts {3, none, a, b, c}. Without a worker thread the record is freed and nothing runs.
    bool PostCommand(LONG a, LONG b, LONG c);
    // Posts a record the caller made (NewWorkerCommand); it is freed here when it cannot be posted.
    bool PostRecord(WorkerCommand* pRecord);
    // Ends the timer, then quits and ends the worker thread; clears the running flag and the value.
    void Stop();

    virtual void OnTick();
    virtual void OnCommand(const WorkerCommand& record);

    LONG GetTickCounter() const { return m_iTicks; }
    LONG GetValue() const { return m_iValue; }
    bool GetFlag() const { return m_bFlag; }
    bool IsRunning() const { return m_bRunning; }
    CWorkerTimer& GetTimer() { return m_timer; }

protected:
    DWORD Run() override;

private:

    std::atomic<LONG> m_iTicks{0};
    std::atomic<LONG> m_iValue{0};
    std::atomic<bool> m_bFlag{false};
    std::atomic<bool> m_bRunning{false};
    HANDLE m_hFirstEvent;
    HANDLE m_hSecondEvent;
    CWorkerTimer m_timer;
};
