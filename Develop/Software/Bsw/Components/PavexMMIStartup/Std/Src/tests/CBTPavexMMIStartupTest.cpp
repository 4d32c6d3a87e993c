/*
 * Drives the start-up component through its COM interfaces, as the platform would, against a real
 * main window, a small parameter database and a temporary configuration folder. The fixture links
 * and initialises the component but does not connect it, so each test chooses when the window
 * appears. Results are read from the window's log, the database's current application, the error
 * log kept in memory and the static state of QELKeys and QApplication. Since that static state is
 * shared, some tests first set it to null to see whether the component writes it again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>

#include <memory>
#include <string>

#include "CBTPavexMMIStartup.h"
#include "CBTStyle.h"
#include "CKorrinGlobalsAccess.h"
#include "KeyBindingTable.h"
#include "QELApplication.h"
#include "QELConst.h"
#include "QELKeys.h"
#include "TempHome.h"
#include "WidgetTestApplication.h"
#include "com/ClassRegistry.h"
#include "generator/BtLogSink.h"
#include "generator/CBtRootObject.h"
#include "generator/InterfaceRegistry.h"
#include "generator/Linkage.h"
#include "generator/SettingsStore.h"
#include "generator/database/CDbPar.h"
#include "generator/database/CParameterDatabase.h"
#include "generator/database/DatabaseDescription.h"

namespace {

using BtPavexMMIStartup::CBTPavexMMIStartup;
using BtPavexMMIStartup::CLSID_BTPavexMMIStartup;

// The applications database, its name and the applications' names given per test.
std::string applicationsDescription(const char* name, const char* names, bool withCurrent = true) {
    std::string json = std::string(R"({"name": ")") + name + R"(", "parameters": [
      {"path": "MappedGroups:ApplicData:ApplicationNames", "type": "stringArray", "initial": )" + names + "}";
    // Left out, the database has nowhere to keep the current application, which makes the restore
    // fail.
    if (withCurrent)
        json += R"(, {"path": "MappedGroups:ApplicDataSaveRecall:CurrentApplication", "type": "string", "initial": ""})";
    return json + "]}";
}

// Uses EXPECT because ASSERT returns without a value and so works only in void functions. A
// failure here shows the parser's or the database's error text.
CSmartPtr<IBTDatabaseGroupNavigation> createDatabase(const std::string& json) {
    CDatabaseDescription description;
    std::string error;
    EXPECT_TRUE(ParseDatabaseDescription(json, description, error)) << error;
    CSmartPtr<IBTDatabaseGroupNavigation> database;
    database.Attach(CParameterDatabase::Create(description, error));
    EXPECT_NE(database, nullptr) << error;
    return database;
}

CBtString text(const char16_t* value) {
    return CBtString(std::u16string_view(value));
}

// Holds one component with everything it is linked to. The main window is shown from the start, so
// that the menu bar's visibility depends only on the component, and the icon is a real file, so
// that a null window icon means it was not set.
class StartupComponent : public testing::Test {
protected:
    void SetUp() override {
        WidgetTestApplication();
        BtErrorLog().UseMemory();
        // The component appends file names to the folder directly, hence the closing slash.
        const QString folder = QString::fromStdString(m_home.path().string()) + "/";
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(Qt::blue);
        ASSERT_TRUE(icon.save(folder + "BT_Icon16.png"));
        CBtSettings().setValue(kSoftwarePlatformKey + "Pavex/Directories/Config", folder);

        m_database = createDatabase(applicationsDescription("StartupApplications", R"(["TS PLAYER", "AV PLAYER", "AV GENER."])"));
        m_root.Attach(CBtRootObject::Create());
        m_linkage.Attach(CBtLinkage::Create());
        // The database is the partner through which the current application is reached; some tests
        // replace it with another before connecting.
        m_linkage->SetPartner(BtKorrinMMIMain::kDatabasePartnerGuid, m_database);

        m_mainWindow = std::make_unique<QMainWindow>();
        m_mainWindow->resize(800, 600);
        m_mainWindow->menuBar()->addMenu("File");
        m_mainWindow->show();
        QELApplication::setMainWidget(m_mainWindow.get());

        ASSERT_EQ(CBTPavexMMIStartup::CreateInstance(IID_IBTComponentManagement, reinterpret_cast<void**>(&m_management)), S_OK);
        ASSERT_EQ(m_management->QueryInterface(IID_IBTStartupAnimation, reinterpret_cast<void**>(&m_animation)), S_OK);
        ASSERT_EQ(m_management->QueryInterface(IID_IBTLogicalInstrumentEventControl, reinterpret_cast<void**>(&m_events)), S_OK);
        // Works because the interface belongs to the component object itself. static_cast moves
        // the pointer from that base to the whole object, which would be wrong for a tear-off.
        m_component = static_cast<CBTPavexMMIStartup*>(static_cast<IBTStartupAnimation*>(m_animation));
        // Has to come before InitializeOperation(), whose DoInitializeOperation() asks for the
        // root in order to register the progress interface there.
        ASSERT_EQ(m_management->PutReferences(m_linkage, rootUnknown(), nullptr, 0, nullptr), S_OK);
        ASSERT_EQ(m_management->InitializeOperation(), S_OK);
    }
    // The component lets go of its references and interfaces before the main window is destroyed,
    // which then deletes a start-up window still inside it. The static registrations are put back
    // last, so the next test starts without them.
    void TearDown() override {
        m_management->ReleaseReferences();
        m_events.Release();
        m_animation.Release();
        m_management.Release();
        m_mainWindow.reset();
        QELApplication::setMainWidget(nullptr);
        QELConst::cleanUp();
        BtErrorLog().UseFile();
    }

    IUnknown* rootUnknown() const { return static_cast<IBTInterfaceRegistration*>(m_root.GetInterfacePtr()); }
    // The temporary string lives until the call has returned, so the component may read the text
    // during the call only.
    HRESULT say(const char16_t* progress, long level = 0) {
        return m_animation->SetProgressText(CLSID_NULL, level, text(progress));
    }
    // Needs a window that is not yet torn down, since Log() is null afterwards. Blank lines are
    // dropped from the result.
    QStringList logLines() const {
        return m_component->StartupWindow()->Log()->toPlainText().split('\n', Qt::SkipEmptyParts);
    }
    void setCurrent(const char* name) {
        CDbPar current(m_database, CBtString(BtKorrinMMIMain::kCurrentApplicationPath), 0);
        current.SetVal(CBtString(name));
    }
    QString current() {
        CDbPar current(m_database, CBtString(BtKorrinMMIMain::kCurrentApplicationPath), 0);
        return current.QVal();
    }

    // Declared first and so destroyed last, after every object that may still use the folder.
    testing_support::TempHome m_home{"pavex-startup-component"};
    CSmartPtr<IBTDatabaseGroupNavigation> m_database;
    CSmartPtr<CBtRootObject> m_root;
    CSmartPtr<IBTLinkage> m_linkage;
    std::unique_ptr<QMainWindow> m_mainWindow;
    CSmartPtr<IBTComponentManagement> m_management;
    CSmartPtr<IBTStartupAnimation> m_animation;
    CSmartPtr<IBTLogicalInstrumentEventControl> m_events;
    CBTPavexMMIStartup* m_component = nullptr;
};

// Covers the ways to reach the component: the registry entry, its class factory and the interface
// published at the root. The last is there without Connect, because InitializeOperation() in
// SetUp() has already registered it.
TEST_F(StartupComponent, IsRegisteredByClassIdAndPublishesItsAnimation) {
    com::ClassRegistration registration;
    ASSERT_TRUE(com::findRegisteredClass(CLSID_BTPavexMMIStartup, registration));
    EXPECT_EQ(registration.progId, "BrantelSoftwarePlatform.BTPavexMMIStartup.1");
    EXPECT_EQ(registration.registryInfo.threadingModel, "Apartment");
    EXPECT_EQ(registration.registryInfo.versionIndependentProgId, "BrantelSoftwarePlatform.BTPavexMMIStartup");
    EXPECT_TRUE(registration.registryInfo.programmable);
    EXPECT_EQ(registration.registryInfo.image, "PavexMMIStartup.bmp");
    EXPECT_EQ(registration.registryInfo.implementedCategories,
              std::vector<GUID>{com::guid("{F207D0F1-AC14-11D5-9AA6-00C04F306F62}")});
    CSmartPtr<IClassFactory> factory;
    ASSERT_EQ(registration.getClassObject(IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    CSmartPtr<IBTStartupAnimation> created;
    // An outer object asks for aggregation, which the factory must refuse. The same call without
    // one succeeds.
    EXPECT_EQ(factory->CreateInstance(m_management, IID_IBTStartupAnimation, reinterpret_cast<void**>(&created)),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IBTStartupAnimation, reinterpret_cast<void**>(&created)), S_OK);
    EXPECT_NE(created, nullptr);

    CSmartPtr<IBTStartupAnimation> published;
    ASSERT_EQ(BtGetRegisteredInterface(rootUnknown(), IID_IBTStartupAnimation, reinterpret_cast<void**>(&published)), S_OK);
    // The very same pointer, so the platform's reports reach this component and no wrapper or
    // second instance.
    EXPECT_EQ(published.GetInterfacePtr(), m_animation.GetInterfacePtr());
    EXPECT_EQ(m_root->GetRegisteredName(IID_IBTStartupAnimation).ToUtf8(), "IBTStartupAnimation");
}

// Checks each effect of the first Connect: the window as central widget, the menu bar, the icon,
// the style and both key tables. The tables are compared by address, as QELKeys is handed the
// arrays themselves.
TEST_F(StartupComponent, ConnectShowsTheWindowInTheMainWindowAndPreparesThePanel) {
    EXPECT_EQ(m_management->Connect(), S_OK);
    auto* window = m_component->StartupWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m_mainWindow->centralWidget(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(m_mainWindow->menuBar()->isVisible());
    EXPECT_FALSE(m_mainWindow->windowIcon().isNull());
    EXPECT_NE(dynamic_cast<BtKorrinCommon::CBTStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(QELKeys::keyBindings(), BtPavexMMIStartup::KeyBindingTable);
    EXPECT_EQ(QELKeys::textKeyReplacements(), BtPavexMMIStartup::TextKeyReplacementTable);
    // The instance exists once QELConst::initialize() has run, and is gone again after cleanUp().
    EXPECT_NE(QELKeys::instance(), nullptr);
}

// With no main window registered the start-up window gets no parent and is a top-level window. The
// fixture's own main window must stay untouched: no central widget, no icon, menu bar still
// visible.
TEST_F(StartupComponent, WithoutAMainWindowTheWindowStandsAlone) {
    QELApplication::setMainWidget(nullptr);
    EXPECT_EQ(m_management->Connect(), S_OK);
    auto* window = m_component->StartupWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(m_mainWindow->centralWidget(), nullptr);
    EXPECT_TRUE(m_mainWindow->windowIcon().isNull());
    EXPECT_TRUE(m_mainWindow->menuBar()->isVisible());
    m_management->Disconnect();
    // Disconnect closes the window without deleting it, and no parent owns it here, so the test
    // must delete it itself.
    delete window;
}

// Follows the end text through its cases. Of seven texts, five are listed: the first comes before
// there is a window, and the last after m_bStartupRunning was cleared, so both return before
// reaching the log.
TEST_F(StartupComponent, ListsTextsUntilSystemStartedAndThenRestoresTheApplication) {
    setCurrent("SPECTRUM");  // not among the applications
    EXPECT_EQ(say(u"System started"), S_OK);  // before Connect: ignored
    EXPECT_EQ(current(), "SPECTRUM");

    m_management->Connect();
    EXPECT_EQ(say(u"Loading"), S_OK);
    // Level 1 is listed with two spaces and "- " in front, as "  - PavexFSoft".
    EXPECT_EQ(say(u"PavexFSoft", 1), S_OK);
    EXPECT_EQ(say(u"system started"), S_OK);   // only listed
    EXPECT_EQ(say(u"System started "), S_OK);  // only listed
    EXPECT_EQ(current(), "SPECTRUM");
    EXPECT_TRUE(m_component->IsStartupRunning());

    EXPECT_EQ(say(u"System started"), S_OK);
    EXPECT_EQ(current(), "TS PLAYER");  // the first application
    EXPECT_FALSE(m_component->IsStartupRunning());
    setCurrent("AV PLAYER");
    EXPECT_EQ(say(u"System started"), S_OK);  // after the start: ignored
    EXPECT_EQ(current(), "AV PLAYER");
    EXPECT_EQ(logLines(), (QStringList{"Loading", "  - PavexFSoft", "system started", "System started ", "System started"}));
}

// "AV GENER." has index 2. A name other than the first is needed here, because falling back to
// index 0 would otherwise look the same as keeping the saved one.
TEST_F(StartupComponent, SystemStartedKeepsAKnownApplication) {
    setCurrent("AV GENER.");
    m_management->Connect();
    say(u"System started");
    EXPECT_EQ(current(), "AV GENER.");
}

// An empty list cannot contain "SPECTRUM", so there is no application to fall back on. The saved
// name must stay, and this must not count as an error.
TEST_F(StartupComponent, WithoutApplicationsNothingIsWritten) {
    const auto empty = createDatabase(applicationsDescription("NoApplications", "[]"));
    m_linkage->SetPartner(BtKorrinMMIMain::kDatabasePartnerGuid, empty);
    CDbPar emptyCurrent(empty, CBtString(BtKorrinMMIMain::kCurrentApplicationPath), 0);
    emptyCurrent.SetVal(CBtString("SPECTRUM"));
    m_management->Connect();
    EXPECT_EQ(say(u"System started"), S_OK);
    EXPECT_EQ(emptyCurrent.QVal(), "SPECTRUM");
    EXPECT_TRUE(BtErrorLog().GetLines().empty());
}

// The database lacks the current application's parameter, so the restore fails inside
// SetProgressText(). The caller still gets S_OK, the text is listed because that happens before
// the restore, the start-up counts as ended, and a single line goes to the error log.
TEST_F(StartupComponent, ARefusedRestoreIsReportedAndTheTextStillListed) {
    const auto broken = createDatabase(applicationsDescription("NoCurrentApplication", R"(["TS PLAYER"])", false));
    m_linkage->SetPartner(BtKorrinMMIMain::kDatabasePartnerGuid, broken);
    m_management->Connect();
    EXPECT_EQ(say(u"System started"), S_OK);
    EXPECT_EQ(logLines(), QStringList{"System started"});
    EXPECT_FALSE(m_component->IsStartupRunning());
    const auto lines = BtErrorLog().GetLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Current application not restored"), std::string::npos);
}

// A second Connect without Sleep or Disconnect must show the same window and skip the block that
// initialises the framework and hands over the tables.
TEST_F(StartupComponent, ASecondConnectReusesTheWindowAndKeepsTheHandedOverBindings) {
    m_management->Connect();
    const QPointer<QWidget> first = m_component->StartupWindow();
    // Null serves as a marker: if it is still there after the second Connect, the tables were not
    // set again.
    QELKeys::setKeyBindings(nullptr);  // what a second hand-over would set again
    m_mainWindow->centralWidget()->hide();
    EXPECT_EQ(m_management->Connect(), S_OK);
    EXPECT_EQ(m_component->StartupWindow(), first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(QELKeys::keyBindings(), nullptr);
}

// Both events end in DoHide(). The window object survives, so StartupWindow() still answers it,
// but its log is gone and its running time is saved, which is why the settings key must exist.
TEST_F(StartupComponent, HideAndDefocusTearTheWindowDownAndShowTheMenuBar) {
    m_management->Connect();
    say(u"Loading");
    EXPECT_EQ(m_events->Hide(), S_OK);
    auto* window = m_component->StartupWindow();
    ASSERT_NE(window, nullptr);  // the pointer stays
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->Log(), nullptr);
    EXPECT_TRUE(m_mainWindow->menuBar()->isVisible());
    EXPECT_TRUE(CBtSettings().contains(kSoftwarePlatformKey + "Pavex/General/StartupTime"));
    // The second pass finds the parts already null and deletes nothing twice.
    EXPECT_EQ(m_events->Defocus(), S_OK);  // hidden again without harm
    EXPECT_EQ(m_component->StartupWindow(), window);
    // The pointer is still set, so the text does reach the window, which drops it because there is
    // no log.
    EXPECT_EQ(say(u"After hiding"), S_OK);
}

// Sleep deletes where Hide only tears down. The guarded pointer turns null when the object is
// destroyed, which proves the deletion and not just a cleared member.
TEST_F(StartupComponent, SleepDeletesTheWindowAndTheNextConnectBuildsANewOne) {
    m_management->Connect();
    const QPointer<QWidget> first = m_component->StartupWindow();
    EXPECT_EQ(m_events->Sleep(), S_OK);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(m_component->StartupWindow(), nullptr);
    EXPECT_EQ(QELKeys::instance(), nullptr);  // the window took the framework's constants with it

    // Cleared on purpose, so that the table found after the next Connect can only come from a new
    // hand-over.
    QELKeys::setKeyBindings(nullptr);
    m_management->Connect();
    ASSERT_NE(m_component->StartupWindow(), nullptr);
    EXPECT_EQ(QELKeys::keyBindings(), BtPavexMMIStartup::KeyBindingTable);  // handed over again
    EXPECT_NE(QELKeys::instance(), nullptr);
}

// The guarded pointer watches the window after the component has forgotten it. The main window
// still owns it as its central widget and deletes it in TearDown(), so neither Disconnect nor the
// Sleep that follows may do so.
TEST_F(StartupComponent, DisconnectClosesTheWindowWithoutDeletingItAndSleepThenDoesNothing) {
    m_management->Connect();
    const QPointer<BtPavexMMIStartup::CPavexMMIStartup> window = m_component->StartupWindow();
    EXPECT_EQ(m_management->Disconnect(), S_OK);
    EXPECT_EQ(m_component->StartupWindow(), nullptr);
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->Log(), nullptr);  // torn down on the way
    EXPECT_EQ(m_events->Sleep(), S_OK);
    EXPECT_FALSE(window.isNull());
    EXPECT_EQ(say(u"After disconnecting"), S_OK);
}

// The platform's values are accepted with S_OK but move nothing: a value of 0.5 leaves the bar in
// its reset state, one below the minimum. The bar's own tick timer does not interfere, as it needs
// an event loop and this test runs none.
TEST_F(StartupComponent, RestoreDoneAndProgressValuesChangeNothing) {
    m_management->Connect();
    EXPECT_EQ(m_animation->SetProgressValue(CLSID_NULL, 0.5), S_OK);
    EXPECT_EQ(m_animation->RestoreDone(), S_OK);
    EXPECT_TRUE(m_component->IsStartupRunning());
    EXPECT_TRUE(m_component->StartupWindow()->isVisible());
    EXPECT_EQ(m_component->StartupWindow()->ProgressBar()->value(), m_component->StartupWindow()->ProgressBar()->minimum() - 1);
}

// Compares the component's reference count before, during and after the enumeration's life to show
// that the tear-off holds exactly one reference and gives it back.
TEST_F(StartupComponent, EnumeratesItsObjectsThroughATearOffThatHoldsTheComponent) {
    CSmartPtr<IBTObjectRegistration> registration;
    ASSERT_EQ(m_management->QueryInterface(IID_IBTObjectRegistration, reinterpret_cast<void**>(&registration)), S_OK);
    // Release() returns the count that is left, so the pair reads it without changing it. The
    // registration pointer was fetched earlier and is already part of the first reading.
    const auto references = [&] {
        m_management->AddRef();
        return m_management->Release();
    };
    const ULONG before = references();
    CSmartPtr<IBTObjectEnumeration> enumeration;
    ASSERT_EQ(registration->EnumObject(GUID_NULL, &enumeration), S_OK);
    EXPECT_EQ(references(), before + 1);

    CSmartPtr<IUnknown> unknown;
    CSmartPtr<IMarshal> marshal;
    CSmartPtr<IBTLogicalInstrumentEventControl> other;
    EXPECT_EQ(enumeration->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    EXPECT_EQ(enumeration->QueryInterface(IID_IMarshal, reinterpret_cast<void**>(&marshal)), S_OK);
    EXPECT_EQ(enumeration->QueryInterface(IID_IBTLogicalInstrumentEventControl, reinterpret_cast<void**>(&other)),
              E_NOINTERFACE);
    ObjectIdentificationData data{};
    // Starts at 7 so that the 0 expected below must have been written by Next().
    ULONG fetched = 7;
    EXPECT_EQ(enumeration->Next(1, &data, &fetched), S_FALSE);  // nothing registered
    EXPECT_EQ(fetched, 0u);

    // All three pointers count on the tear-off, not on the component. Only when the last one is
    // released does the tear-off go and drop its reference on the owner.
    unknown.Release();
    marshal.Release();
    enumeration.Release();
    EXPECT_EQ(references(), before);
}

}  // namespace
