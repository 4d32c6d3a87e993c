#pragma once
// The generator as pavex-host runs it, on the GUI thread of a QApplication whose main window is the
// front panel's:
//
// Start: the platform root with its services and the SCPI parser service; the parameter databases and
// the play-control partner linked for the components; the saved current application put into the global
// database; the components PavexMMIStartup, PavexFSoft and PavexScpiParser loaded from modules in the
// program's folder and driven through their life cycle in that order; PavexFSoft's applications
// activated on their databases; the parser's application events; "System started"; once the current
// application has taken over the outputs (CApplicationSettling), the start-up screen hidden, which keeps
// how long the start took; the SCPI server on TCP last, holding each command while an application
// switch settles. The simulated board is the only board, so the components drive it (simulation off in this
// process, whatever the settings store says; the store is left as it is).
//
// Stop undoes it in reverse and keeps the current application in the settings store for the next start.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "CApplicationSettling.h"
#include "CFSoftApplications.h"
#include "CPavexDatabases.h"
#include "CPlayControlPartner.h"
#include "PavexHostOptions.h"
#include "generator/CBtRootObject.h"
#include "generator/ComponentLifeCycle.h"
#include "generator/Linkage.h"
#include "generator/scpi/CScpiParserManagement.h"
#include "win32/Module.h"

class ScpiTcpServer;
struct IBTStartupAnimation;
struct IBTFwApplicationEventControl;

namespace pavexhost {

// Where the settings store keeps the current application between runs.
inline const QString kSavedApplicationKey = QStringLiteral("Pavex/General/CurrentApplication");

class CPavexHost {
public:
    CPavexHost();
    ~CPavexHost();
    CPavexHost(const CPavexHost&) = delete;
    CPavexHost& operator=(const CPavexHost&) = delete;

    // databaseFolder: the database descriptions. False with the reason; Stop undoes what was started.
    bool Start(const PavexHostOptions& options, const std::string& databaseFolder, std::string& error);
    void Stop();

    // "<address>:<port>" of the SCPI server while it runs.
    std::string ListeningAddress() const;

private:
    bool loadComponent(const char* pszModule, const char* pszProgId, CSmartPtr<IUnknown>& component,
                       std::string& error);
    void progress(const char* pszText);
    void restoreCurrentApplication();
    void saveCurrentApplication();
    void waitUntilSettled();
    void hideStartupScreen();

    std::vector<HMODULE> m_modules;
    CSmartPtr<CBtRootObject> m_root;
    CSmartPtr<CScpiParserManagement> m_service;
    CSmartPtr<CBtLinkage> m_linkage;
    CPavexDatabases m_databases;
    CPlayControlPartner m_playControl;
    CSmartPtr<IUnknown> m_startup;
    CSmartPtr<IUnknown> m_fsoft;
    CSmartPtr<IUnknown> m_parser;
    CComponentLifeCycle m_lifeCycle;
    CSmartPtr<IBTStartupAnimation> m_animation;
    CSmartPtr<IBTFSoftCommand> m_command;
    CFSoftApplications m_applications;
    CSmartPtr<IBTFwApplicationEventControl> m_parserEvents;
    bool m_bParserRunning = false;
    std::unique_ptr<CApplicationSettling> m_settling;
    std::unique_ptr<ScpiTcpServer> m_server;
    std::string m_bindAddress;
    bool m_bStoredSimulation = true;
    bool m_bSimulationSet = false;
};

}  // namespace pavexhost
