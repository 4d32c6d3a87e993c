/*
 * Plays a file in name only: no stream is decoded, and the playing time is worked out from the
 * clock. Poll reads the command and file name from the database in one transaction, moves the
 * Stopped, Playing and Paused state on, and writes the time and packet length code back. Start
 * runs Poll on a thread until Stop signals the event and joins it. The state has no lock, so Poll
 * is to be called directly only while that thread is not running.
 */
#include "CPlayControlPartner.h"

#include <memory>
#include <variant>

#include "CDbTa.h"
#include "DbAccessResult.h"
#include "generator/media/Tsrelo.h"
#include "win32/Clock.h"

namespace {

constexpr const char* kCommand = "ReadTAPlay:Play:AVPlayerCommand";
constexpr const char* kFileName = "ReadTAPlay:Play:AVPlayerAbsoluteFileName";
constexpr const char* kCurrentTime = "ReadTAPlay:Play:CurrentTime";
constexpr const char* kPacketLength = "ReadTAPlay:Play:TsPacketLength";

}  // namespace

// A manual-reset event, so a stop request stays set until Start resets it.
CPlayControlPartner::CPlayControlPartner() : m_hStop(CreateEvent(nullptr, TRUE, FALSE, nullptr)) {}

CPlayControlPartner::~CPlayControlPartner() {
    // The thread waits on the handle, so it has to be joined before the handle is closed.
    Stop();
    CloseHandle(m_hStop);
}

bool CPlayControlPartner::Open(const std::string& descriptionPath, std::string& error) {
    m_database.Attach(CParameterDatabase::Load(descriptionPath, error));
    return m_database != nullptr;
}

void CPlayControlPartner::Start() {
    if (m_thread.joinable() || m_database == nullptr) return;
    // Stop leaves the event set; without the reset a restarted thread would end at its first wait.
    // The loop waits before it polls, so the first poll comes one period after the start.
    ResetEvent(m_hStop);
    m_thread = std::thread([this] {
        while (WaitForSingleObject(m_hStop, kPollPeriod) == WAIT_TIMEOUT) Poll();
    });
}

void CPlayControlPartner::Stop() {
    if (!m_thread.joinable()) return;
    SetEvent(m_hStop);
    m_thread.join();
}

long CPlayControlPartner::packetLengthCodeOf(const std::string& file) const {
    ITsrelo* pReader = nullptr;
    CreateITsrelo(&pReader);
    if (pReader == nullptr) return -1;
    // The reader fills this local record, so the packet length can still be read after the reader
    // is released. Failure is -1 because 0 is a valid code, the one for 188-byte packets.
    TSRELO_FILE_RECORD record{};
    const bool opened = pReader->Open(file.c_str(), &record) == 0 && record.iFileType == TSRELO_FILE_TS;
    ReleaseITsrelo(&pReader);
    if (!opened) return -1;
    switch (record.dwPacketLength) {
    case 204: return 1;
    case 208: return 2;
    default: return 0;
    }
}

void CPlayControlPartner::Poll() {
    if (m_database == nullptr) return;
    long command = 0;
    std::string file;
    try {
        CDbTaRead transaction;
        if (FAILED(transaction.Create(CSmartPtr<IBTTransactionControl>(m_database->ReadControl())))) return;
        const CParValue commandValue = transaction->Read(kCommand).value;
        const CParValue fileValue = transaction->Read(kFileName).value;
        transaction.Finish();
        // A value of another type leaves the command at 0, which counts as stop, or the file name
        // empty.
        if (const long* number = std::get_if<long>(&commandValue)) command = *number;
        if (const std::string* text = std::get_if<std::string>(&fileValue)) file = *text;
    } catch (CDbAccessResult* refusal) {
        // Refusals are thrown by pointer and belong to the catcher. Returning here keeps the state
        // as it was until the next poll.
        std::unique_ptr<CDbAccessResult> owned(refusal);
        return;
    }

    const ULONGLONG now = GetTickCount64();
    // Tested before resuming, so a new file name starts from 0 even when the player is playing or
    // paused. A file that failed to open is tried again on each poll while the command stays 1.
    if (command == 1 && (m_state == State::Stopped || file != m_file)) {
        const long code = packetLengthCodeOf(file);
        m_file = file;
        m_uHeld = 0;
        m_uAnchor = now;
        m_state = code < 0 ? State::Stopped : State::Playing;  // a file that cannot be played stays stopped
        if (code >= 0) m_iPacketLengthCode = code;
    } else if (command == 1 && m_state == State::Paused) {
        // The anchor moves to now so that the pause is not counted.
        m_uAnchor = now;
        m_state = State::Playing;
    } else if (command == 2 && m_state == State::Playing) {
        m_uHeld += now - m_uAnchor;
        m_state = State::Paused;
    } else if (command != 1 && command != 2) {
        m_state = State::Stopped;
        m_uHeld = 0;
    }
    // Time is derived from the clock rather than summed per poll, so a late poll or refused write
    // loses nothing. With 2000 ms held and a resume 300 ms ago, played is 2300 and 2.3 is written.
    const ULONGLONG played = m_uHeld + (m_state == State::Playing ? now - m_uAnchor : 0);
    write(m_state == State::Stopped ? 0.0 : static_cast<double>(played) / 1000.0, m_iPacketLengthCode);
}

void CPlayControlPartner::write(double currentTime, long packetLengthCode) {
    try {
        CDbTaWrite transaction(CSmartPtr<IBTTransactionControl>(m_database->WriteControl()));
        transaction->Write(kCurrentTime, CParValue(currentTime), 0);
        transaction->Write(kPacketLength, CParValue(packetLengthCode), 0);
        transaction.Finish();
    } catch (CDbAccessResult* refusal) {
        // The refused values are dropped; the next poll writes fresh ones.
        std::unique_ptr<CDbAccessResult> owned(refusal);
    }
}
