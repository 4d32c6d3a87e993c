#pragma once
// The base of every application task of PavexFSoft. A task is a reference-counted object (the count
// starts at 0; the task deletes itself when it returns to 0) that receives the database's notifications
// and the board's PCI interrupts through traced sinks, and owns one thread. The thread waits for the stop
// event, the execute event or the time-out; it runs OnExecuteEvent for the execute event and OnTimer at
// each time-out while it runs. An interrupt only signals the execute event.
//
// Every wait runs on the platform clock. An error that escapes OnTimer or OnExecuteEvent is reported with
// RepairError on the task's thread and the loop goes on.

#include <QThread>

#include <atomic>
#include <memory>

#include "CTaNotification.h"
#include "generator/CMutex.h"
#include "generator/CSmartPtr.h"
#include "generator/componentshell/CBtEvent.h"
#include "generator/componentshell/CENotificationSinks.h"
#include "generator/componentshell/CEPciInterruptCallback.h"

class CFSoftTask : public CENotificationSink<CBNotificationSink>,
                   public CETaNotificationSink<CBTaNotificationSink>,
                   public CEPciInterruptCallback<CBPciInterruptCallback> {
public:
    // Thread states.
    static constexpr LONG kNotRunning = 0;
    static constexpr LONG kRunning = 2;
    static constexpr LONG kStopped = 3;
    static constexpr DWORD kDefaultTimeout = 1000;

    CFSoftTask();
    ~CFSoftTask() override;
    CFSoftTask(const CFSoftTask&) = delete;
    CFSoftTask& operator=(const CFSoftTask&) = delete;

    // IUnknown of all three sinks: IBTNotificationSink, IBTTaNotificationSink, IBTPciInterruptCallback.
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // Shares the component's object data (for tracing). A null reference raises "pCoClassInfo == NULL".
    void SetObjectDataReference(CObjectDataReferenceBase* pReference);
    // The time-out of the thread's wait, from its next wait on.
    void SetTimeout(DWORD milliseconds);
    DWORD GetTimeout() const { return m_iTimeout; }
    LONG GetThreadState() const { return m_iThreadState; }

    // Keeps both transaction controls (the old ones released) and calls Activate.
    void ActivateTask(IBTTransactionControl* pReadControl, IBTTransactionControl* pWriteControl);
    // Calls Deactivate, then releases the write control and then the read control.
    void DeactivateTask();

    bool IsUpdateInProgress() const { return m_bUpdateInProgress; }
    void SetUpdateInProgress(bool bInProgress) { m_bUpdateInProgress = bInProgress; }

    // The operations, in slot order.
    virtual void Initialize(long iParameter) = 0;
    virtual void Uninitialize() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void OnForeignNotification(TaNotificationData* pData, long iKey);
    // Without data: apply everything again.
    virtual void OnNotification(TaNotificationData* pData) = 0;
    virtual void OnSystemStarted();
    // Stops the thread.
    virtual void Shutdown();
    virtual void OnFurtherHook1();
    virtual void OnFurtherHook2();
    // Unless the thread runs: starts it and waits without limit until it has started.
    virtual void StartThread();
    // While the thread runs: signals the stop event, waits without limit until it has stopped, state 3.
    virtual void StopThread();
    virtual void OnTimer() = 0;
    virtual void OnExecuteEvent() = 0;

protected:
    // IBTNotificationSink's hook: nothing in a task.
    void DoExecute(long iClientCookie) override;
    // An interrupt only wakes the task's thread through the execute event.
    void DoServiceInterrupt(ULONG iInterruptSource, ULONG iInterruptData) override;

    CSmartPtr<IBTTransactionControl> m_pWriteTransactionControl;
    CSmartPtr<IBTTransactionControl> m_pReadTransactionControl;

private:
    class CTaskThread : public QThread {
    public:
        explicit CTaskThread(CFSoftTask& task) : m_task(task) {}

    protected:
        void run() override { m_task.ThreadBody(); }

    private:
        CFSoftTask& m_task;
    };

    void ThreadBody();

    std::atomic<ULONG> m_iRefs{0};
    CRITICAL_SECTION m_objectLock;
    std::unique_ptr<CTaskThread> m_pThread;
    CMutex m_mutex{true};
    std::atomic<bool> m_bUpdateInProgress{false};
    CBtEvent m_startedEvent{true, true};
    CBtEvent m_stoppedEvent{true, true};
    CBtEvent m_stopEvent{true, true};
    CBtEvent m_executeEvent{true, true};
    std::atomic<LONG> m_iThreadState{kNotRunning};
    std::atomic<DWORD> m_iTimeout{kDefaultTimeout};
};
