/*
 * Runs the reader over transport streams and AV files and checks its results, its error codes and
 * the raw layout of what it fills in. A test puts a file into the media folder, calls Open to get
 * a file record, and passes that record to GetInfo or GetAvInfo. GetInfo writes into one block
 * shared by the whole fixture, which the Block accessors then read at fixed offsets. Expected
 * values come from ffprobe's JSON, from numbers worked out by hand, or from an earlier measurement
 * in the same test.
 */
#include <gtest/gtest.h>

#include <sys/time.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <clocale>
#include <cstring>
#include <locale>
#include <memory>
#include <string>

#include "MediaTestFiles.h"
#include "generator/media/Tsrelo.h"

// The transport stream of tools/tsfixtures/ is compared with what ffprobe says of it
// (two_programs.probe.json); the block is read at the offsets its layout gives, written out here as
// numbers. AV files come from tests/fixtures/make_fixtures.sh.

namespace mediatest {
namespace {

// Both folders are macros that the build has to define.
const std::filesystem::path kTsFixtures = MEDIA_TS_FIXTURES;
const std::filesystem::path kAvFixtures = MEDIA_TEST_FIXTURES;

// Reads the description block at the layout's offsets.
struct Block {
    // A reference, not a copy: the accessors show whatever the last GetInfo wrote.
    const TSRELO_TS_INFO& info;

    unsigned byte(std::size_t at) const { return info.abData[at]; }
    // Low byte first: the bytes 0x04 0x01 read as 0x104.
    unsigned u16(std::size_t at) const { return info.abData[at] | (info.abData[at + 1] << 8); }
    // Copied bytewise, because the byte array promises no alignment for a double at an arbitrary
    // offset.
    double f64(std::size_t at) const {
        double value = 0;
        std::memcpy(&value, info.abData + at, sizeof value);
        return value;
    }
    // Reads up to the first zero byte, so it relies on the reader ending each text.
    std::string text(std::size_t at) const { return reinterpret_cast<const char*>(info.abData + at); }

    // The numeric part takes 156 bytes per service, with two bytes per stream PID: streamPid(1, 2)
    // reads at 164 + 156 + 4 = 324.
    unsigned serviceCount() const { return byte(115); }
    unsigned serviceNumber(int i) const { return u16(132 + 156 * i); }
    unsigned pmtPid(int i) const { return u16(138 + 156 * i); }
    unsigned streamCount(int i) const { return byte(163 + 156 * i); }
    unsigned streamPid(int i, int j) const { return u16(164 + 156 * i + 2 * j); }
    // The texts lie 255 bytes apart. Each stream has three of them (codec, kind, rate), hence 765,
    // and a service's texts span 16065 = 21 x 765 bytes: its name field leads, and the first
    // stream follows 765 bytes later. For example, name(1) is at 4283 + 16065 = 20348.
    std::string standard() const { return text(4028); }
    std::string name(int i) const { return text(4283 + 16065 * i); }
    std::string codec(int i, int j) const { return text(5048 + 16065 * i + 765 * j); }
    std::string kind(int i, int j) const { return text(5303 + 16065 * i + 765 * j); }
    std::string rate(int i, int j) const { return text(5558 + 16065 * i + 765 * j); }
    // In bits per second; the loop time behind it is in microseconds.
    double dataRate() const { return f64(0); }
    double loopTimeUs() const { return f64(8); }
};

// A file that cannot be read fails the expectation here and yields an empty object, so the caller
// finds no programs in it.
QJsonObject probe() {
    QFile file(QString::fromStdString((kTsFixtures / "two_programs.probe.json").string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The stream with every 188-byte packet followed by filler to `length` bytes, as a 204- or 208-byte
// stream carries its error-correction bytes.
std::vector<std::uint8_t> repacked(const std::vector<std::uint8_t>& stream, std::size_t length) {
    // The length must be at least 188, since the filler count is an unsigned difference: 204 adds
    // 16 bytes and 208 adds 20. An incomplete packet at the end of the stream is dropped.
    std::vector<std::uint8_t> out;
    for (std::size_t at = 0; at + 188 <= stream.size(); at += 188) {
        out.insert(out.end(), stream.begin() + static_cast<std::ptrdiff_t>(at), stream.begin() + static_cast<std::ptrdiff_t>(at + 188));
        out.insert(out.end(), length - 188, 0xA5);
    }
    return out;
}

// Each test gets its own reader and a fresh copy of the two-program stream in memory; the test
// decides under which name, and in which packing, the stream reaches the media folder.
class Tsrelo : public MediaHome {
protected:
    void SetUp() override {
        CreateITsrelo(&m_pReader);
        ASSERT_NE(m_pReader, nullptr);
        m_stream = ReadBytes(kTsFixtures / "two_programs.ts");
        ASSERT_FALSE(m_stream.empty());
    }
    void TearDown() override {
        // Releasing takes the pointer's address because it also has to null the caller's pointer.
        ReleaseITsrelo(&m_pReader);
        EXPECT_EQ(m_pReader, nullptr);
    }
    // Runs both steps and returns the first result that is not 0. When Open fails, the block still
    // holds the description of an earlier call, so check the result before reading m_block.
    std::int32_t Describe(const std::string& name, TSRELO_FILE_RECORD& record) {
        const std::int32_t result = m_pReader->Open(name.c_str(), &record);
        if (result != 0) return result;
        return m_pReader->GetInfo(record, m_info.get());
    }

    ITsrelo* m_pReader = nullptr;
    std::vector<std::uint8_t> m_stream;
    // Must stay declared before m_block, which binds to the object behind this pointer when the
    // fixture is constructed. The object is on the heap because it is tens of kilobytes large.
    std::unique_ptr<TSRELO_TS_INFO> m_info = std::make_unique<TSRELO_TS_INFO>();
    Block m_block{*m_info};
};

TEST_F(Tsrelo, OpenFillsTheFileRecord) {
    WriteBytes(Media() / "streams/two.ts", m_stream);
    // 2023-11-14 22:13:20 UTC: Unix time 1,700,000,000, Windows file time 133,444,736,000,000,000.
    const timeval times[2] = {{1700000000, 0}, {1700000000, 0}};
    // A fixed modification time makes the time in the record predictable.
    ASSERT_EQ(::utimes((Media() / "streams/two.ts").c_str(), times), 0);

    TSRELO_FILE_RECORD record{};
    ASSERT_EQ(m_pReader->Open("C:\\streams\\two.ts", &record), 0);
    EXPECT_STREQ(record.szName, "C:\\streams\\two.ts");
    EXPECT_EQ(record.iFileType, 1);
    EXPECT_EQ(record.iSubKind, 1);
    EXPECT_EQ(record.dwPacketLength, 188u);
    EXPECT_EQ(record.dwFirstPacket, 0u);
    // The whole size fits in the low half, so the high half must be 0.
    EXPECT_EQ(record.dwSizeLow, m_stream.size());
    EXPECT_EQ(record.dwSizeHigh, 0u);
    // Windows file time counts 100 ns steps from 1601, which is 11,644,473,600 s before the Unix
    // epoch: (1,700,000,000 + 11,644,473,600) x 10,000,000 gives the expected number.
    EXPECT_EQ((std::uint64_t{record.dwLastWriteHigh} << 32) | record.dwLastWriteLow, 133444736000000000ULL);
    // The record's layout as the player reads it.
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&record);
    // Both values are below 256, so with the low byte first a single byte shows each of them.
    EXPECT_EQ(raw[272], 1);  // file type
    EXPECT_EQ(raw[276], 1);  // sub-kind
}

TEST_F(Tsrelo, DescribesTheServicesAndStreamsAsFfprobeDoes) {
    WriteBytes(Media() / "two.ts", m_stream);
    TSRELO_FILE_RECORD record{};
    ASSERT_EQ(Describe("two.ts", record), 0);

    // ffprobe's codec names and what the block says of them.
    struct Codec {
        const char* ffprobe;
        const char* codec;  // a part of the codec text
        const char* kind;   // a part of the kind text
    };
    // The texts are matched as parts, leaving the reader free in the rest of its wording. A codec
    // that ffprobe reports but this table lacks fails the test below, so a new fixture stream may
    // need a new row.
    const Codec codecs[] = {
        {"h264", "264", "Video"},       {"mpeg2video", "MPEG-2 Video", "Video"}, {"mp2", "MPEG-1 Audio", "Audio MPEG"},
        {"ac3", "AC-3", "Audio AC-3"}, {"aac", "AAC", "Audio AAC"},
    };
    const QJsonObject json = probe();
    const QJsonArray programs = json["programs"].toArray();
    // Asserted rather than expected, because the loops use ffprobe's counts to index the block.
    ASSERT_EQ(m_block.serviceCount(), static_cast<unsigned>(programs.size()));
    EXPECT_EQ(m_block.standard(), "DVB");
    for (int i = 0; i < programs.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject program = programs[i].toObject();
        EXPECT_EQ(m_block.serviceNumber(i), static_cast<unsigned>(program["program_num"].toInt()));
        EXPECT_EQ(m_block.pmtPid(i), static_cast<unsigned>(program["pmt_pid"].toInt()));
        EXPECT_EQ(m_block.name(i), program["tags"].toObject()["service_name"].toString().toStdString());
        const QJsonArray streams = program["streams"].toArray();
        ASSERT_EQ(m_block.streamCount(i), static_cast<unsigned>(streams.size()));
        for (int j = 0; j < streams.size(); ++j) {
            const QJsonObject stream = streams[j].toObject();
            const std::string codecName = stream["codec_name"].toString().toStdString();
            SCOPED_TRACE(codecName);
            // ffprobe writes the PID as hexadecimal text, and base 16 accepts the 0x prefix:
            // "0x104" becomes 260.
            EXPECT_EQ(m_block.streamPid(i, j), stream["id"].toString().toUInt(nullptr, 16));
            const Codec* expected = nullptr;
            for (const Codec& c : codecs) {
                if (codecName == c.ffprobe) expected = &c;
            }
            ASSERT_NE(expected, nullptr);
            EXPECT_NE(m_block.codec(i, j).find(expected->codec), std::string::npos) << m_block.codec(i, j);
            EXPECT_NE(m_block.kind(i, j).find(expected->kind), std::string::npos) << m_block.kind(i, j);
            if (stream["codec_type"].toString() == "audio") {
                // "48000 Hz Audio AC-3": the rate first.
                EXPECT_EQ(m_block.kind(i, j).rfind(stream["sample_rate"].toString().toStdString() + " Hz Audio ", 0), 0u)
                    << m_block.kind(i, j);
            }
            EXPECT_EQ(m_block.rate(i, j).substr(m_block.rate(i, j).find(' ')), " kBit/s");
        }
    }
    const double bitRate = json["format"].toObject()["bit_rate"].toString().toDouble();
    // ffprobe and the reader each estimate rate and duration in their own way, so 2 percent of
    // difference is allowed.
    EXPECT_NEAR(m_block.dataRate(), bitRate, 0.02 * bitRate);
    const double durationUs = json["format"].toObject()["duration"].toString().toDouble() * 1e6;
    EXPECT_NEAR(m_block.loopTimeUs(), durationUs, 0.02 * durationUs);
    // The 64 kbit/s audio streams, with their PES and packet headers.
    for (const auto& [i, j] : {std::pair{0, 1}, std::pair{1, 1}}) {
        // stoi stops at the first character that is no digit, so "66 kBit/s" gives 66. The lower
        // bound is the bare audio rate; the upper one leaves 16 kbit/s for headers.
        const int kbits = std::stoi(m_block.rate(i, j));
        EXPECT_GE(kbits, 64);
        EXPECT_LE(kbits, 80);
    }
}

// The process's number conventions for one scope: the C library's and the C++ global locale.
class ProcessLocale {
public:
    // The name is copied into a string at once, since a later setlocale call may overwrite the
    // text it points to.
    explicit ProcessLocale(const char* name) : m_previous(std::setlocale(LC_ALL, nullptr)) {
        // setlocale returns null for a locale that is not installed. The C++ locale is then left
        // alone, as constructing it by that name would throw.
        m_active = std::setlocale(LC_ALL, name) != nullptr;
        if (m_active) m_previousGlobal = std::locale::global(std::locale(name));
    }
    // The C++ locale goes back first: setting a named global locale also changes the C library's,
    // so the C locale has to be restored last to end up as it was.
    ~ProcessLocale() {
        if (m_active) std::locale::global(m_previousGlobal);
        std::setlocale(LC_ALL, m_previous.c_str());
    }
    bool active() const { return m_active; }

private:
    std::string m_previous;
    std::locale m_previousGlobal;
    bool m_active = false;
};

TEST_F(Tsrelo, NamesAtscServicesByTheirVirtualChannel) {
    // tools/tsfixtures/make_atsc.py: the numbers below are the ones it builds the stream from.
    Put(kTsFixtures / "atsc_channel.ts", "atsc.ts");
    // German conventions write a decimal comma. The same numbers must come out under both locales,
    // so neither parsing nor formatting in the reader may follow the process's setting.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        ProcessLocale conventions(locale);
        // Skipping returns from the test, and the destructor still restores the locale. The round
        // under "C" has run by then.
        if (!conventions.active()) GTEST_SKIP() << locale << " is not installed (scripts/setup generates it)";
        SCOPED_TRACE(locale);
        TSRELO_FILE_RECORD record{};
        ASSERT_EQ(Describe("atsc.ts", record), 0);
        EXPECT_NE(m_block.standard().find("ATSC"), std::string::npos);
        ASSERT_EQ(m_block.serviceCount(), 1u);  // program 9 came in a section with a wrong CRC
        EXPECT_EQ(m_block.serviceNumber(0), 3u);
        EXPECT_EQ(m_block.pmtPid(0), 0x30u);
        EXPECT_EQ(m_block.name(0), "KXYZ-HD");  // from a table spanning two packets
        ASSERT_EQ(m_block.streamCount(0), 2u);
        EXPECT_EQ(m_block.streamPid(0, 0), 0x31u);
        EXPECT_EQ(m_block.codec(0, 0), "MPEG-2 Video");
        EXPECT_EQ(m_block.streamPid(0, 1), 0x34u);
        EXPECT_EQ(m_block.kind(0, 1), "44100 Hz Audio AC-3");  // from the second PES packet
        EXPECT_DOUBLE_EQ(m_block.dataRate(), 2000000.0);
        // That is 180,480 bits at 2 bits per microsecond, or 90,240 µs.
        EXPECT_DOUBLE_EQ(m_block.loopTimeUs(), 120 * 188 * 8 / 2.0);  // 120 packets at 2 bit/µs
        // Shares of 2 Mbit/s: 2 of 120 packets are 33.3 kbit/s.
        EXPECT_EQ(m_block.rate(0, 0), "33 kBit/s");
        EXPECT_EQ(m_block.rate(0, 1), "33 kBit/s");
    }
}

TEST_F(Tsrelo, TellsThePacketLengthAndKeepsTheDescription) {
    WriteBytes(Media() / "188.ts", m_stream);
    TSRELO_FILE_RECORD record{};
    ASSERT_EQ(Describe("188.ts", record), 0);
    // The plain stream gives the baseline, kept in locals because the next Describe overwrites the
    // block.
    const double rate188 = m_block.dataRate();
    const double loop188 = m_block.loopTimeUs();

    struct Case {
        std::size_t length;
        std::int32_t subKind;
    };
    // Sub-kind 1 is the 188-byte packing, 2 and 3 are the longer ones.
    for (const Case& c : {Case{204, 2}, Case{208, 3}}) {
        SCOPED_TRACE(c.length);
        const std::string name = std::to_string(c.length) + ".ts";
        WriteBytes(Media() / name, repacked(m_stream, c.length));
        ASSERT_EQ(Describe(name, record), 0);
        EXPECT_EQ(record.iFileType, 1);
        EXPECT_EQ(record.iSubKind, c.subKind);
        EXPECT_EQ(record.dwPacketLength, c.length);
        // The same services and PIDs show that the filler behind each packet is not read as
        // payload.
        ASSERT_EQ(m_block.serviceCount(), 2u);
        EXPECT_EQ(m_block.streamCount(1), 3u);
        EXPECT_EQ(m_block.streamPid(1, 2), 0x104u);
        // The clock references are unchanged: the bytes between them grow with the packets.
        EXPECT_NEAR(m_block.dataRate(), rate188 * static_cast<double>(c.length) / 188.0, 1e-6 * rate188);
        EXPECT_NEAR(m_block.loopTimeUs(), loop188, 1e-6 * loop188);
    }
}

TEST_F(Tsrelo, FindsTheFirstPacketBehindLeadingBytes) {
    // The 100 leading bytes are fewer than a packet, so no two of them are 188 bytes apart; a
    // candidate among them has to be confirmed by the stream itself, and those fail.
    std::vector<std::uint8_t> shifted(100, 0x47);  // sync bytes that do not repeat at a packet length
    shifted[50] = 0x00;
    shifted.insert(shifted.end(), m_stream.begin(), m_stream.end());
    WriteBytes(Media() / "shifted.ts", shifted);
    TSRELO_FILE_RECORD record{};
    ASSERT_EQ(Describe("shifted.ts", record), 0);
    EXPECT_EQ(record.dwFirstPacket, 100u);
    EXPECT_EQ(m_block.serviceCount(), 2u);
}

TEST_F(Tsrelo, RefusesWhatIsNoStreamOrCannotBeRead) {
    WriteBytes(Media() / "notes.txt", std::vector<std::uint8_t>(4000, 'x'));
    WriteBytes(Media() / "empty.ts", {});
    // The outside file is a valid stream, so its refusal below comes from its place and not from
    // its content.
    WriteBytes(m_home / "outside.ts", m_stream);
    struct Case {
        std::string name;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"notes.txt", 303041},
        {"empty.ts", 303041},
        {"missing.ts", 303039},
        {"../outside.ts", 303039},
        {(m_home / "outside.ts").string(), 303039},
        {std::string(300, 'a'), 303039},  // longer than the record's name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSRELO_FILE_RECORD record;
        // Filled with a non-zero pattern first, so the zero type and the empty name show that a
        // failing Open resets them.
        std::memset(&record, 0x5A, sizeof record);
        EXPECT_EQ(m_pReader->Open(c.name.c_str(), &record), c.expected);
        EXPECT_EQ(record.iFileType, 0);
        EXPECT_EQ(record.szName[0], '\0');
    }
    TSRELO_FILE_RECORD record{};
    EXPECT_EQ(m_pReader->Open(nullptr, &record), 303044);
    // This file would give 303041 for its content, so 303044 shows that the missing record is what
    // counts.
    EXPECT_EQ(m_pReader->Open("notes.txt", nullptr), 303044);
}

TEST_F(Tsrelo, GetInfoNeedsAReadableStreamWithTables) {
    // Null packets only: a transport stream without tables.
    std::vector<std::uint8_t> nulls;
    for (int k = 0; k < 50; ++k) {
        // Packet header: sync byte, PID 0x1FFF for null packets, then the payload flag with a
        // continuity counter running from 0 to 15. With 184 filler bytes it makes 188.
        const std::uint8_t head[4] = {0x47, 0x1F, 0xFF, static_cast<std::uint8_t>(0x10 | (k & 0x0F))};
        nulls.insert(nulls.end(), head, head + 4);
        nulls.insert(nulls.end(), 184, 0xFF);
    }
    WriteBytes(Media() / "nulls.ts", nulls);
    TSRELO_FILE_RECORD record{};
    EXPECT_EQ(Describe("nulls.ts", record), 303037);

    WriteBytes(Media() / "gone.ts", m_stream);
    ASSERT_EQ(m_pReader->Open("gone.ts", &record), 0);
    // Open succeeded, but GetInfo goes back to the file by the record's name, so a file removed in
    // between is reported as 303090.
    std::filesystem::remove(Media() / "gone.ts");
    EXPECT_EQ(m_pReader->GetInfo(record, m_info.get()), 303090);

    // A record whose name fills its field without an end, or names a place outside.
    TSRELO_FILE_RECORD forged{};
    // Without a terminating zero in the field, GetInfo must stop at the field's end and not read
    // into the members behind it.
    std::memset(forged.szName, 'a', sizeof forged.szName);
    EXPECT_EQ(m_pReader->GetInfo(forged, m_info.get()), 303090);
    WriteBytes(m_home / "outside.ts", m_stream);
    // Overwrites the start of the field and ends the name there; the remaining letters no longer
    // count.
    std::strcpy(forged.szName, "../outside.ts");
    EXPECT_EQ(m_pReader->GetInfo(forged, m_info.get()), 303090);
    // The same record gave 303090 just above, so the check for a null output comes before the name
    // is used.
    EXPECT_EQ(m_pReader->GetInfo(forged, nullptr), 303044);
}

TEST_F(Tsrelo, DescribesAnAvFileByRateAndLoopTime) {
    struct Case {
        const char* fixture;
        double loopMs;
        double rate;
    };
    // First row: 3 / 25 = 0.12 s, and 3488 bytes are 27,904 bits, so about 232,533 bit/s. Second
    // row: 5 x 1001 / 30000 s is about 166.83 ms, and 10,240 bits in that time are about 61,379
    // bit/s.
    const Case cases[] = {
        // 3 frames at 25 Hz; 3 x 96 bytes of frames and 3200 of audio in 0.12 s.
        {"plain.avf", 120.0, (288.0 + 3200.0) * 8 / 0.12},
        // 5 frames at 30000/1001 Hz; 5 x 256 bytes of frames.
        {"interlaced_3d.avf", 5 * 1001.0 / 30.0, 1280.0 * 8 / (5 * 1001.0 / 30000.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Put(kAvFixtures / c.fixture, c.fixture);
        TSRELO_FILE_RECORD record{};
        ASSERT_EQ(m_pReader->Open(c.fixture, &record), 0);
        EXPECT_EQ(record.iFileType, 2);
        EXPECT_EQ(record.iSubKind, 0);
        TSRELO_AV_INFO info{};
        ASSERT_EQ(m_pReader->GetAvInfo(record, &info), 0);
        EXPECT_NEAR(info.dLoopTimeMs, c.loopMs, 1e-9 * c.loopMs);
        EXPECT_NEAR(info.dDataRate, c.rate, 1e-9 * c.rate);
    }

    // In these rows the loopMs column carries the expected result code, which is cast back below;
    // the rate is unused. Open still accepts both files, and only GetAvInfo reports the failure.
    const Case failures[] = {{"no_frames.avf", 303043, 0}, {"version99.avf", 303100, 0}};
    for (const Case& c : failures) {
        SCOPED_TRACE(c.fixture);
        Put(kAvFixtures / c.fixture, c.fixture);
        TSRELO_FILE_RECORD record{};
        ASSERT_EQ(m_pReader->Open(c.fixture, &record), 0);
        // Starts at 1 so that a loop time of 0 proves it was reset on failure.
        TSRELO_AV_INFO info{1, 1};
        EXPECT_EQ(m_pReader->GetAvInfo(record, &info), static_cast<std::int32_t>(c.loopMs));
        EXPECT_EQ(info.dLoopTimeMs, 0.0);
    }

    WriteBytes(Media() / "two.ts", m_stream);
    TSRELO_FILE_RECORD record{};
    ASSERT_EQ(m_pReader->Open("two.ts", &record), 0);
    TSRELO_AV_INFO info{};
    // A transport stream's record is refused here: GetAvInfo takes only records of AV files.
    EXPECT_EQ(m_pReader->GetAvInfo(record, &info), 303041);
}

TEST_F(Tsrelo, LoopTimeFromSizeAndRate) {
    struct Case {
        std::uint32_t low, high;
        double rate;
        std::int32_t result;
        double loopMs;
    };
    // The two size halves form one 64-bit byte count, and the result is bytes x 8 / rate in
    // milliseconds. The second row fails if the high half is lost. A rate of zero or below is
    // refused.
    const Case cases[] = {
        {3125000, 0, 2000000.0, 0, 12500.0},  // 25,000,000 bits at 2 Mbit/s
        {0, 1, 34359738368.0, 0, 1000.0},     // 2^32 bytes at 2^35 bit/s
        {1000, 0, 0.0, 303044, 0.0},
        {1000, 0, -5.0, 303044, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // Starts at -1, so the expected 0 shows that a refused rate also writes the output.
        double loop = -1;
        EXPECT_EQ(m_pReader->GetLoopTime(c.low, c.high, c.rate, &loop), c.result);
        EXPECT_DOUBLE_EQ(loop, c.loopMs);
    }
    EXPECT_EQ(m_pReader->GetLoopTime(1, 0, 1.0, nullptr), 303044);
}

}  // namespace
}  // namespace mediatest
