// The Label library as a COM server: its exports register and remove its entries, its ProgID makes the
// control with its dispatch ids and without the graph controls' common calls, and its General page exists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/tests/ControlLibraryLookup.h"
#include "TempHome.h"
#include "com/Dispatch.h"
#include "mfc/ResourceHandle.h"
#include "win32/DialogTemplate.h"

namespace {

constexpr CLSID kControlClsid = com::guid("{97757260-78F4-4B77-A141-B54517D10A55}");
constexpr CLSID kPageClsid = com::guid("{F314CABC-4F22-4F3C-9D62-BEA4EF46886B}");
constexpr const char* kControlKey = "CLSID\\{97757260-78F4-4B77-A141-B54517D10A55}";
constexpr const char* kPageKey = "CLSID\\{F314CABC-4F22-4F3C-9D62-BEA4EF46886B}";
constexpr const char* kProgId = "LABEL.LabelCtrl.1";
constexpr const char* kTypeLibKey = "TypeLib\\{A749DF8F-A4AF-43E9-8644-BA55AC2342B5}\\1.1";

using ServerProc = HRESULT (*)();
using control_test::classesRootValue;

}  // namespace

TEST(LabelLibrary, RegistrationWritesTheEntriesAndUnregistrationRemovesThem) {
    testing_support::TempHome home;
    const auto registerServer = control_test::exportOf<ServerProc>(kControlClsid, "DllRegisterServer");
    const auto unregisterServer = control_test::exportOf<ServerProc>(kControlClsid, "DllUnregisterServer");
    ASSERT_NE(registerServer, nullptr);
    ASSERT_NE(unregisterServer, nullptr);

    ASSERT_EQ(registerServer(), S_OK);

    struct Entry { std::string key; std::string name; std::string value; };
    const std::vector<Entry> written = {
        {kControlKey, "", "Label Control"},
        {std::string(kControlKey) + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {std::string(kControlKey) + "\\ProgID", "", kProgId},
        {std::string(kControlKey) + "\\MiscStatus\\1", "", "131473"},  // 0x20191
        {std::string(kControlKey) + "\\TypeLib", "", "{A749DF8F-A4AF-43E9-8644-BA55AC2342B5}"},
        {std::string(kControlKey) + "\\Version", "", "1.1"},
        {kPageKey, "", "Label Property Page"},
        {kTypeLibKey, "", "LabelLib"},
        {"Interface\\{69C4B725-493A-4449-86EA-8231E77C6CB4}", "", "_DLabel"},
        {"Interface\\{44F0E285-5978-4BD3-91B1-060C77492393}", "", "_DLabelEvents"},
    };
    for (const Entry& e : written) {
        SCOPED_TRACE(e.key + " " + e.name);
        EXPECT_EQ(classesRootValue(e.key, e.name), e.value);
    }
    // Not insertable: containers' insert-object lists do not offer it.
    EXPECT_EQ(classesRootValue(std::string(kControlKey) + "\\Insertable"), "<missing>");

    ASSERT_EQ(unregisterServer(), S_OK);
    for (const char* key : {kControlKey, kPageKey, kProgId, kTypeLibKey}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(classesRootValue(key), "<missing>");
    }
}

TEST(LabelLibrary, TheProgIdMakesTheControlWithItsDispatchIds) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"LABEL.LabelCtrl.1", &clsid), S_OK);
    EXPECT_EQ(clsid, kControlClsid);
    com::ComPtr<IDispatch> control;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()), S_OK);

    struct Member { const char16_t* name; DISPID dispid; };
    const std::vector<Member> members = {
        {u"ItemName", 1},        {u"StringColor", 2},    {u"BkColor", 3},          {u"FrameColor", 4},
        {u"NoneFill", 5},        {u"DelimiString", 6},   {u"setDataString", 7},    {u"HasItemName", 8},
        {u"HasItemVal", 9},      {u"setItemString", 10}, {u"setDelimiString", 11}, {u"showProperty", 12},
        {u"setLabelColors", 13}, {u"FrameSize", 14},     {u"NoneFrame", 15},       {u"NumericalMode", 16},
        {u"setNumericalMode", 17}, {u"LabelFont", 18},   {u"LabelFontSize", 19},   {u"TextAlign", 20},
        {u"AboutBox", -552},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(com::utf8FromUtf16(m.name));
        DISPID found = 0;
        auto* name = const_cast<LPOLESTR>(m.name);
        EXPECT_EQ(control->GetIDsOfNames(IID_NULL, &name, 1, 0, &found), S_OK);
        EXPECT_EQ(found, m.dispid);
    }
    // The layout's common calls find nothing here.
    for (const char16_t* missing : {u"copyToClipboard", u"enableGrid", u"getHasGrid", u"Invalidate"}) {
        SCOPED_TRACE(com::utf8FromUtf16(missing));
        DISPID found = 0;
        auto* name = const_cast<LPOLESTR>(missing);
        EXPECT_EQ(control->GetIDsOfNames(IID_NULL, &name, 1, 0, &found), DISP_E_UNKNOWNNAME);
    }
}

TEST(LabelLibrary, TheGeneralPageExists) {
    com::ComPtr<IUnknown> page;
    EXPECT_EQ(CoCreateInstance(kPageClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, page.putVoid()), S_OK);
    const HMODULE library = control_test::controlLibrary(kControlClsid);
    EXPECT_NE(findModuleDialog(library, 200), nullptr);
    char caption[32] = "";
    LoadString(library, 200, caption, sizeof caption);
    EXPECT_STREQ(caption, "General");
}
