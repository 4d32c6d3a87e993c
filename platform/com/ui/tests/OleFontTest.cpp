// Font objects and font properties of controls.

#include <gtest/gtest.h>

#include "HexBytes.h"
#include "TestControl.h"
#include "com/ui/OleFont.h"
#include "gdi/Objects.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace ole_font_test_file {

namespace {

using namespace comuitest;

com::ComPtr<IFont> makeFont(const char16_t* name, std::int64_t size, SHORT weight, SHORT charset, BOOL italic) {
    FONTDESC desc;
    desc.lpstrName = const_cast<LPOLESTR>(name);
    desc.cySize.int64 = size;
    desc.sWeight = weight;
    desc.sCharset = charset;
    desc.fItalic = italic;
    com::ComPtr<IFont> font;
    EXPECT_EQ(OleCreateFontIndirect(&desc, IID_IFont, font.putVoid()), S_OK);
    return font;
}

LOGFONT logFontOf(IFont* font) {
    HFONT handle = nullptr;
    EXPECT_EQ(font->get_hFont(&handle), S_OK);
    LOGFONT logFont;
    EXPECT_EQ(GetObject(handle, sizeof logFont, &logFont), static_cast<int>(sizeof logFont));
    return logFont;
}

TEST(OleFont, ItsDispatchInterfaceAndHandleShowTheDescription) {
    const com::ComPtr<IFont> font = makeFont(u"Arial", 90000, 700, 128, TRUE);
    com::ComPtr<IDispatch> dispatch;
    ASSERT_EQ(font.queryInterface(IID_IFontDisp, dispatch), S_OK);

    struct Case {
        const char* property;
        VARTYPE vt;
        std::int64_t value;
    };
    const Case cases[] = {
        {"Size", VT_CY, 90000}, {"Bold", VT_BOOL, VARIANT_TRUE}, {"Italic", VT_BOOL, VARIANT_TRUE},
        {"Underline", VT_BOOL, VARIANT_FALSE}, {"Weight", VT_I2, 700}, {"Charset", VT_I2, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        com::VariantHolder value;
        ASSERT_EQ(com::invokeByName(dispatch.get(), c.property, DISPATCH_PROPERTYGET, nullptr, 0, value.get()), S_OK);
        ASSERT_EQ(value->vt, c.vt);
        EXPECT_EQ(c.vt == VT_CY ? value->cyVal.int64 : value->iVal, c.value);
    }
    com::VariantHolder name;
    ASSERT_EQ(com::invokeByName(dispatch.get(), "Name", DISPATCH_PROPERTYGET, nullptr, 0, name.get()), S_OK);
    EXPECT_EQ(com::utf8FromBstr(name->bstrVal), "Arial");

    // 9 points at 96 pixels per inch are 9 x 96 / 72 = 12 pixels.
    LOGFONT logFont = logFontOf(font.get());
    EXPECT_EQ(logFont.lfHeight, -12);
    EXPECT_EQ(logFont.lfWeight, 700);
    EXPECT_EQ(logFont.lfItalic, 1);
    EXPECT_EQ(logFont.lfCharSet, 128);
    EXPECT_STREQ(logFont.lfFaceName, "Arial");

    // 12 points set through the dispatch interface: a new handle of 16 pixels.
    VARIANT points = com::makeVariantR8(12.0);
    ASSERT_EQ(com::invokeByName(dispatch.get(), "Size", DISPATCH_PROPERTYPUT, &points, 1, nullptr), S_OK);
    CY size{};
    font->get_Size(&size);
    EXPECT_EQ(size.int64, 120000);
    EXPECT_EQ(logFontOf(font.get()).lfHeight, -16);

    com::ComPtr<IFont> copy;
    ASSERT_EQ(font->Clone(copy.put()), S_OK);
    EXPECT_EQ(font->IsEqual(copy.get()), S_OK);
    copy->put_Underline(TRUE);
    EXPECT_EQ(font->IsEqual(copy.get()), S_FALSE);
}

TEST(OleFont, ScreenFontHeightsRoundTripThroughTheSizeInCyUnits) {
    // The size of a LOGFONT of height -h at 96 pixels per inch is h x 720000 / 96 = h x 7500.
    struct Case {
        LONG height;
        std::int64_t size;
    };
    const Case cases[] = {{-11, 82500}, {-12, 90000}, {-13, 97500}, {-16, 120000}, {-1, 7500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const com::ComPtr<IFont> font = makeFont(u"MS UI Gothic", c.size, 400, 128, FALSE);
        EXPECT_EQ(logFontOf(font.get()).lfHeight, c.height);
    }
    // The system's default GUI font, as the graph controls build their default fonts.
    LOGFONT gui;
    ASSERT_GT(GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui), 0);
    const com::ComPtr<IFont> font = makeFont(u"MS Sans Serif", -std::int64_t{gui.lfHeight} * 720000 / 96, 400, 0, FALSE);
    EXPECT_EQ(logFontOf(font.get()).lfHeight, gui.lfHeight);
}

TEST(FontProperty, BinaryStreamCarriesTheFontAfterTheOtherProperties) {
    auto* control = new CMarkerCtrl;
    auto stream = com::createMemoryStream();
    ASSERT_EQ(control->saveToStream(stream.get(), TRUE), S_OK);
    EXPECT_EQ(hex(com::memoryStreamBytes(stream.get())),
              "01 00 01 00 "            // version 1.1
              "28 00 00 00 1E 00 00 00 "  // extent 40 x 30
              "01 00 00 00 05 00 00 80 "  // stock mask BackColor, the window colour
              "06 4D 61 72 6B 65 72 "    // Caption "Marker"
              "FF 00 00 00 "            // MarkColor red
              "01 "                     // TitleFont: version 1
              "00 00 "                  // character set 0
              "00 "                     // style: plain
              "BC 02 "                  // weight 700
              "90 5F 01 00 "            // size 90000: 9 points
              "05 41 72 69 61 6C");     // "Arial"

    // A changed font comes back from the stream; a broken font leaves the defaults.
    control->m_titleFont.SetFont(makeFont(u"Courier New", 120000, 400, 0, TRUE).detach());
    auto changed = com::createMemoryStream();
    ASSERT_EQ(control->saveToStream(changed.get(), TRUE), S_OK);
    auto* other = new CMarkerCtrl;
    ASSERT_EQ(other->loadFromStream(com::createMemoryStream(com::memoryStreamBytes(changed.get())).get()), S_OK);
    EXPECT_EQ(other->m_titleFont.m_pFont->IsEqual(control->m_titleFont.m_pFont), S_OK);
    EXPECT_STREQ(logFontOf(other->m_titleFont.m_pFont).lfFaceName, "Courier New");

    std::vector<BYTE> broken = com::memoryStreamBytes(stream.get());
    broken[31] = 2;   // a font version this program does not know
    EXPECT_EQ(other->loadFromStream(com::createMemoryStream(broken).get()), STG_E_READFAULT);
    LOGFONT reset = logFontOf(other->m_titleFont.m_pFont);
    EXPECT_STREQ(reset.lfFaceName, "Arial");
    EXPECT_EQ(reset.lfWeight, 700);
    other->ExternalRelease();
    control->ExternalRelease();
}

TEST(FontProperty, PropertyBagKeepsACopyOfTheFont) {
    auto* control = new CMarkerCtrl;
    control->m_titleFont.SetFont(makeFont(u"Times New Roman", 97500, 400, 0, FALSE).detach());
    auto* bag = new com::MemoryPropertyBag;
    ASSERT_EQ(control->saveToBag(bag, TRUE), S_OK);
    control->m_titleFont.m_pFont->put_Italic(TRUE);   // after saving: not in the bag

    auto* other = new CMarkerCtrl;
    ASSERT_EQ(other->loadFromBag(bag), S_OK);
    LOGFONT loaded = logFontOf(other->m_titleFont.m_pFont);
    EXPECT_STREQ(loaded.lfFaceName, "Times New Roman");
    EXPECT_EQ(loaded.lfHeight, -13);
    EXPECT_EQ(loaded.lfItalic, 0);
    EXPECT_NE(other->m_titleFont.m_pFont, control->m_titleFont.m_pFont);

    bag->remove("TitleFont");
    ASSERT_EQ(other->loadFromBag(bag), S_OK);
    EXPECT_STREQ(logFontOf(other->m_titleFont.m_pFont).lfFaceName, "Arial");
    bag->Release();
    other->ExternalRelease();
    control->ExternalRelease();
}

}  // namespace

}  // namespace ole_font_test_file
