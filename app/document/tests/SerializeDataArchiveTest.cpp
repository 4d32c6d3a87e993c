#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "CSerializeData.h"
#include "CalculateColorControl.h"
#include "ModelTestSupport.h"
#include "TempHome.h"
#include "mfc/CWinApp.h"

using model_test::Bytes;
using model_test::hex;
using model_test::operator+;

namespace {

// Every setting that the block carries away from its default, and one entry of each list.
void configure(CSerializeData& settings) {
    settings.SetPassText("OK");
    settings.SetFailText("NG");
    settings.AddFormula(42501, "F1", "X+Y");
    settings.SetTargetAutoName(true);
    settings.SetTargetNamingOption(2);
    settings.SetTargetNameTemplate("T$N");
    settings.SetTargetNameCounter(7);
    settings.SetListCheck1903(true);
    settings.SetListCheck1908(false);
    settings.SetPrintHeader(true);
    settings.SetPrintMode(2);
    settings.SetPrintMarginLeft(1000);
    settings.SetPrintMarginRight(3000);
    settings.SetPrintMarginBottom(4000);
    settings.SetPrintOption(true);
    settings.SetPrintHeaderText("H");
    settings.SetItemList({{-11101, "", 2, 0}, {1000, "", 0, 0}});
    settings.SetListZoomSetting(110);
    settings.SetAverageMeasure(true);
    settings.SetAverageTimes(3);
    settings.SetIntervalTime(0, 1, 30);
    settings.SetOptionalTolerance(2, 0, {"P", 1, 0b00110, {{0.25, 0.25, 0}, {0.75, 0.25, 0}, {0.5, 0.75, 0}}});
    // One bank: its set holds the item list's one judged item, -11101.
    settings.EnsureToleranceSets(1);
    settings.SetDefaultTolerance(0, -11101, {1.5f, -0.5f, 0.0f, 0.0f, true});
    settings.SetToleranceWeights(0, {2.0f});
}

// Little-endian fields; strings are a length byte and the characters.
const Bytes kGolden = hex(
    "13 456e7669726f6e6d656e742053657474696e67"  // 1 "Environment Setting"
    "32643200 ffffff00 96282800 ffffff00"         // 2..5 pass caption back, text; fail caption back, text
    "02 4f4b  02 4e47"                            // 6, 7 "OK", "NG"
    "32643200 96282800 ffffff00 ffffff00"         // 8..11 pass/fail value text colour, pass/fail value back
    "f0f07800 00000000"                           // 12, 13 warning caption colours
    "07 5761726e696e67"                           // 14 "Warning" (string 11511)
    "80800000 ffffff00 50000000"                  // 15..17 warning value colours, level 80
    "0100"                                        // 18 warning on
    "01000000 05a60000 02 4631 03 582b59"         // 19 one formula: 42501, "F1", "X+Y"
    "0100 0000"                                   // 20, 21 target auto name on, sample off
    "02000000"                                    // 22 target naming option
    "03 54244e"                                   // 23 "T$N"
    "07000000 01000000"                           // 24, 25 target counter, sample naming option
    "00"                                          // 26 sample template ""
    "01000000 01000000 ffffff00"                  // 27..29 sample counter, spare value, list colour 1902
    "0100 0100 0000"                              // 30..32 checks 1903, 1905, 1908
    "78f0f000 f0f07800 ffffff00"                  // 33..35 list colours 1906, 1904, 1907
    "7d9ec000 ffffff00"                           // 36, 37 sheet 1 background, grid colour
    "0100 0100"                                   // 38, 39 sheet 1 grid shown, edit mode
    "ffffff00 c0c0c000"                           // 40, 41 sheet 2 background, grid colour
    "0100"                                        // 42 sheet 2 grid shown
    "ffffff00 00000000"                           // 43, 44 status window colour, status value
    "0100"                                        // 45 print header
    "02000000"                                    // 46 print mode
    "0000"                                        // 47 print footer
    "e8030000 d0070000 b80b0000 a00f0000"         // 48..51 margins 1000, 2000, 3000, 4000
    "0100"                                        // 52 landscape
    "01 48 00"                                    // 53, 54 header "H", footer ""
    "02000000 a3d4ffff 02000000 00000000"         // 55 two items: -11101 with 2 digits,
    "e8030000 00000000 00000000"                  //    1000
    "6e000000"                                    // 56 list zoom 110
    "80808000 ffffff00 80808000 ffffff00 00000000 ffffff00 00000000 ffffff00"  // 57 colour table 1
    "80000000 ffffff00 80800000 ffffff00 00800000 ffffff00 00008000 ffffff00"  // 58 colour table 2
    "80000000 ffffff00 80800000 ffffff00 00800000 ffffff00 00008000 ffffff00"  // 59 colour table 3
    "01000000"                                    // 60 measurement marker
    "0100 03000000"                               // 61, 62 averaging on, 3 times
    "0000 02000000 00000000 01000000 1e000000"    // 63..67 interval off, 2 times, 0 h 1 min 30 s
    "01000000"                                    // 68 one optional tolerance:
    "00000000 01 50 0d00"                         //    id 0, "P", groups 502 and 503 (6) x 2 + enabled
    "03000000"                                    //    three points (x, y, wavelength)
    "0000803e 0000803e 00000000"                  //    0.25, 0.25, free
    "0000403f 0000803e 00000000"                  //    0.75, 0.25, free
    "0000003f 0000403f 00000000"                  //    0.5, 0.75, free
    "00000000 00000000 00000000"                  // 69..71 reserved
    "13 456e7669726f6e6d656e742053657474696e67"  // 72 reserved text
    "01000000 01000000"                           // 73 one tolerance set of one entry:
    "a3d4ffff 0000c03f 000000bf 0100"             //    -11101, upper 1.5, lower -0.5, enabled
    "01000000 08000000"                           // 74 one weight set of eight:
    "00000040 0000803f 0000803f 0000803f 0000803f 0000803f 0000803f 0000803f");  // 2.0, then 1.0

// Offsets into kGolden of fields the tests change.
constexpr std::size_t kEditModeOffset = 164;  // item 39
constexpr std::size_t kMarkerOffset = 341;    // item 60
constexpr std::size_t kMeasurementBytes = 76;  // items 61..68

class SerializeDataArchiveTest : public model_test::ResourceTest {
protected:
    void SetUp() override {
        model_test::ResourceTest::SetUp();
        m_home.emplace("serialize-data-test");
    }
    void TearDown() override {
        m_app.reset();
        m_home.reset();
        model_test::ResourceTest::TearDown();
    }

    // The application profile with "ViewEditMode" set to value.
    void allowEditMode(int value) {
        m_app = std::make_unique<CWinApp>("Lumetra");
        m_app->SetRegistryKey("Lumetra");
        ASSERT_TRUE(m_app->WriteProfileInt("Lumetra", "ViewEditMode", value));
    }

    static Bytes store(const CSerializeData& settings) {
        return model_test::stored([&](CArchive& ar) { const_cast<CSerializeData&>(settings).Serialize(ar, nullptr); });
    }

    static void load(const Bytes& bytes, CSerializeData& settings, CalculateColorControl* calculator = nullptr) {
        model_test::load(bytes, [&](CArchive& ar) { settings.Serialize(ar, calculator); });
    }

    std::optional<testing_support::TempHome> m_home;
    std::unique_ptr<CWinApp> m_app;
};

}  // namespace

TEST_F(SerializeDataArchiveTest, GoldenBlockRoundTrip) {
    allowEditMode(1);
    CSerializeData settings;
    configure(settings);
    ASSERT_EQ(store(settings), kGolden);
    ASSERT_EQ(kGolden[kEditModeOffset], 0x01);
    ASSERT_EQ(kGolden[kMarkerOffset], 0x01);

    // As a document is read: the block, then the sets for its one bank.
    CSerializeData loaded;
    load(kGolden, loaded);
    loaded.ResizeToleranceSets(1);
    EXPECT_EQ(store(loaded), kGolden);

    EXPECT_TRUE(loaded.IsEditMode());
    EXPECT_EQ(loaded.GetFormulaName(42501), "F1");
    EXPECT_EQ(loaded.GetFormulaText(0), "X+Y");
    EXPECT_EQ(loaded.GetListZoom(), 110);
    EXPECT_EQ(loaded.GetIntervalSecond(), 30);
    ToleranceEntry entry;
    ASSERT_TRUE(loaded.GetDefaultTolerance(0, -11101, entry));
    EXPECT_FLOAT_EQ(entry.upper2, 19.99f);  // second limits of the item group, not stored
    EXPECT_FLOAT_EQ(entry.lower2, -19.99f);
    OptionalTolerancePolygon polygon;
    ASSERT_TRUE(loaded.GetOptionalTolerance(0, polygon));
    EXPECT_EQ(polygon.groupFlags, 0b00110);
    EXPECT_EQ(polygon.inUse, 1);
}

TEST_F(SerializeDataArchiveTest, UnknownMeasurementMarkerSkipsMeasurementSettings) {
    // The block without items 61..68, marker 2 in place of 1.
    Bytes block(kGolden.begin(), kGolden.begin() + kMarkerOffset);
    block = block + hex("02000000");
    block.insert(block.end(), kGolden.begin() + kMarkerOffset + 4 + kMeasurementBytes, kGolden.end());

    CSerializeData settings;
    settings.SetIntervalMeasure(true);
    settings.SetAverageTimes(9);
    settings.SetOptionalTolerance(2, 4, {"Q", 1, 1, {{0.2, 0.2, 0}, {0.4, 0.2, 0}, {0.3, 0.4, 0}}});
    load(block, settings);

    EXPECT_TRUE(settings.IsIntervalMeasure());
    EXPECT_FALSE(settings.IsAverageMeasure());
    EXPECT_EQ(settings.GetAverageTimes(), 9);
    EXPECT_TRUE(settings.HasOptionalTolerance(4));
    EXPECT_FALSE(settings.HasOptionalTolerance(0));
    // What follows the skipped items is still read.
    settings.ResizeToleranceSets(1);
    ToleranceEntry entry;
    EXPECT_TRUE(settings.GetDefaultTolerance(0, -11101, entry));
    std::vector<float> weights;
    settings.GetToleranceWeights(0, weights);
    EXPECT_FLOAT_EQ(weights.front(), 2.0f);
}

TEST_F(SerializeDataArchiveTest, FlagsAreTrueOnlyWhenOne) {
    allowEditMode(1);
    struct Case { const char* bytes; bool flag; };
    const Case cases[] = {{"0100", true}, {"0000", false}, {"0200", false}, {"ffff", false}, {"0101", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        Bytes block = kGolden;
        const Bytes flag = hex(c.bytes);
        std::copy(flag.begin(), flag.end(), block.begin() + kEditModeOffset);
        CSerializeData settings;
        load(block, settings);
        EXPECT_EQ(settings.IsEditMode(), c.flag);
    }
}

TEST_F(SerializeDataArchiveTest, EditModeNeedsTheProfileToAllowIt) {
    struct Case { int profile; bool editMode; };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.profile);
        allowEditMode(c.profile);
        CSerializeData settings;
        load(kGolden, settings);
        EXPECT_EQ(settings.IsEditMode(), c.editMode);
    }
    m_app.reset();  // no application: no profile value
    CSerializeData settings;
    load(kGolden, settings);
    EXPECT_FALSE(settings.IsEditMode());
}

TEST_F(SerializeDataArchiveTest, ItemsOutsideTheCalculationsColourSpacesAreDropped) {
    CSerializeData source;
    source.SetItemList({{11202, "", 2, 0}, {-21202, "", 2, 0}, {901, "", 3, 0}, {-9999, "", 0, 0},
                        {1000, "", 0, 0}, {11101, "", 2, 0}, {std::numeric_limits<int>::min(), "", 0, 0}});
    const Bytes block = store(source);

    auto idsAfterLoading = [&](CalculateColorControl* calculator) {
        CSerializeData settings;
        load(block, settings, calculator);
        std::vector<int> ids;
        for (const ItemMap& item : settings.GetItemList()) ids.push_back(item.id);
        return ids;
    };
    CalculateColorControl calculator;
    calculator.updateColorSpaceList(BANK_NORMAL, 2);  // light-source items: no colour space 1202
    EXPECT_EQ(idsAfterLoading(&calculator), (std::vector<int>{901, -9999, 1000, 11101}));
    calculator.updateColorSpaceList(BANK_REFLECTANCE, 2);  // object colours: 1202 is offered
    EXPECT_EQ(idsAfterLoading(&calculator), (std::vector<int>{11202, -21202, 901, -9999, 1000, 11101}));
}

TEST_F(SerializeDataArchiveTest, DamagedBlocksEndInArchiveErrors) {
    struct Case { const char* what; Bytes bytes; int cause; };
    Bytes negativeFormulas(kGolden.begin(), kGolden.begin() + 88);  // up to item 19
    negativeFormulas = negativeFormulas + hex("ffffffff");
    Bytes hugeItemList(kGolden.begin(), kGolden.begin() + 213);  // up to item 55
    hugeItemList = hugeItemList + hex("ffffff7f");
    const Case cases[] = {
        {"cut in the middle", Bytes(kGolden.begin(), kGolden.begin() + 200), CArchiveException::endOfFile},
        {"cut before the weights", Bytes(kGolden.begin(), kGolden.end() - 4), CArchiveException::endOfFile},
        {"negative formula count", negativeFormulas, CArchiveException::genericException},
        {"item count beyond the file", hugeItemList, CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSerializeData settings;
        EXPECT_EQ(model_test::loadCause(c.bytes, [&](CArchive& ar) { settings.Serialize(ar, nullptr); }), c.cause);
    }
}
