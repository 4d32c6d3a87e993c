// The Label library as a COM server: its exports register and remove its entries, its ProgID makes the
// control with its dispatch ids and without the graph controls' common calls, and its General page exists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/tests/ControlLibraryLookup.h"

namespace {

// Both ids are written out instead of taken from LabelIds.h, so that a changed id there fails
// these tests rather than changing them too.
constexpr CLSID kLabelClsid = com::guid("{97757260-78F4-4B77-A141-B54517D10A55}");
constexpr CLSID kPageClsid = com::guid("{F314CABC-4F22-4F3C-9D62-BEA4EF46886B}");

}  // namespace

// Each row gives a key, a value name and the expected data; an empty value name means the key's
// default value. The list after the rows names the keys that unregistration has to remove.
TEST(LabelLibrary, RegistrationWritesTheEntriesAndUnregistrationRemovesThem) {
    const std::string control = "CLSID\\{97757260-78F4-4B77-A141-B54517D10A55}";
    const std::string page = "CLSID\\{F314CABC-4F22-4F3C-9D62-BEA4EF46886B}";
    const std::string typeLib = "TypeLib\\{A749DF8F-A4AF-43E9-8644-BA55AC2342B5}\\1.1";
    control_test::expectServerRegistration(
        kLabelClsid,
        {
            {control, "", "Label Control"},
            {control + "\\InprocServer32", "ThreadingModel", "Apartment"},
            {control + "\\ProgID", "", "LABEL.LabelCtrl.1"},
            {control + "\\MiscStatus\\1", "", "131473"},  // 0x20191
            {control + "\\TypeLib", "", "{A749DF8F-A4AF-43E9-8644-BA55AC2342B5}"},
            {control + "\\Version", "", "1.1"},
            {control + "\\Insertable", "", "<missing>"},   // containers' insert lists do not offer it
            {page, "", "Label Property Page"},
            {typeLib, "", "LabelLib"},
            {"Interface\\{69C4B725-493A-4449-86EA-8231E77C6CB4}", "", "_DLabel"},
            {"Interface\\{44F0E285-5978-4BD3-91B1-060C77492393}", "", "_DLabelEvents"},
        },
        {control, page, "LABEL.LabelCtrl.1", typeLib});
}

// Goes the way a container goes: ProgID to class id, class id to an in-process object, then names
// to numbers over IDispatch. No client site is set, as looking up names does not need one.
TEST(LabelLibrary, TheProgIdMakesTheControlWithItsDispatchIds) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"LABEL.LabelCtrl.1", &clsid), S_OK);
    EXPECT_EQ(clsid, kLabelClsid);
    com::ComPtr<IDispatch> control;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.putVoid()), S_OK);

    // The numbers are literals because callers may store a dispatch id and call by it without
    // asking for the name again. A renumbered property or method would break them although its
    // name still resolves, so a new member needs an unused number.
    struct Member { const char16_t* name; DISPID dispid; };
    const std::vector<Member> members = {
        {u"ItemName", 1},        {u"StringColor", 2},    {u"BkColor", 3},          {u"FrameColor", 4},
        {u"NoneFill", 5},        {u"DelimiString", 6},   {u"setDataString", 7},    {u"HasItemName", 8},
        {u"HasItemVal", 9},      {u"setItemString", 10}, {u"setDelimiString", 11}, {u"showProperty", 12},
        {u"setLabelColors", 13}, {u"FrameSize", 14},     {u"NoneFrame", 15},       {u"NumericalMode", 16},
        {u"setNumericalMode", 17}, {u"LabelFont", 18},   {u"LabelFontSize", 19},   {u"TextAlign", 20},
        {u"AboutBox", -552},
        // The layout's common calls find nothing here.
        {u"copyToClipboard", DISPID_UNKNOWN}, {u"enableGrid", DISPID_UNKNOWN}, {u"getHasGrid", DISPID_UNKNOWN},
        {u"Invalidate", DISPID_UNKNOWN},
    };
    // DISPID_UNKNOWN in a row means that the name must not be found. The trace adds the member's
    // name to a failure, since the numbers alone would not tell which row it was.
    for (const Member& m : members) {
        SCOPED_TRACE(com::utf8FromUtf16(m.name));
        EXPECT_EQ(control_test::dispidOf(control.get(), m.name), m.dispid);
    }
}

TEST(LabelLibrary, TheGeneralPageIsTheOnePageTheControlLists) { control_test::expectGeneralPage(kLabelClsid, kPageClsid, 200, 200); }
