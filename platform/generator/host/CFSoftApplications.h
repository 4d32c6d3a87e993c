#pragma once
// The applications of PavexFSoft on their databases, as a host drives them once the component has
// connected: each database's notifications routed to IBTFSoftCommand::Execute under its application key
// (the global database's under 2099), each application activated with its database's controls, then one
// UpdateFinished. Stop cuts the routing off first, so that no notification reaches a task that is going,
// then deactivates the applications.

#include <map>

#include "CPavexDatabases.h"
#include "generator/EventInterfaces.h"

namespace pavexhost {

class CFSoftApplications {
public:
    CFSoftApplications();
    ~CFSoftApplications();
    CFSoftApplications(const CFSoftApplications&) = delete;
    CFSoftApplications& operator=(const CFSoftApplications&) = delete;

    void Start(IBTFSoftCommand* pCommand, const CPavexDatabases& databases);
    void Stop();
    bool IsStarted() const { return m_command != nullptr; }

private:
    class CRoutingSink;

    CSmartPtr<IBTFSoftCommand> m_command;
    const CPavexDatabases* m_pDatabases = nullptr;
    std::map<long, CSmartPtr<CRoutingSink>> m_sinks;
};

// The instrument's device name in the machine's registry, where the network setup reads it: the settings
// store's device name until something else has put one there.
void SeedDeviceName();

}  // namespace pavexhost
