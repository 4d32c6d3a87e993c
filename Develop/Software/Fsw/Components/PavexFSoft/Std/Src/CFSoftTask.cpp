/*
 * Runs a task's thread and turns its wake-ups into calls of the derived class's hooks. StartThread
 * and StopThread each wait on an event that ThreadBody sets, and the shared thread state decides
 * whether they have anything to do. DoServiceInterrupt leaves the work to the thread by setting an
 * event. The last Release deletes the object, whose destructor stops the thread before freeing
 * what it uses.
 */
#include "CFSoftTask.h"

#include "RunReported.h"
#include "com/ComRuntime.h"
#include "generator/BtError.h"
#include "generator/BtQueryInterface.h"

CFSoftTask::CFSoftTask() : m_pThread(std::make_unique<CTaskThread>(*this)) {
    InitializeCriticalSection(&m_objectLock);
}

CFSoftTask::~CFSoftTask() {
    // A task released while its thread still runs stops it first: the thread calls into this object.
    StopThread();
    m_pThread.reset();
    m_pWriteTransactionControl.Release();
    m_pReadTransactionControl.Release();
    DeleteCriticalSection(&m_objectLock);
}

HRESULT CFSoftTask::QueryInterface(REFIID riid, void** ppv) {
    // Each cast yields the pointer of that particular base, so the three interfaces must not share
    // one uncast pointer.
    return BtAnswerQueryInterface(
        riid, ppv,
        {{IID_IBTNotificationSink, static_cast<IBTNotificationSink*>(this)},
         {IID_IBTTaNotificationSink, static_cast<IBTTaNotificationSink*>(this)},
         {IID_IBTPciInterruptCallback, static_cast<IBTPciInterruptCallback*>(this)}});
}

ULONG CFSoftTask::AddRef() {
    return ++m_iRefs;
}

ULONG CFSoftTask::Release() {
    // The count is kept in a local because m_iRefs no longer exists after the delete.
    const ULONG left = --m_iRefs;
    if (left == 0) delete this;
    return left;
}

void CFSoftTask::SetObjectDataReference(CObjectDataReferenceBase* pReference) {
    if (pReference == nullptr)
        ThrowError("pCoClassInfo == NULL", "CFSoftTask", __DATE__, __LINE__, false, "", E_POINTER);
    SetObjectData(pReference->GetObjectData());
}

void CFSoftTask::SetTimeout(DWORD milliseconds) {
    m_iTimeout = milliseconds;
}

void CFSoftTask::ActivateTask(IBTTransactionControl* pReadControl, IBTTransactionControl* pWriteControl) {
    m_pReadTransactionControl = pReadControl;
    m_pWriteTransactionControl = pWriteControl;
    // Called last, so that the derived class's Activate already finds both controls;
    // DeactivateTask mirrors this and releases them only after Deactivate.
    Activate();
}

void CFSoftTask::DeactivateTask() {
    Deactivate();
    m_pWriteTransactionControl.Release();
    m_pReadTransactionControl.Release();
}

void CFSoftTask::OnForeignNotification(TaNotificationData*, long) {}
void CFSoftTask::OnSystemStarted() {}

void CFSoftTask::Shutdown() {
    StopThread();
}

void CFSoftTask::OnFurtherHook1() {}
void CFSoftTask::OnFurtherHook2() {}

void CFSoftTask::StartThread() {
    if (m_iThreadState == kRunning) return;
    m_pThread->start();
    WaitForSingleObject(m_startedEvent.GetHandle(), INFINITE);
}

void CFSoftTask::StopThread() {
    if (m_iThreadState != kRunning) return;
    m_stopEvent.Set();
    // Waits for the thread itself, so a hook running on that thread must not call this.
    WaitForSingleObject(m_stoppedEvent.GetHandle(), INFINITE);
    // The body has signalled its end; joining lets the thread object start again.
    m_pThread->wait();
    m_iThreadState = kStopped;
}

void CFSoftTask::DoExecute(long) {}

void CFSoftTask::DoServiceInterrupt(ULONG, ULONG) {
    m_executeEvent.Set();
}

void CFSoftTask::ThreadBody() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // Set before the started event, so a second StartThread after the first has returned sees
    // kRunning and does nothing.
    m_iThreadState = kRunning;
    m_startedEvent.Set();
    const HANDLE events[] = {m_stopEvent.GetHandle(), m_executeEvent.GetHandle()};
    for (;;) {
        const DWORD result = WaitForMultipleObjects(2, events, FALSE, m_iTimeout);
        // With both events signalled the wait reports the lowest index, so a stop wins over a
        // pending execute.
        if (result == WAIT_OBJECT_0) break;
        if (result == WAIT_OBJECT_0 + 1) {
            RunReported("CFSoftTask", "OnExecuteEvent", [this] { OnExecuteEvent(); });
        } else if (result == WAIT_TIMEOUT && m_iThreadState == kRunning) {
            RunReported("CFSoftTask", "OnTimer", [this] { OnTimer(); });
        }
    }
    CoUninitialize();
    m_stoppedEvent.Set();
}
