/*
 * Connects the loaded databases to the command interface and takes them apart again. Start gives
 * each database a sink that forwards its notifications, then activates the applications and
 * reports the end of the update. Stop, also run by the destructor, works from the same sinks and
 * command pointer.
 */
#include "CFSoftApplications.h"

#include <mutex>
#include <string>

#include "CTaNotification.h"
#include "generator/SettingsStore.h"
#include "win32/Registry.h"

namespace pavexhost {

namespace {

constexpr const char* kHardwareRegistryKey = "SOFTWARE\\Brantel\\Hardware";
constexpr const char* kDeviceNameValue = "DeviceName";

}  // namespace

// Hands a database's notifications to the command interface under the database's key, until cut off.
// Cutting off waits for a notification in progress, so that none reaches the component after it.
class CFSoftApplications::CRoutingSink : public CBTaNotificationSink {
public:
    CRoutingSink(IBTFSoftCommand* pCommand, long iKey) : m_pCommand(pCommand), m_iKey(iKey) {}
    void CutOff() {
        // DoExecute holds this lock throughout Execute. The mutex is not recursive, so Execute
        // must not lead back here on its own thread.
        std::lock_guard lock(m_lock);
        m_bOpen = false;
    }

protected:
    void DoExecute(long, TaNotificationData* pData) override {
        std::lock_guard lock(m_lock);
        if (m_bOpen)
            m_pCommand->Execute(pData, m_iKey);
    }

private:
    std::mutex m_lock;
    CSmartPtr<IBTFSoftCommand> m_pCommand;
    long m_iKey;
    bool m_bOpen = true;
};

CFSoftApplications::CFSoftApplications() = default;

CFSoftApplications::~CFSoftApplications() { Stop(); }

// Only the address of the databases is kept, so they must stay loaded until Stop.
void CFSoftApplications::Start(IBTFSoftCommand* pCommand, const CPavexDatabases& databases) {
    m_command = pCommand;
    m_pDatabases = &databases;
    // Every sink is in place before the first Activate, so changes made during activation are
    // already routed.
    for (const auto& [key, database] : databases.All()) {
        m_sinks[key].Attach(new CRoutingSink(pCommand, key));
        database->Advise(m_sinks[key], key);
    }
    // The table gives the activation order 2030, 10, 300; the map would give 10, 300, 2030.
    for (const DatabaseEntry& entry : kDatabaseFiles) {
        if (entry.iKey == kCurrentApplicationKey)
            continue;
        CParameterDatabase* database = databases.Database(entry.iKey);
        pCommand->Activate(database->ReadControl(), database->WriteControl(), entry.iKey);
    }
    pCommand->UpdateFinished();
}

void CFSoftApplications::Stop() {
    if (m_command == nullptr)
        return;
    // The dispatch stops before the applications end: a notification still queued reaches no task.
    for (auto& [key, sink] : m_sinks) {
        sink->CutOff();
        m_pDatabases->Database(key)->Unadvise(key);
    }
    m_sinks.clear();
    for (const DatabaseEntry& entry : kDatabaseFiles) {
        if (entry.iKey != kCurrentApplicationKey)
            m_command->Deactivate(entry.iKey);
    }
    m_command.Release();
    m_pDatabases = nullptr;
}

void SeedDeviceName() {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, kHardwareRegistryKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                       nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    // Without output buffers the query only tells whether the value exists; an existing name is
    // left alone.
    if (RegQueryValueEx(key, kDeviceNameValue, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        const std::string device = CBtSettings().value(kHardwareKey + "DeviceName", "PAVEX").toString().toStdString();
        // The size counts the terminating zero: "PAVEX" is stored as 6 bytes.
        RegSetValueEx(key, kDeviceNameValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(device.c_str()),
                      static_cast<DWORD>(device.size() + 1));
    }
    RegCloseKey(key);
}

}  // namespace pavexhost
