// The binary calibration records: level and wavelength corrections and the user-calibration channel file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LevelCorrData.h"
#include "UserCalData.h"
#include "WavelengthCorrData.h"
#include "FrameworkIds.h"

using archive_bytes::Bytes;
using archive_bytes::hex;
using archive_bytes::operator+;

namespace {

using framework_ids::kSpectrumPoints;
// The cause expected both for data that ends too early and for a level factor that is refused.
constexpr int kEndOfFile = CArchiveException::endOfFile;

Bytes repeated(const Bytes& bytes, int times) {
    Bytes out;
    for (int i = 0; i < times; ++i)
        out = out + bytes;
    return out;
}

Bytes zeros(std::size_t count) { return Bytes(count, 0); }

// Runs the record's own Serialize on a storing archive, so the tests compare exactly the bytes a
// file would receive.
Bytes storedRecord(CObject& record) {
    return archive_bytes::stored([&record](CArchive& ar) { record.Serialize(ar); });
}

// Loads the bytes into the record: the cause of the CArchiveException raised, or -1 for none.
int loadRecord(CObject& record, const Bytes& bytes) {
    return archive_bytes::archiveFailure(bytes, [&record](CArchive& ar) { record.Serialize(ar); });
}

// Takes its argument by value, so the caller's full record stays whole and can be cut again for
// the next case.
Bytes cutTo(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// 2^15 = 32768.0: exponent 1023 + 15 = 0x40E, no fraction bits.
const Bytes kDouble32768 = hex("00 00 00 00 00 00 e0 40");
// 1.0: exponent 0x3FF.
const Bytes kDoubleOne = hex("00 00 00 00 00 00 f0 3f");

// A level record with every field set, and its 1686 bytes.
LevelCorrData sampleLevel() {
    LevelCorrData level;
    level.setTagTime(32768.0);
    level.setComment("White tile");
    level.setFlag(true);
    level.setWavelengthTagTime(1.0);
    level.setNdTag("ND1");
    std::vector<double> factors(kSpectrumPoints, 1.0);
    // The two ends differ from the middle and from each other, so a table shifted by one entry or
    // reversed shows up in the comparison.
    factors.front() = 0.5;
    factors.back() = 2.0;
    level.setFactors(factors);
    return level;
}

// The expected bytes are put together by hand and not by Serialize, so a mistake made the same way
// in storing and loading is still caught. The sizes add up to 8 + 32 + 2 + 8 + 32 = 82 bytes
// before the factors, and 401 * 4 = 1604 for them, 1686 in all.
Bytes sampleLevelBytes() {
    return kDouble32768                                                     // 0: tag time
           + hex("57 68 69 74 65 20 74 69 6c 65") + zeros(22)               // 8: comment "White tile", 32 bytes
           + hex("01 00")                                                    // 40: flags, bit 0 set
           + kDoubleOne                                                      // 42: wavelength tag time
           + hex("4e 44 31") + zeros(29)                                     // 50: ND tag "ND1", 32 bytes
           + hex("00 00 00 3f")                                              // 82: factor 0 = 0.5
           + repeated(hex("00 00 80 3f"), kSpectrumPoints - 2)                       //     factors 1 to 399 = 1.0
           + hex("00 00 00 40");                                             //     factor 400 = 2.0
}

}  // namespace

// Checks each direction against the same handmade bytes, storing first and then loading into a
// fresh record.
TEST(LevelCorrData, StoresItsLayoutAndLoadsItBack) {
    LevelCorrData level = sampleLevel();
    const Bytes expected = sampleLevelBytes();
    // Checks the handmade bytes themselves first; with a wrong length the comparisons after it
    // would mean nothing.
    ASSERT_EQ(expected.size(), 1686u);
    EXPECT_EQ(storedRecord(level), expected);

    LevelCorrData loaded;
    ASSERT_EQ(loadRecord(loaded, expected), -1);
    EXPECT_EQ(loaded.getTagTime(), 32768.0);
    EXPECT_EQ(loaded.getComment().str(), "White tile");
    EXPECT_EQ(loaded.getFlags(), 1);
    EXPECT_EQ(loaded.getWavelengthTagTime(), 1.0);
    EXPECT_EQ(loaded.getNdTag().str(), "ND1");
    // The first, a middle and the last factor are enough to show that the table is aligned; the
    // factors are floats, and all three values are exact in binary.
    EXPECT_EQ(loaded.getValue(0), 0.5f);
    EXPECT_EQ(loaded.getValue(200), 1.0f);
    EXPECT_EQ(loaded.getValue(400), 2.0f);
    // The valid flag belongs to the owner, never to the file.
    EXPECT_FALSE(loaded.isValid());
}

TEST(LevelCorrData, ALongCommentKeepsItsFirst32BytesWithoutTerminator) {
    LevelCorrData level;
    level.setComment("0123456789abcdefghijklmnopqrstuvwxyzABCD");  // 40 characters
    // 40 characters go into a field of 32, so the last 8 are dropped and no zero byte is left to
    // end the text.
    const Bytes bytes = storedRecord(level);
    ASSERT_EQ(bytes.size(), 1686u);
    // Offset 8 to 39 holds the first 32 characters; the flags at 40 follow straight on.
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 42),
              hex("30 31 32 33 34 35 36 37 38 39"                                 // "0123456789"
                  "61 62 63 64 65 66 67 68 69 6a 6b 6c 6d 6e 6f 70 71 72 73 74 75 76"  // "abcdefghijklmnopqrstuv"
                  "00 00"));                                                        // flags

    LevelCorrData loaded;
    ASSERT_EQ(loadRecord(loaded, bytes), -1);
    // Loading has to stop at the field width by itself, because the next bytes are the flags and
    // not a terminator chosen for the text.
    EXPECT_EQ(loaded.getComment().str(), "0123456789abcdefghijklmnopqrstuv");
}

// Each case replaces the bits of one factor in an otherwise good record. Both limits are accepted,
// and their nearest neighbours outside are refused. Negative zero passes because it compares equal
// to 0.
TEST(LevelCorrData, RefusesFactorsOutsideZeroToTenMillion) {
    struct Case {
        const char* name;
        Bytes bits;  // the float of factor 1, little-endian
        int failure;
    };
    // 1e7 = 0x989680 x 2^0: exponent 23 + 127 = 0x96, so 0x4B189680; one unit more is 10000001.
    const Case cases[] = {
        {"0", hex("00 00 00 00"), -1},
        {"1e7", hex("80 96 18 4b"), -1},
        {"-0", hex("00 00 00 80"), -1},
        {"just below 0", hex("01 00 00 80"), kEndOfFile},      // the smallest negative single
        {"just above 1e7", hex("81 96 18 4b"), kEndOfFile},
        {"NaN", hex("00 00 c0 7f"), kEndOfFile},
        {"+infinity", hex("00 00 80 7f"), kEndOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = sampleLevelBytes();
        // Factor 1 starts at byte 82 + 4 = 86. Factor 0 stays good, so the checks below can show
        // that it was loaded before the refusal.
        std::copy(c.bits.begin(), c.bits.end(), bytes.begin() + 82 + 4);
        LevelCorrData loaded;
        // A refused factor raises the same cause as a file that is too short, so a caller cannot
        // tell the two apart by the cause.
        EXPECT_EQ(loadRecord(loaded, bytes), c.failure);
        // What came before the refused factor stays.
        EXPECT_EQ(loaded.getNdTag().str(), "ND1");
        EXPECT_EQ(loaded.getValue(0), 0.5f);
    }
}

TEST(LevelCorrData, ATruncatedFileRaisesTheEndOfTheArchive) {
    const Bytes full = sampleLevelBytes();
    struct Case {
        const char* name;
        std::size_t size;
    };
    // The cuts fall in different fields: byte 5 is inside the 8-byte tag time, 20 inside the
    // comment at 8 to 39, and 60 inside the ND tag at 50 to 81. 82 + 400 ends cleanly between two
    // factors, as 400 bytes hold 100 of them.
    const Case cases[] = {
        {"empty", 0},
        {"inside the tag time", 5},
        {"inside the comment", 20},
        {"inside the ND tag", 60},
        {"after 100 factors", 82 + 400},
        {"one byte short", 1685},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelCorrData loaded;
        EXPECT_EQ(loadRecord(loaded, cutTo(full, c.size)), kEndOfFile);
        EXPECT_FALSE(loaded.isValid());
    }
    // The factors read before the end stay; the rest read 0, as they were.
    LevelCorrData partial;
    ASSERT_EQ(loadRecord(partial, cutTo(full, 82 + 400)), kEndOfFile);
    EXPECT_EQ(partial.getValue(0), 0.5f);
    // Factor 99 is the last one in the cut data and factor 100 the first one missing, so the pair
    // pins the exact place where loading stopped.
    EXPECT_EQ(partial.getValue(99), 1.0f);
    EXPECT_EQ(partial.getValue(100), 0.0f);
}

TEST(LevelCorrData, AssignmentCopiesEveryFieldWithTheFlags) {
    const LevelCorrData source = sampleLevel();
    LevelCorrData copy;
    // The copy is made first and assigned afterwards, so this runs the assignment operator and not
    // the copy constructor.
    copy = source;
    EXPECT_EQ(copy.getFlags(), 1);
    // sampleLevel never calls setValid, so the valid state seen here has to come from one of the
    // setters it does call, and then through the assignment.
    EXPECT_TRUE(copy.isValid());
    // Comparing the stored bytes covers every stored field at once; the valid flag is not among
    // them and is checked separately above.
    EXPECT_EQ(storedRecord(copy), sampleLevelBytes());

    // Clearing the flag has to bring the whole flags word back to 0, not just make it differ from
    // 1.
    copy.setFlag(false);
    EXPECT_EQ(copy.getFlags(), 0);
}

TEST(LevelCorrData, UnsetFactorsReadZero) {
    const LevelCorrData level;
    // 0 and 400 are the ends of the table, -1 and 401 the first positions outside it. An unset
    // factor and a bad index give the same 0, so the value alone does not tell them apart.
    for (int index : {0, 400, -1, 401}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(level.getValue(index), 0.0f);
    }
}

namespace {

// A wavelength table shifting every point by 0.25 of a nanometre, the last one kept, and its bytes.
std::vector<WavelengthCorrData::Entry> sampleTable() {
    std::vector<WavelengthCorrData::Entry> table;
    for (int k = 0; k < kSpectrumPoints - 1; ++k)
        table.emplace_back(static_cast<WORD>(k), 0.25f);
    // The last point has no next one to interpolate towards, so it is expressed as the whole way
    // from point 399 to point 400.
    table.emplace_back(static_cast<WORD>(399), 1.0f);
    return table;
}

Bytes sampleWavelengthBytes() {
    Bytes entries;
    // The index is split by hand into its low and high byte, low byte first: 256 becomes 00 01.
    // The loop passes 255, so the high byte is exercised as well.
    for (int k = 0; k < kSpectrumPoints - 1; ++k)
        entries = entries + Bytes{static_cast<BYTE>(k & 0xFF), static_cast<BYTE>(k >> 8)}  // index k (u16)
                  + hex("00 00 80 3e");                                                     // fraction 0.25
    return kDouble32768                                          // 0: tag time
           + hex("53 68 69 66 74") + zeros(27)                   // 8: comment "Shift", 32 bytes
           + entries                                             // 40: entries 0 to 399
           + hex("8f 01") + hex("00 00 80 3f");                  //     entry 400: index 399, fraction 1.0
}

}  // namespace

TEST(WavelengthCorrData, StoresItsLayoutAndLoadsItBack) {
    WavelengthCorrData wavelength;
    wavelength.setTagTime(32768.0);
    wavelength.setComment("Shift");
    wavelength.setTable(sampleTable());
    // setTable alone makes the record valid; the record loaded further down stays invalid although
    // it holds the same table.
    EXPECT_TRUE(wavelength.isValid());
    const Bytes expected = sampleWavelengthBytes();
    // 8 + 32 bytes of tags and 401 entries of 6 bytes make 2446.
    ASSERT_EQ(expected.size(), 2446u);
    EXPECT_EQ(storedRecord(wavelength), expected);

    WavelengthCorrData loaded;
    ASSERT_EQ(loadRecord(loaded, expected), -1);
    EXPECT_EQ(loaded.getTagTime(), 32768.0);
    EXPECT_EQ(loaded.getComment().str(), "Shift");
    EXPECT_EQ(loaded.getTable(), sampleTable());
    EXPECT_FALSE(loaded.isValid());
}

TEST(WavelengthCorrData, KeepsATableAsStoredEvenBeyondThePoints) {
    // Older files may hold any index; the record keeps it and whoever applies the table bounds it.
    Bytes bytes = sampleWavelengthBytes();
    // The entries start at 8 + 32 = 40, so these two bytes are the index of entry 0, now 65535 and
    // far beyond the 401 points.
    bytes[40] = 0xFF;
    bytes[41] = 0xFF;
    WavelengthCorrData loaded;
    ASSERT_EQ(loadRecord(loaded, bytes), -1);
    EXPECT_EQ(loaded.getTable().front().first, 0xFFFF);
}

TEST(WavelengthCorrData, ATruncatedFileRaisesTheEndOfTheArchive) {
    const Bytes full = sampleWavelengthBytes();
    // 7 cuts the tag time and 30 the comment. 43 leaves entry 0 its 2-byte index but only one byte
    // of its fraction, and 2445 lacks the very last byte.
    for (std::size_t size : {std::size_t{0}, std::size_t{7}, std::size_t{30}, std::size_t{43}, std::size_t{2445}}) {
        SCOPED_TRACE(size);
        WavelengthCorrData loaded;
        EXPECT_EQ(loadRecord(loaded, cutTo(full, size)), kEndOfFile);
    }
}

namespace {

// The ID field, the wavelength marker and its flag; the level marker and its flag.
Bytes channelHead(const Bytes& waveFlag) {
    return hex("43 48 30 31") + zeros(16)                 // ID "CH01", 20 bytes
           + hex("5b 57 61 76 65 5d") + zeros(4)          // "[Wave]", 10 bytes
           + waveFlag;                                    // wavelength flag (i32)
}

Bytes levelHead(const Bytes& levelFlag) {
    return hex("5b 4c 65 76 65 6c 5d") + zeros(3)         // "[Level]", 10 bytes
           + levelFlag;                                   // level flag (i32)
}

// Both tables are filled whatever the flags say, so a table missing from the stored bytes can only
// be due to its flag.
UserCalData sampleChannel(int waveFlag, int levelFlag) {
    UserCalData channel;
    channel.setId("CH01");
    channel.setWaveMarker("[Wave]");
    channel.setLevelMarker("[Level]");
    channel.setWaveFlag(waveFlag);
    channel.setLevelFlag(levelFlag);
    channel.setWaveTable(std::vector<double>(kSpectrumPoints, 32768.0));
    channel.setLevelTable(std::vector<double>(kSpectrumPoints, 1.0));
    return channel;
}

}  // namespace

TEST(UserCalData, WritesATableOnlyWhenItsFlagIsSet) {
    struct Case {
        const char* name;
        int waveFlag;
        int levelFlag;
        Bytes expected;
    };
    // The level-only case uses -1 to show that any non-zero flag counts as set and is stored
    // unchanged. The size checks after the loop pick cases by position, so the first two must keep
    // their places.
    const Case cases[] = {
        {"neither", 0, 0, channelHead(hex("00000000")) + levelHead(hex("00000000"))},
        {"both", 1, 1,
         channelHead(hex("01000000")) + repeated(kDouble32768, kSpectrumPoints) + levelHead(hex("01000000")) +
             repeated(kDoubleOne, kSpectrumPoints)},
        {"level only", 0, -1,
         channelHead(hex("00000000")) + levelHead(hex("ffffffff")) + repeated(kDoubleOne, kSpectrumPoints)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserCalData channel = sampleChannel(c.waveFlag, c.levelFlag);
        EXPECT_EQ(storedRecord(channel), c.expected);
    }
    EXPECT_EQ(cases[0].expected.size(), 48u);
    // Each table adds 401 * 8 = 3208 bytes to the 48 of the heads: 48 + 2 * 3208 = 6464.
    EXPECT_EQ(cases[1].expected.size(), 6464u);
}

TEST(UserCalData, LoadsBothTablesOrLeavesAbsentOnesAsTheyWere) {
    UserCalData source = sampleChannel(1, 1);
    UserCalData both;
    ASSERT_EQ(loadRecord(both, storedRecord(source)), -1);
    EXPECT_EQ(both.getId().str(), "CH01");
    EXPECT_EQ(both.getWaveMarker().str(), "[Wave]");
    EXPECT_EQ(both.getLevelMarker().str(), "[Level]");
    EXPECT_EQ(both.getWaveTable(), std::vector<double>(kSpectrumPoints, 32768.0));
    EXPECT_EQ(both.getLevelTable(), std::vector<double>(kSpectrumPoints, 1.0));
    // Even a complete load leaves the loaded flag false; setting it is left to the owner of the
    // record.
    EXPECT_FALSE(both.isLoaded());

    UserCalData kept;
    // 7 and 9 differ from the 1.0 the constructor fills in and from each other, so the checks
    // below would notice a load that reset the tables or swapped them.
    kept.setWaveTable(std::vector<double>(kSpectrumPoints, 7.0));
    kept.setLevelTable(std::vector<double>(kSpectrumPoints, 9.0));
    ASSERT_EQ(loadRecord(kept, channelHead(hex("00000000")) + levelHead(hex("00000000"))), -1);
    EXPECT_EQ(kept.getWaveFlag(), 0);
    EXPECT_EQ(kept.getLevelFlag(), 0);
    EXPECT_EQ(kept.getWaveTable(), std::vector<double>(kSpectrumPoints, 7.0));
    EXPECT_EQ(kept.getLevelTable(), std::vector<double>(kSpectrumPoints, 9.0));
}

TEST(UserCalData, ATruncatedFileRaisesTheEndOfTheArchive) {
    UserCalData source = sampleChannel(1, 1);
    const Bytes full = storedRecord(source);
    struct Case {
        const char* name;
        std::size_t size;
    };
    // The first head takes 20 + 10 + 4 = 34 bytes and the wavelength table 3208, so the level
    // marker starts at 3242. A cut 100 bytes into the table leaves 12 whole doubles and half of
    // the next.
    const Case cases[] = {
        {"inside the ID", 12},
        {"inside the wavelength marker", 25},
        {"inside the wavelength table", 34 + 100},
        {"inside the level marker", 34 + 3208 + 5},
        {"one byte short", 6463},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserCalData loaded;
        EXPECT_EQ(loadRecord(loaded, cutTo(full, c.size)), kEndOfFile);
    }
    // A flag that promises a table the file does not hold.
    UserCalData promised;
    // The data stops right behind the first flag, so loading fails on the first double and never
    // reaches the level part.
    EXPECT_EQ(loadRecord(promised, channelHead(hex("01000000"))), kEndOfFile);
}
