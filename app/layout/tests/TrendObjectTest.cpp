// The trend, statistic and line objects: what a push of the document's lists sends to a trend control, the
// decimals sent with the item, the records and the statistic object's clone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>

#include "ArchiveBytes.h"
#include "CDrawOleMultiObj.h"
#include "CDrawOleStatisticObj.h"
#include "DataPushTestSupport.h"

namespace {

using layout_test::CLSID_TrendRecorder;
using layout_test::DataPushTest;
using layout_test::Measurement;
using layout_test::Names;
using layout_test::RoundTrip;
using layout_test::Stored;
using EntryList = CListManager::EntryList;

// L* of value set 0.
constexpr int kItem = 11101;

// Compares the names and the order of the calls only. Each push opens with the same three calls
// and ends with Invalidate, so a case lists just what lies between them.
TEST_F(DataPushTest, TrendPushesValuesPlaceholdersAndLimits) {
    struct Case {
        const char* what;
        int bank;
        bool targetList;
        std::vector<Measurement> targets;
        bool sampleList;
        std::vector<Measurement> samples;
        Names expected;
    };
    const Measurement plain{.selected = true, .lab = {50, 1, 2}};
    const Measurement limited{.selected = true, .lab = {50, 1, 2}, .enabledTolerances = {kItem}};
    // The entries carry one measurement each, so bank 1 exists and bank 2 does not. Without a
    // sample list, several targets are drawn as data and a single one becomes the target. The
    // level or limits of a value are sent before the value itself.
    const std::vector<Case> cases = {
        {"three targets without samples are data", 1, true, {plain, plain, plain}, false, {},
         {"setWarningLevel", "addData", "setWarningLevel", "addData", "setWarningLevel", "addData"}},
        {"one target without samples is the target", 1, true, {plain}, false, {}, {"setWarningLevel", "setTarget"}},
        {"limits lower first", 1, true, {}, true, {limited},
         {"setWarningLevel", "setLowerLimit", "setUpperLimit", "addData"}},
        {"a bank the entries lack: placeholders, no target", 2, true, {plain}, true, {plain}, {"addData"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* object = AddPushObject<CDrawOleTrendObj>(CLSID_TrendRecorder, kItem);
        object->SetBank(c.bank);
        EntryList targets = entries->List(c.targets);
        EntryList samples = entries->List(c.samples);
        // The recorder's list is static and shared by the objects, so it is emptied after the
        // setup to leave only the calls that SetData makes.
        layout_test::CPushRecorder::s_calls.clear();
        // A null pointer means that there is no such list, which differs from passing an empty
        // one.
        object->SetData(c.targetList ? &targets : nullptr, c.sampleList ? &samples : nullptr, {}, 0);
        Names names = PushedNames();
        // Three opening calls and the closing Invalidate are the least a push can hold. The
        // iterator arithmetic below relies on this, hence ASSERT and not EXPECT.
        ASSERT_GE(names.size(), 4u);
        EXPECT_EQ(Names(names.begin(), names.begin() + 3), (Names{"clearAll", "setDataLabel", "setPassFailColor"}));
        EXPECT_EQ(names.back(), "Invalidate");
        EXPECT_EQ(Names(names.begin() + 3, names.end() - 1), c.expected);
    }
}

// The limits go out as plain differences, -0.5 and 1.5, not shifted by the measured value 50. A
// data point is the value, its colour and a flag that is 1 for a real measurement.
TEST_F(DataPushTest, TrendPlaceholderAndLimitValues) {
    auto* object = AddPushObject<CDrawOleTrendObj>(CLSID_TrendRecorder, kItem);
    EntryList samples = entries->List({{.selected = true, .lab = {50, 1, 2}, .enabledTolerances = {kItem}}});
    object->SetData(nullptr, &samples, {}, 0);
    EXPECT_EQ(Calls("setLowerLimit").at(0)->values, std::vector<double>{-0.5});
    EXPECT_EQ(Calls("setUpperLimit").at(0)->values, std::vector<double>{1.5});
    EXPECT_EQ(Calls("addData").at(0)->values, (std::vector<double>{50, RGB(1, 2, 3), 1}));

    // The entry has a single bank, so bank 4 finds no measurement and the same sample now yields a
    // placeholder.
    object->SetBank(4);
    layout_test::CPushRecorder::s_calls.clear();
    object->SetData(nullptr, &samples, {}, 0);
    const auto* placeholder = Calls("addData").at(0);
    // The types are checked as well as the values, since a placeholder must reach the control with
    // the same argument types as a real point: float, unsigned colour and boolean.
    EXPECT_EQ(placeholder->types, (std::vector<VARTYPE>{VT_R4, VT_UINT, VT_BOOL}));
    // The smallest normalised float marks the missing value.
    EXPECT_EQ(placeholder->values, (std::vector<double>{1.17549435e-38f, 0, 0}));
}

// A clone is stored as its original is, class included (a statistic clone was once a trend object).
TEST_F(DataPushTest, StatisticCloneIsAStatisticObjectOfTheStatisticKind) {
    auto* object = AddPushObject<CDrawOleStatisticObj>(CLSID_TrendRecorder, kItem);
    CDrawObj* clone = object->Clone(0, doc);
    ASSERT_NE(clone, nullptr);
    EXPECT_STREQ(clone->GetRuntimeClass()->m_lpszClassName, "CDrawOleStatisticObj");
    EXPECT_EQ(clone->GetKind(), CDrawOleStatisticObj::kKind);
    EXPECT_EQ(clone->GetItemId(), kItem);
    // Storing the clone and reading it back shows that the kind is also in the record and not only
    // in the object in memory.
    auto* loaded = RoundTrip<CDrawOleStatisticObj>(Stored(*static_cast<CDrawOleStatisticObj*>(clone), doc), doc);
    EXPECT_EQ(loaded->GetKind(), CDrawOleStatisticObj::kKind);
}

}  // namespace

namespace {

using layout_test::CLSID_LineRecorder;

// The sign counts as well as the digits: 11101 gives mode 0, while its difference item -11101
// gives 1. -16000 and -16001 share mode 2.
TEST(LineObject, DescribeModeFollowsTheRemainderOfTheItemId) {
    struct Case {
        int itemId;
        SHORT mode;
    };
    const Case cases[] = {{11101, 0}, {-16001, 2}, {-11101, 1}, {-16000, 2}, {10000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        EXPECT_EQ(CDrawOleMultiObj::DescribeModeOf(c.itemId), c.mode);
    }
}

TEST_F(DataPushTest, LineSeriesCarryZonesOnlyWithATargetList) {
    struct Case {
        const char* what;
        int itemId;
        bool targetList;
        bool sampleList;
        Names expected;
    };
    // One addColumn is sent for each of the two banks, then one addData for each list that is
    // drawn. With a target list each series is preceded by its alarm zone. For the negative item
    // the target list alone yields no series, so nothing follows the columns.
    const std::vector<Case> cases = {
        {"targets and samples", kItem, true, true,
         {"addColumn", "addColumn", "setAlarmZone", "addData", "setAlarmZone", "addData"}},
        {"no target list: no zones", kItem, false, true, {"addColumn", "addColumn", "addData"}},
        {"a negative item without samples: columns only", -kItem, true, false, {"addColumn", "addColumn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* object = AddPushObject<CDrawOleMultiObj>(CLSID_LineRecorder, c.itemId);
        // Two banks; the first carries a limit for the item and for its difference.
        const Measurement first{.selected = true, .lab = {50, 1, 2}, .enabledTolerances = {kItem, -kItem}};
        const Measurement second{.selected = true, .lab = {60, 1, 2}};
        // Add makes one entry of the two measurements, its banks, so each list here holds a single
        // entry. The trend tests use List instead, which gives separate entries.
        EntryList targets{entries->Add({first, second})};
        EntryList samples{entries->Add({first, second})};
        layout_test::CPushRecorder::s_calls.clear();
        object->SetData(c.targetList ? &targets : nullptr, c.sampleList ? &samples : nullptr, {}, 0);
        Names names = PushedNames();
        ASSERT_GE(names.size(), 4u);
        EXPECT_EQ(Names(names.begin(), names.begin() + 3), (Names{"clearAll", "setDescribeMode", "setDataLabel"}));
        // The last call is left out of the comparison, as in the trend test, but its name is not
        // checked here.
        EXPECT_EQ(Names(names.begin() + 3, names.end() - 1), c.expected);
    }
}

TEST_F(DataPushTest, LineTargetZoneSitsAroundTheTargetsValue) {
    auto* object = AddPushObject<CDrawOleMultiObj>(CLSID_LineRecorder, kItem);
    // Only the difference item has its limit enabled, and it is the negated id of the item drawn.
    // The zone therefore has to be found through -kItem although the object shows kItem.
    EntryList targets{entries->Add({{.selected = true, .lab = {50, 1, 2}, .enabledTolerances = {-kItem}}})};
    // An empty list, not a null one: the push has a sample list with nothing in it, so the first
    // series is the target's.
    EntryList samples;
    object->SetData(&targets, &samples, {}, 0);
    // Limits -0.5 and 1.5 of the difference item, shifted by the value 50.
    EXPECT_EQ(Calls("setAlarmZone").at(0)->values, (std::vector<double>{0, 49.5, 51.5}));
    const auto* series = Calls("addData").at(0);
    EXPECT_EQ(series->arrays.at(0), std::vector<float>{50});
    EXPECT_EQ(series->values, (std::vector<double>{1, 1, 0, 0, 1}));   // array, count, name, target, active
}

}  // namespace

namespace {

using archive_bytes::Bytes;
using archive_bytes::hex;

TEST_F(DataPushTest, SettingTheItemSendsTheDocumentsDecimalsOfIt) {
    struct Case {
        int itemId;
        double decimals;   // the colour library's significant figures of the item
    };
    // A difference item has the decimals of its absolute item: 11302 and -11302 both give 4.
    const Case cases[] = {{11302, 4}, {800, 5}, {300, 0}, {-11302, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        // The statistic object is cast to its base class because a braced list in a range-for
        // needs one element type. Both objects exist before the loop body first runs, so the calls
        // from creating them are cleared there too.
        for (CDrawOleTrendObj* object : {AddPushObject<CDrawOleTrendObj>(CLSID_TrendRecorder, kItem),
                                         static_cast<CDrawOleTrendObj*>(
                                             AddPushObject<CDrawOleStatisticObj>(CLSID_TrendRecorder, kItem))}) {
            layout_test::CPushRecorder::s_calls.clear();
            object->SetItemId(c.itemId);
            EXPECT_EQ(object->GetItemId(), c.itemId);
            // Setting the item sends the decimals and nothing else; the data is not pushed again.
            EXPECT_EQ(PushedNames(), Names{"setDecimalDigit"});
            const auto digits = Calls("setDecimalDigit");
            ASSERT_EQ(digits.size(), 1u);
            EXPECT_EQ(digits[0]->types, std::vector<VARTYPE>{VT_I2});
            EXPECT_EQ(digits[0]->values, std::vector<double>{c.decimals});
        }
    }
}

TEST_F(DataPushTest, TrendCaptionCarriesTheBankOnlyForWavelengthAndHighItems) {
    struct Case {
        int itemId;
        bool suffix;
    };
    // The ids sit on the edges of the ranges. The absolute id decides: 300 to 800 and 10000
    // upwards get the suffix, while 299, 801 and 9999 do not. So -500 has it and -9999 does not.
    const Case cases[] = {{299, false}, {300, true},   {800, true},    {801, false},   {-500, true},
                          {9999, false}, {10000, true}, {-11101, true}, {-9999, false}};
    CString bank;
    doc->GetBankName(1, bank);
    // With an empty bank name the expected suffix would be an empty pair of brackets and would
    // prove little.
    ASSERT_FALSE(bank.IsEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        ItemMap item;
        item.id = c.itemId;
        item.name = "Item";
        // The document's item list is replaced by this one item, so that the caption finds a name
        // for the id under test.
        doc->GetSerializeData().SetItemList({item});
        auto* object = AddPushObject<CDrawOleTrendObj>(CLSID_TrendRecorder, c.itemId);
        object->RefreshCaption();
        const auto labels = Calls("setDataLabel");
        ASSERT_EQ(labels.size(), 1u);
        const std::string expected = c.suffix ? "Item [ " + std::string(bank.GetString()) + " ]" : "Item";
        EXPECT_EQ(labels[0]->texts.at(0), expected);
    }
}

TEST_F(DataPushTest, TrendFamilyRecordsEndWithTheItemAndKeepKindAndBank) {
    struct Case {
        const char* what;
        std::function<CDrawOleTrendObj*()> make;
        int bank;
        Bytes version;
        Bytes identity;   // item id, kind, bank at the end of the base record
    };
    // The version is two little-endian shorts, major then minor: 0100 0000 is 1.0 and 0100 0100 is
    // 1.1. The identity is three little-endian ints, so 11101 = 0x2B5D appears as 5d2b0000, and
    // negative numbers are in two's complement.
    const std::vector<Case> cases = {
        {"trend", [&] { return AddPushObject<CDrawOleTrendObj>(CLSID_TrendRecorder, kItem); }, 2, hex("0100 0000"),
         hex("5d2b0000 04000000 02000000")},   // 11101, kind 4, bank 2
        {"statistic", [&] { return AddPushObject<CDrawOleStatisticObj>(CLSID_TrendRecorder, kItem); }, 1,
         hex("0100 0000"), hex("5d2b0000 09000000 01000000")},   // kind 9, bank 1
        {"line", [&] { return AddPushObject<CDrawOleMultiObj>(CLSID_LineRecorder, -kItem); }, -1, hex("0100 0100"),
         hex("a3d4ffff 08000000 ffffffff")},   // -11101, kind 8, every bank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDrawOleTrendObj* object = c.make();
        object->SetBank(c.bank);
        const Bytes bytes = Stored(*object, doc);
        ASSERT_GT(bytes.size(), 72u);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), c.version);
        // Four little-endian ints follow the version: 100, -100, 300 and -250.
        EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 20),
                  hex("64000000 9cffffff 2c010000 06ffffff"));   // the position
        EXPECT_EQ(Bytes(bytes.begin() + 52, bytes.begin() + 64), c.identity);

        // The object of the record's class, read back, writes the same record: nothing follows the item.
        CObject* made = object->GetRuntimeClass()->CreateObject();
        auto* loaded = static_cast<CDrawOleTrendObj*>(made);
        // The object joins the document before it reads its record, and the archive is told the
        // document as well, as MFC does when it loads a file.
        doc->AddDrawObject(loaded, 1);
        EXPECT_EQ(archive_bytes::archiveFailure(bytes,
                                                [&](CArchive& ar) {
                                                    ar.m_pDocument = doc;
                                                    loaded->Serialize(ar);
                                                }),
                  -1);
        EXPECT_EQ(loaded->GetKind(), object->GetKind());
        EXPECT_EQ(loaded->GetItemId(), object->GetItemId());
        EXPECT_EQ(loaded->GetVersion(), object->GetVersion());
        ASSERT_NE(loaded->m_pClientItem, nullptr);
        // A bank of -1 is left out because it does not survive reading: it comes back as the first
        // bank, so neither the bank nor the bytes would match.
        if (c.bank > 0) {
            EXPECT_EQ(loaded->GetBank(), c.bank);
            EXPECT_EQ(Stored(*loaded, doc), bytes);
        }
    }
}

// The version that was read stays visible on the object, but storing does not use it. A record
// that is read as 1.0 and stored again therefore differs from its source in the version and, for
// -1, in the bank.
TEST_F(DataPushTest, LineObjectWritesVersionOnePointOneWhateverItRead) {
    auto* object = AddPushObject<CDrawOleMultiObj>(CLSID_LineRecorder, kItem);
    Bytes older = Stored(*object, doc);
    older[2] = 0;   // version 1.0
    auto* loaded = RoundTrip<CDrawOleMultiObj>(older, doc);
    EXPECT_EQ(loaded->GetVersionMinor(), 0);
    // Written again: version 1.1, and the old "every bank" value -1 read as the first bank.
    Bytes expected = older;
    expected[2] = 1;
    const Bytes firstBank = hex("01000000");
    // Offset 60 is the bank, the last of the three ints that begin at 52 with the item id and the
    // kind.
    std::copy(firstBank.begin(), firstBank.end(), expected.begin() + 60);
    EXPECT_EQ(Stored(*loaded, doc), expected);

    // Loaded, the line object still shows every bank of an entry as its columns.
    const Measurement one{.selected = true, .lab = {50, 1, 2}};
    // One entry with two banks. Although the bank was read as 1, both measurements must come out
    // as columns and as values of one series.
    EntryList samples{entries->Add({one, one})};
    layout_test::CPushRecorder::s_calls.clear();
    loaded->SetData(nullptr, &samples, {}, 0);
    EXPECT_EQ(Calls("addColumn").size(), 2u);
    EXPECT_EQ(Calls("addData").at(0)->arrays.at(0), (std::vector<float>{50, 50}));
}

}  // namespace
