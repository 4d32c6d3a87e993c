// The Imagora library as a COM server: its exports register and remove its entries under the viewer's
// class id and ProgID, which make the control with its dispatch ids and its event, and its General page
// exists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/tests/ControlLibraryLookup.h"
#include "com/ui/OleInterfaces.h"
#include "com/TypeInfo.h"

namespace {

// Checks the library from outside, through the registry, COM activation and type information. Ids
// and names are written out as literals instead of taken from ImagoraIds.h, so a constant changed
// there makes a test fail. The registration and page tests pass their expected values to shared
// helpers, while the middle test creates the control itself and goes from member names to dispatch
// ids and from the class to its event interface.
constexpr CLSID kViewerClsid = com::guid("{68F8C0D3-7B19-4A9F-A058-797F0E67E2CE}");
constexpr CLSID kPageClsid = com::guid("{81202510-FDE2-4BEC-8423-EF8FE15AAFA9}");

}  // namespace

TEST(ImagoraLibrary, RegistrationWritesTheEntriesAndUnregistrationRemovesThem) {
    const std::string control = "CLSID\\{68F8C0D3-7B19-4A9F-A058-797F0E67E2CE}";
    const std::string page = "CLSID\\{81202510-FDE2-4BEC-8423-EF8FE15AAFA9}";
    // The last part of the key is the library version, so it has to follow kVersionMajor and
    // kVersionMinor.
    const std::string typeLib = "TypeLib\\{493AB8CF-7E47-4BBD-BE79-587FCC13FC84}\\1.0";
    control_test::expectServerRegistration(
        kViewerClsid,
        {
            {control, "", "Imagora Control"},
            {control + "\\InprocServer32", "ThreadingModel", "Apartment"},
            {control + "\\ProgID", "", "HALVIKPICVIEW.HalvikPicViewCtrl.1"},
            {control + "\\MiscStatus\\1", "", "131473"},  // 0x20191
            {control + "\\TypeLib", "", "{493AB8CF-7E47-4BBD-BE79-587FCC13FC84}"},
            {control + "\\Insertable", "", "<missing>"},
            {page, "", "HalvikImagora Property Page"},
            {typeLib, "", "IMAGORALib"},
            {"Interface\\{96324F0E-BF02-4E6F-9ACF-1CD57D1B4F27}", "", "_DImagora"},
            {"Interface\\{3CF72437-D3AE-4351-8655-419A4688EDA0}", "", "_DImagoraEvents"},
        },
        {control, page, "HALVIKPICVIEW.HalvikPicViewCtrl.1", typeLib});
}

TEST(ImagoraLibrary, TheProgIdMakesTheViewerWithItsDispatchIdsAndEvent) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"HALVIKPICVIEW.HalvikPicViewCtrl.1", &clsid), S_OK);
    EXPECT_EQ(clsid, kViewerClsid);
    com::ComPtr<IDispatch> control;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()), S_OK);

    struct Member { const char16_t* name; DISPID dispid; };
    // Id 13 is left out because it belongs to the event interface, which is checked further down;
    // names without a member must give DISPID_UNKNOWN.
    const std::vector<Member> members = {
        {u"MarkSize", 1},     {u"MarkColor", 2},      {u"MarkId", 3},      {u"copyToClipboard", 4},
        {u"setPath", 5},      {u"setMesPosition", 6}, {u"setMarkSize", 7}, {u"clearMark", 8},
        {u"openFile", 9},     {u"clearFile", 10},     {u"showProperty", 11}, {u"setMarkID", 12},
        {u"setMarkColor", 14}, {u"setBmpFile", 15},   {u"AboutBox", -552},
        // The layout's other common calls find nothing here.
        {u"enableGrid", DISPID_UNKNOWN}, {u"getHasGrid", DISPID_UNKNOWN}, {u"Invalidate", DISPID_UNKNOWN},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(com::utf8FromUtf16(m.name));
        EXPECT_EQ(control_test::dispidOf(control.get(), m.name), m.dispid);
    }

    // The event as the class describes it to a container: ChangeMesPos, member 13, two floats.
    com::ComPtr<IProvideClassInfo> classInfo;
    ASSERT_EQ(control->QueryInterface(IID_IProvideClassInfo, classInfo.putVoid()), S_OK);
    com::ComPtr<ITypeInfo> coclass;
    ASSERT_EQ(classInfo->GetClassInfo(coclass.put()), S_OK);
    HREFTYPE ref = 0;
    com::ComPtr<ITypeInfo> events;
    // Implemented types count from 0, so this is the coclass's second interface. The reference
    // means something only to the type info that gave it, hence the lookup through coclass again.
    ASSERT_EQ(coclass->GetRefTypeOfImplType(1, &ref), S_OK);
    ASSERT_EQ(coclass->GetRefTypeInfo(ref, events.put()), S_OK);
    FUNCDESC* event = nullptr;
    ASSERT_EQ(events->GetFuncDesc(0, &event), S_OK);
    EXPECT_EQ(event->memid, 13);
    // Stops the test on another count, because the next lines index both parameters.
    ASSERT_EQ(event->cParams, 2);
    EXPECT_EQ(event->lprgelemdescParam[0].tdesc.vt, VT_R4);
    EXPECT_EQ(event->lprgelemdescParam[1].tdesc.vt, VT_R4);
    // The descriptor belongs to the type info that handed it out, so event must not be read after
    // this.
    events->ReleaseFuncDesc(event);
}

// ImagoraIds.h gives the value 200 to both the page's dialog and its caption string.
TEST(ImagoraLibrary, TheGeneralPageIsTheOnePageTheControlLists) { control_test::expectGeneralPage(kViewerClsid, kPageClsid, 200, 200); }
