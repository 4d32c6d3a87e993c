/*
 * Brings the whole generator up in one process and takes it down again. Start builds from the
 * bottom: services, databases and linkage, then the three components and their life cycle, then
 * the parser's activation, and last the TCP server, so that no client is served before the current
 * application has settled. Each step stores what it made in a member before the next one needs it.
 * Stop undoes these steps from the top and tests what exists, so it also serves after a Start that
 * failed halfway.
 */
#include "CPavexHost.h"

#include <QCoreApplication>
#include <QThread>

#include "CDbParStringScalar.h"
#include "CEStartupAnimation.h"
#include "DbAccessResult.h"
#include "GeneratorErrorReport.h"
#include "com/ClassRegistry.h"
#include "generator/EventInterfaces.h"
#include "generator/FwApplicationEvents.h"
#include "generator/InterfaceRegistry.h"
#include "generator/KorrinCommon.h"
#include "generator/PavexCommon.h"
#include "generator/RootServices.h"
#include "generator/SettingsStore.h"
#include "generator/scpi/ScpiServiceInstall.h"
#include "generator/scpi/ScpiTcpServer.h"

namespace pavexhost {

namespace {

struct ComponentModule {
    const char* pszModule;
    const char* pszProgId;
};
constexpr ComponentModule kStartupModule{"PavexMMIStartup.dll", "BrantelSoftwarePlatform.BTPavexMMIStartup.1"};
constexpr ComponentModule kFSoftModule{"PavexFSoft.dll", "BrantelSoftwarePlatform.BTPavexFSoft.1"};
constexpr ComponentModule kParserModule{"PavexScpiParser.dll", "BrantelSoftwarePlatform.BTPavexScpiParser.1"};

constexpr const char* kSystemStarted = "System started";
constexpr const char* kCurrentApplication = "CurrentApplication";
// Used twice in each round of the wait: as the longest time spent on events and as the sleep after
// them.
constexpr int kSettlingPollMilliseconds = 20;
constexpr const char* kResetRefusal = "the generator resets none of its settings; set each one";

// The partner that answers the play-control parameters the AV player polls.
void linkPlayControl(CBtLinkage& linkage, CPlayControlPartner& partner) {
    linkage.SetPartner(CPlayControlPartner::kObjectGuid, partner.Navigation());
}

}  // namespace

CPavexHost::CPavexHost() = default;

// Covers an owner that never called Stop; a second Stop finds the members empty and the flags
// cleared.
CPavexHost::~CPavexHost() { Stop(); }

bool CPavexHost::loadComponent(const char* pszModule, const char* pszProgId, CSmartPtr<IUnknown>& component,
                               std::string& error) {
    HMODULE module = LoadLibrary(pszModule);
    if (module == nullptr) {
        error = std::string("cannot load ") + pszModule + " from the program's folder";
        return false;
    }
    // Noted before the component is created, so that Stop unloads the module even if the creation
    // fails.
    m_modules.push_back(module);
    CLSID clsid{};
    const std::string narrow(pszProgId);
    // Widens character by character, which is right only for ASCII program identifiers such as the
    // three above.
    const std::u16string progId(narrow.begin(), narrow.end());
    HRESULT hr = CLSIDFromProgID(progId.c_str(), &clsid);
    if (SUCCEEDED(hr)) {
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&component));
    }
    if (FAILED(hr)) {
        error = std::string("cannot create ") + pszProgId;
        return false;
    }
    return true;
}

void CPavexHost::progress(const char* pszText) {
    // Without the animation interface only the text is dropped; the events are still processed, so
    // the start-up window can repaint while Start occupies this thread.
    if (m_animation != nullptr)
        m_animation->SetProgressText(CLSID{}, 0, CBtString(pszText));
    QCoreApplication::processEvents();
}

// The instrument starts serving once the current application has read its outputs, so that the first
// client reads what the outputs are connected to; the start-up screen goes on counting meanwhile.
void CPavexHost::waitUntilSettled() {
    // Ends even if an EDID never comes, because IsSettling gives up on an episode after
    // kLongestSettling (10 seconds). A change of application during the wait begins a new episode.
    while (m_settling->IsSettling()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSettlingPollMilliseconds);
        // processEvents returns at once when nothing is pending, so without the sleep this loop
        // would keep a processor busy.
        QThread::msleep(kSettlingPollMilliseconds);
    }
}

// The start-up is over: as the platform does then, hide the start-up component's logical instrument; its
// window goes and keeps the seconds the start took for the next start's progress bar.
void CPavexHost::hideStartupScreen() {
    CSmartPtr<IBTLogicalInstrumentEventControl> events;
    if (SUCCEEDED(events.QueryFrom(m_startup, IID_IBTLogicalInstrumentEventControl)))
        events->Hide();
}

void CPavexHost::restoreCurrentApplication() {
    const QString saved = CBtSettings().value(kSoftwarePlatformKey + kSavedApplicationKey).toString();
    // Nothing saved yet: the application named by the loaded database stays current.
    if (saved.isEmpty())
        return;
    CSmartPtr<IBTDatabaseGroupNavigation> global(m_databases.Database(kCurrentApplicationKey));
    try {
        CDbParStringScalar(global, CBtString(kCurrentApplication), 0).SetVal(saved.toUtf8().constData());
    } catch (CDbAccessResult* refusal) {
        // The refusal is thrown as a pointer, so whoever catches it has to delete it. The start
        // goes on with the database's own value.
        delete refusal;
    }
}

void CPavexHost::saveCurrentApplication() {
    CSmartPtr<IBTDatabaseGroupNavigation> global(m_databases.Database(kCurrentApplicationKey));
    if (global == nullptr)
        return;
    try {
        // Read before the setting is touched: if the database refuses, the name saved earlier
        // survives.
        const std::string current = CDbParStringScalar(global, CBtString(kCurrentApplication), 0).Val().ToUtf8();
        CBtSettings().setValue(kSoftwarePlatformKey + kSavedApplicationKey, QString::fromStdString(current));
    } catch (CDbAccessResult* refusal) {
        delete refusal;
    }
}

// On false, error says what failed and the parts already built stay in the members until Stop
// releases them.
bool CPavexHost::Start(const PavexHostOptions& options, const std::string& databaseFolder, std::string& error) {
    SeedDeviceName();
    // The simulated board is the host's only board: the components drive it as they would a real one. The
    // stored flag is left alone, for programs that run the components without a board.
    m_bStoredSimulation = KorrinCommon::IsSimulation();
    KorrinCommon::SetSimulation(false);
    // Tells Stop that m_bStoredSimulation holds a real value to put back.
    m_bSimulationSet = true;

    m_root.Attach(CBtRootObject::Create());
    // The root is turned into an IUnknown by way of one named interface, which settles the base
    // the pointer comes from.
    IUnknown* root = static_cast<IBTInterfaceRegistration*>(m_root);
    if (BtInstallRootServices(root) != S_OK || BtInstallScpiParserManagement(root, &m_service) != S_OK) {
        error = "the platform's services";
        return false;
    }
    // The listener holds its own copy of m_service and not this. Stop clears the listener before
    // it releases the service.
    PavexCommon::SetErrorListener([service = m_service](int iError) {
        ReportGeneratorError(service->GetStatus(), iError);
    });
    m_linkage.Attach(CBtLinkage::Create());
    if (!m_databases.Load(databaseFolder, error))
        return false;
    m_databases.Link(*m_linkage);
    // A partner that is already open is kept and not loaded a second time.
    if (m_playControl.Navigation() == nullptr && !m_playControl.Open(databaseFolder + "/ReadTAPlay.json", error)) {
        return false;
    }
    linkPlayControl(*m_linkage, m_playControl);
    // Done before the components are loaded, so that they find the saved application already
    // current when they start.
    restoreCurrentApplication();

    // Loaded in this order and stopped at the first failure, so error names the module or
    // component that failed.
    if (!loadComponent(kStartupModule.pszModule, kStartupModule.pszProgId, m_startup, error) ||
        !loadComponent(kFSoftModule.pszModule, kFSoftModule.pszProgId, m_fsoft, error) ||
        !loadComponent(kParserModule.pszModule, kParserModule.pszProgId, m_parser, error)) {
        return false;
    }
    const CComponentLifeCycle::References references{
        CSmartPtr<IBTLinkage>(m_linkage), CSmartPtr<IUnknown>(root), {}, 0, {}};
    // All three are added before the life cycle starts, and each gets the same linkage and root
    // references.
    for (IUnknown* component : {m_startup.GetInterfacePtr(), m_fsoft.GetInterfacePtr(), m_parser.GetInterfacePtr()}) {
        if (m_lifeCycle.Add(component, references) != S_OK) {
            error = "a component without a life cycle";
            return false;
        }
    }
    if (m_lifeCycle.Start() != S_OK) {
        error = "the components' life cycle";
        return false;
    }
    // The result is not tested, since progress copes with a missing animation.
    m_animation.QueryFrom(m_startup, IID_IBTStartupAnimation);
    progress("PavexMMIStartup started");
    progress("PavexFSoft started");

    // The command is looked up in the root by its interface, so it can be asked for only after the
    // life cycle has started the component that publishes it.
    if (BtGetRegisteredInterface(root, IID_IBTFSoftCommand, reinterpret_cast<void**>(&m_command)) != S_OK) {
        error = "IBTFSoftCommand is not published";
        return false;
    }
    m_applications.Start(m_command, m_databases);

    if (FAILED(m_parserEvents.QueryFrom(m_parser, IID_IBTFwApplicationEventControl)) ||
        m_parserEvents->Initialize() != S_OK) {
        error = "the SCPI parser's application events";
        return false;
    }
    // Set before Activate and Run, so that Stop also winds the parser down when one of them fails.
    // Initialize has succeeded by then.
    m_bParserRunning = true;
    if (m_parserEvents->Activate() != S_OK || m_parserEvents->Run() != S_OK) {
        error = "the SCPI parser's activation";
        return false;
    }
    progress("PavexScpiParser started");
    progress(kSystemStarted);
    m_settling = std::make_unique<CApplicationSettling>(m_databases);
    waitUntilSettled();
    hideStartupScreen();
    // The check captures a bare pointer to the settling object, so it must be removed from the
    // service before m_settling is reset.
    m_service->SetSettlingCheck([settling = m_settling.get()] { return settling->IsSettling(); });
    // PavexScpiParser's reset answers done and changes nothing; a client that counts on defaults is told.
    m_service->SetResetRefusal(kResetRefusal);

    // Last on purpose: the settling check and the reset refusal are in place before the first
    // client can connect.
    m_server = std::make_unique<ScpiTcpServer>(m_service);
    const HRESULT hr = m_server->start(ScpiTcpServer::Settings{options.bindAddress, options.port,
                                                               std::chrono::seconds(options.idleTimeoutSeconds)});
    if (hr != S_OK) {
        error = "SCPI on " + options.bindAddress + ":" + std::to_string(options.port) + ": " + m_server->getLastError();
        return false;
    }
    m_bindAddress = options.bindAddress;
    return true;
}

void CPavexHost::Stop() {
    // Clients go first, so that no command arrives while the parts that answer it are being taken
    // down.
    if (m_server != nullptr)
        m_server->stop();
    m_server.reset();
    // Must come before the reset below, because the check would otherwise call an object that no
    // longer exists.
    if (m_service != nullptr)
        m_service->SetSettlingCheck({});
    m_settling.reset();
    if (m_bParserRunning) {
        m_parserEvents->Stop();
        m_parserEvents->Deactivate();
        m_parserEvents->Uninitialize();
        m_bParserRunning = false;
    }
    m_parserEvents.Release();
    if (m_command != nullptr)
        m_command->Shutdown();
    m_applications.Stop();
    m_command.Release();
    // Has to happen while the databases are still loaded; after Clear there would be no current
    // application to read.
    saveCurrentApplication();
    m_animation.Release();
    // The life cycle is stopped while the component references are still held, and these are
    // released only afterwards.
    m_lifeCycle.Stop();
    m_parser.Release();
    m_fsoft.Release();
    m_startup.Release();
    m_playControl.Stop();
    // Unlinking needs both the linkage and the loaded databases, so it precedes Clear and the
    // release of the linkage.
    if (m_linkage != nullptr)
        m_databases.Unlink(*m_linkage);
    m_databases.Clear();
    m_linkage.Release();
    PavexCommon::SetErrorListener({});
    // The removal goes through the root, which is therefore released after it.
    if (m_service != nullptr)
        BtRemoveScpiParserManagement(static_cast<IBTInterfaceRegistration*>(m_root));
    m_service.Release();
    m_root.Release();
    // The components' code lies in these modules, so they are unloaded only after the component
    // references are gone, the last loaded first.
    for (auto module = m_modules.rbegin(); module != m_modules.rend(); ++module)
        FreeLibrary(*module);
    m_modules.clear();
    if (m_bSimulationSet) {
        // Puts back the value Start found. The flag keeps a repeated Stop from overwriting a later
        // change.
        KorrinCommon::SetSimulation(m_bStoredSimulation);
        m_bSimulationSet = false;
    }
}

std::string CPavexHost::ListeningAddress() const {
    if (m_server == nullptr)
        return {};
    // The port comes from the server and not from the options; the address is the one stored by
    // the last successful Start.
    return m_bindAddress + ":" + std::to_string(m_server->getPort());
}

}  // namespace pavexhost
