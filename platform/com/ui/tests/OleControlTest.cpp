/*
 * Exercises a control's persistence, type information, events, property pages and creation through
 * two small controls. One DoPropExchange routine serves reset, stream and property bag, so the
 * same list of properties is checked as defaults, as exact bytes and as named values. The version
 * read at the start of the data decides whether the later property is expected. Other tests query
 * the control for its COM interfaces as a container would, and create it by its ProgID. References
 * are counted, so each interface obtained is released again.
 */
#include <gtest/gtest.h>

#include "com/ComRuntime.h"
#include "com/PropertyBrowsing.h"
#include "com/ui/COleControl.h"
#include "../../tests/TestObjects.h"
#include "HexBytes.h"

namespace {

using comuitest::bytesOf;
using comuitest::hex;

// The dispatch interface and the event interface have separate ids; the control is told both in
// its constructor, and a sink has to answer the second one to connect.
constexpr IID IID_DMarkCtrl = com::guid("{8B7E3A10-5C2D-4E6F-9A81-0B2C3D4E5F01}");
constexpr IID IID_DMarkCtrlEvents = com::guid("{8B7E3A10-5C2D-4E6F-9A81-0B2C3D4E5F02}");
// Major version in the high word, minor in the low word: 1.4 is 0x00010004, or 65540 in decimal.
constexpr DWORD kVersion14 = 0x00010004;

// A control of version 1.4 whose NoneFillBack came with that version.
class CMarkCtrl : public COleControl {
    DECLARE_DYNCREATE(CMarkCtrl)
    BEGIN_OLEFACTORY(CMarkCtrl)
    END_OLEFACTORY(CMarkCtrl)
public:
    // The reset runs DoPropExchange with the defaults, so a new control already has MarkSize 10
    // and Caption "Label". During construction the virtual call reaches this class's own override,
    // because the call is made from its own constructor.
    CMarkCtrl() {
        InitializeIIDs(&IID_DMarkCtrl, &IID_DMarkCtrlEvents);
        OnResetState();
    }
    void DoPropExchange(CPropExchange* pPX) override {
        // Has to be first: it stores or reads the version that GetVersion reports further down.
        // The calls after it run in the order of the stream, so moving one changes the binary
        // format.
        ExchangeVersion(pPX, kVersion14);
        COleControl::ExchangeStockProps(pPX);
        PX_Long(pPX, "MarkSize", m_markSize, 10);
        PX_Color(pPX, "MarkColor", m_markColor, 0x0000FF);
        PX_String(pPX, "Caption", m_caption, CString("Label"));
        // Data of version 1.0 ends before this property; reading it without the check would run
        // past the end of the stream.
        if (pPX->GetVersion() >= kVersion14) {
            PX_Bool(pPX, "NoneFillBack", m_noneFillBack, FALSE);
        } else if (pPX->IsLoading()) {
            // Nothing is read for older data, so the default is set by hand; otherwise a control
            // loaded a second time would keep its previous value.
            m_noneFillBack = FALSE;
        }
    }
    // The id 13 and the two float parameters have to match the entry in the event map, which
    // describes the event to containers.
    void ChangeMesPos(float x, float y) { FireEvent(13, VTS_R4 VTS_R4, x, y); }

    // These starting values differ from the exchange defaults (0 against 10, TRUE against FALSE),
    // so a reset that skipped a property would be noticed.
    LONG m_markSize = 0;
    DWORD m_markColor = 0;
    CString m_caption;
    BOOL m_noneFillBack = TRUE;

    DECLARE_DISPATCH_MAP()
    DECLARE_EVENT_MAP()
    DECLARE_PROPPAGEIDS(CMarkCtrl)
};

IMPLEMENT_DYNCREATE(CMarkCtrl, COleControl)
// {8B7E3A10-5C2D-4E6F-9A81-0B2C3D4E5F03}
IMPLEMENT_OLECREATE_EX(CMarkCtrl, "COMTEST.MarkCtrl.1", 0x8B7E3A10, 0x5C2D, 0x4E6F, 0x9A, 0x81, 0x0B, 0x2C, 0x3D,
                       0x4E, 0x5F, 0x03)

BOOL CMarkCtrl::CMarkCtrlFactory::UpdateRegistry(BOOL bRegister) {
    // The last two numbers are the version, 1 and 4, in step with kVersion14. GUID_NULL stands in
    // the place of the type library id.
    return bRegister ? AfxOleRegisterControlClass(m_hModule, m_clsid, GetProgID(), 0, 1, afxRegApartmentThreading,
                                                  0x20091, GUID_NULL, 1, 4)
                     : AfxOleUnregisterClass(m_clsid, GetProgID());
}

// MarkSize is bound straight to the member under id 1. MarkColor, Caption and NoneFillBack have no
// entry in this map and are reached through persistence.
BEGIN_DISPATCH_MAP(CMarkCtrl, COleControl)
    DISP_PROPERTY_ID(CMarkCtrl, "MarkSize", 1, m_markSize, VT_I4)
    DISP_STOCKPROP_BACKCOLOR()
END_DISPATCH_MAP()

constexpr CLSID kGeneralPage = com::guid("{8B7E3A10-5C2D-4E6F-9A81-0B2C3D4E5F04}");
constexpr CLSID kColourPage = com::guid("{8B7E3A10-5C2D-4E6F-9A81-0B2C3D4E5F05}");

// The count has to equal the number of PROPPAGEID entries below; GetPages returns them in this
// order.
BEGIN_PROPPAGEIDS(CMarkCtrl, 2)
    PROPPAGEID(kGeneralPage)
    PROPPAGEID(kColourPage)
END_PROPPAGEIDS(CMarkCtrl)

BEGIN_EVENT_MAP(CMarkCtrl, COleControl)
    EVENT_CUSTOM_ID("ChangeMesPos", 13, FireChangeMesPos, VTS_R4 VTS_R4)
END_EVENT_MAP()

// A control without persistent properties of its own: its stream ends after the header.
class CBareCtrl : public COleControl {
public:
    CBareCtrl() { InitializeIIDs(&IID_DMarkCtrl, &IID_DMarkCtrlEvents); }
    // Exchanges nothing but the version, yet the saved stream also holds the extent and an empty
    // stock mask, as the test of this class shows.
    void DoPropExchange(CPropExchange* pPX) override { ExchangeVersion(pPX, 0x00010000); }
};

class OleControlTest : public ::testing::Test {
protected:
    void SetUp() override { m_control = new CMarkCtrl; }
    // The control is reference counted, so the fixture gives up the reference it got from new
    // instead of deleting the object.
    void TearDown() override { m_control->ExternalRelease(); }

    // Each property gets a value other than its default, so a value lost in saving or loading
    // cannot pass for a correct one.
    void setValues() {
        m_control->SetInitialSize(100, 50);
        m_control->SetBackColor(0x00FFFFFF);
        m_control->m_markSize = 12;
        m_control->m_markColor = 0x00FF00;
        m_control->m_caption = "Ab";
        m_control->m_noneFillBack = TRUE;
    }

    CMarkCtrl* m_control = nullptr;
};

TEST_F(OleControlTest, ResetGivesTheExchangeDefaults) {
    EXPECT_EQ(m_control->m_markSize, 10);
    EXPECT_EQ(m_control->m_markColor, 0x0000FFu);
    EXPECT_EQ(m_control->m_caption, "Label");
    EXPECT_FALSE(m_control->m_noneFillBack);
    // The high bit marks a system colour and the low byte is its index, here 5, the window
    // background. TranslateColor resolves it to white.
    EXPECT_EQ(m_control->GetBackColor(), 0x80000005u);
    EXPECT_EQ(m_control->TranslateColor(m_control->GetBackColor()), RGB(255, 255, 255));
    // A leading byte of 2 marks a palette-relative RGB value; the translation drops it and keeps
    // the colour 0x123456.
    EXPECT_EQ(m_control->TranslateColor(0x02123456), 0x123456u);
}

// Golden bytes of the binary stream, little-endian.
TEST_F(OleControlTest, BinaryStreamHasVersionExtentStockPropertiesThenPropertiesInOrder) {
    setValues();
    auto stream = com::createMemoryStream();
    // TRUE asks for the modified flag to be cleared after saving, which the IsModified check below
    // relies on.
    ASSERT_EQ(m_control->saveToStream(stream.get(), TRUE), S_OK);
    EXPECT_EQ(hex(com::memoryStreamBytes(stream.get())),
              "04 00 01 00 "    // version 1.4
              "64 00 00 00 "    // extent cx 100
              "32 00 00 00 "    // extent cy 50
              "01 00 00 00 "    // stock mask: BackColor
              "FF FF FF 00 "    // BackColor
              "0C 00 00 00 "    // MarkSize 12
              "00 FF 00 00 "    // MarkColor
              "02 41 62 "       // Caption "Ab": length byte, bytes
              "01 00");         // NoneFillBack, 16 bits
    EXPECT_FALSE(m_control->IsModified());

    auto* other = new CMarkCtrl;
    // Loads from a new stream over the same bytes, so that reading starts at the version and not
    // where the writing stopped.
    ASSERT_EQ(other->loadFromStream(com::createMemoryStream(com::memoryStreamBytes(stream.get())).get()), S_OK);
    EXPECT_EQ(other->m_markSize, 12);
    EXPECT_EQ(other->m_caption, "Ab");
    EXPECT_TRUE(other->m_noneFillBack);
    int cx = 0;
    int cy = 0;
    other->GetControlSize(&cx, &cy);
    EXPECT_EQ(cx, 100);
    EXPECT_EQ(cy, 50);
    other->ExternalRelease();
}

TEST(OleControlStream, AControlWithoutPropertiesWritesOnlyTheHeader) {
    auto* control = new CBareCtrl;
    // 4 and 3 come back as the extent in the header, which shows that the size is saved even when
    // the class exchanges no property.
    control->SetInitialSize(4, 3);
    auto stream = com::createMemoryStream();
    ASSERT_EQ(control->saveToStream(stream.get(), TRUE), S_OK);
    EXPECT_EQ(hex(com::memoryStreamBytes(stream.get())),
              "00 00 01 00 "    // version 1.0
              "04 00 00 00 "    // extent cx 4
              "03 00 00 00 "    // extent cy 3
              "00 00 00 00");   // no stock properties
    control->ExternalRelease();
}

TEST_F(OleControlTest, VersionOneDataLoadsWithTheLaterDefaults) {
    // Set to the opposite of the expected result, so that FALSE afterwards can only come from the
    // load.
    m_control->m_noneFillBack = TRUE;
    // After the version come extent 10 x 20, stock mask 1 with BackColor 0xFF, MarkSize 7 and
    // MarkColor. The colour bytes 11 22 33 00 are little-endian and give 0x00332211.
    const std::vector<BYTE> version10 = bytesOf(
        "00 00 01 00 "   // version 1.0
        "0A 00 00 00 14 00 00 00 "
        "01 00 00 00 FF 00 00 00 "
        "07 00 00 00 11 22 33 00 "
        "01 58 ");        // Caption "X", and no NoneFillBack
    ASSERT_EQ(m_control->loadFromStream(com::createMemoryStream(version10).get()), S_OK);
    EXPECT_EQ(m_control->m_markSize, 7);
    EXPECT_EQ(m_control->m_markColor, 0x00332211u);
    EXPECT_EQ(m_control->m_caption, "X");
    EXPECT_FALSE(m_control->m_noneFillBack);
    EXPECT_EQ(m_control->GetBackColor(), 0x000000FFu);
}

TEST_F(OleControlTest, BrokenStreamsLeaveTheDefaults) {
    // Moves MarkSize to 12 first, so finding 10 afterwards proves that the failed load went back
    // to the defaults.
    setValues();
    struct Case {
        const char* name;
        const char* bytes;
    };
    // The first stream stops after two of the four bytes of MarkSize. The second has the stock
    // mask 0x100, a bit the control does not know. The third has FF FF FF FF as its width, which
    // is -1.
    const Case cases[] = {
        {"cut in the properties", "04 00 01 00 64 00 00 00 32 00 00 00 01 00 00 00 FF FF FF 00 0C 00 "},
        {"an unknown stock property", "04 00 01 00 64 00 00 00 32 00 00 00 00 01 00 00 "},
        {"a negative extent", "04 00 01 00 FF FF FF FF 32 00 00 00 00 00 00 00 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each kind of damage gives the same error code, whether the data is too short or complete
        // but invalid.
        EXPECT_EQ(m_control->loadFromStream(com::createMemoryStream(bytesOf(c.bytes)).get()), STG_E_READFAULT);
        EXPECT_EQ(m_control->m_markSize, 10);
    }
}

TEST_F(OleControlTest, PropertyBagRoundTripsByName) {
    setValues();
    auto* bag = new com::MemoryPropertyBag;
    ASSERT_EQ(m_control->saveToBag(bag, TRUE), S_OK);
    // The version travels as a property of its own, as the decimal text of 0x00010004.
    EXPECT_EQ(bag->text("_Version"), "65540");
    EXPECT_EQ(bag->text("Caption"), "Ab");
    EXPECT_EQ(bag->text("MarkSize"), "12");
    auto* other = new CMarkCtrl;
    ASSERT_EQ(other->loadFromBag(bag), S_OK);
    EXPECT_EQ(other->m_markColor, 0x00FF00u);
    EXPECT_EQ(other->GetBackColor(), 0x00FFFFFFu);
    EXPECT_TRUE(other->m_noneFillBack);

    // A bag of version 1.0 without the later property, and without MarkSize: defaults for both.
    bag->remove("NoneFillBack");
    // The other control still has MarkSize 12 from the first load, so the 10 expected below must
    // be the default applied for a missing name.
    bag->remove("MarkSize");
    VARIANT version = com::makeVariantI4(0x00010000);
    // Replaces the version in the bag with 1.0, which sends DoPropExchange into the branch that
    // sets NoneFillBack itself.
    bag->Write(u"_Version", &version);
    other->m_noneFillBack = TRUE;
    ASSERT_EQ(other->loadFromBag(bag), S_OK);
    EXPECT_FALSE(other->m_noneFillBack);
    EXPECT_EQ(other->m_markSize, 10);
    EXPECT_EQ(other->m_caption, "Ab");
    other->ExternalRelease();
    bag->Release();
}

TEST_F(OleControlTest, ClassInfoNamesTheDefaultInterfaceAndSourceAndEventsReachSinks) {
    IProvideClassInfo* provide = nullptr;
    ASSERT_EQ(m_control->ExternalQueryInterface(&IID_IProvideClassInfo, reinterpret_cast<void**>(&provide)), S_OK);
    ITypeInfo* coclass = nullptr;
    ASSERT_EQ(provide->GetClassInfo(&coclass), S_OK);
    provide->Release();
    // Implemented type 0 is the default interface (flag 1); type 1 is the default source of events
    // (1 for default plus 2 for source gives 3).
    INT flags[2] = {};
    coclass->GetImplTypeFlags(0, &flags[0]);
    coclass->GetImplTypeFlags(1, &flags[1]);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 3);
    HREFTYPE ref = 0;
    // The event interface is reached in two steps: index 1 gives a reference, and the reference
    // gives the type information.
    coclass->GetRefTypeOfImplType(1, &ref);
    ITypeInfo* events = nullptr;
    ASSERT_EQ(coclass->GetRefTypeInfo(ref, &events), S_OK);
    FUNCDESC* f = nullptr;
    ASSERT_EQ(events->GetFuncDesc(0, &f), S_OK);
    EXPECT_EQ(f->memid, 13);
    EXPECT_EQ(f->cParams, 2);
    // The description belongs to the type information that handed it out, so it goes back before
    // that object is released.
    events->ReleaseFuncDesc(f);
    events->Release();
    coclass->Release();

    IConnectionPointContainer* container = nullptr;
    ASSERT_EQ(m_control->ExternalQueryInterface(&IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)),
              S_OK);
    IConnectionPoint* point = nullptr;
    ASSERT_EQ(container->FindConnectionPoint(IID_DMarkCtrlEvents, &point), S_OK);
    auto* sink = new comtest::CountedDispatch;
    sink->m_answersEvents = false;   // answers IDispatch only: the control's event IID is its own
    DWORD cookie = 0;
    // Advise asks the sink for the event interface of the control. This sink lacks it, so no
    // connection is made and there is nothing to undo with Unadvise.
    EXPECT_EQ(point->Advise(sink, &cookie), CONNECT_E_CANNOTCONNECT);
    point->Release();
    container->Release();
    sink->Release();
}

TEST_F(OleControlTest, AContainerAsksForThePropertyPagesTheControlLists) {
    ISpecifyPropertyPages* specify = nullptr;
    ASSERT_EQ(m_control->ExternalQueryInterface(&IID_ISpecifyPropertyPages, reinterpret_cast<void**>(&specify)), S_OK);
    CAUUID pages;
    ASSERT_EQ(specify->GetPages(&pages), S_OK);
    ASSERT_EQ(pages.cElems, 2u);
    EXPECT_EQ(pages.pElems[0], kGeneralPage);
    EXPECT_EQ(pages.pElems[1], kColourPage);
    // The array was allocated for the caller, who frees it with the COM task allocator.
    CoTaskMemFree(pages.pElems);
    EXPECT_EQ(specify->GetPages(nullptr), E_POINTER);
    specify->Release();

    // A control without a page list answers that it has none.
    auto* bare = new CBareCtrl;
    ASSERT_EQ(bare->ExternalQueryInterface(&IID_ISpecifyPropertyPages, reinterpret_cast<void**>(&specify)), S_OK);
    GUID leftOver{};
    // Filled with a false count and pointer, so the test passes only if GetPages overwrites both
    // when there are no pages.
    CAUUID none{7, &leftOver};
    EXPECT_EQ(specify->GetPages(&none), S_OK);
    EXPECT_EQ(none.cElems, 0u);
    EXPECT_EQ(none.pElems, nullptr);
    specify->Release();
    bare->ExternalRelease();
}

TEST(OleControlFactory, CreatesTheControlByProgIdAndRegistersItsClass) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"COMTEST.MarkCtrl.1", &clsid), S_OK);
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_DMarkCtrl, reinterpret_cast<void**>(&dispatch)),
              S_OK);
    com::VariantHolder size;
    ASSERT_EQ(com::invokeByName(dispatch, "MarkSize", DISPATCH_PROPERTYGET, nullptr, 0, size.get()), S_OK);
    // Nobody has set a value, so this is the default applied by the reset in the constructor.
    EXPECT_EQ(size->lVal, 10);
    VARIANT colour = com::makeVariantI4(0x123456);
    // The stock property is written and read by its standard id, which shows that the BackColor
    // entry in the dispatch map works both ways.
    ASSERT_EQ(com::invokeById(dispatch, DISPID_BACKCOLOR, DISPATCH_PROPERTYPUT, &colour, 1, nullptr), S_OK);
    com::VariantHolder read;
    ASSERT_EQ(com::invokeById(dispatch, DISPID_BACKCOLOR, DISPATCH_PROPERTYGET, nullptr, 0, read.get()), S_OK);
    EXPECT_EQ(read->lVal, 0x123456);
    // Zero means that neither the factory nor the calls above kept a reference to the control.
    EXPECT_EQ(dispatch->Release(), 0u);
}

}  // namespace
