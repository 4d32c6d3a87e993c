#include "PlayerStreamInfo.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Integers only: a comma-decimal locale changes nothing.
class GermanLocale {
public:
    GermanLocale() : m_saved(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "de_DE.UTF-8"); }
    ~GermanLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }

private:
    std::string m_saved;
};

DecoderVideoBlock Output(std::int32_t width, std::int32_t height, std::int32_t scan, std::int32_t milliHz) {
    DecoderVideoBlock block;
    block.width = width;
    block.height = height;
    block.scan = scan;
    block.frameRate = milliHz;
    return block;
}

TEST(PlayerStreamInfo, RatesKeepTheirRemaindersAsThePlayerPrintsThem) {
    const GermanLocale german;
    struct Case { std::int32_t value; const char* dataRate; const char* frameRate; };
    const Case cases[] = {
        {5000000, "5.000 Mb/s", "5000 Hz"},
        {29970, "0.029 Mb/s", "29.970 Hz"},
        {50000, "0.050 Mb/s", "50 Hz"},
        {25050, "0.025 Mb/s", "25.050 Hz"},  // the remainder in three digits, as the generator's own texts
        {59001, "0.059 Mb/s", "59.001 Hz"},
        {1234567, "1.234 Mb/s", "1234.567 Hz"},
        {-1, "---", "---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PlayerDataRateText(c.value), c.dataRate);
        EXPECT_EQ(PlayerFrameRateText(c.value), c.frameRate);
    }
}

TEST(PlayerStreamInfo, VideoFormatShowsTheOutputsGeometryScanAndRate) {
    const GermanLocale german;
    struct Case { DecoderVideoBlock output; const char* text; };
    const Case cases[] = {
        {Output(1920, 1080, 2, 25000), "1920 x 1080i 25Hz"},
        {Output(1280, 720, 1, 59940), "1280 x 720p 59.940Hz"},
        {Output(720, 480, 2, 29050), "720 x 480i 29.050Hz"},
        {Output(1920, 1080, 2, 50050), "1920 x 1080i 50.050Hz"},
        {Output(720, 576, 2, -1), "720 x 576i"},
        {Output(-1, 576, 2, 25000), "---"},
        {Output(720, -1, 2, 25000), "---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlayerVideoFormatText(c.output), c.text);
    }
}

TEST(PlayerStreamInfo, EveryTextOfADecodedStream) {
    DecoderInformation info;
    info.video = Output(720, 576, 2, 25000);
    info.video.aspectCode = 3;
    info.video.dataRate = 4990000;
    info.output = Output(1920, 1080, 2, 29970);
    info.audio.dataRate = 192000;
    info.audio.samplingRate = 48000;
    info.audio.coding = 2;
    const PlayerStreamInfoTexts expected = {{
        {"AVPlayer:Service:VideoCoding", "---"},
        {"AVPlayer:Service:VideoESDataRate", "4.990 Mb/s"},
        {"AVPlayer:Service:VideoFrameRate", "25 Hz"},
        {"AVPlayer:Service:VideoPictureSize", "720 x 576"},
        {"AVPlayer:Service:VideoPictureFormat", "22.1:1"},
        {"AVPlayer:VideoFormat", "1920 x 1080i 29.970Hz"},
        {"AVPlayer:Service:AudioCoding", "MPEG L2"},
        {"AVPlayer:Service:AudioESDataRate", "0.192 Mb/s"},
        {"AVPlayer:Service:AudioSamplingRate", "48000 Hz"},
    }};
    const PlayerStreamInfoTexts texts = MakePlayerStreamInfoTexts(&info);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_STREQ(texts[i].first, expected[i].first);
        EXPECT_EQ(texts[i].second, expected[i].second);
    }
    for (const auto& [path, text] : MakePlayerStreamInfoTexts(nullptr)) {
        SCOPED_TRACE(path);
        EXPECT_EQ(text, "---");
    }
}

}  // namespace
