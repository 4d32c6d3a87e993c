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
    if (!m_databases.Load(options.databaseFolder, error)) return false;
    m_databases.Link(*m_linkage);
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

    for (const auto& [key, database] : m_databases.All()) {
        m_sinks[key].Attach(new CRoutingSink(m_command, key));
        database->Advise(m_sinks[key], key);
    }
    m_bActivated = true;
    for (const DatabaseEntry& entry : kDatabaseFiles) {
        if (entry.iKey == kCurrentApplicationKey) continue;
        CParameterDatabase* database = m_databases.Database(entry.iKey);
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
        m_databases.Database(key)->Unadvise(key);
    }
    m_sinks.clear();
    if (m_bActivated) {
        for (const DatabaseEntry& entry : kDatabaseFiles) {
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
    if (m_linkage != nullptr) m_databases.Unlink(*m_linkage);
    m_databases.Clear();
    m_linkage.Release();
    m_root.Release();
    if (m_hLibrary != nullptr) FreeLibrary(m_hLibrary);
    m_hLibrary = nullptr;
}

}  // namespace pavexhost
