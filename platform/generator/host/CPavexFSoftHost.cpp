#include "CPavexFSoftHost.h"

#include <mutex>
#include <string>

#include "CTaNotification.h"
#include "com/ClassRegistry.h"
#include "generator/CBtString.h"
#include "generator/InterfaceRegistry.h"
#include "generator/RootServices.h"
#include "generator/SettingsStore.h"
#include "win32/Registry.h"

namespace pavexhost {

namespace {

// Object GUIDs under which the tasks find their databases.
constexpr GUID kAvPlayerDatabase = com::guid("{DF93E025-D5BD-4BA9-BFE4-778290E12AE2}");
constexpr GUID kAvGeneratorDatabase = com::guid("{C63E8B2A-295F-4732-9C42-D3308056642B}");
constexpr GUID kSetupDatabase = com::guid("{0FB7707A-AFD8-44FB-8577-100DC7CEF529}");
constexpr GUID kGlobalDatabase = com::guid("{10F9F81D-AA51-46A8-89F2-468849C8ACBF}");

struct DatabaseEntry {
    const char* pszFile;
    long iKey;
    GUID objectGuid;
};
// Applications in the order they are activated; the global database last.
constexpr DatabaseEntry kDatabases[] = {
    {"AVPlayer.json", kAvPlayerKey, kAvPlayerDatabase},
    {"AVGenerator.json", kAvGeneratorKey, kAvGeneratorDatabase},
    {"SetupTask.json", kSetupKey, kSetupDatabase},
    {"Global.json", kCurrentApplicationKey, kGlobalDatabase},
};

constexpr const char* kHardwareRegistryKey = "SOFTWARE\\Brantel\\Hardware";
constexpr const char* kDeviceNameValue = "DeviceName";

// The instrument's device name in the machine's registry, where the network setup reads it: the settings
// store's device name until something else has put one there.
void SeedDeviceName() {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, kHardwareRegistryKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                       nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    if (RegQueryValueEx(key, kDeviceNameValue, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        const std::string device = CBtSettings().value(kHardwareKey + "DeviceName", "PAVEX").toString().toStdString();
        RegSetValueEx(key, kDeviceNameValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(device.c_str()),
                      static_cast<DWORD>(device.size() + 1));
    }
    RegCloseKey(key);
}

}  // namespace

// Hands a database's notifications to the command interface under the database's key, until cut off.
// Cutting off waits for a notification in progress, so that none reaches the component after it.
class CPavexFSoftHost::CRoutingSink : public CBTaNotificationSink {
public:
    CRoutingSink(IBTFSoftCommand* pCommand, long iKey) : m_pCommand(pCommand), m_iKey(iKey) {}
    void CutOff() {
        std::lock_guard lock(m_lock);
        m_bOpen = false;
    }

protected:
    void DoExecute(long, TaNotificationData* pData) override {
        std::lock_guard lock(m_lock);
        if (m_bOpen) m_pCommand->Execute(pData, m_iKey);
    }

private:
    std::mutex m_lock;
    CSmartPtr<IBTFSoftCommand> m_pCommand;
    long m_iKey;
    bool m_bOpen = true;
};

CPavexFSoftHost::CPavexFSoftHost() = default;

CPavexFSoftHost::~CPavexFSoftHost() {
    Stop();
}

bool CPavexFSoftHost::loadDatabase(const HostOptions& options, const char* pszFile, long iKey,
                                   const GUID& objectGuid, std::string& error) {
    std::string message;
    CSmartPtr<CParameterDatabase> database;
    database.Attach(CParameterDatabase::Load(options.databaseFolder + "/" + pszFile, message));
    if (database == nullptr) {
        error = std::string(pszFile) + ": " + message;
        return false;
    }
    m_linkage->SetPartner(objectGuid, static_cast<IBTDatabaseGroupNavigation*>(database.GetInterfacePtr()));
    m_databases[iKey] = database;
    return true;
}

bool CPavexFSoftHost::Start(const HostOptions& options, std::string& error) {
    SeedDeviceName();
    m_hLibrary = LoadLibrary(kComponentLibrary);
    if (m_hLibrary == nullptr) {
        error = std::string("cannot load ") + kComponentLibrary;
        return false;
    }
    m_root.Attach(CBtRootObject::Create());
    if (BtInstallRootServices(Root(), options.bWithInfoManager) != S_OK) {
        error = "the root services";
        return false;
    }
    m_linkage.Attach(CBtLinkage::Create());
    for (const DatabaseEntry& entry : kDatabases) {
        if (!loadDatabase(options, entry.pszFile, entry.iKey, entry.objectGuid, error)) return false;
    }
    // The partner's database lives as long as the partner, which a host that starts again keeps.
    if (m_playControl.Navigation() == nullptr &&
        !m_playControl.Open(options.databaseFolder + "/ReadTAPlay.json", error)) {
        return false;
    }
    m_linkage->SetPartner(CPlayControlPartner::kObjectGuid, m_playControl.Navigation());

    CLSID clsid{};
    const std::string narrow(kComponentProgId);
    const std::u16string progId(narrow.begin(), narrow.end());
    HRESULT hr = CLSIDFromProgID(progId.c_str(), &clsid);
    if (SUCCEEDED(hr))
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&m_component));
    if (FAILED(hr) || FAILED(m_management.QueryFrom(m_component, IID_IBTComponentManagement))) {
        error = std::string("cannot create ") + kComponentProgId;
        return false;
    }
    error = "the component's life cycle";
    if (m_management->PutReferences(m_linkage, Root(), nullptr, 0, nullptr) != S_OK ||
        m_management->FinishConstruct() != S_OK || m_management->InitializeOperation() != S_OK) {
        return false;
    }
    m_bConnected = true;
    if (m_management->Connect() != S_OK) return false;
    if (BtGetRegisteredInterface(Root(), IID_IBTFSoftCommand, reinterpret_cast<void**>(&m_command)) != S_OK) {
        error = "IBTFSoftCommand is not published";
        return false;
    }

    for (auto& [key, database] : m_databases) {
        m_sinks[key].Attach(new CRoutingSink(m_command, key));
        database->Advise(m_sinks[key], key);
    }
    m_bActivated = true;
    for (const DatabaseEntry& entry : kDatabases) {
        if (entry.iKey == kCurrentApplicationKey) continue;
        CParameterDatabase* database = m_databases[entry.iKey];
        m_command->Activate(database->ReadControl(), database->WriteControl(), entry.iKey);
    }
    m_command->UpdateFinished();
    error.clear();
    return true;
}

void CPavexFSoftHost::Stop() {
    // The dispatch stops before the applications end: a notification still queued reaches no task.
    for (auto& [key, sink] : m_sinks) {
        sink->CutOff();
        m_databases[key]->Unadvise(key);
    }
    m_sinks.clear();
    if (m_bActivated) {
        for (const DatabaseEntry& entry : kDatabases) {
            if (entry.iKey != kCurrentApplicationKey) m_command->Deactivate(entry.iKey);
        }
        m_bActivated = false;
    }
    m_command.Release();
    if (m_management != nullptr) {
        if (m_bConnected) m_management->Disconnect();
        m_bConnected = false;
        m_management->ReleaseOperation();
        m_management->StartDestruct();
        m_management->ReleaseReferences();
    }
    m_management.Release();
    m_component.Release();
    m_playControl.Stop();
    m_databases.clear();
    m_linkage.Release();
    m_root.Release();
    if (m_hLibrary != nullptr) FreeLibrary(m_hLibrary);
    m_hLibrary = nullptr;
}

CParameterDatabase* CPavexFSoftHost::Database(long iKey) const {
    const auto found = m_databases.find(iKey);
    return found == m_databases.end() ? nullptr : found->second.GetInterfacePtr();
}

}  // namespace pavexhost
