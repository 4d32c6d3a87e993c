#pragma once
// Whether the generator is still taking over its outputs after its current application changed. The
// application that becomes current reads its sinks' EDIDs on the first poll of its outputs, a second
// after the change, and publishes them at its next tick; until then its database answers the placeholder
// "---", or what it published when it was current before, which the placeholder may replace for a while.
// The change is over once the board has handed out each plugged sink's EDID since the change, a
// placeholder taken just before that has had kPublishingTime to reach the database, and the application's
// database holds an EDID of each; at the start, with nothing older to mistake for it, the database alone
// tells. A sink whose EDID never comes holds nothing up for longer than kLongestSettling.
//
// Safe to call from any thread; each call looks afresh.

#include <chrono>
#include <mutex>
#include <string>

#include "CPavexDatabases.h"

namespace pavexhost {

class CApplicationSettling {
public:
    static constexpr std::chrono::seconds kLongestSettling{10};
    static constexpr std::chrono::milliseconds kPublishingTime{200};

    explicit CApplicationSettling(const CPavexDatabases& databases) : m_databases(databases) {}

    bool IsSettling();

private:
    struct Episode {
        std::string application;  // the global database's CurrentApplication
        std::chrono::steady_clock::time_point start;
        int iHdmiReads = 0;       // the board's EDID reads at the start
        int iVgaReads = 0;
        bool bAtStart = false;    // the instrument's start: nothing was published before
        bool bRead = false;       // the board has handed out the EDIDs since the start, first seen at read
        std::chrono::steady_clock::time_point read;
        bool bSettled = false;
    };

    std::string currentApplication() const;
    bool holdsEdid(CParameterDatabase* pDatabase, const char* pszPath) const;

    const CPavexDatabases& m_databases;
    std::mutex m_lock;
    Episode m_episode;
    bool m_bStarted = false;  // an episode was begun
};

}  // namespace pavexhost
