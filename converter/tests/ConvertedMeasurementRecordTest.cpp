// Converted records: golden bytes of a sample and of the same record as a target, the property rows
// made from an earlier record and the code page 932 labels. Label bytes are Python's
// "...".encode("cp932"); the other expected bytes are the record layout written out by hand.

#include <cmath>
#include <limits>

#include "ArchiveBytes.h"
#include "ConverterTestSupport.h"
#include "LegacyFileConverter.h"
#include "ConvertedMeasurementRecord.h"

using archive_bytes::Bytes;
using archive_bytes::hex;
using archive_bytes::stored;
using archive_bytes::operator+;

namespace {

// Builds the long runs of equal values in the expected bytes, such as the 401 points of a flat
// spectrum.
Bytes repeated(const Bytes& unit, int times) {
    Bytes out;
    for (int i = 0; i < times; ++i) out = out + unit;
    return out;
}

// Binary and objectColour keep their defaults, as the tests here start from records already in
// memory and not from files.
LegacyFileKind lightSourceFile(bool extended, bool target = false) {
    LegacyFileKind kind;
    kind.lightSource = true;
    kind.extended = extended;
    kind.target = target;
    return kind;
}

// The converted form of one earlier record, as the first of its document.
Bytes convertedBytes(const LegacyRecord& legacy, const LegacyFileKind& kind, bool asTarget) {
    // Being a target is stated twice, once in the kind of the file and once in the record object.
    // The tests pass matching values, as a difference between the two is not what they examine.
    LegacyFileConverter converter(kind, {}, "unused.lmd", 1);
    SpectralDataRecord record(asTarget);
    converter.ConvertRecord(record, legacy);
    return stored([&](CArchive& ar) { record.Serialize(ar); });
}

// Gives the record itself, for tests that look at single properties and not at stored bytes. It is
// always a sample, whatever the target flag of the kind.
SpectralDataRecord converted(const LegacyRecord& legacy, const LegacyFileKind& kind) {
    LegacyFileConverter converter(kind, {}, "unused.lmd", 1);
    SpectralDataRecord record(false);
    converter.ConvertRecord(record, legacy);
    return record;
}

// Gives two small hexadecimal digits for each byte, so 0x95 becomes "95". Comparing digits keeps
// the expected code page 932 texts independent of the encoding of this source file and makes a
// mismatch readable.
std::string textHex(const CString& text) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (char c : text.str()) {
        out += digits[(static_cast<unsigned char>(c) >> 4) & 0xF];
        out += digits[static_cast<unsigned char>(c) & 0xF];
    }
    return out;
}

// The sample record of "[No.0001]A" from a light-source file without extended fields: lens 0, mode 0,
// no warning, 0.5 s, a flat spectrum of 0.5.
const Bytes kSampleHead = hex(
    "01000000"                          // 1 record number
    "0a 5b4e6f2e303030315d41"           // 2 name "[No.0001]A"
    "01 63"                             // 3 comment "c"
    "00"                                // 4 sample
    "08"                                // 5 kind
    "91010000");                        // 6 point count 401
// The earlier record holds floats but the converted one stores eight-byte doubles, low byte first.
// 0.5 is exact in both, so no rounding enters the expected bytes; the whole spectrum takes 401 x 8
// = 3,208 bytes.
const Bytes kSpectrumValue = hex("000000000000e03f");  // 7 each of 401 values: 0.5
// Each property is a four-byte code, a four-byte value and a text led by its length, low bytes
// first: 500 ms is f4 01 00 00. Fields of 0 in the earlier record do not stay 0 here: lens 0
// becomes 1, and measurement mode 0 becomes 9 in property 2016 and 8 in 2017. The field numbers
// jump from 30 to 35 because 31 to 34 exist in targets only.
const Bytes kSampleTail = hex(
    "00000000 00000000 00000000 00000000"  // 8-11 empty lists
    "00000000 00000000 00000000"           // 12-14
    "00"                                   // 15 empty text
    "ffff7f7f ffff7f7f"                    // 16-17 FLT_MAX as floats
    "00000000"                             // 18
    "14000000"                             // 19 twenty properties
    "d0070000 00000000 07 5661726f2d3330"  // 2000 instrument "Varo-30"
    "d1070000 00000000 00"                 // 2001
    "d2070000 00000000 00"                 // 2002
    "d3070000 00000000 00"                 // 2003
    "d5070000 00000000 13 323030342f30312f30322031303a32303a3330"  // 2005 "2004/01/02 10:20:30"
    "da070000 00000000 00"                 // 2010
    "db070000 03000000 04 95fa8ecb"        // 2011 = 3 "放射"
    "ee070000 01000000 04 95578f80"        // 2030 = 1 "標準"
    "de070000 00000000 00"                 // 2014
    "e0070000 09000000 00"                 // 2016 = 9
    "e1070000 08000000 00"                 // 2017 = 8
    "e4070000 ffffffff 00"                 // 2020 = -1
    "e5070000 00000000 00"                 // 2021
    "e6070000 00000000 00"                 // 2022
    "e7070000 00000000 00"                 // 2023
    "e8070000 00000000 00"                 // 2024
    "ef070000 f4010000 00"                 // 2031 = 500 ms
    "f3070000 00000000 00"                 // 2035
    "f8070000 00000000 00"                 // 2040
    "02080000 e8030000 00"                 // 2050 = 1000
    "91010000 01000000 03000000 0c030000 01000000 7c010000"  // 21-26 format 401, 1, 3, 780, 1, 380
    "ffffffff"                             // 27 -1
    "00"                                   // 28 empty text
    "00000000 00000000"                    // 29-30
    "00000000 00000000"                    // 35-36 empty lists
    "ffffffff"                             // 37 -1
    "00");                                 // 38 empty text
// Fields 31 to 34 of a target: three empty lists and a flag.
const Bytes kTargetFields = hex("00000000 00000000 00 00000000");

// Name, comment and level have to agree with the expected bytes above, and the offsets in the
// target test count on the lengths of this name and comment. Changing one of them means changing
// those as well.
LegacyRecord sampleRecord() {
    LegacyRecord legacy = converter_test::legacyRecord("[No.0001]A", 0.5f);
    legacy.m_comment = "c";
    return legacy;
}

}  // namespace

class SpectralDataRecordTest : public converter_test::ConverterTest {};

TEST_F(SpectralDataRecordTest, SampleGoldenBytes) {
    const Bytes expected = kSampleHead + repeated(kSpectrumValue, 401) + kSampleTail;
    EXPECT_EQ(convertedBytes(sampleRecord(), lightSourceFile(false), false), expected);
}

// The expected target is derived from the sample's bytes, so the test states exactly where the two
// differ: one flag near the start and the 4 + 4 + 1 + 4 = 13 bytes of fields 31 to 34.
TEST_F(SpectralDataRecordTest, TargetIsThirteenBytesLonger) {
    const Bytes sample = convertedBytes(sampleRecord(), lightSourceFile(false), false);
    const Bytes target = convertedBytes(sampleRecord(), lightSourceFile(false, true), true);
    ASSERT_EQ(target.size(), sample.size() + 13);
    Bytes expected = sample;
    // 4 bytes of record number, 11 of name (a length byte and ten characters) and 2 of comment put
    // the flag at offset 17.
    expected[4 + 11 + 2] = 1;  // the target flag after number, name and comment
    // This 13 is not the length of the inserted fields, though it happens to equal it. It is what
    // follows them: two empty lists of 4 bytes each, a four-byte -1 and a one-byte empty text.
    expected.insert(expected.end() - 13, kTargetFields.begin(), kTargetFields.end());
    EXPECT_EQ(target, expected);
}

// The numbers of the earlier record are translated, not copied. Lens 1 becomes 8, correction mode
// 3 becomes 21 and warning 1 becomes 16, while measurement mode 2 feeds two properties: 3 in 2016
// and 2 in 2017.
TEST_F(SpectralDataRecordTest, PropertiesOfAnExtendedLightSourceRecord) {
    LegacyRecord legacy = sampleRecord();
    legacy.m_lens = 1;
    legacy.m_measurementMode = 2;
    legacy.m_correctionMode = 3;
    legacy.m_warning = 1;
    struct Row {
        int code;
        int value;
        const char* text;  // hex of the code page 932 bytes
    };
    const Row rows[] = {
        {2011, 3, "95fa8ecb"},                      // 放射
        {2030, 8, "837d834e838d"},                  // マクロ
        {2016, 3, ""},
        {2017, 2, "45787465726e616c"},              // External
        {2021, 21, "946792b7817b4e4495e290b3"},     // 波長＋ND補正
        {2040, 16, "98498cf597ca957391ab"},         // 露光量不足
    };
    const SpectralDataRecord record = converted(legacy, lightSourceFile(true));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const SpectralProperty* property = record.FindProperty(row.code);
        // Stops the test when a property is missing, because the next checks read through the
        // pointer.
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->value, row.value);
        EXPECT_EQ(textHex(property->text), row.text);
    }
    // Without extended fields the correction mode is not there to be read.
    const SpectralDataRecord plain = converted(legacy, lightSourceFile(false));
    const SpectralProperty* calibration = plain.FindProperty(2021);
    EXPECT_EQ(calibration->value, 0);
    EXPECT_TRUE(calibration->text.IsEmpty());
}

// Labels go with the converted values, not with the raw numbers of the earlier file: correction
// mode 1 converts to 5, and it is 5 that has a label while 1 has none.
TEST_F(SpectralDataRecordTest, LabelsAreCodePage932) {
    struct Label {
        int code;
        int value;
        const char* text;  // Python: "...".encode("cp932").hex()
    };
    const Label labels[] = {
        {2011, 3, "95fa8ecb"},                                    // 放射
        {2030, 1, "95578f80"},                                    // 標準
        {2030, 8, "837d834e838d"},                                // マクロ
        {2021, 5, "946792b795e290b3"},                            // 波長補正
        {2021, 9, "4e4495e290b3"},                                // ND補正
        {2021, 21, "946792b7817b4e4495e290b3"},                   // 波長＋ND補正
        {2021, 4, "838c8378838b95e290b3"},                        // レベル補正
        {2021, 22, "946792b7817b838c8378838b95e290b3"},           // 波長＋レベル補正
        {2021, 23, "4e442b838c8378838b95e290b3"},                 // ND+レベル補正, an ASCII plus
        {2021, 24, "946792b7817b4e44817b838c8378838b95e290b3"},   // 波長＋ND＋レベル補正
        {2040, 16, "98498cf597ca957391ab"},                       // 露光量不足
        {2030, 9, ""},
        {2030, 0, ""},
        {2021, 1, ""},                                            // a raw correction mode is no value
        {2040, 1, ""},
    };
    // One record serves all rows, so each call also has to replace the text of the one before.
    // Lens 9 comes after lens 8 and must give an empty text, not the label left from 8.
    SpectralDataRecord record(false);
    for (const Label& label : labels) {
        SCOPED_TRACE(std::to_string(label.code) + " " + std::to_string(label.value));
        record.SetProperty(label.code, label.value);
        EXPECT_EQ(record.FindProperty(label.code)->value, label.value);
        EXPECT_EQ(textHex(record.FindProperty(label.code)->text), label.text);
    }
}

// Each row puts one number into the lens, measurement mode and correction mode fields at once and
// lists what every one of them turns into. With 2, lens has no counterpart and gives 0, the
// measurement mode gives 3 and 2, and the correction mode gives 9. Measurement modes 3 and 7 both
// end as 7 and 8, so the earlier mode cannot be recovered from a converted record. Numbers outside
// the known ones, up to 65535, the largest a WORD holds, give 0 throughout.
TEST_F(SpectralDataRecordTest, FieldsOfTheEarlierRecordChooseTheValues) {
    struct Case {
        int field;
        int lens;   // 2030
        int speed;  // 2016
        int mode;   // 2017
        int calibration;  // 2021, extended files
    };
    const Case cases[] = {
        {0, 1, 9, 8, 0}, {1, 8, 3, 3, 5},  {2, 0, 3, 2, 9},  {3, 9, 7, 8, 21}, {4, 10, 8, 8, 4},
        {5, 0, 2, 3, 22}, {6, 0, 2, 2, 23}, {7, 0, 7, 8, 24}, {8, 0, 0, 0, 0},  {65535, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        LegacyRecord legacy = sampleRecord();
        legacy.m_lens = static_cast<WORD>(c.field);
        legacy.m_measurementMode = static_cast<WORD>(c.field);
        legacy.m_correctionMode = static_cast<WORD>(c.field);
        const SpectralDataRecord record = converted(legacy, lightSourceFile(true));
        EXPECT_EQ(record.FindProperty(2030)->value, c.lens);
        EXPECT_EQ(record.FindProperty(2016)->value, c.speed);
        EXPECT_EQ(record.FindProperty(2017)->value, c.mode);
        EXPECT_EQ(record.FindProperty(2021)->value, c.calibration);
    }
    // Left at its defaults, the kind is not light source, so the measurement type is 0, which has
    // no label.
    LegacyFileKind objectColour;
    const SpectralDataRecord object = converted(sampleRecord(), objectColour);
    EXPECT_EQ(object.FindProperty(2011)->value, 0);
    EXPECT_TRUE(object.FindProperty(2011)->text.IsEmpty());
}

// The fraction of a millisecond is dropped: 1.2345 s is 1234.5 ms and gives 1234. Values an int
// cannot hold are settled before the conversion, since C++ leaves that cast undefined: NaN becomes
// 0, and anything too large or too small becomes the nearest end of the range.
TEST_F(SpectralDataRecordTest, IntegrationTimeInWholeMilliseconds) {
    struct Case {
        float seconds;
        int milliseconds;
    };
    const Case cases[] = {
        {0.05f, 50},
        {1.2345f, 1234},
        {0.7f, 700},  // 699 if computed in double precision
        {0.0f, 0},
        {-0.25f, -250},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {1e10f, std::numeric_limits<int>::max()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        LegacyRecord legacy = sampleRecord();
        legacy.m_integrationTime = c.seconds;
        EXPECT_EQ(converted(legacy, lightSourceFile(false)).FindProperty(2031)->value, c.milliseconds);
    }
}

// The table is complete as soon as a record is constructed, with its fixed values in place before
// any conversion. Its set of codes does not change afterwards; setting a property only alters a
// row that exists.
TEST_F(SpectralDataRecordTest, PropertyTableRules) {
    SpectralDataRecord record(true);
    ASSERT_EQ(record.GetProperties().size(), 20u);
    EXPECT_EQ(record.FindProperty(2000)->text, "Varo-30");
    EXPECT_EQ(record.FindProperty(2020)->value, -1);
    EXPECT_EQ(record.FindProperty(2050)->value, 1000);
    EXPECT_EQ(record.FindProperty(2001)->value, 0);

    // A copy, so that it keeps the old values while the record is being changed.
    const std::vector<SpectralProperty> before = record.GetProperties();
    // A code outside the table is ignored without an error: no row is added and no existing one
    // changes.
    record.SetProperty(2099, 5);  // not in the table
    record.SetPropertyText(2099, "x");
    ASSERT_EQ(record.GetProperties().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(record.GetProperties()[i].value, before[i].value);
        EXPECT_EQ(record.GetProperties()[i].text, before[i].text);
    }

    // The calibration channel stays at -1 whatever is assigned to it.
    record.SetProperty(2020, 5);
    EXPECT_EQ(record.FindProperty(2020)->value, -1);
    // Here the value does change, but the text remains the instrument's name.
    record.SetProperty(2000, 7);
    EXPECT_EQ(record.FindProperty(2000)->value, 7);
    EXPECT_EQ(record.FindProperty(2000)->text, "Varo-30");
    // Setting a text resets the value, so 12 becomes 0. The order of the two calls matters: a
    // value to be kept cannot be set before the text.
    record.SetProperty(2031, 12);
    record.SetPropertyText(2031, "free");
    EXPECT_EQ(record.FindProperty(2031)->value, 0);
    EXPECT_EQ(record.FindProperty(2031)->text, "free");
}

// A longer spectrum is cut after 401 points and a shorter one is filled up with zeros, so the
// count written to the document always fits the data.
TEST_F(SpectralDataRecordTest, SpectrumIsAlwaysFourHundredAndOnePoints) {
    SpectralDataRecord record(false);
    record.SetSpectrum(std::vector<float>(500, 2.0f));
    EXPECT_EQ(record.GetSpectrum(), std::vector<double>(401, 2.0));
    // Comes after a spectrum full of 2.0, so the 0.0 at index 400 also shows that nothing of the
    // earlier points is left behind.
    record.SetSpectrum({1.5f});
    ASSERT_EQ(record.GetSpectrum().size(), 401u);
    EXPECT_EQ(record.GetSpectrum()[0], 1.5);
    EXPECT_EQ(record.GetSpectrum()[400], 0.0);
}
