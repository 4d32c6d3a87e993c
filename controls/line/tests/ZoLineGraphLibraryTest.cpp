// The ZoLineGraph library as a COM server: its exports register and remove its entries at version 1.2, its
// ProgID makes the control, and its dispatch ids are the ones the layout's line object is written for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/tests/ControlLibraryLookup.h"
#include "TempHome.h"
#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "win32/Registry.h"

namespace {

// The class ids serve the COM calls, and the same ids are written out again below as registry key
// text, so a changed id has to be changed in both places.
constexpr CLSID kLineGraphClsid = com::guid("{7565137B-87ED-438C-BED7-7FC29AD08099}");
constexpr CLSID kPageClsid = com::guid("{26467E9A-8345-4EA0-AE6E-D6651CC01FAD}");
constexpr const char* kControlKey = "CLSID\\{7565137B-87ED-438C-BED7-7FC29AD08099}";
constexpr const char* kPageKey = "CLSID\\{26467E9A-8345-4EA0-AE6E-D6651CC01FAD}";
constexpr const char* kProgId = "ZOLINEGRAPH.ZoLineGraphCtrl.1";
constexpr const char* kTypeLibKey = "TypeLib\\{F7D98EA1-2A83-431B-964D-87D842DDD77C}\\1.2";
constexpr const char* kDispatchKey = "Interface\\{91B97956-5D67-45CB-AAFA-45E58795D83E}";

using ServerProc = HRESULT (*)();

}  // namespace

TEST(ZoLineGraphLibrary, RegistrationWritesVersion12AndUnregistrationRemovesIt) {
    // Lives to the end of the test, so it spans both the registration and the removal.
    testing_support::TempHome home;
    // Both exports are looked up through the control's class id and asserted before either is
    // called, so a missing one ends the test instead of being called through a null pointer.
    const auto registerServer = control_test::exportOf<ServerProc>(kLineGraphClsid, "DllRegisterServer");
    const auto unregisterServer = control_test::exportOf<ServerProc>(kLineGraphClsid, "DllUnregisterServer");
    ASSERT_NE(registerServer, nullptr);
    ASSERT_NE(unregisterServer, nullptr);

    ASSERT_EQ(registerServer(), S_OK);

    // A row gives a key under HKEY_CLASSES_ROOT, a value name and the data expected there. The
    // MiscStatus data is decimal text: 0xA0000 is 655360 and 0x191 is 401, together 655761.
    control_test::expectClassesRootValues({
        {kControlKey, "", "ZoLineGraph Control"},
        {std::string(kControlKey) + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {std::string(kControlKey) + "\\ProgID", "", kProgId},
        {std::string(kControlKey) + "\\MiscStatus\\1", "", "655761"},   // 0x000A0191
        {std::string(kControlKey) + "\\Version", "", "1.2"},
        {kPageKey, "", "ZoLineGraph Property Page"},
        {kTypeLibKey, "", "ZoLineGraphLib"},
        {kDispatchKey, "", "_DZoLineGraph"},
        {"Interface\\{BFDFD14C-05E7-4DA0-A56E-9C4E0E9A4C35}", "", "_DZoLineGraphEvents"},
    });
    // Containers offer it in their lists of insertable objects.
    HKEY insertable = nullptr;
    // The presence of this key is the whole signal, so it is only opened and no value is read. A
    // failed open does not stop the test, which is why the handle starts as null and is closed
    // only when it was set.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, (std::string(kControlKey) + "\\Insertable").c_str(), 0, KEY_READ, &insertable),
              ERROR_SUCCESS);
    if (insertable != nullptr) RegCloseKey(insertable);

    // Removal is checked in the same test as registration: keys that had never been written would
    // look just as gone.
    ASSERT_EQ(unregisterServer(), S_OK);

    // The parent keys are enough here, as a registry key cannot outlive its parent: with the
    // control's key gone, its InprocServer32 and ProgID subkeys are gone too.
    control_test::expectClassesRootKeysGone({kControlKey, kPageKey, kProgId, kTypeLibKey, kDispatchKey});
}

TEST(ZoLineGraphLibrary, TheProgIdMakesTheControlWithTheLineObjectsDispatchIds) {
    CLSID clsid{};
    // The literal repeats kProgId in UTF-16, which this call takes, so the two have to be kept in
    // step.
    ASSERT_EQ(CLSIDFromProgID(u"ZOLINEGRAPH.ZoLineGraphCtrl.1", &clsid), S_OK);
    EXPECT_EQ(clsid, kLineGraphClsid);
    com::ComPtr<IDispatch> control;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()), S_OK);

    // A caller may be bound to the numbers instead of the names, so renumbering a member would
    // break it even if the name still resolves. The gaps between the numbers are ids this test
    // does not check; -552 is the standard DISPID_ABOUTBOX.
    control_test::expectDispatchIds(
        control.get(),
        {{u"addData", 1},          {u"clearAll", 2},          {u"addColumn", 3},        {u"Invalidate", 4},
         {u"copyToClipboard", 5},  {u"BkColor", 6},           {u"setDataLabel", 10},    {u"AlarmZoneColor", 12},
         {u"setAlarmZone", 13},    {u"enableGrid", 15},       {u"getHasGrid", 16},      {u"DataRangeMax", 21},
         {u"showProperty", 34},    {u"enableTolerance", 38},  {u"getHasTolerance", 39}, {u"setDecimalDigit", 41},
         {u"setDescribeMode", 42}, {u"DataDecimalDigit", 43}, {u"NoneFillPlotAreaBack", 45}, {u"AboutBox", -552}});
}

TEST(ZoLineGraphLibrary, TheGeneralPageIsTheOnePageTheControlLists) {
    control_test::expectGeneralPage(kLineGraphClsid, kPageClsid, 200, 200);
}
