// The Chronola library as a COM server: its exports register and remove its entries, its ProgID makes the
// control with its dispatch ids, its General page exists and its message boxes carry its own name.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

#include "../../../framework/tests/ControlLibraryLookup.h"
#include "TempHome.h"
#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "com/ServerRegistration.h"
#include "com/ui/COleControlModule.h"
#include "win32/DialogTemplate.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

namespace {

constexpr CLSID kChronolaClsid = com::guid("{5A2B319C-30BD-48F9-AF46-00C0C26A22A9}");
constexpr CLSID kPageClsid = com::guid("{91E62F23-64B6-4F42-A7EB-BECB71C7FB7F}");
// Repeats the class id above as registry text, as the next key does for the page. An id and its
// key have to change together.
constexpr const char* kControlKey = "CLSID\\{5A2B319C-30BD-48F9-AF46-00C0C26A22A9}";
constexpr const char* kPageKey = "CLSID\\{91E62F23-64B6-4F42-A7EB-BECB71C7FB7F}";
constexpr const char* kProgId = "CHRONOLA.ChronolaCtrl.1";
// Ends in the type library's version, so a new version moves the key; the control's Version entry
// expected below carries the same 1.4.
constexpr const char* kTypeLibKey = "TypeLib\\{87CE2CCE-C48E-478C-AFED-67EC11B1E269}\\1.4";
constexpr const char* kDispatchKey = "Interface\\{7A4D269D-C55A-42F3-8743-316944670DE4}";

using ServerProc = HRESULT (*)();

HMODULE controlLibrary() { return control_test::controlLibrary(kChronolaClsid); }

// Proc appears only in the return type and cannot be deduced, so each caller names the function
// type it expects. The result is to be checked for null before it is called.
template <typename Proc>
Proc exportOf(const char* name) {
    return control_test::exportOf<Proc>(kChronolaClsid, name);
}

using control_test::classesRootValue;

}  // namespace

TEST(ChronolaLibrary, RegistrationWritesTheEntriesAndUnregistrationRemovesThem) {
    // Declared first and so destroyed last, after both server calls and all the lookups.
    testing_support::TempHome home;
    const auto registerServer = exportOf<ServerProc>("DllRegisterServer");
    const auto unregisterServer = exportOf<ServerProc>("DllUnregisterServer");
    ASSERT_NE(registerServer, nullptr);
    ASSERT_NE(unregisterServer, nullptr);
    const std::string path = moduleFilePath(controlLibrary());

    ASSERT_EQ(registerServer(), S_OK);

    struct Entry { std::string key; std::string name; std::string value; };
    // An empty name stands for the default value of the key. The MiscStatus value is stored as
    // decimal text: 0x20191 is 131072 + 401 = 131473.
    const std::vector<Entry> written = {
        {kControlKey, "", "Chronola Control"},
        {std::string(kControlKey) + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {std::string(kControlKey) + "\\ProgID", "", kProgId},
        {std::string(kControlKey) + "\\MiscStatus\\1", "", "131473"},  // 0x20191
        {std::string(kControlKey) + "\\TypeLib", "", "{87CE2CCE-C48E-478C-AFED-67EC11B1E269}"},
        {std::string(kControlKey) + "\\Version", "", "1.4"},
        {kPageKey, "", "Halvik Chronola Property Page"},
        {kTypeLibKey, "", "ChronolaLib"},
        {kDispatchKey, "", "_DChronola"},
        {"Interface\\{BE1C613B-7842-4505-AD8C-E35E8D943159}", "", "_DChronolaEvents"},
    };
    for (const Entry& e : written) {
        SCOPED_TRACE(e.key + " " + e.name);
        EXPECT_EQ(classesRootValue(e.key, e.name), e.value);
    }

    ASSERT_EQ(unregisterServer(), S_OK);
    // Looks for the default value of each main key; the lookup answers "<missing>" where there is
    // none, which sets a removed key apart from an empty value.
    for (const char* key : {kControlKey, kPageKey, kProgId, kTypeLibKey, kDispatchKey}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(classesRootValue(key), "<missing>");
    }
}

TEST(ChronolaLibrary, TheProgIdMakesTheControlWithItsDispatchIdsAndNoSetData) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"CHRONOLA.ChronolaCtrl.1", &clsid), S_OK);
    EXPECT_EQ(clsid, kChronolaClsid);
    com::ComPtr<IDispatch> control;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()), S_OK);

    struct Member { const char16_t* name; DISPID dispid; };
    // Clients may have these numbers compiled in and call without asking for the name, so a member
    // must keep its id when others are added. AboutBox has the standard negative id,
    // DISPID_ABOUTBOX.
    const std::vector<Member> members = {
        {u"IsTrend", 1},           {u"TitleFont", 24},          {u"setGraphMode", 25},   {u"setTarget", 26},
        {u"setUpperLimit", 27},    {u"setLowerLimit", 28},      {u"enableGrid", 29},     {u"showProperty", 30},
        {u"DataAxisColor", 31},    {u"FreqLabel", 36},          {u"copyToClipboard", 37}, {u"DivCount", 38},
        {u"LowLimitDataColor", 44}, {u"clearAll", 45},          {u"enableNormDist", 46}, {u"getGraphMode", 47},
        {u"setDataLabel", 48},     {u"getNormDistMode", 49},    {u"getHasGrid", 50},     {u"getStatisticalMode", 51},
        {u"enableStatisticalVal", 52}, {u"SampleDataColor", 53}, {u"setDecimalDigit", 54}, {u"DataDecimalDigit", 55},
        {u"addData", 56},          {u"Invalidate", 57},         {u"DataMarkSize", 58},   {u"TrendLabelFontSize", 61},
        {u"ShowAllData", 63},      {u"setPassFailColor", 64},   {u"StatisticalOnlyMode", 65},
        {u"enableStatisticalOnly", 66}, {u"setWarningLevel", 67}, {u"NoneFillPlotAreaBack", 69}, {u"AboutBox", -552},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(com::utf8FromUtf16(m.name));
        // No member in the table has the id 0, so a lookup that leaves the variable untouched
        // cannot match.
        DISPID found = 0;
        // GetIDsOfNames takes an array of non-const strings although the names are input only,
        // hence the cast; the array here has one element.
        auto* name = const_cast<LPOLESTR>(m.name);
        EXPECT_EQ(control->GetIDsOfNames(IID_NULL, &name, 1, 0, &found), S_OK);
        EXPECT_EQ(found, m.dispid);
    }
    DISPID found = 0;
    auto* setData = const_cast<LPOLESTR>(u"setData");
    // The name is the beginning of setDataLabel, id 48, so this also shows that a lookup does not
    // settle for a partial match.
    EXPECT_EQ(control->GetIDsOfNames(IID_NULL, &setData, 1, 0, &found), DISP_E_UNKNOWNNAME);
}

TEST(ChronolaLibrary, TheGeneralPageIsTheOnePageListedAndBoxesAreCaptionedTrendHistgram) {
    control_test::expectGeneralPage(kChronolaClsid, kPageClsid, 201, 200);

    COleControlModule* module = COleControlModule::FromModule(controlLibrary());
    // Stops here because the next check calls through the pointer.
    ASSERT_NE(module, nullptr);
    // The name is read by two routes, the module object and the library's module state, and must
    // agree in both. The spelling is part of the expected text, and EXPECT_STREQ compares
    // characters, not pointers.
    EXPECT_STREQ(module->GetAppName(), "Trend/histgram");
    EXPECT_STREQ(AfxModuleState::ofModule(controlLibrary()).appName, "Trend/histgram");
}
