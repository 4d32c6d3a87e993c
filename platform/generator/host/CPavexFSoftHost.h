#pragma once
// How a generator hosts PavexFSoft, shared by the host program and the tests: the library loaded by name
// from the program folder and the component created by its ProgID on a root with the platform's
// services; the parameter databases built from their descriptions and linked as the partners of the
// components by object GUID (CPavexDatabases); each database's notifications routed to IBTFSoftCommand::Execute under its application
// key; each application activated with its database's controls and one UpdateFinished. Stop undoes it in
// reverse. The simulation flag is the settings store's (KorrinCommon).

#include <string>

#include "CFSoftApplications.h"
#include "CParameterDatabase.h"
#include "CPavexDatabases.h"
#include "CPlayControlPartner.h"
#include "generator/CBtRootObject.h"
#include "generator/EventInterfaces.h"
#include "generator/Linkage.h"
#include "win32/Module.h"

namespace pavexhost {

inline constexpr const char* kComponentLibrary = "PavexFSoft.dll";
inline constexpr const char* kComponentProgId = "BrantelSoftwarePlatform.BTPavexFSoft.1";

struct HostOptions {
    // The folder of the database descriptions (data/pavex/database).
    std::string databaseFolder;
    // A root without the info manager, as a reduced platform offers it.
    bool bWithInfoManager = true;
};

class CPavexFSoftHost {
public:
    CPavexFSoftHost();
    ~CPavexFSoftHost();
    CPavexFSoftHost(const CPavexFSoftHost&) = delete;
    CPavexFSoftHost& operator=(const CPavexFSoftHost&) = delete;

    // False with the reason when a step fails; what was started is stopped again by Stop.
    bool Start(const HostOptions& options, std::string& error);
    void Stop();

    IBTFSoftCommand* Command() const { return m_command; }
    IUnknown* Component() const { return m_component; }
    IUnknown* Root() const { return static_cast<IBTInterfaceRegistration*>(m_root.GetInterfacePtr()); }
    // The database of an application key (2099: the global one), or null.
    CParameterDatabase* Database(long iKey) const { return m_databases.Database(iKey); }
    CPlayControlPartner& PlayControl() { return m_playControl; }

private:
    HMODULE m_hLibrary = nullptr;
    CSmartPtr<CBtRootObject> m_root;
    CSmartPtr<CBtLinkage> m_linkage;
    CSmartPtr<IUnknown> m_component;
    CSmartPtr<IBTComponentManagement> m_management;
    CSmartPtr<IBTFSoftCommand> m_command;
    CPavexDatabases m_databases;
    CFSoftApplications m_applications;
    CPlayControlPartner m_playControl;
    bool m_bConnected = false;
};

}  // namespace pavexhost
