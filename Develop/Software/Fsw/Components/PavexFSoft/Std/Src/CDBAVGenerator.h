#pragma once
// Binds the AV generator to the parameter database: reads the group AVGenerator and the InterfaceSettings
// parameters the generator uses into value records with change flags (all at once, or as a notification
// reports them changed), and writes the generator's status, progress, current frame, video format, EDID
// data and output availability back. The records are public and guarded by Lock(), which the application
// holds while it copies them; the lock is re-entrant for its owner.
//
// Writers do nothing unless writing is enabled and a write control is attached; each writes in a
// transaction of its own. Database refusals reach the caller as the database's exceptions.

#include <cstdint>
#include <string>

#include "CDBApplicationBinding.h"
#include "CDBInterfaceSettings.h"
#include "GeneratorValueRecords.h"
#include "MotionRecord.h"

struct GeneratorCommandRecord {
    // Command values; 3 and anything unknown are kept as stop.
    enum : std::int32_t { kStop = 0, kPlay = 1, kPause = 2 };

    std::int32_t value = kStop;
    std::int32_t previous = kStop;
    std::int32_t lastStatus = 0;  // the command status published last
    bool changed = false;

    // Keeps the old value as previous and marks the record changed, only when v differs.
    void Set(std::int32_t v);
};

class CDBAVGenerator : public CDBApplicationBinding {
public:
    static constexpr std::int32_t kErrFileWrite = 303750;

    CDBAVGenerator();
    ~CDBAVGenerator();
    CDBAVGenerator(const CDBAVGenerator&) = delete;
    CDBAVGenerator& operator=(const CDBAVGenerator&) = delete;

    // Keeps the control and reads every parameter in a read transaction of it. Raises for a null control
    // and for a second one while one is attached.
    void AttachReadTransaction(IBTTransactionControl* pIReadTa);
    void AttachWriteTransaction(IBTTransactionControl* pIWriteTa);
    void EnableWriting() { SetPublishing(true); }
    void DisableWriting() { SetPublishing(false); }
    bool IsWritingEnabled() { return IsPublishing(); }

    void ReadAll(IBTDatabaseTransaction* pTransaction);
    // Reads what the notification reports changed; a flag is set only where a value really differs.
    void ReadChanges(const CTaNotification& notification);

    void WriteCommandStatus(std::int32_t iStatus);
    // Play mode 0, 1, 2 (stop, play, pause) as the status stopped, running, paused.
    void WriteCommandFromPlayMode(std::int32_t iMode);
    void WriteProgress(std::int32_t iProgress);
    void WriteCurrentFrame(std::int32_t iFrame);
    void WriteVideoFormat();
    void WriteHdmiEdidText(const char* pszText);
    void WriteVgaEdidText(const char* pszText);
    void WriteHdmiEdidBytes(const std::uint8_t* pBytes, std::uint32_t count);
    void WriteVgaEdidBytes(const std::uint8_t* pBytes, std::uint32_t count);
    void WriteInterfaceAvailability();
    // Opens a write transaction, looks at the notification and drops the transaction unfinished.
    void TouchWriteTransaction(const CTaNotification& notification) { TouchWrite(notification, true); }

    // Writes the bytes ("---" for none) to a file of the media folder: 0, or 303750 when the name is
    // refused or the file cannot be written. Null arguments raise.
    static std::int32_t WriteEdidFile(const char* pAbsoluteFilename, const std::uint8_t* pData, std::uint32_t length);

    // The records, under Lock().
    GeneratorCommandRecord m_command;
    TextWithFlag m_fileName;
    PlayFileRecord m_playSettings;
    CDBInterfaceSettings m_avSettings;
    PixelAdjustRecord m_pixelAdjust;
    AudioLevelRecord m_audioLevel;
    MotionRecord m_motion;

private:
    void WriteText(const char* pszPath, const char* pszText);
};
