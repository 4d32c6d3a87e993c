// Remote measurement: a worker thread polls the instrument while the operator measures with its own key,
// announces each result to the application's main window and waits until the application has taken it.

#include <utility>

#include "CCheckCommunicationDlg.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWinThread.h"
#include "portavel/UnivSerialBus.h"
#include "win32/Clock.h"
#include "win32/Messages.h"
#include "win32/SentMessageWait.h"

using namespace zeltvaro20;
using driver_text::driverString;
using framework_ids::kRemoteDataReady;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

void ZeltVaro20Pro::createThread() {
    releaseRemoteThread();
    m_threadMainWindow = getMainWindow();
    // Kept (not deleting itself) so that the object can wait for the thread's very end.
    CWinThread* thread =
        AfxBeginThread(&ZeltVaro20Pro::recvdataThread, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (thread == nullptr) {
        offThread();
        return;
    }
    thread->m_bAutoDelete = FALSE;
    m_remoteThread.reset(thread);
    thread->ResumeThread();
}

void ZeltVaro20Pro::releaseRemoteThread() {
    if (!m_remoteThread)
        return;
    // The thread may be showing its note or a message box through this thread: keep answering.
    waitAnsweringSentMessages(m_remoteThread->m_hThread, INFINITE);
    m_remoteThread.reset();
}

UINT ZeltVaro20Pro::recvdataThread(LPVOID arguments) {
    auto* sensor = static_cast<ZeltVaro20Pro*>(arguments);
    // The thread's note and message boxes come from the driver's own resources.
    driver_text::DriverResourceScope resources;
    sensor->remoteRunning = false;
    while (sensor->pollRemote())
        Sleep(kPollPauseMs);
    return 0;
}

int ZeltVaro20Pro::getRemoteData(std::vector<MeasuringData>& result) {
    const std::lock_guard<std::mutex> lock(m_remoteDataMutex);
    result = m_remoteData;
    return kResultOk;
}

int ZeltVaro20Pro::pollData(CString& reply) {
    QuietErrors quiet;
    return exchange(kCommandDataRead, reply);
}

bool ZeltVaro20Pro::pollRemote() {
    remoteLock.Lock();
    remoteRunning = true;
    if (isQuitRequested() || m_usb->isCanceled()) {
        if (triggerArmed && remoteOn && setTriggerEnable(false, false) == kResultOk)
            triggerArmed = false;
        // Idle before the end is announced: whoever waits for the end may look at once.
        remoteRunning = false;
        offThread();
        remoteLock.Unlock();
        return false;
    }
    if (!triggerArmed && remoteOn && setTriggerEnable(true, false) == kResultOk)
        triggerArmed = true;

    CString reply;
    int result = pollData(reply);
    const auto measuring = [this](int polled) {
        return polled == kResultInstrumentError && instrumentState.getErrorCode() == kErrorBusy;
    };
    if (measuring(result)) {
        // The operator pressed the key: the instrument measures until it answers otherwise. Without a main
        // window there is nobody to show the note to.
        std::unique_ptr<CCheckCommunicationDlg> note;
        if (m_threadMainWindow != nullptr) {
            note = std::make_unique<CCheckCommunicationDlg>(driverString(kStringMeasuringData));
            note->centreOver(m_threadMainWindow);
            note->setMessage(driverString(kStringMeasuringData));
        }
        const ULONGLONG start = GetTickCount64();
        while (measuring(result) && !isQuitRequested() && GetTickCount64() - start < kMeasuringLimitMs) {
            Sleep(kMeasureRetryMs);
            result = pollData(reply);
        }
        if (note)
            note->DestroyWindow();
    }

    if (result == kResultInstrumentError) {
        const int code = instrumentState.getErrorCode();
        // Still measuring (given up on, or quitting) and nothing measured yet are no errors to the thread.
        if (code == kErrorBusy || code == kErrorNoData)
            setWarningMessage(kNoError);
        else
            setErrorMessage(code);
    } else if (result == kResultOk && takeRemoteResult(reply)) {
        bool disarmed = true;
        if (triggerArmed) {
            disarmed = setTriggerEnable(false, false) == kResultOk;
            if (disarmed)
                triggerArmed = false;
        }
        if (!disarmed) {
            // The result stays in the remote data but cannot be announced: the key is still live.
            setErrorMessage(instrumentState.getErrorCode());
            AfxMessageBox(driverString(kStringFailedToReceive), MB_OK);
        } else {
            bool approved = true;
            if (m_threadMainWindow != nullptr) {
                getDataEvent.ResetEvent();
                if (PostMessage(m_threadMainWindow, kRemoteDataReady, 0, 0))
                    approved = waitForApproval();
                remoteRunning = false;
            }
            if (approved && !triggerArmed && remoteOn && setTriggerEnable(true, false) == kResultOk)
                triggerArmed = true;
        }
    }
    remoteRunning = false;
    remoteLock.Unlock();
    return true;
}

bool ZeltVaro20Pro::takeRemoteResult(const CString& reply) {
    MeasuringData record;
    const bool readable = recordOf(reply, false, record);
    record.status.setMeasurementTime(CTime::GetCurrentTime());
    {
        const std::lock_guard<std::mutex> lock(m_remoteDataMutex);
        m_remoteData.clear();
        if (readable)
            m_remoteData.push_back(std::move(record));
    }
    if (!readable)
        setErrorMessage(kErrorReceive);
    return readable;
}
