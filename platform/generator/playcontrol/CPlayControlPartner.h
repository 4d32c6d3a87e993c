#pragma once
// The play-control partner: the database "ReadTAPlay" whose "ReadTAPlay:Play:" parameters the AV player
// writes and polls, and the small player behind it. Play of a media-folder file advances
// "ReadTAPlay:Play:CurrentTime" (seconds) with the platform clock and sets "ReadTAPlay:Play:TsPacketLength"
// from the file; pause holds the time; stop gives 0. The host links Navigation() under kObjectGuid.

#include <cstdint>
#include <string>
#include <thread>

#include "CParameterDatabase.h"
#include "com/Guid.h"
#include "generator/CSmartPtr.h"
#include "win32/Sync.h"

class CPlayControlPartner {
public:
    static constexpr GUID kObjectGuid = com::guid("{AF09BA39-B5C0-40EB-ADEC-D5AB26D095A4}");
    static constexpr DWORD kPollPeriod = 100;

    CPlayControlPartner();
    ~CPlayControlPartner();
    CPlayControlPartner(const CPlayControlPartner&) = delete;
    CPlayControlPartner& operator=(const CPlayControlPartner&) = delete;

    // Loads the partner's database description (data/pavex/database/ReadTAPlay.json); false with a message.
    bool Open(const std::string& descriptionPath, std::string& error);
    IBTDatabaseGroupNavigation* Navigation() const { return m_database; }

    // Follows the command and file once and writes the time and packet length.
    void Poll();
    // Polls every kPollPeriod ms on a thread of its own until Stop.
    void Start();
    void Stop();

private:
    enum class State { Stopped, Playing, Paused };

    long packetLengthCodeOf(const std::string& file) const;
    void write(double currentTime, long packetLengthCode);

    CSmartPtr<CParameterDatabase> m_database;
    State m_state = State::Stopped;
    std::string m_file;
    ULONGLONG m_uAnchor = 0;  // clock at the last play
    ULONGLONG m_uHeld = 0;    // ms played before the last play
    long m_iPacketLengthCode = 0;
    HANDLE m_hStop;
    std::thread m_thread;
};
