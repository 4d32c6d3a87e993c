#pragma once
// The remote-command component as a generator runs it, on the shipped parameter databases with their
// plug-ins and every partner the host links: SCPI text goes in through a client context of the parser
// service, answers and error numbers come out.

#include <string>
#include <string_view>
#include <vector>

#include "CBTPavexScpiParser.h"
#include "CPavexDatabases.h"
#include "generator/CBtRootObject.h"
#include "generator/Linkage.h"
#include "generator/scpi/CScpiParserManagement.h"

namespace hosttest {

// The folder of the shipped descriptions.
std::string DatabaseFolder();

class ScpiOnDatabases {
public:
    ScpiOnDatabases() = default;
    ~ScpiOnDatabases() { Stop(); }
    ScpiOnDatabases(const ScpiOnDatabases&) = delete;
    ScpiOnDatabases& operator=(const ScpiOnDatabases&) = delete;

    // False with the reason when the databases, the service or the component cannot be had.
    bool Start(std::string& error);
    void Stop();

    // One program message (the line feed is added); the response without its line feed.
    std::string Send(std::string_view message);
    // SYSTem:ERRor? until it answers 0: the numbers found, oldest first.
    std::vector<int> Errors();

    pavexhost::CPavexDatabases& Databases() { return m_databases; }
    CBtLinkage& Linkage() { return *m_linkage; }

private:
    CSmartPtr<CBtRootObject> m_root;
    CSmartPtr<CBtLinkage> m_linkage;
    pavexhost::CPavexDatabases m_databases;
    CSmartPtr<CScpiParserManagement> m_service;
    CSmartPtr<IBTScpiCommandHandler> m_handler;
    CBTPavexScpiParser* m_component = nullptr;
    CSmartPtr<IBTScpiClientContext> m_context;
};

}  // namespace hosttest
