// The ZovSpectralGraph library as a COM server: its exports register and remove its entries, its ProgID
// makes the control, its General page exists, and its dispatch entries run in the library.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "com/ServerRegistration.h"
#include "../../framework/tests/ControlLibraryLookup.h"
#include "TempHome.h"
#include "ui/ScriptedOperator.h"
#include "win32/DialogTemplate.h"
#include "win32/Module.h"
#include "mfc/ResourceHandle.h"

namespace {

constexpr CLSID kSpectralControlClsid = com::guid("{511363F8-896A-496A-99FF-8DF1AEC19C72}");
constexpr CLSID kPageClsid = com::guid("{EC891C12-EC62-4D6A-B4E8-0738517F73DF}");
constexpr const char* kControlKey = "CLSID\\{511363F8-896A-496A-99FF-8DF1AEC19C72}";
constexpr const char* kPageKey = "CLSID\\{EC891C12-EC62-4D6A-B4E8-0738517F73DF}";
constexpr const char* kProgId = "ZOVSPECTRALGRAPH.ZovSpectralGraphCtrl.1";
constexpr const char* kTypeLibKey = "TypeLib\\{4442E26B-735F-41A4-B99B-9E1B7B5C7911}\\1.0";
constexpr const char* kDispatchKey = "Interface\\{BDEA4384-E0D5-4616-ABAB-A1985453DE65}";

using ServerProc = HRESULT (*)();
using ClassObjectProc = HRESULT (*)(REFCLSID, REFIID, void**);

// The module path and the exports are both looked up through the spectral control's CLSID, so they
// come from one and the same library.
HMODULE controlLibrary() { return control_test::controlLibrary(kSpectralControlClsid); }

// Proc is the function pointer type the caller expects. An address found by name carries no
// signature, so a wrong Proc compiles and fails only when it is called.
template <typename Proc>
Proc exportOf(const char* name) {
    return control_test::exportOf<Proc>(kSpectralControlClsid, name);
}

using control_test::classesRootValue;

}  // namespace

TEST(ZovSpectralGraphLibrary, RegistrationWritesTheEntriesAndUnregistrationRemovesThem) {
    // Stands before the first registration call and lives to the end of the test, so both the
    // writing and the removing happen within its lifetime.
    testing_support::TempHome home;
    const auto registerServer = exportOf<ServerProc>("DllRegisterServer");
    const auto unregisterServer = exportOf<ServerProc>("DllUnregisterServer");
    ASSERT_NE(registerServer, nullptr);
    ASSERT_NE(unregisterServer, nullptr);
    // Taken from the loaded module, so the entries that hold a path are compared with where the
    // library really lies and not with a fixed folder.
    const std::string path = moduleFilePath(controlLibrary());

    ASSERT_EQ(registerServer(), S_OK);

    // One expected registry value below the classes root; an empty name means the default value of
    // the key.
    struct Entry {
        std::string key;
        std::string name;
        std::string value;
    };
    const std::vector<Entry> written = {
        {kControlKey, "", "ZovSpectralGraph"},
        {std::string(kControlKey) + "\\InprocServer32", "", path},
        {std::string(kControlKey) + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {std::string(kControlKey) + "\\ProgID", "", kProgId},
        {std::string(kControlKey) + "\\MiscStatus\\1", "", "131217"},   // 0x20091
        {std::string(kControlKey) + "\\ToolboxBitmap32", "", path + ", 1"},
        {std::string(kControlKey) + "\\TypeLib", "", "{4442E26B-735F-41A4-B99B-9E1B7B5C7911}"},
        {std::string(kControlKey) + "\\Version", "", "1.0"},
        {std::string(kProgId) + "\\CLSID", "", "{511363F8-896A-496A-99FF-8DF1AEC19C72}"},
        {kPageKey, "", "ZovSpectralGraph Property Page"},
        {kTypeLibKey, "", "ZovSpectralGraphLib"},
        {std::string(kTypeLibKey) + "\\0\\win32", "", path},
        {kDispatchKey, "", "_DZovSpectralGraph"},
        {"Interface\\{12569A84-5B7E-4182-9268-FCCD22CFEC7F}", "", "_DZovSpectralGraphEvents"},
    };
    // EXPECT lets the loop run on after a mismatch, and the trace names the key and value, so one
    // run reports each entry that differs.
    for (const Entry& e : written) {
        SCOPED_TRACE(e.key + " " + e.name);
        EXPECT_EQ(classesRootValue(e.key, e.name), e.value);
    }

    ASSERT_EQ(unregisterServer(), S_OK);

    // Without a name the default value of the key is read; "<missing>" is what the lookup gives
    // when there is none.
    for (const char* key : {kControlKey, kPageKey, kProgId, kTypeLibKey, kDispatchKey}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(classesRootValue(key), "<missing>");
    }
}

// Follows the path of a client that knows only the ProgID: name to CLSID, CLSID to object, then
// member names to ids. Clients bound early store the ids and never ask for the names, so a
// renumbered member would break them.
TEST(ZovSpectralGraphLibrary, TheProgIdMakesTheControlWithItsDispatchIds) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"ZOVSPECTRALGRAPH.ZovSpectralGraphCtrl.1", &clsid), S_OK);
    EXPECT_EQ(clsid, kSpectralControlClsid);
    com::ComPtr<IDispatch> control;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()), S_OK);

    struct Member {
        const char16_t* name;
        DISPID dispid;
    };
    for (const Member& m : {Member{u"AboutBox", -552}, Member{u"copyToClipboard", 49}, Member{u"BkColor", 40}}) {
        // Starts at 0, which is none of the expected ids, so a lookup that writes nothing cannot
        // pass the comparison.
        DISPID found = 0;
        // GetIDsOfNames takes an array of non-const strings although it only reads them, hence the
        // cast; the array here is the single pointer.
        auto* name = const_cast<LPOLESTR>(m.name);
        EXPECT_EQ(control->GetIDsOfNames(IID_NULL, &name, 1, 0, &found), S_OK);
        EXPECT_EQ(found, m.dispid);
    }
    VARIANT colour;
    VariantInit(&colour);
    ASSERT_EQ(com::invokeById(control.get(), 40, DISPATCH_PROPERTYGET, nullptr, 0, &colour), S_OK);
    // A COLORREF keeps red in its lowest byte: 0xC09E7D is red 0x7D (125), green 0x9E (158) and
    // blue 0xC0 (192).
    EXPECT_EQ(colour.lVal, 0xC09E7D);

    // Calls the export directly, without CoCreateInstance in between, so the answers checked below
    // are the library's own.
    const auto getClassObject = exportOf<ClassObjectProc>("DllGetClassObject");
    ASSERT_NE(getClassObject, nullptr);
    com::ComPtr<IClassFactory> factory;
    EXPECT_EQ(getClassObject(kSpectralControlClsid, IID_IClassFactory, factory.putVoid()), S_OK);
    com::ComPtr<IClassFactory> none;
    // The library has no class with this id, and it must say so with this code; E_NOINTERFACE
    // would mean that the class exists but lacks the interface.
    EXPECT_EQ(getClassObject(com::guid("{00000000-0000-0000-0000-000000000001}"), IID_IClassFactory, none.putVoid()),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(exportOf<ServerProc>("DllCanUnloadNow")(), S_OK);
}

TEST(ZovSpectralGraphLibrary, TheGeneralPageIsTheOnePageTheControlLists) {
    control_test::expectGeneralPage(kSpectralControlClsid, kPageClsid, 200, 200);
}

TEST(ZovSpectralGraphLibrary, TheAboutBoxComesFromTheLibraryWhateverTheCallersResources) {
    ui::ScriptedOperator op;
    // Declared after op, so it is destroyed before the operator it refers to; the control below is
    // released earlier still.
    ui::ScopedOperator installed(op);
    // The answer has to be scripted before the call: a modal box returns only once it is closed,
    // and nobody is there to press OK.
    op.onDialog(1).click(IDOK);
    com::ComPtr<IDispatch> control;
    ASSERT_EQ(CoCreateInstance(kSpectralControlClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()), S_OK);

    EXPECT_EQ(com::invokeById(control.get(), DISPID_ABOUTBOX, DISPATCH_METHOD, nullptr, 0, nullptr), S_OK);

    EXPECT_EQ(op.openings(1), 1);
    // The whole list is compared, so a second closing or a button other than OK fails the test.
    EXPECT_EQ(op.results(1), std::vector<INT_PTR>{IDOK});
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}
