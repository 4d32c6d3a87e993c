/*
 * Brings the component up in dependency order: library, root services, databases and partners,
 * then the component's life cycle and finally its applications. Each step of Start stores its
 * result in a member, and Stop reads those members to see how far the start came. That lets Stop
 * clean up after a partial start as well as a full one.
 */
#include "CPavexFSoftHost.h"

#include <string>

#include "com/ClassRegistry.h"
#include "generator/CBtString.h"
#include "generator/InterfaceRegistry.h"
#include "generator/RootServices.h"

namespace pavexhost {

CPavexFSoftHost::CPavexFSoftHost() = default;

CPavexFSoftHost::~CPavexFSoftHost() {
    Stop();
}

// A failing step returns at once and undoes nothing; the caller's Stop or the destructor does
// that.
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
    // The ProgID is plain ASCII, so widening it character by character gives valid UTF-16.
    const std::u16string progId(narrow.begin(), narrow.end());
    HRESULT hr = CLSIDFromProgID(progId.c_str(), &clsid);
    if (SUCCEEDED(hr))
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&m_component));
    if (FAILED(hr) || FAILED(m_management.QueryFrom(m_component, IID_IBTComponentManagement))) {
        error = std::string("cannot create ") + kComponentProgId;
        return false;
    }
    // Set in advance for the life cycle calls below, Connect included; success clears it at the
    // end.
    error = "the component's life cycle";
    if (m_management->PutReferences(m_linkage, Root(), nullptr, 0, nullptr) != S_OK ||
        m_management->FinishConstruct() != S_OK || m_management->InitializeOperation() != S_OK) {
        return false;
    }
    // Set before the call, so that Stop also disconnects after a Connect that failed partway.
    m_bConnected = true;
    if (m_management->Connect() != S_OK) return false;
    if (BtGetRegisteredInterface(Root(), IID_IBTFSoftCommand, reinterpret_cast<void**>(&m_command)) != S_OK) {
        error = "IBTFSoftCommand is not published";
        return false;
    }

    m_applications.Start(m_command, m_databases);
    error.clear();
    return true;
}

void CPavexFSoftHost::Stop() {
    // The applications are deactivated through the command interface, so this comes before the
    // interface is released and the component disconnected.
    m_applications.Stop();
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
    // The component's code lives in the library, so it is unloaded only after the pointers to the
    // component are released.
    if (m_hLibrary != nullptr) FreeLibrary(m_hLibrary);
    m_hLibrary = nullptr;
}

}  // namespace pavexhost
