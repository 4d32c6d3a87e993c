#pragma once
// Binds the AV player to the parameter database: reads its command, file, selections, timing window and
// interface settings into value records with change flags (all at activation, the changed ones on each
// notification of its group), and writes the player's results back: command status, standard, current
// time, stream information, transport-stream interface, output availability and the sinks' EDIDs.
//
// The records are public and guarded by Lock(); the player copies them out and clears their flags under
// it. Writers do nothing while the binding is inactive or has no write control; each writes in a
// transaction of its own, opened outside the lock. Database refusals reach the caller as the database's
// exceptions.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CDBApplicationBinding.h"
#include "CDBInterfaceSettings.h"
#include "DecoderInformation.h"

// A command or standard: the value before the last change is kept as previous.
struct PlayerValueRecord {
    std::int32_t value = 0;
    std::int32_t previous = 0;
    bool changed = false;

    void Set(std::int32_t v);
};

struct PlayerFileRecord {
    std::string text;
    bool changed = false;

    void Set(const std::string& name);
};

struct PlayerSelectionRecord {
    std::int32_t service = -1;
    std::int32_t video = -1;
    std::int32_t audio = -1;
    bool changed = false;

    void Set(std::int32_t iService, std::int32_t iVideo, std::int32_t iAudio);
};

struct PlayerTimingRecord {
    double currentTime = 0.0;
    std::string text;
    double windowStart = 0.0;
    double windowStop = 0.0;
    std::int32_t videoResolution = 0;
    std::int32_t videoAspectRatio = 0;
    bool changed = false;

    // The window and the timing mode; the current time is the player's own and changes nothing.
    void Set(double start, double stop, std::int32_t resolution, std::int32_t aspect);
};

// What one update of the service lists writes; parts left empty are not written.
struct PlayerServiceLists {
    std::optional<std::vector<std::string>> services;
    std::optional<std::vector<std::string>> videos;
    std::optional<std::vector<std::string>> audios;
    std::optional<std::int32_t> serviceSelect;
    std::optional<std::int32_t> videoSelect;
    std::optional<std::int32_t> audioSelect;

    bool Empty() const {
        return !services && !videos && !audios && !serviceSelect && !videoSelect && !audioSelect;
    }
};

class CDBAVPlayer : public CDBApplicationBinding {
public:
    enum class Sink { Hdmi, Vga };

    CDBAVPlayer();
    ~CDBAVPlayer();
    CDBAVPlayer(const CDBAVPlayer&) = delete;
    CDBAVPlayer& operator=(const CDBAVPlayer&) = delete;

    // Keeps the control and reads every parameter the player follows in one read transaction; then
    // everything counts as changed. Raises for a null control and for a second one.
    void AttachReadTransaction(IBTTransactionControl* pIReadTa);
    // Keeps the control and writes the stream information once as unknown, active or not.
    void AttachWriteTransaction(IBTTransactionControl* pIWriteTa);
    void SetActive() { SetPublishing(true); }
    void ClearActive() { SetPublishing(false); }
    bool IsActive() { return IsPublishing(); }

    // Under Lock(): reads what the notification reports changed, through the records' setters.
    void ReadChanges(const CTaNotification& notification);
    // Opens a write transaction, looks at the notification and drops the transaction unfinished.
    void TouchWriteTransaction(const CTaNotification& notification) { TouchWrite(notification, false); }

    void WriteCommandStatus(std::int32_t iCommand);
    void WriteStandard(std::int32_t iStandard);
    void WriteCurrentTime(double time);
    void WriteTsInterface();
    void WriteInterfaceAvailability();
    // Null: nothing known.
    void WriteStreamInfo(const DecoderInformation* pInfo);
    // Lists and selects in one transaction, committed when it holds anything.
    void WriteServiceLists(const PlayerServiceLists& lists);
    void WriteEdidText(Sink sink, const std::string& edid);
    void WriteEdidBytes(Sink sink, const std::uint8_t* pBytes, std::uint32_t count);

    // Writes the bytes ("---" for none) to a file of the media folder: 0, or 303750 when the name is
    // refused or the file cannot be written. Null arguments raise.
    static std::int32_t WriteEdidFile(const char* pAbsoluteFilename, const std::uint8_t* pData, std::uint32_t length);

    // The records, under Lock().
    PlayerValueRecord m_command;
    PlayerValueRecord m_standard;
    PlayerFileRecord m_fileName;
    PlayerSelectionRecord m_selection;
    PlayerTimingRecord m_timing;
    CDBInterfaceSettings m_avSettings;

private:
    // Reads from a transaction: all parameters, or those the notification names.
    void Read(IBTDatabaseTransaction* pTransaction, const CTaNotification* pNotification);
};
