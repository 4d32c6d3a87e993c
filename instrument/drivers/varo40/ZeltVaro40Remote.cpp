// Remote measurement: a worker thread polls the instrument while the operator measures with its own key,
// announces each result to the application's main window and waits until the application has taken it.

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "CCheckCommunicationDlg.h"
#include "FrameworkIds.h"
#include "Varo40Blocks.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWinThread.h"
#include "portavel/SerialPort.h"
#include "win32/Clock.h"
#include "win32/Messages.h"
#include "win32/SentMessageWait.h"
#include "win32/Sync.h"

using namespace varo40;
using framework_ids::kRemoteDataReady;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultNoResponse;
using framework_ids::kResultOk;

namespace {

constexpr DWORD kPollPauseMs = 100;
// A measurement started with the key lasts at most the longest manual integration time (two minutes);
// the user-interface thread cannot reach the instrument meanwhile.
constexpr DWORD kKeyMeasurementLimitMs = 130000;

// Warnings of a remote result's header and the warning ids its record carries.
constexpr int kWarningIdLevel = 10;     // replies OK04, OK05
constexpr int kWarningIdRange = 9;      // replies OK12, OK13

int remoteWarningId(int warning) {
    switch (warning) {
    case 4:
    case 5: return kWarningIdLevel;
    case 12:
    case 13: return kWarningIdRange;
    default: return 0;
    }
}

}  // namespace

void ZeltVaro40::createThread() {
    releaseRemoteThread();
    m_threadMainWindow = getMainWindow();
    // Kept (not deleting itself) so that the object can wait for the thread's very end.
    CWinThread* thread = AfxBeginThread(&ZeltVaro40::recvdataThread, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (thread == nullptr) {
        offThread();
        return;
    }
    thread->m_bAutoDelete = FALSE;
    m_remoteThread.reset(thread);
    thread->ResumeThread();
}

void ZeltVaro40::releaseRemoteThread() {
    if (!m_remoteThread)
        return;
    // The thread may be showing its note or a message box through this thread: keep answering.
    waitAnsweringSentMessages(m_remoteThread->m_hThread, INFINITE);
    m_remoteThread.reset();
}

UINT ZeltVaro40::recvdataThread(LPVOID arguments) {
    auto* sensor = static_cast<ZeltVaro40*>(arguments);
    // The thread's note and message boxes come from the driver's own resources.
    DriverResourceScope resources;
    sensor->remoteRunning = false;
    while (sensor->pollRemote()) {
        Sleep(kPollPauseMs);
    }
    return 0;
}

int ZeltVaro40::getRemoteData(std::vector<MeasuringData>& result) {
    const std::lock_guard<std::mutex> lock(m_remoteDataMutex);
    result = m_remoteData;
    return kResultOk;
}

bool ZeltVaro40::pollRemote() {
    remoteLock.Lock();
    remoteRunning = true;
    if (isQuitRequested() || m_port->isCanceled()) {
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

    // Each poll runs without message boxes; the display the application chose is left as it is.
    const auto poll = [this](CString& reply) {
        QuietErrors quiet;
        return doCommunication(commands::kReadMeasurementHeader, reply, kTimeoutData, true);
    };
    CString reply;
    int result = poll(reply);
    const auto measuring = [this](int polled) {
        return polled == kResultInstrumentError && instrumentState.getErrorCode() == kErrorBusy;
    };
    if (measuring(result)) {
        // The operator pressed the key: the instrument measures until it answers otherwise.
        CCheckCommunicationDlg note(driverString(kStringMeasuringData));
        note.centreOver(m_threadMainWindow);
        note.setMessage(driverString(kStringMeasuringData));
        const DWORD start = GetTickCount();
        while (measuring(result) && !isQuitRequested() && GetTickCount() - start < kKeyMeasurementLimitMs) {
            Sleep(kPollPauseMs);
            result = poll(reply);
        }
        note.DestroyWindow();
    }

    bool good = false;
    if (result == kResultInstrumentError) {
        const int code = instrumentState.getErrorCode();
        if (code == kErrorBusy || code == kErrorNoData20)
            setWarningMessage(kNoError);
        else
            setErrorMessage(code);
    } else if (result == kResultOk) {
        good = takeRemoteResult(reply);
        bool disarmed = true;
        if (triggerArmed) {
            disarmed = setTriggerEnable(false, false) == kResultOk;
            if (disarmed)
                triggerArmed = false;
        }
        if (!disarmed) {
            // The result stays in the remote data but cannot be announced: the key is still live.
            setErrorMessage(instrumentState.getErrorCode());
            AfxMessageBox(driverString(kStringFailedToReceive), MB_OK | MB_ICONEXCLAMATION);
        } else {
            bool approved = true;
            if (good && m_threadMainWindow != nullptr) {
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

bool ZeltVaro40::takeRemoteResult(const CString& header) {
    const auto hand = [this](std::vector<MeasuringData> data) {
        const std::lock_guard<std::mutex> lock(m_remoteDataMutex);
        m_remoteData = std::move(data);
    };
    hand({});
    MeasuringData record;
    record.status = setupStatus;
    record.status.setMeasurementTime(CTime::GetCurrentTime());
    const std::optional<MeasurementHeader> fields = measurementHeaderOf(header);
    if (!fields) {
        setErrorMessageTrgMode(kErrorNotReceived, this);
        return false;
    }
    record.status.setIntegralTime(static_cast<float>(fields->integrationMicroseconds * kMicroseconds));
    record.status.setWarning(remoteWarningId(statusNumber(header)), CString());
    // A remote result keeps the spectrum as the instrument sent it: no white reference is applied.
    if (getMeasurementData(record) != kResultOk)
        return false;
    const bool finite = allFinite(record.values);
    if (!finite)
        record.values.clear();
    hand({record});
    if (!finite)
        setErrorMessageTrgMode(kErrorBadData, this);
    return finite;
}
