// Remote measurement: the user-interface thread and the model's remote thread share the instrument
// through one lock. The remote thread holds it for each poll and while its result waits for approval.

#include "ConcreteSensor.h"
#include "FrameworkIds.h"
#include "win32/SentMessageWait.h"
#include "mfc/VocabrixSession.h"
#include "mfc/AfxMessageBox.h"
#include "portavel/HostConnection.h"
#include "win32/Clock.h"
#include "win32/Messages.h"
#include "win32/Sync.h"

namespace {

using namespace framework_ids;

// The user-interface thread looks again after this pause.
constexpr DWORD kPollStepMs = 10;
// Longest a remote poll may keep the lock (command time-outs are at most 10 s, a measurement started with
// the instrument's key about a minute); beyond it the remote thread counts as unable to answer.
constexpr DWORD kRemoteAnswerLimitMs = 90000;
// A cancelled remote thread ends within one exchange time-out.
constexpr DWORD kThreadEndLimitMs = 15000;

}  // namespace

bool ConcreteSensor::removeRemoteNotification() {
    MSG message{};
    return PeekMessage(&message, getMainWindow(), kRemoteNotifyFirst, kRemoteNotifyLast, PM_REMOVE) != FALSE;
}

bool ConcreteSensor::lockWithin(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (!TryEnterCriticalSection(remoteLock)) {
        if (milliseconds != INFINITE && GetTickCount() - start >= milliseconds) {
            return false;
        }
        pauseAnsweringSentMessages(kPollStepMs);
    }
    return true;
}

int ConcreteSensor::remoteMeasure() {
    // A remote thread of an earlier run that never ended still uses this object's state.
    if (remoteThreadAlive) {
        return kResultInstrumentError;
    }
    // A thread of an earlier run that has just ended may still be letting go of the lock.
    lockWithin(INFINITE);
    remoteOn = true;
    quitEvent.ResetEvent();
    onThread();
    createThread();
    const int result = setTriggerEnable(true, false);
    if (result == kResultOk) {
        triggerArmed = true;
    } else {
        // The caller takes remote measurement as off and stops guarding its operations, so the thread
        // must not go on talking to the instrument.
        askRemoteThreadToEnd();
    }
    remoteLock.Unlock();
    if (result != kResultOk) {
        waitForRemoteThreadEnd();
    }
    return result;
}

int ConcreteSensor::quitRemoteMeasure(bool disarm) {
    // A result waiting for approval is given up, so that the thread lets go of the lock.
    quitEvent.SetEvent();
    const bool heldByCaller = lockedByCaller;
    lockedByCaller = false;
    int result = kResultOk;
    bool locked = false;
    if (disarm) {
        locked = lockWithin(kRemoteAnswerLimitMs);
        if (!locked) {
            // The thread is stuck in an exchange: break it off and try once more.
            askRemoteThreadToEnd();
            locked = lockWithin(kThreadEndLimitMs);
        }
        if (locked) {
            result = setTriggerEnable(false, false);
            if (result == kResultOk) {
                triggerArmed = false;
            }
        } else {
            result = kResultInstrumentError;
        }
    }
    askRemoteThreadToEnd();
    if (locked) {
        remoteLock.Unlock();
    }
    // Without disarming the caller holds the lock from lockRemote.
    if (heldByCaller) {
        remoteLock.Unlock();
    }
    if (!waitForRemoteThreadEnd() && result == kResultOk) {
        result = kResultInstrumentError;
    }
    return result;
}

void ConcreteSensor::askRemoteThreadToEnd() {
    quitEvent.SetEvent();
    remoteOn = false;
    cancelConnection();
}

bool ConcreteSensor::waitForRemoteThreadEnd() {
    if (!remoteThreadAlive) {
        return true;
    }
    // A thread that cannot answer is not waited for; it keeps the object alive (see deleteInstance).
    waitAnsweringSentMessages(threadEndedEvent, kThreadEndLimitMs);
    return !remoteThreadAlive;
}

int ConcreteSensor::lockRemote() {
    for (;;) {
        if (remoteRunning) {
            // A result announced and still waiting: its notification is in the queue, or it was lost on the
            // way (the thread then waits for an approval that nothing would bring).
            if (removeRemoteNotification() || awaitingApproval) {
                if (remoteRunning) {
                    approveGetData();
                    AfxMessageBox(loadVocabrixString(kMessageRemoteResultDropped), MB_OK);
                    return kResultRemotePending;
                }
            } else {
                pauseAnsweringSentMessages(kPollStepMs);
                continue;
            }
        }
        // A poll may have begun since the thread was seen idle; then wait for it like for any busy thread
        // instead of blocking on the lock while its result might wait for this very thread.
        if (TryEnterCriticalSection(remoteLock)) {
            break;
        }
        pauseAnsweringSentMessages(kPollStepMs);
    }
    lockedByCaller = true;
    if (!triggerArmed) {
        return kResultOk;
    }
    const int result = setTriggerEnable(false, false);
    if (result == kResultOk) {
        triggerArmed = false;
    }
    return result;
}

int ConcreteSensor::unlockRemote(bool flag) {
    int result = kResultOk;
    if (!triggerArmed) {
        result = setTriggerEnable(true, flag);
        if (result == kResultOk) {
            triggerArmed = true;
        }
    }
    // Only a lock that lockRemote took is given back.
    if (lockedByCaller) {
        lockedByCaller = false;
        remoteLock.Unlock();
    }
    return result;
}

void ConcreteSensor::approveGetData() {
    awaitingApproval = false;
    getDataEvent.SetEvent();
}

bool ConcreteSensor::runRemote() { return remoteRunning; }

void ConcreteSensor::onThread() {
    threadEndedEvent.ResetEvent();
    remoteThreadAlive = true;
}

void ConcreteSensor::offThread() {
    remoteThreadAlive = false;
    threadEndedEvent.SetEvent();
}

bool ConcreteSensor::waitForApproval() {
    awaitingApproval = true;
    const HANDLE events[] = {getDataEvent, quitEvent};
    const bool approved = WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0;
    awaitingApproval = false;
    return approved;
}

bool ConcreteSensor::isQuitRequested() const { return WaitForSingleObject(quitEvent, 0) == WAIT_OBJECT_0; }

void ConcreteSensor::cancelConnection() {
    if (connection != nullptr) {
        connection->cancel();
    }
}

bool ConcreteSensor::deleteInstance(AbstractSensorStrategy* strategy) {
    if (auto* sensor = dynamic_cast<ConcreteSensor*>(strategy); sensor != nullptr) {
        if (sensor->remoteThreadAlive) {
            sensor->quitRemoteMeasure(true);
            if (sensor->remoteThreadAlive) {
                return false;
            }
        }
        // A thread that has just ended may still be letting go of the lock.
        if (!sensor->lockWithin(kThreadEndLimitMs)) {
            return false;
        }
        sensor->remoteLock.Unlock();
    }
    delete strategy;
    return true;
}
