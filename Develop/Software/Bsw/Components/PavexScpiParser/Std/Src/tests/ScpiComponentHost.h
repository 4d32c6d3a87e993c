#pragma once
// The component as a generator hosts it, for tests and fuzzing: a root with the parser management
// service, one database that stands for every database partner, and the component activated on them.

#include <string>

#include "CBTPavexScpiParser.h"
#include "generator/CBtRootObject.h"
#include "generator/Linkage.h"
#include "generator/database/DatabaseInterfaces.h"
#include "generator/scpi/CScpiParserManagement.h"

namespace scpicomponent {

// Database partners of the command groups: instrument (1), player (3), generator (4), system (5).
inline const GUID kPartnerIds[] = {
    com::guid("{10F9F81D-AA51-46A8-89F2-468849C8ACBF}"),
    com::guid("{DF93E025-D5BD-4BA9-BFE4-778290E12AE2}"),
    com::guid("{C63E8B2A-295F-4732-9C42-D3308056642B}"),
    com::guid("{B3426722-868B-4887-80ED-1E78FF694ADB}"),
};

class ScpiComponentHost {
public:
    ScpiComponentHost() = default;
    ~ScpiComponentHost() { Stop(); }
    ScpiComponentHost(const ScpiComponentHost&) = delete;
    ScpiComponentHost& operator=(const ScpiComponentHost&) = delete;

    // The database of the JSON description, the service and the activated component; false with the
    // reason when any of it fails.
    bool Start(const std::string& description, std::string& error);
    void Stop();

    IUnknown* RootUnknown() { return static_cast<IBTInterfaceRegistration*>(m_root); }

    CSmartPtr<CBtRootObject> m_root;
    CSmartPtr<IBTDatabaseGroupNavigation> m_database;
    CSmartPtr<IBTTransactionControl> m_control;
    CSmartPtr<CBtLinkage> m_linkage;
    CSmartPtr<CScpiParserManagement> m_service;
    CSmartPtr<IBTScpiCommandHandler> m_handler;
    CBTPavexScpiParser* m_component = nullptr;
};

}  // namespace scpicomponent
