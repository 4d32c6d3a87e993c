/*
 * Exercises class registration at two levels: the factories registered in the process, which
 * CoCreateInstance and the ProgID lookups use, and the keys written under HKEY_CLASSES_ROOT.
 * testRegistration describes one class whose factory makes CountedDispatch objects, and a
 * ClassRegistrar keeps it registered for the length of a scope. Tests that write keys create a
 * TempHome first, so that the hive file lands under its path, and read values back through
 * classesRootValue. The text form of GUIDs and the per-thread initialisation count are checked
 * last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "../../../testing/support/TempHome.h"
#include "com/ClassRegistry.h"
#include "com/ComRuntime.h"
#include "TestObjects.h"
#include "win32/Module.h"
#include "win32/Registry.h"

namespace {

// These three ids are repeated as text in the expectations below, so a change here has to be made
// there too.
constexpr CLSID kTestClass = com::guid("{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C11}");
constexpr GUID kTestLib = com::guid("{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C12}");
constexpr IID kTestInterface = com::guid("{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C13}");

class TestFactory final : public IClassFactory, public com::RefCounted {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IUnknown || riid == IID_IClassFactory) {
            *ppv = static_cast<IClassFactory*>(this);
            addRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    COM_REFCOUNT_METHODS()
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        // Refused before an object exists, so there is nothing to release on this path.
        if (outer != nullptr) return CLASS_E_NOAGGREGATION;
        auto* object = new comtest::CountedDispatch;
        // The tests read this number back through DISPID_VALUE to see that the object came from
        // this factory.
        object->m_value = 42;
        const HRESULT hr = object->QueryInterface(riid, ppv);
        // Drops the creation reference. After a successful QueryInterface the caller's reference
        // keeps the object alive; after a failed one this destroys it.
        object->Release();
        return hr;
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

com::ClassRegistration testRegistration() {
    com::ClassRegistration r;
    r.clsid = kTestClass;
    r.progId = "COMTEST.TestCtrl.1";
    // Makes a new factory for each request and, as in CreateInstance, releases the creation
    // reference once QueryInterface has taken the caller's.
    r.getClassObject = [](REFIID iid, void** ppv) {
        auto* factory = new TestFactory;
        const HRESULT hr = factory->QueryInterface(iid, ppv);
        factory->Release();
        return hr;
    };
    // Ties the class to this module, which is the argument registerModuleClasses and
    // unregisterModuleClasses are given later.
    r.module = thisModule();
    r.registryInfo.typeName = "Test Control";
    r.registryInfo.control = true;
    r.registryInfo.miscStatus = 0x20091;
    r.registryInfo.typeLibId = kTestLib;
    r.registryInfo.typeLibVersion = "1.4";
    return r;
}

// A failed read becomes nullopt, so EXPECT_FALSE on the result tests for absence; a value that is
// present but empty still counts as found. Without a name, the key's default value is read.
std::optional<std::string> classesRootValue(const std::string& key, const std::string& name = {}) {
    std::string value;
    if (!com::readClassesRootValue(key, name, value)) return std::nullopt;
    return value;
}

TEST(ClassRegistry, CreatesRegisteredClassesByClassIdAndProgId) {
    // The class stays registered until this object goes out of scope at the end of the test.
    com::ClassRegistrar registrar(testRegistration());
    CLSID found{};
    ASSERT_EQ(CLSIDFromProgID(u"comtest.testctrl.1", &found), S_OK);   // ProgIDs ignore letter case
    EXPECT_EQ(found, kTestClass);

    com::ComPtr<IDispatch> object;
    // Uses the id found from the ProgID, so lookup and creation are checked as one chain.
    ASSERT_EQ(CoCreateInstance(found, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.putVoid()), S_OK);
    com::VariantHolder value;
    DISPPARAMS none;
    ASSERT_EQ(object->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.get(), nullptr, nullptr),
              S_OK);
    EXPECT_EQ(value->lVal, 42);

    LPOLESTR progId = nullptr;
    ASSERT_EQ(ProgIDFromCLSID(kTestClass, &progId), S_OK);
    EXPECT_EQ(std::u16string_view(progId), u"COMTEST.TestCtrl.1");
    // The string comes from the COM task allocator and belongs to the caller.
    CoTaskMemFree(progId);

    // Any live object will do as the outer one, since the call is expected to be refused.
    IUnknown* outer = object.get();
    void* refused = nullptr;
    EXPECT_EQ(CoCreateInstance(kTestClass, outer, CLSCTX_ALL, IID_IUnknown, &refused), CLASS_E_NOAGGREGATION);
}

TEST(ClassRegistry, UnknownClassesAndProgIdsAreNotRegistered) {
    {
        // Registers the class and withdraws it again at the end of the block, so the checks below
        // cover removal and not just a class that was never there.
        com::ClassRegistrar registrar(testRegistration());
    }
    // Starts non-null so that the check below can tell that the failed call reset it. found starts
    // as kTestClass for the same reason.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(kTestClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    CLSID found = kTestClass;
    EXPECT_EQ(CLSIDFromProgID(u"COMTEST.TestCtrl.1", &found), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(found, CLSID_NULL);
    EXPECT_EQ(CLSIDFromProgID(u"Shell.Application", &found), REGDB_E_CLASSNOTREG);
}

// A class entry found in HKEY_CLASSES_ROOT loads nothing: only registered factories create objects.
TEST(ClassRegistry, RegistryEntriesAloneCreateNothing) {
    testing_support::TempHome home("com-registry");
    // Writes the keys without a ClassRegistrar, so the process knows no factory for the class. The
    // library path is just text in the hive.
    ASSERT_EQ(com::registerServerClass(kTestClass, "COMTEST.TestCtrl.1", testRegistration().registryInfo,
                                       "/tmp/libElsewhere.so"),
              S_OK);
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(kTestClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
    CLSID found{};
    EXPECT_EQ(CLSIDFromProgID(u"COMTEST.TestCtrl.1", &found), REGDB_E_CLASSNOTREG);
}

TEST(ServerRegistration, RegisterWritesAndUnregisterRemovesTheKeys) {
    testing_support::TempHome home("com-registry");
    // registerModuleClasses takes what it writes from this registration, so the registrar has to
    // stay alive until the last unregister call.
    com::ClassRegistrar registrar(testRegistration());
    const std::string clsid = "{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C11}";
    const std::string classKey = "CLSID\\" + clsid;

    ASSERT_EQ(com::registerModuleClasses(thisModule()), S_OK);
    EXPECT_EQ(classesRootValue(classKey), "Test Control");
    EXPECT_EQ(classesRootValue(classKey + "\\ProgID"), "COMTEST.TestCtrl.1");
    EXPECT_EQ(classesRootValue(classKey + "\\InprocServer32"), moduleFilePath(thisModule()));
    // testRegistration sets no threading model, so this is the value written by default.
    EXPECT_EQ(classesRootValue(classKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    // The number is stored as decimal text: 0x20000 is 131072 and 0x91 is 145, which add up to
    // 131217.
    EXPECT_EQ(classesRootValue(classKey + "\\MiscStatus\\1"), "131217");   // 0x20091
    EXPECT_EQ(classesRootValue(classKey + "\\TypeLib"), "{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C12}");
    EXPECT_EQ(classesRootValue(classKey + "\\Version"), "1.4");
    EXPECT_EQ(classesRootValue("COMTEST.TestCtrl.1"), "Test Control");
    EXPECT_EQ(classesRootValue("COMTEST.TestCtrl.1\\CLSID"), clsid);
    HKEY key = nullptr;
    // For this key its presence is the information, so it is opened rather than read for a value.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, (classKey + "\\Control").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);

    // The version numbers 1 and 4 form the key name "1.4" that is expected below.
    com::TypeLibInfo lib{kTestLib, "TestLib", 1, 4, "", {{kTestInterface, "_DTest"}}};
    ASSERT_EQ(com::registerTypeLib(lib, "/opt/libTest.so"), S_OK);
    EXPECT_EQ(classesRootValue("TypeLib\\{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C12}\\1.4"), "TestLib");
    EXPECT_EQ(classesRootValue("TypeLib\\{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C12}\\1.4\\0\\win32"), "/opt/libTest.so");
    EXPECT_EQ(classesRootValue("Interface\\{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C13}"), "_DTest");

    // The hive is a file of its own beside the other two.
    EXPECT_EQ(registryHivePath(HKEY_CLASSES_ROOT), (home.path() / "HKEY_CLASSES_ROOT.reg").string());
    // Reads the file itself instead of asking the registry calls, which shows that the keys have
    // reached the disk by now.
    std::ifstream hive(registryHivePath(HKEY_CLASSES_ROOT));
    std::stringstream text;
    text << hive.rdbuf();
    EXPECT_NE(text.str().find("[HKEY_CLASSES_ROOT\\CLSID\\" + clsid + "\\InprocServer32]"), std::string::npos);

    ASSERT_EQ(com::unregisterModuleClasses(thisModule()), S_OK);
    // The interfaces are passed in because their keys lie outside the TypeLib tree.
    ASSERT_EQ(com::unregisterTypeLib(kTestLib, 1, 4, lib.interfaces), S_OK);
    EXPECT_FALSE(classesRootValue(classKey));
    EXPECT_FALSE(classesRootValue(classKey + "\\InprocServer32"));
    EXPECT_FALSE(classesRootValue("COMTEST.TestCtrl.1"));
    EXPECT_FALSE(classesRootValue("TypeLib\\{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C12}\\1.4"));
    EXPECT_FALSE(classesRootValue("Interface\\{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C13}"));
    // With its only version gone, the library's own key must disappear too, not just the "1.4" key
    // beneath it.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "TypeLib\\{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C12}", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
    // Unregistering twice is no failure.
    EXPECT_EQ(com::unregisterModuleClasses(thisModule()), S_OK);
}

TEST(ServerRegistration, AComponentsVersionIndependentProgIdCategoryAndMarkerKeysComeAndGo) {
    testing_support::TempHome home("com-registry");
    // Filled in by hand and passed straight to registerServerClass, so this test needs neither a
    // factory nor a registrar.
    com::ServerClassInfo info;
    info.typeName = "Test Component Class";
    info.threadingModel = "Free";
    info.versionIndependentProgId = "COMTEST.Component";
    info.programmable = true;
    info.image = "Component.bmp";
    info.implementedCategories = {com::guid("{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C14}")};
    // Each entry names a key under the class and the subkeys to create in it, giving
    // OperatingSystem\NT4, OperatingSystem\Linux and ComponentModel\COM.
    info.markerKeys = {{"OperatingSystem", {"NT4", "Linux"}}, {"ComponentModel", {"COM"}}};
    const std::string classKey = "CLSID\\{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C11}";
    ASSERT_EQ(com::registerServerClass(kTestClass, "COMTEST.Component.1", info, "/opt/libComponent.so"), S_OK);

    EXPECT_EQ(classesRootValue(classKey + "\\VersionIndependentProgID"), "COMTEST.Component");
    EXPECT_EQ(classesRootValue("COMTEST.Component"), "Test Component Class");
    EXPECT_EQ(classesRootValue("COMTEST.Component\\CLSID"), "{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C11}");
    // CurVer leads from the version-independent name to the versioned ProgID.
    EXPECT_EQ(classesRootValue("COMTEST.Component\\CurVer"), "COMTEST.Component.1");
    EXPECT_EQ(classesRootValue(classKey + "\\Image"), "Component.bmp");
    for (const char* sub : {"\\Programmable", "\\Implemented Categories\\{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C14}",
                            "\\OperatingSystem\\NT4", "\\OperatingSystem\\Linux", "\\ComponentModel\\COM"}) {
        SCOPED_TRACE(sub);
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, (classKey + sub).c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
        // EXPECT_EQ lets the loop go on after a failed open, so key may still be null here.
        if (key != nullptr) RegCloseKey(key);
    }

    // Both ProgIDs are passed because each has a key tree of its own outside CLSID.
    ASSERT_EQ(com::unregisterServerClass(kTestClass, "COMTEST.Component.1", "COMTEST.Component"), S_OK);
    EXPECT_FALSE(classesRootValue(classKey + "\\VersionIndependentProgID"));
    EXPECT_FALSE(classesRootValue("COMTEST.Component"));
    EXPECT_FALSE(classesRootValue("COMTEST.Component\\CurVer"));
}

TEST(ServerRegistration, ComponentCategoriesAreWrittenUnderTheClass) {
    testing_support::TempHome home("com-registry");
    const GUID safeForScripting = com::guid("{7DD95801-9882-11CF-9FA9-00AA006C42C4}");
    ASSERT_EQ(com::registerComponentCategory(safeForScripting, 1033, "Controls that are safely scriptable"), S_OK);
    ASSERT_EQ(com::registerClassImplementedCategory(kTestClass, safeForScripting), S_OK);
    // The locale id names the value in hexadecimal without a prefix: 1033 is 0x409, hence "409".
    EXPECT_EQ(classesRootValue("Component Categories\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}", "409"),
              "Controls that are safely scriptable");
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT,
                           "CLSID\\{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C11}\\Implemented Categories\\"
                           "{7DD95801-9882-11CF-9FA9-00AA006C42C4}",
                           0, KEY_READ, &key),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST(Guid, TextFormRoundTripsAndMalformedTextIsRefused) {
    // Room for 32 digits, four hyphens, two braces and the terminator. With one character less the
    // call writes no GUID and returns 0; the 39 returned on success counts the terminator.
    OLECHAR text[39];
    EXPECT_EQ(StringFromGUID2(kTestClass, text, 38), 0);
    ASSERT_EQ(StringFromGUID2(kTestClass, text, 39), 39);
    EXPECT_EQ(com::utf8FromUtf16(text), "{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C11}");
    CLSID back{};
    // Lower-case digits are accepted, although the text form is written in upper case.
    ASSERT_EQ(CLSIDFromString(u"{0f4a3c1e-6d2b-4b8a-9c51-2e7d8a9b0c11}", &back), S_OK);
    EXPECT_EQ(back, kTestClass);
    // The first text lacks the braces, the second contains a G, and the third has a plus where a
    // hyphen belongs.
    for (const char16_t* bad : {u"0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C11", u"{0F4A3C1E-6D2B-4B8A-9C51-2E7D8A9B0C1G}",
                                u"{0F4A3C1E+6D2B-4B8A-9C51-2E7D8A9B0C11}", u""}) {
        EXPECT_EQ(CLSIDFromString(bad, &back), CO_E_CLASSSTRING);
    }
    // Data4 keeps byte order: the last group is bytes, not a number.
    EXPECT_EQ(kTestClass.Data1, 0x0F4A3C1Eu);
    // The fourth group, 9C51, supplies the first two bytes of Data4, so index 0 is 0x9C and index
    // 7 is the final 0x11.
    EXPECT_EQ(kTestClass.Data4[0], 0x9C);
    EXPECT_EQ(kTestClass.Data4[7], 0x11);
}

TEST(ComRuntime, InitialisationIsCountedPerThread) {
    // The thread may already be initialised when this test starts, so the expectations are
    // relative to this count.
    const int before = com::threadInitCount();
    EXPECT_EQ(CoInitialize(nullptr), before == 0 ? S_OK : S_FALSE);
    // A refused call is not counted and needs no matching uninitialise. S_FALSE is a success that
    // does count, so the two successful calls are undone by the two calls below.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
    OleUninitialize();
    CoUninitialize();
    EXPECT_EQ(com::threadInitCount(), before);
}

}  // namespace
