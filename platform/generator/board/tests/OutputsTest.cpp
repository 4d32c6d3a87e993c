/*
 * Tests the two sinks, HDMI and VGA, and the settings of the outputs. The EDIDs are judged by the
 * external tool edid-decode, run through a pipe, and the board's own text is then compared with
 * the same expected values. Further tests unplug the sinks to see the driver refuse their data,
 * and send output settings with valid and invalid arguments. Buffers handed out by the driver are
 * copied and given back with CCFreeBuffer in two helpers.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

#include "BoardFixture.h"

namespace {

using OrlixBoard::Sink;

// The status stays -1 if the tool could not be started or did not exit normally, so it cannot be
// mistaken for a pass.
struct DecodeRun {
    int status = -1;
    std::string output;
};

// edid-decode's conformity check of one EDID (Debian package edid-decode).
DecodeRun edidDecode(const std::filesystem::path& file) {
    DecodeRun run;
    // The quotes keep a path with spaces in one piece, and 2>&1 brings error messages into the
    // output that a failed check prints.
    const std::string command = "edid-decode --check '" + file.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) run.output.append(chunk, got);
    // Waits for the tool to end and returns a wait status, from which the exit code still has to
    // be extracted. The loop above reads to the end first, so the tool is not cut off while
    // writing.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool haveEdidDecode() {
    return std::system("command -v edid-decode >/dev/null 2>&1") == 0;
}

// Takes the driver function as a parameter so that one helper serves both sinks. The text is
// copied before the buffer is freed, and a failed call frees nothing.
std::string edidText(int (*get)(char**)) {
    char* text = nullptr;
    if (get(&text) == 0) return "(failed)";
    std::string copy = text;
    CCFreeBuffer(text);
    return copy;
}

// As edidText, but for the raw bytes; an empty vector stands for a refused call.
std::vector<std::uint8_t> edidBytes(int (*get)(std::uint8_t**, std::uint32_t*)) {
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    if (get(&data, &length) == 0) return {};
    std::vector<std::uint8_t> copy(data, data + length);
    CCFreeBuffer(data);
    return copy;
}

}  // namespace

TEST_F(BoardTest, BothEdidsPassEdidDecodeAndTheirTextAgreesWithIt) {
    if (!haveEdidDecode()) GTEST_SKIP() << "edid-decode is not installed (scripts/setup installs it)";
    struct Case {
        Sink sink;
        const char* file;
        const char* timing;  // the preferred detailed timing as edid-decode shows it
        const char* name;
        const char* model;
        std::string ourTiming;
    };
    const Case cases[] = {
        {Sink::Hdmi, "hdmi.bin", "DTD 1:  1920x1080   60.000000 Hz", "'PAVEX FHD'", "Model: 2852", "1920x1080 @ 60 Hz"},
        {Sink::Vga, "vga.bin", "DTD 1:  1280x1024   60.019740 Hz", "'PAVEX SXGA'", "Model: 1305", "1280x1024 @ 60 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto edid = OrlixBoard::GetSinkEdid(c.sink);
        const auto file = m_home / c.file;
        // Writes the 128 bytes of one EDID block; the stream is a temporary, so the file is closed
        // before edid-decode opens it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(edid.data()), 128);
        const DecodeRun run = edidDecode(file);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("EDID conformity: PASS"), std::string::npos) << run.output;
        // A wrong checksum shows as "Checksum: 0x.. (should be 0x..)".
        EXPECT_NE(run.output.find("Checksum: 0x"), std::string::npos) << run.output;
        // Proves a right checksum only together with the check before it, since output without any
        // checksum line would pass here too.
        EXPECT_EQ(run.output.find("should be"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.timing), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.name), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.model), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Manufacturer: BTL"), std::string::npos) << run.output;

        // One line of fields, as edid-decode names them.
        const std::string text = OrlixBoard::GetSinkEdidText(c.sink);
        EXPECT_TRUE(text.starts_with("Manufacturer: BTL; ")) << text;
        // Skips the seven characters of "Model: ", which leaves "2852" for the HDMI sink.
        EXPECT_NE(text.find("; Product code: " + std::string(c.model + 7) + "; "), std::string::npos) << text;
        // Strips the quotes that edid-decode puts around the name: 'PAVEX FHD' has 11 characters,
        // of which the 9 after the first are taken.
        EXPECT_NE(text.find("; Monitor name: " + std::string(c.name + 1, std::strlen(c.name) - 2) + "; "),
                  std::string::npos)
            << text;
        EXPECT_TRUE(text.ends_with("; Preferred timing: " + c.ourTiming)) << text;
        // No control characters, line breaks included. The cast matters where char is signed: a
        // byte above 0x7F would be negative and counted as one.
        EXPECT_EQ(std::count_if(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }), 0)
            << text;
    }
}

TEST_F(BoardTest, TheDriverHandsOutTheEdidOfAPluggedSinkOnly) {
    EXPECT_EQ(CCGetHpd(), 1);
    EXPECT_EQ(CCGetVgaPlugDetect(), 1);
    const auto hdmi = OrlixBoard::GetSinkEdid(Sink::Hdmi);
    const auto vga = OrlixBoard::GetSinkEdid(Sink::Vga);
    EXPECT_EQ(edidBytes(CCGetEdidDataDump), std::vector<std::uint8_t>(hdmi.begin(), hdmi.end()));
    EXPECT_EQ(edidBytes(CCGetVgaEdidDataDump), std::vector<std::uint8_t>(vga.begin(), vga.end()));
    EXPECT_EQ(edidText(CCGetEdidDataString), OrlixBoard::GetSinkEdidText(Sink::Hdmi));
    EXPECT_EQ(edidText(CCGetVgaEdidDataString), OrlixBoard::GetSinkEdidText(Sink::Vga));
    EXPECT_EQ(CCRefreshEdidData(), 1);

    OrlixBoard::SetSinkPlugged(Sink::Hdmi, false);
    EXPECT_EQ(CCGetHpd(), 0);
    EXPECT_EQ(CCRefreshEdidData(), 0);
    EXPECT_EQ(edidText(CCGetEdidDataString), "(failed)");
    // Both outputs start with values a refused call has to clear. The pointer is only compared,
    // never followed.
    std::uint8_t* data = reinterpret_cast<std::uint8_t*>(1);
    std::uint32_t length = 5;
    EXPECT_EQ(CCGetEdidDataDump(&data, &length), 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0u);
    // The VGA sink is still there.
    EXPECT_EQ(CCGetVgaPlugDetect(), 1);
    EXPECT_EQ(edidBytes(CCGetVgaEdidDataDump).size(), 128u);

    OrlixBoard::SetSinkPlugged(Sink::Vga, false);
    EXPECT_EQ(CCGetVgaPlugDetect(), 0);
    EXPECT_TRUE(edidBytes(CCGetVgaEdidDataDump).empty());
    OrlixBoard::SetSinkPlugged(Sink::Hdmi, true);
    EXPECT_EQ(CCGetHpd(), 1);
    // Only the refresh made while the HDMI sink was plugged counts; the one refused after
    // unplugging does not.
    EXPECT_EQ(OrlixBoard::GetState().iEdidRefreshes, 1);
    // The dumps handed out: one of the HDMI sink, two of the VGA sink; the refused ones do not count.
    EXPECT_EQ(OrlixBoard::GetState().iHdmiEdidReads, 1);
    EXPECT_EQ(OrlixBoard::GetState().iVgaEdidReads, 2);

    // The sink is plugged in again at this point, so the first failure comes from the fault alone
    // and the next call works.
    ASSERT_TRUE(OrlixBoard::InjectFault("CCGetEdidDataString", 1));
    EXPECT_EQ(edidText(CCGetEdidDataString), "(failed)");
    EXPECT_EQ(edidText(CCGetEdidDataString), OrlixBoard::GetSinkEdidText(Sink::Hdmi));
}

TEST_F(BoardTest, OutputSettingsKeepTheirLastBlockAndRefuseAWrongLength) {
    const std::array<std::uint8_t, 25> hdmi = {0, 1, 0, 0, 1, 0, 0, 0, 19, 0, 0, 0, 7, 0, 0, 0, 8, 8, 0, 0, 0, 0, 0, 0, 0};
    const std::array<std::uint8_t, 12> analog = {0, 0, 0, 0, 2, 0, 0, 0, 19, 0, 0, 0};
    EXPECT_EQ(CCSetHdmiConf(hdmi.data(), 25), 1);
    // The refused calls follow the accepted one, so the comparison with the state below also shows
    // that they did not replace the stored block.
    EXPECT_EQ(CCSetHdmiConf(hdmi.data(), 24), 0);
    EXPECT_EQ(CCSetHdmiConf(nullptr, 25), 0);
    EXPECT_EQ(CCSetAnalogConf(analog.data(), 12), 1);
    EXPECT_EQ(CCSetAnalogConf(analog.data(), 25), 0);
    EXPECT_EQ(CCScart_Output_Setting(1, 0, 2), 1);
    // The last value is out of range, and the three values of the call before stay in place.
    EXPECT_EQ(CCScart_Output_Setting(1, 1, 3), 0);
    EXPECT_EQ(CCEnableHdcp(1), 1);
    EXPECT_EQ(CCSetCompositeMacrovision(0), 1);
    EXPECT_EQ(CCSetCompositeNtscPedestal(1), 1);

    const OrlixBoard::State state = OrlixBoard::GetState();
    EXPECT_EQ(state.hdmiConfig, hdmi);
    EXPECT_EQ(state.analogConfig, analog);
    EXPECT_EQ(state.scart, (std::array<int, 3>{1, 0, 2}));
    EXPECT_EQ(state.hdcp, true);
    // Compares with a stored false; a setting that was never made has no value at all, as rgbSync
    // shows.
    EXPECT_EQ(state.macrovision, false);
    EXPECT_EQ(state.ntscPedestal, true);
    EXPECT_FALSE(state.rgbSync.has_value());
    // Refused calls are logged too: index 1 is the second call, whose block is shown as dots
    // because its length is wrong.
    EXPECT_EQ(OrlixBoard::GetCallTexts("CCSetHdmiConf")[1], "CCSetHdmiConf(..., 24)");
}
