#include "CApplicationSettling.h"

#include <vector>

#include "CDbParNumArray.h"
#include "CDbParStringScalar.h"
#include "DbAccessResult.h"
#include "generator/board/OrlixBoard.h"

namespace pavexhost {

namespace {

constexpr const char* kCurrentApplication = "CurrentApplication";
constexpr const char* kHdmiEdid = "DisplayData:Hdmi:EdidBinary";
constexpr const char* kVgaEdid = "DisplayData:Vga:EdidBinary";
// What an application publishes for a sink it has not read.
const std::vector<char> kPlaceholder = {'-', '-', '-'};

// The database of the application named by the global database, or none (the TS player has no outputs
// of its own to read).
long applicationKey(const std::string& application) {
    if (application == "AV PLAYER") return kAvPlayerKey;
    if (application == "AV GENER.") return kAvGeneratorKey;
    return 0;
}

}  // namespace

std::string CApplicationSettling::currentApplication() const {
    CSmartPtr<IBTDatabaseGroupNavigation> global(m_databases.Database(kCurrentApplicationKey));
    if (global == nullptr) return {};
    try {
        return CDbParStringScalar(global, CBtString(kCurrentApplication), 0).Val().ToUtf8();
    } catch (CDbAccessResult* refusal) {
        delete refusal;
        return {};
    }
}

bool CApplicationSettling::holdsEdid(CParameterDatabase* pDatabase, const char* pszPath) const {
    try {
        CDbParNumArray<char> edid(CSmartPtr<IBTDatabaseGroupNavigation>(pDatabase), CBtString(pszPath), 0);
        const long size = edid.GetSize();
        if (size != static_cast<long>(kPlaceholder.size())) return size > 0;
        std::vector<char> bytes(kPlaceholder.size());
        edid.Val(0, size, bytes.data());
        return bytes != kPlaceholder;
    } catch (CDbAccessResult* refusal) {
        delete refusal;
        return false;
    }
}

bool CApplicationSettling::IsSettling() {
    const std::string application = currentApplication();
    const auto now = std::chrono::steady_clock::now();
    const OrlixBoard::State board = OrlixBoard::GetState();
    std::lock_guard lock(m_lock);
    if (!m_bStarted || application != m_episode.application) {
        m_episode = Episode{};
        m_episode.application = application;
        m_episode.start = now;
        m_episode.iHdmiReads = board.iHdmiEdidReads;
        m_episode.iVgaReads = board.iVgaEdidReads;
        m_episode.bAtStart = !m_bStarted;
        m_bStarted = true;
    }
    if (m_episode.bSettled) return false;
    CParameterDatabase* pDatabase = m_databases.Database(applicationKey(application));
    if (pDatabase == nullptr || now - m_episode.start >= kLongestSettling) {
        m_episode.bSettled = true;
        return false;
    }
    const bool bHdmi = OrlixBoard::IsSinkPlugged(OrlixBoard::Sink::Hdmi);
    const bool bVga = OrlixBoard::IsSinkPlugged(OrlixBoard::Sink::Vga);
    // At the start nothing was published before, so the database alone tells.
    if (!m_episode.bAtStart) {
        if ((bHdmi && board.iHdmiEdidReads <= m_episode.iHdmiReads) ||
            (bVga && board.iVgaEdidReads <= m_episode.iVgaReads))
            return true;
        if (!m_episode.bRead) {
            m_episode.bRead = true;
            m_episode.read = now;
        }
        // A placeholder the application took just before the read may still be on its way to the database.
        if (now - m_episode.read < kPublishingTime) return true;
    }
    m_episode.bSettled = (!bHdmi || holdsEdid(pDatabase, kHdmiEdid)) && (!bVga || holdsEdid(pDatabase, kVgaEdid));
    return !m_episode.bSettled;
}

}  // namespace pavexhost
