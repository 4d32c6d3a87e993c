// The record block of a document file: golden bytes of a sample and a target, the completion of older
// property lists, and damaged blocks.

#include <cfloat>

#include "CBaseData.h"
#include "ModelTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace base_data_archive_test_file {

namespace {

using namespace model_test;

PropertyMap property(int id, int value, const char* text) {
    PropertyMap p;
    p.id = id;
    p.value = value;
    p.text = text;
    return p;
}

CBaseData sampleRecord() {
    CBaseData record;
    record.SetNumber(3);
    record.SetName("S1");
    record.SetDataClass(CBaseData::kSample);
    record.SetKind(2);
    record.SetSpectrum({0.5, 1.0});
    record.SetIlluminants({4});
    record.SetObserver(10);
    record.SetMarkColor(RGB(255, 0, 0));
    record.SetProperties({property(2010, 101, "G")});
    FormatMap format;
    format.type = 1;
    format.amount = 2;
    format.output = 3;
    format.pitch = 5;
    format.shortWave = 380;
    format.longWave = 780;
    record.SetDataFormat(format);
    record.SetTargetNo(1);
    record.SetTargetName("T1");
    record.SetListName("L");
    record.SetExtraValues2({2.0});
    return record;
}

// Byte values from Python's struct.pack with '<i', '<f' and '<d'.
const Bytes kSampleBlock = hex(
    "03000000"                  // number 3
    "02 5331"                   // name "S1"
    "00"                        // comment ""
    "00"                        // data class: sample
    "02"                        // kind 2
    "02000000 000000000000e03f 000000000000f03f"  // spectrum {0.5, 1.0}
    "00000000 00000000 00000000"                  // slot 1, 2, 3 values: empty
    "01000000 04000000"         // illuminants {4}
    "0a000000"                  // observer 10
    "00000000"                  // RGB value
    "88888800"                  // display colour RGB(136,136,136)
    "00"                        // picture path ""
    "ffff7f7f ffff7f7f"         // picture x, y: FLT_MAX
    "ff000000"                  // mark colour RGB(255,0,0)
    "01000000 da070000 65000000 0147"  // one property: id 2010, value 101, text "G"
    "02000000 03000000 01000000"       // amount 2, output 3, type 1
    "0c030000 05000000 7c010000"       // longWave 780, pitch 5, shortWave 380
    "01000000"                  // target number 1
    "02 5431"                   // target name "T1"
    "00000000"                  // reserved
    "01000000 01 4c"            // list-name marker 1, list name "L"
    "00000000"                  // extra values 1: empty
    "01000000 0000000000000040" // extra values 2: {2.0}
    "ffffffff"                  // link number -1
    "00");                      // link name ""

CBaseData targetRecord() {
    CBaseData record;
    record.SetNumber(1);
    record.SetName("T1");
    record.SetComment("c");
    record.SetDataClass(CBaseData::kTarget);
    record.SetKind(1);
    record.SetSlotValues({0.5}, {}, {});
    record.SetIlluminants({4});
    record.SetObserver(2);
    record.SetTolerance(11101, {1.5f, -1.5f, 9.0f, -9.0f, true});
    record.SetTolerance(11102, {0.25f, -0.25f, 0.0f, 0.0f, false});
    record.SetWeights({2.0f, 1.0f});
    record.SetFreeEllipseFlag(true);
    record.SetFreeEllipse({0.5f});
    record.SetLinkNo(0);
    record.SetLinkName("M");
    return record;
}

const Bytes kTargetBlock = hex(
    "01000000"                  // number 1
    "02 5431"                   // name "T1"
    "01 63"                     // comment "c"
    "01"                        // data class: target
    "01"                        // kind 1
    "00000000"                  // spectrum: empty
    "01000000 000000000000e03f" // slot 1 values {0.5}
    "00000000 00000000"         // slot 2, 3 values: empty
    "01000000 04000000"         // illuminants {4}
    "02000000"                  // observer 2
    "00000000"                  // RGB value
    "88888800"                  // display colour
    "00"                        // picture path ""
    "ffff7f7f ffff7f7f"         // picture x, y: FLT_MAX
    "00000000"                  // mark colour
    "00000000"                  // properties: none
    "00000000 00000000 00000000 00000000 00000000 00000000"  // data format: all 0
    "ffffffff"                  // target number -1
    "00"                        // target name ""
    "00000000"                  // reserved
    "01000000 00"               // list-name marker 1, list name ""
    "02000000"                  // tolerances: 2 entries (second limits are not stored)
    "5d2b0000 0000c03f 0000c0bf 01"  //   11101: upper 1.5, lower -1.5, enabled
    "5e2b0000 0000803e 000080be 00"  //   11102: upper 0.25, lower -0.25, disabled
    "02000000 00000040 0000803f"     // weights {2.0, 1.0}
    "01"                        // free-ellipse flag
    "01000000 0000003f"         // free-ellipse parameters {0.5}
    "00000000 00000000"         // extra values 1, 2: empty
    "00000000"                  // link number 0
    "01 4d");                   // link name "M"

CBaseData loaded(const Bytes& bytes) {
    CBaseData record;
    load(bytes, [&](CArchive& ar) { record.Serialize(ar, 1500004); });
    return record;
}

Bytes storedBlock(const CBaseData& record) {
    return stored([&](CArchive& ar) { const_cast<CBaseData&>(record).Serialize(ar, 1500004); });
}

TEST(BaseDataArchive, SampleBlockMatchesGoldenBytesAndReadsBack) {
    EXPECT_EQ(storedBlock(sampleRecord()), kSampleBlock);

    const CBaseData back = loaded(kSampleBlock);
    EXPECT_EQ(storedBlock(back), kSampleBlock);
    EXPECT_EQ(back.GetName(), "S1");
    EXPECT_EQ(back.GetSpectrum(), (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(back.GetDataFormat().longWave, 780);
    EXPECT_EQ(back.GetDataFormat().shortWave, 380);
    EXPECT_EQ(back.GetGroupText(), "G");
    EXPECT_EQ(back.GetListName(), "L");
    EXPECT_EQ(back.GetTargetName(), "T1");
    EXPECT_EQ(back.GetBank(), 1);
    EXPECT_TRUE(back.GetColorValues().empty());
    // A sample's block has no target fields: the record keeps its defaults.
    EXPECT_EQ(back.GetWeights().size(), 8u);
    EXPECT_TRUE(back.GetTolerances().empty());
}

TEST(BaseDataArchive, TargetBlockMatchesGoldenBytesAndReadsBack) {
    EXPECT_EQ(storedBlock(targetRecord()), kTargetBlock);

    const CBaseData back = loaded(kTargetBlock);
    EXPECT_EQ(storedBlock(back), kTargetBlock);
    EXPECT_EQ(back.GetDataClass(), CBaseData::kTarget);
    EXPECT_EQ(back.GetComment(), "c");
    EXPECT_EQ(back.GetSlotValues(0), std::vector<double>{0.5});
    EXPECT_EQ(back.GetWeights(), (std::vector<float>{2.0f, 1.0f}));
    EXPECT_TRUE(back.HasFreeEllipse());
    EXPECT_EQ(back.GetLinkName(), "M");
    // The file keeps no bounds: a loaded entry gets those of its item, as a default entry of the document
    // does (L*: 0 to 200).
    const auto entry = back.FindTolerance(11101);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->upper, 1.5f);
    EXPECT_EQ(entry->lower, -1.5f);
    EXPECT_TRUE(entry->enabled);
    EXPECT_EQ(entry->upper2, 200.0f);
    EXPECT_EQ(entry->lower2, 0.0f);
    ASSERT_TRUE(back.FindTolerance(11102).has_value());
    EXPECT_FALSE(back.FindTolerance(11102)->enabled);
}

TEST(BaseDataArchive, UnknownDataClassOrKindByteKeepsTheFieldAndItsLayout) {
    // Data class byte 5 and kind byte 13 leave a fresh record a sample of kind 2, read as a sample.
    CBaseData sample;
    Bytes block = kSampleBlock;
    block[8] = 5;   // data class
    block[9] = 13;  // kind
    load(block, [&](CArchive& ar) { sample.Serialize(ar, 0); });
    EXPECT_EQ(sample.GetDataClass(), CBaseData::kSample);
    EXPECT_EQ(sample.GetKind(), 2);
    EXPECT_EQ(sample.GetLinkNo(), -1);
}

TEST(BaseDataArchive, OlderPropertyListsAreCompletedToTwentyTwoRows) {
    struct Case {
        int stored;
        int insertedAt;  // index of the first inserted row, -1 for none
        std::vector<int> inserted;
    };
    const Case cases[] = {
        {18, 16, {2031, 2035, 2036, 2037}},
        {19, -1, {}},
        {20, 18, {2036, 2037}},
        {21, 19, {2037}},
        {22, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::vector<PropertyMap> properties;
        for (int i = 0; i < c.stored; ++i) properties.push_back(property(100 + i, i, "x"));
        CBaseData record = sampleRecord();
        record.SetProperties(properties);

        const CBaseData back = loaded(storedBlock(record));
        const auto& rows = back.GetProperties();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.stored) + c.inserted.size());
        std::size_t storedIndex = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool isInserted = c.insertedAt >= 0 && i >= static_cast<std::size_t>(c.insertedAt) &&
                                    i < c.insertedAt + c.inserted.size();
            if (isInserted) {
                const int id = c.inserted[i - static_cast<std::size_t>(c.insertedAt)];
                EXPECT_EQ(rows[i].id, id);
                EXPECT_EQ(rows[i].value, id == 2035 ? 0 : -1);
                EXPECT_TRUE(rows[i].text.IsEmpty());
            } else {
                EXPECT_EQ(rows[i].id, 100 + static_cast<int>(storedIndex));
                ++storedIndex;
            }
            EXPECT_TRUE(rows[i].caption.IsEmpty());
        }
    }
}

TEST(BaseDataArchive, EveryTruncationOfABlockEndsInAnArchiveException) {
    for (const Bytes* block : {&kSampleBlock, &kTargetBlock}) {
        for (std::size_t length = 0; length < block->size(); ++length) {
            SCOPED_TRACE(length);
            const Bytes cut(block->begin(), block->begin() + static_cast<std::ptrdiff_t>(length));
            CBaseData record;
            EXPECT_EQ(loadCause(cut, [&](CArchive& ar) { record.Serialize(ar, 0); }), CArchiveException::endOfFile);
        }
    }
}

TEST(BaseDataArchive, CountsBeyondTheFileOrNegativeAreRefusedBeforeAnyAllocation) {
    struct Case {
        const char* what;
        std::size_t offset;  // of the count in the sample block
        Bytes count;
        int cause;
    };
    const Case cases[] = {
        {"spectrum of 2^28 doubles", 10, hex("00000010"), CArchiveException::endOfFile},
        {"spectrum of 2^31-1 doubles", 10, hex("ffffff7f"), CArchiveException::endOfFile},
        {"10000 doubles, just beyond the unchecked size", 10, hex("10270000"), CArchiveException::endOfFile},
        {"negative spectrum count", 10, hex("ffffffff"), CArchiveException::genericException},
        {"1000 doubles, read until the data end", 10, hex("e8030000"), CArchiveException::endOfFile},
        {"2^30 properties", 75, hex("00000040"), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes block = kSampleBlock;
        std::copy(c.count.begin(), c.count.end(), block.begin() + static_cast<std::ptrdiff_t>(c.offset));
        CBaseData record;
        EXPECT_EQ(loadCause(block, [&](CArchive& ar) { record.Serialize(ar, 0); }), c.cause);
    }
}

}  // namespace

}  // namespace base_data_archive_test_file
