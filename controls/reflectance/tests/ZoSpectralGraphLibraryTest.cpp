// The ZoSpectralGraph library as a COM server: its exports register and remove its entries at version 1.4,
// its ProgID makes the control, and its dispatch ids are its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/tests/ControlLibraryLookup.h"
#include "TempHome.h"
#include "com/ClassRegistry.h"
#include "com/Dispatch.h"

namespace {

// Each class id appears twice, here as a CLSID for the COM calls and below as text for the
// registry keys, so the two spellings must change together.
constexpr CLSID kReflectanceClsid = com::guid("{F6AA0860-D840-44CC-A107-C159C0F6FCB5}");
constexpr CLSID kPageClsid = com::guid("{326B5964-9D0C-41B9-ADBD-239D1AE30E36}");
constexpr const char* kControlKey = "CLSID\\{F6AA0860-D840-44CC-A107-C159C0F6FCB5}";
constexpr const char* kPageKey = "CLSID\\{326B5964-9D0C-41B9-ADBD-239D1AE30E36}";
constexpr const char* kProgId = "ZOSPECTRALGRAPH.ZoSpectralGraphCtrl.1";
constexpr const char* kTypeLibKey = "TypeLib\\{B4AFF545-1793-4656-AEE9-4FB0BC229778}\\1.4";
constexpr const char* kDispatchKey = "Interface\\{3B95579A-39AB-45BF-9018-513BD90391A2}";

using ServerProc = HRESULT (*)();

}  // namespace

// Drives the library only through its two exports, in the order a registration tool would:
// register, compare the entries, unregister, then look for leftovers. Each stage is asserted
// because the next one has no meaning without it.
TEST(ZoSpectralGraphLibrary, RegistrationWritesVersion14AndUnregistrationRemovesIt) {
    testing_support::TempHome home;
    const auto registerServer = control_test::exportOf<ServerProc>(kReflectanceClsid, "DllRegisterServer");
    const auto unregisterServer = control_test::exportOf<ServerProc>(kReflectanceClsid, "DllUnregisterServer");
    // A missing export ends the test here, before the null pointer could be called.
    ASSERT_NE(registerServer, nullptr);
    ASSERT_NE(unregisterServer, nullptr);
    // The module's own path is what the type library's win32 entry has to hold, so it is read from
    // the loaded library and not written out.
    const std::string path = moduleFilePath(control_test::controlLibrary(kReflectanceClsid));

    ASSERT_EQ(registerServer(), S_OK);

    // Each row gives a key, a value name and the expected data; an empty name means the key's
    // default value. MiscStatus is stored as decimal text: 0x20000 is 131072 and 0x91 is 145,
    // together 131217.
    control_test::expectClassesRootValues({
        {kControlKey, "", "ZoSpectralGraph"},
        {std::string(kControlKey) + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {std::string(kControlKey) + "\\ProgID", "", kProgId},
        {std::string(kControlKey) + "\\MiscStatus\\1", "", "131217"},   // 0x20091
        {std::string(kControlKey) + "\\TypeLib", "", "{B4AFF545-1793-4656-AEE9-4FB0BC229778}"},
        {std::string(kControlKey) + "\\Version", "", "1.4"},
        {kPageKey, "", "ZoSpectralGraph Property Page"},
        {kTypeLibKey, "", "ZoSpectralGraphLib"},
        {std::string(kTypeLibKey) + "\\0\\win32", "", path},
        {kDispatchKey, "", "_DZoSpectralGraph"},
        {"Interface\\{D4CB0DFC-456D-4196-B45B-F6D8D2026E77}", "", "_DZoSpectralGraphEvents"},
    });

    ASSERT_EQ(unregisterServer(), S_OK);

    // The control's subkeys lie under kControlKey, so its absence covers them as well.
    control_test::expectClassesRootKeysGone({kControlKey, kPageKey, kProgId, kTypeLibKey, kDispatchKey});
}

TEST(ZoSpectralGraphLibrary, TheProgIdMakesTheControlWithItsOwnDispatchIds) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"ZOSPECTRALGRAPH.ZoSpectralGraphCtrl.1", &clsid), S_OK);
    // This check does not stop the test, so a wrong id is reported and the creation below still
    // runs with whatever the ProgID gave.
    EXPECT_EQ(clsid, kReflectanceClsid);
    com::ComPtr<IDispatch> control;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()), S_OK);

    // Clients may bind to these numbers without asking for the names again, so a changed id breaks
    // them even when the name survives. AboutBox has the standard negative id, -552.
    control_test::expectDispatchIds(control.get(), {{u"HasGrid", 1},
                                                    {u"setTarget", 54},
                                                    {u"setGroupName", 64},
                                                    {u"GraphMode", 66},
                                                    {u"NoneFillBack", 67},
                                                    {u"NoneFillPlotAreaBack", 68},
                                                    {u"AboutBox", -552}});
    // Names the control must not answer to: a lookup that succeeds here would mean its dispatch
    // map holds members that are not its own.
    for (const char16_t* missing : {u"HasPeakWavelength", u"setData"}) {
        DISPID found = 0;
        // GetIDsOfNames takes an array of non-const strings, hence the cast and the address of one
        // pointer as an array of one.
        auto* name = const_cast<LPOLESTR>(missing);
        EXPECT_EQ(control->GetIDsOfNames(IID_NULL, &name, 1, 0, &found), DISP_E_UNKNOWNNAME);
    }
}

TEST(ZoSpectralGraphLibrary, TheGeneralPageIsTheOnePageTheControlLists) {
    control_test::expectGeneralPage(kReflectanceClsid, kPageClsid, 200, 200);
}
