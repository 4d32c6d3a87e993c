/*
 * Checks how one CDBInterfaceSettings record turns into the three byte layouts handed to the
 * driver: generator, HDMI and analog. Each test starts from the same full-HD record, changes the
 * field under test, runs a Build function and compares either the raw bytes or single words of the
 * result. The golden-byte test pins order, width and packing of the fields; the others pin the
 * mapping tables and what a build leaves behind when it fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CDBInterfaceSettings.h"
#include "HexBytes.h"

namespace {

// 1920 x 1080 progressive at 60 Hz, 48 kHz stereo; sizes above 4 GiB show the low/high word order.
CDBInterfaceSettings fullHd60() {
    CDBInterfaceSettings settings;
    settings.m_video.width = 1920;
    settings.m_video.height = 1080;
    // Frame rates are held in millihertz, so 60 Hz is 60000; a plain 60 would match no format.
    settings.m_video.frameRate = 60000;
    // This needs 33 bits: the low word is 0x23456789 and the high word 1, so swapped or truncated
    // halves show up in the golden bytes.
    settings.m_video.videoSize = 0x123456789ull;
    settings.m_audio.audioSize = 0x100000ull;
    settings.m_audio.SetSamplingRateHz(48000);
    settings.m_audio.SetMode(1);
    return settings;
}

template <std::size_t N>
std::vector<std::uint8_t> asVector(const std::array<std::uint8_t, N>& bytes) {
    // The braces pick the iterator-range constructor, because iterators do not convert to bytes;
    // the result holds all N bytes. As a vector, a layout of any size can be compared with the hex
    // text.
    return {bytes.begin(), bytes.end()};
}

// Golden bytes made with Python: struct.pack('<17i', 28, 1920, 1080, 2, 60000, 1, 8, 0, 0, 0x23456789, 1,
// 0x23456789, 1, 0x100000, 0, 48000, 2), struct.pack('<iiiiBii', 1, 1, 28, 3, 0, 8, 0),
// struct.pack('<iii', 1, 0, 28).
TEST(BoardConfigs, PackFullHd60IntoTheDriverLayouts) {
    CDBInterfaceSettings settings = fullHd60();

    GeneratorConfig generator;
    settings.BuildGeneratorConfig(generator);
    // The 17 words make 68 little-endian bytes. The audio address equals the video size, since the
    // video lies at address 0 and the audio follows directly behind it.
    EXPECT_EQ(asVector(generator.bytes()), hexBytes("1c000000"   // format code 28
                                                    "80070000"   // width 1920
                                                    "38040000"   // height 1080
                                                    "02000000"   // scan: progressive
                                                    "60ea0000"   // frame rate 60000 mHz
                                                    "01000000"   // colour format: flag set
                                                    "08000000"   // bits per component
                                                    "00000000"   // zero
                                                    "00000000"   // zero
                                                    "89674523"   // video size, low word
                                                    "01000000"   // video size, high word
                                                    "89674523"   // audio address, low word
                                                    "01000000"   // audio address, high word
                                                    "00001000"   // audio size, low word
                                                    "00000000"   // audio size, high word
                                                    "80bb0000"   // sampling rate 48000 Hz
                                                    "02000000"));  // channel count

    HdmiConfig hdmi;
    // Set by hand so that the check below proves the successful build clears the mark; a mark left
    // standing would make the same setting look new again.
    settings.m_hdmi.changed = true;
    EXPECT_TRUE(settings.BuildHdmiConfig(hdmi));
    EXPECT_FALSE(settings.m_hdmi.changed);
    // The layout is packed: the single multichannel byte at offset 16 is followed directly by the
    // deep-colour word at 17, giving 25 bytes. Natural alignment would move that word to 20.
    EXPECT_EQ(asVector(hdmi.bytes()), hexBytes("01000000"   // 0: HDMI available
                                               "01000000"   // 4: DVI
                                               "1c000000"   // 8: format code 28
                                               "03000000"   // 12: sampling-rate code of 48 kHz
                                               "00"         // 16: multichannel
                                               "08000000"   // 17: deep-colour bits
                                               "00000000"));  // 21: 3D code

    AnalogConfig analog;
    settings.m_componentColour.changed = true;
    EXPECT_TRUE(settings.BuildAnalogConfig(analog));
    EXPECT_FALSE(settings.m_componentColour.changed);
    EXPECT_EQ(asVector(analog.bytes()), hexBytes("01000000"   // HDMI available
                                                 "00000000"   // component colour value
                                                 "1c000000"));  // format code 28
}

// A failed build still writes its output: the format code falls back to 19 and the HDMI flag stays
// 0. The generator build has no return value, so its first word is the only sign there.
TEST(BoardConfigs, UnknownRateOrIncompleteRecordFailsBothBuilds) {
    struct Case {
        const char* name;
        int frameRate;
        int expectedCode;
    };
    const std::vector<Case> cases = {
        {"48000 mHz matches no format", 48000, 19},
        {"no frame rate: record incomplete", -1, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case keeps one case's frame rate from reaching the next.
        CDBInterfaceSettings settings = fullHd60();
        settings.m_video.frameRate = c.frameRate;
        HdmiConfig hdmi;
        EXPECT_FALSE(settings.BuildHdmiConfig(hdmi));
        EXPECT_EQ(hdmi.formatCode, c.expectedCode);
        EXPECT_EQ(hdmi.hdmiFlag, 0);
        AnalogConfig analog;
        EXPECT_FALSE(settings.BuildAnalogConfig(analog));
        EXPECT_EQ(analog.formatCode, c.expectedCode);
        GeneratorConfig generator;
        settings.BuildGeneratorConfig(generator);
        EXPECT_EQ(generator.words[0], c.expectedCode);
    }
}

// Case is used twice here: rate holds a sampling rate in the first table and a 3D structure number
// in the second.
TEST(BoardConfigs, SamplingRateCodeAnd3dMap) {
    struct Case {
        int rate;
        int code;
    };
    // The codes follow the rate families, not the size of the rate: 44100 and its multiples take 0
    // to 2, 48000 and its multiples 3 to 5. The 22050 entry expects 7.
    const std::vector<Case> rates = {{44100, 0}, {88200, 1}, {176400, 2}, {48000, 3}, {96000, 4},
                                     {192000, 5}, {32000, 6}, {768000, 8}, {22050, 7}};
    for (const Case& c : rates) {
        SCOPED_TRACE(c.rate);
        CDBInterfaceSettings settings = fullHd60();
        settings.m_audio.samplingRate = c.rate;
        HdmiConfig hdmi;
        settings.BuildHdmiConfig(hdmi);
        EXPECT_EQ(hdmi.samplingRateCode, c.code);
    }
    {
        SCOPED_TRACE("no rate keeps the caller's code");
        CDBInterfaceSettings settings = fullHd60();
        settings.m_audio.samplingRate = -1;
        HdmiConfig hdmi;
        // 5 differs from the 3 that 48 kHz would give, so the check shows that a rate of -1 leaves
        // the field untouched.
        hdmi.samplingRateCode = 5;
        settings.BuildHdmiConfig(hdmi);
        EXPECT_EQ(hdmi.samplingRateCode, 5);
    }
    // The map is not the identity: structures 2 and 3 swap to codes 3 and 2, and 4 comes out as 0.
    const std::vector<Case> structures = {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 0}};
    for (const Case& c : structures) {
        SCOPED_TRACE(c.rate);
        CDBInterfaceSettings settings = fullHd60();
        settings.m_video.structure3d = c.rate;
        HdmiConfig hdmi;
        settings.BuildHdmiConfig(hdmi);
        EXPECT_EQ(hdmi.code3d, c.code);
    }
}

TEST(BoardConfigs, ColourFormatWordFollowsFlagThenChroma) {
    struct Case {
        int flag;
        int chroma;
        int word;
    };
    // The flag wins over the chroma: with flag 1, chroma 444 gives 1 instead of 3. An unset chroma
    // of -1 is treated like 422 and gives 2.
    const std::vector<Case> cases = {{1, 444, 1}, {0, 444, 3}, {0, 422, 2}, {0, -1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chroma);
        CDBInterfaceSettings settings = fullHd60();
        settings.m_video.colourFormatFlag = c.flag;
        settings.m_video.chromaFormat = c.chroma;
        GeneratorConfig generator;
        settings.BuildGeneratorConfig(generator);
        // Index 5 is the colour-format word, the sixth of the 17 in the golden bytes above.
        EXPECT_EQ(generator.words[5], c.word);
    }
}

}  // namespace
