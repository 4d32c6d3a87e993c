// The component as the platform sees it: a library loaded by name, a class created by class id or ProgID,
// a life cycle driven through IBTComponentManagement.

#include <gtest/gtest.h>

#include <string>

#include "TempHome.h"
#include "com/ClassRegistry.h"
#include "com/ServerRegistration.h"
#include "generator/BtLogSink.h"
#include "generator/CBtRootObject.h"
#include "generator/EventInterfaces.h"
#include "generator/InfoManager.h"
#include "generator/InterfaceRegistry.h"
#include "generator/KorrinCommon.h"
#include "generator/Linkage.h"
#include "generator/PavexCommon.h"
#include "generator/RootServices.h"
#include "win32/Module.h"
#include "win32/Registry.h"

namespace {

// The same GUID is spelled out in kClassKey below and in the registration test; they must change
// together.
constexpr CLSID kClassId = com::guid("{634A2F33-91CB-46F3-97E8-7187A06DE873}");
constexpr char16_t kProgId[] = u"BrantelSoftwarePlatform.BTPavexFSoft.1";
constexpr char16_t kIndependentProgId[] = u"BrantelSoftwarePlatform.BTPavexFSoft";
constexpr const char* kClassKey = "CLSID\\{634A2F33-91CB-46F3-97E8-7187A06DE873}";

// Any failure to open counts as absence, so a key that exists but may not be read gives false as
// well.
bool KeyExists(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// Looks for the text as a part of any line, so callers need not know how the log decorates a
// message. It relies on SetUp having switched the log to memory.
bool ErrorLogHolds(const std::string& text) {
    for (const std::string& line : BtErrorLog().GetLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Loads the library and creates a root object for each test. Tests build a component with Create,
// connect it if they need to, and take it down with End.
class PavexFSoftComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the library is loaded, so that messages written from then on are kept for
        // ErrorLogHolds.
        BtErrorLog().UseMemory();
        m_hLibrary = LoadLibrary("PavexFSoft.dll");
        // On failure SetUp returns here and the test body is skipped, but TearDown still runs,
        // with a null library handle and an empty root.
        ASSERT_NE(m_hLibrary, nullptr);
        m_root.Attach(CBtRootObject::Create());
    }
    void TearDown() override {
        // The root goes while the library's code is still loaded; an object from the library that
        // it still held could not be released after FreeLibrary.
        m_root.Release();
        if (m_hLibrary != nullptr) FreeLibrary(m_hLibrary);
        BtErrorLog().UseFile();
        PavexCommon::Reset();
        KorrinCommon::Reset();
    }
    // Going by way of one named interface leaves a single path to IUnknown, even if the root
    // object implements several interfaces.
    IUnknown* Root() { return static_cast<IBTInterfaceRegistration*>(m_root.GetInterfacePtr()); }
    template <class Proc>
    Proc Export(const char* pszName) {
        // The detour through void* avoids the compiler's warning about casts between unrelated
        // function types. Nothing checks that Proc matches the export's real signature, and an
        // unknown name gives null, so callers assert on the result first.
        return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(m_hLibrary, pszName)));
    }

    // A new component on the root, up to InitializeOperation.
    CSmartPtr<IBTComponentManagement> Create(IUnknown* pRoot) {
        // The life cycle starts in a fixed order: references first, then the end of construction,
        // then the operation. Connect is left to the test, since its result differs with what the
        // root offers.
        CSmartPtr<IBTComponentManagement> management;
        EXPECT_EQ(CoCreateInstance(kClassId, nullptr, CLSCTX_INPROC_SERVER, IID_IBTComponentManagement,
                                   reinterpret_cast<void**>(&management)),
                  S_OK);
        // A failed creation has already been recorded; the null pointer goes back so that the test
        // can stop on its own assertion.
        if (management == nullptr) return management;
        // Held by the fixture, so the linkage outlives the component pointer, which is local to
        // the test body.
        m_linkage.Attach(CBtLinkage::Create());
        EXPECT_EQ(management->PutReferences(m_linkage, pRoot, nullptr, 0, nullptr), S_OK);
        EXPECT_EQ(management->FinishConstruct(), S_OK);
        EXPECT_EQ(management->InitializeOperation(), S_OK);
        return management;
    }
    // Undoes Create step by step in reverse: ReleaseOperation for InitializeOperation,
    // StartDestruct for FinishConstruct, ReleaseReferences for PutReferences. A connected
    // component is disconnected before this.
    static void End(IBTComponentManagement& management) {
        EXPECT_EQ(management.ReleaseOperation(), S_OK);
        EXPECT_EQ(management.StartDestruct(), S_OK);
        EXPECT_EQ(management.ReleaseReferences(), S_OK);
    }

    // Declared first, so the temporary home is there before SetUp loads the library and goes only
    // after the smart pointers below have released their objects.
    testing_support::TempHome m_home{"pavex-fsoft-component"};
    HMODULE m_hLibrary = nullptr;
    CSmartPtr<CBtRootObject> m_root;
    CSmartPtr<CBtLinkage> m_linkage;
};

TEST_F(PavexFSoftComponentTest, TheLoadedLibraryCreatesTheComponentByClassIdAndByProgId) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(kProgId, &clsid), S_OK);
    EXPECT_EQ(clsid, kClassId);
    CSmartPtr<IUnknown> byId;
    ASSERT_EQ(CoCreateInstance(kClassId, nullptr, CLSCTX_ALL, IID_IBTFSoftCommand, reinterpret_cast<void**>(&byId)), S_OK);
    CSmartPtr<IUnknown> events;
    // A second interface of the same object, with a reference of its own: both pointers must be
    // released before the library can report that it may be unloaded.
    EXPECT_EQ(events.QueryFrom(byId, IID_IBTLogicalInstrumentEventControl), S_OK);

    using CanUnload = HRESULT (*)();
    const auto canUnload = Export<CanUnload>("DllCanUnloadNow");
    ASSERT_NE(canUnload, nullptr);
    EXPECT_EQ(canUnload(), S_FALSE);  // a component lives
    byId.Release();
    events.Release();
    EXPECT_EQ(canUnload(), S_OK);

    using GetClassObject = HRESULT (*)(REFCLSID, REFIID, void**);
    // Asks the library for its class factory directly, without CoCreateInstance in between.
    const auto getClassObject = Export<GetClassObject>("DllGetClassObject");
    ASSERT_NE(getClassObject, nullptr);
    CSmartPtr<IClassFactory> factory;
    ASSERT_EQ(getClassObject(kClassId, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    CSmartPtr<IUnknown> byFactory;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IBTComponentManagement, reinterpret_cast<void**>(&byFactory)), S_OK);
    // A failed query leaves no object behind.
    CSmartPtr<IUnknown> none;
    // The component is not a class factory itself, so the query on the new object fails after it
    // was made. The S_OK from canUnload below shows that this object was destroyed again.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, reinterpret_cast<void**>(&none)), E_NOINTERFACE);
    byFactory.Release();
    // The factory is still held here, so a live factory alone does not keep the library from
    // reporting that it can go.
    EXPECT_EQ(canUnload(), S_OK);
}

TEST_F(PavexFSoftComponentTest, RegistrationWritesTheClassKeysAndRemovesThemAgain) {
    using ServerProc = HRESULT (*)();
    const auto registerServer = Export<ServerProc>("DllRegisterServer");
    const auto unregisterServer = Export<ServerProc>("DllUnregisterServer");
    ASSERT_NE(registerServer, nullptr);
    ASSERT_NE(unregisterServer, nullptr);
    ASSERT_EQ(registerServer(), S_OK);
    std::string value;
    // An empty value name reads the key's default value.
    ASSERT_TRUE(com::readClassesRootValue("BrantelSoftwarePlatform.BTPavexFSoft.1\\CLSID", "", value));
    EXPECT_EQ(value, "{634A2F33-91CB-46F3-97E8-7187A06DE873}");
    // The ProgID without a version points to the current one through CurVer.
    ASSERT_TRUE(com::readClassesRootValue("BrantelSoftwarePlatform.BTPavexFSoft\\CurVer", "", value));
    EXPECT_EQ(value, "BrantelSoftwarePlatform.BTPavexFSoft.1");
    ASSERT_TRUE(com::readClassesRootValue(kClassKey, "", value));
    EXPECT_EQ(value, "BTPavexFSoft Class");
    ASSERT_TRUE(com::readClassesRootValue(std::string(kClassKey) + "\\InprocServer32", "ThreadingModel", value));
    EXPECT_EQ(value, "Free");
    ASSERT_TRUE(com::readClassesRootValue(std::string(kClassKey) + "\\TypeLib", "", value));
    EXPECT_EQ(value, "{8A397813-AF9C-40FC-8E41-0A3365EE36C9}");
    // These keys are checked for their presence only, not for any value.
    for (const char* subkey : {"\\Programmable", "\\Implemented Categories\\{F207D0F3-AC14-11D5-9AA6-00C04F306F62}",
                               "\\OperatingSystem\\NT4", "\\OperatingSystem\\Linux", "\\ComponentModel\\COM",
                               "\\Processor\\i386"}) {
        SCOPED_TRACE(subkey);
        EXPECT_TRUE(KeyExists(kClassKey + std::string(subkey)));
    }
    ASSERT_EQ(unregisterServer(), S_OK);
    // A key cannot outlive its parent, so this one check covers all the subkeys listed above.
    EXPECT_FALSE(KeyExists(kClassKey));
    EXPECT_FALSE(KeyExists("BrantelSoftwarePlatform.BTPavexFSoft.1"));
    EXPECT_FALSE(KeyExists("BrantelSoftwarePlatform.BTPavexFSoft"));
    (void)kIndependentProgId;
}

TEST_F(PavexFSoftComponentTest, ConnectWithoutTheInterfaceRegistrationFailsAndPublishesNothing) {
    CSmartPtr<IBTComponentManagement> management = Create(nullptr);
    ASSERT_NE(management, nullptr);
    // The null root passes through the three steps in Create, which expect S_OK, and is rejected
    // only here.
    EXPECT_EQ(management->Connect(), E_POINTER);
    EXPECT_TRUE(ErrorLogHolds("pIBTInterfaceRegistration == NULL"));
    EXPECT_FALSE(PavexCommon::IsInitialized());  // no task was created, the product was not started
    // Connect failed, so there is no Disconnect before the end.
    End(*management);
}

TEST_F(PavexFSoftComponentTest, WithoutTheInfoManagerConnectReportsItAndPublishesTheCommandUntilDisconnect) {
    // With false the info manager is left out; the next test passes true and finds it registered.
    ASSERT_EQ(BtInstallRootServices(Root(), false), S_OK);
    CSmartPtr<IBTComponentManagement> management = Create(Root());
    ASSERT_NE(management, nullptr);
    CSmartPtr<IBTFSoftCommand> command;
    // S_FALSE means that nothing is registered under this interface: creating the component does
    // not publish the command, Connect does.
    EXPECT_EQ(BtGetRegisteredInterface(Root(), IID_IBTFSoftCommand, reinterpret_cast<void**>(&command)), S_FALSE);

    ASSERT_EQ(management->Connect(), S_OK);
    // The lack of an info manager is logged, yet Connect succeeds and the product is started.
    EXPECT_TRUE(ErrorLogHolds("IBTInfoManagement not available"));
    EXPECT_TRUE(PavexCommon::IsInitialized());
    ASSERT_EQ(BtGetRegisteredInterface(Root(), IID_IBTFSoftCommand, reinterpret_cast<void**>(&command)), S_OK);
    EXPECT_EQ(command->Activate(nullptr, nullptr, 77), S_OK);
    // Released before Disconnect, so the test holds no reference while the component withdraws the
    // command, and the pointer is empty for the query below.
    command.Release();

    ASSERT_EQ(management->Disconnect(), S_OK);
    EXPECT_FALSE(PavexCommon::IsInitialized());
    EXPECT_EQ(BtGetRegisteredInterface(Root(), IID_IBTFSoftCommand, reinterpret_cast<void**>(&command)), S_FALSE);
    End(*management);
    BtUnregisterInterface(Root(), IID_IBTEnvironment);
}

TEST_F(PavexFSoftComponentTest, WithTheInfoManagerConnectSwitchesOnTheViewsTwoOptions) {
    ASSERT_EQ(BtInstallRootServices(Root(), true), S_OK);
    CSmartPtr<IBTComponentManagement> management = Create(Root());
    ASSERT_NE(management, nullptr);
    ASSERT_EQ(management->Connect(), S_OK);
    EXPECT_FALSE(ErrorLogHolds("IBTInfoManagement not available"));
    CSmartPtr<IBTInfoManagement> infoManager;
    ASSERT_EQ(BtGetRegisteredInterface(Root(), IID_IBTInfoManagement, reinterpret_cast<void**>(&infoManager)), S_OK);
    // The cast is unchecked and relies on BtInstallRootServices having registered a
    // CBtInfoManager. Comparing whole vectors fixes the order of the two options and rules out a
    // third.
    EXPECT_EQ(static_cast<CBtInfoManager*>(infoManager.GetInterfacePtr())->GetView()->GetEnabledOptions(),
              (std::vector<LONG>{0x202, 0x204}));
    ASSERT_EQ(management->Disconnect(), S_OK);
    End(*management);
    // The test's own reference goes before the service is taken off the root.
    infoManager.Release();
    BtUnregisterInterface(Root(), IID_IBTEnvironment);
    BtUnregisterInterface(Root(), IID_IBTInfoManagement);
}

}  // namespace
