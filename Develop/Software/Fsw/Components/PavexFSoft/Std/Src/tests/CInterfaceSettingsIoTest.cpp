/*
 * Drives CInterfaceSettingsIo against a simulated board in both directions: settings go out
 * through its worker, and sink EDIDs come back through the worker's ticks and are kept for the
 * caller. A test changes a setting, drains the worker, and then compares the board's state or its
 * call log. The EDID tests enable the outputs, tick the worker, and read the stored text, bytes
 * and changed flag. The board is shared static state, so the fixture binds a new one before each
 * test and resets it afterwards. Tests that expect board calls run Start first; storing EDIDs and
 * refusing null arguments work without it.
 */
#include "CInterfaceSettingsIo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundBoard.h"
#include "HexBytes.h"
#include "TempHome.h"
#include "WorkerSync.h"
#include "generator/BtError.h"
#include "generator/CSmartPtr.h"
#include "generator/DriverServices.h"
#include "generator/PavexCommon.h"
#include "generator/board/OrlixBoard.h"

namespace {

using Sink = OrlixBoard::Sink;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Outputs on a bound simulated board, or in simulation with no board call at all.
class CInterfaceSettingsIoTest : public ::testing::Test {
protected:
    // Start is left to the tests, because its second argument chooses between the board and
    // simulation.
    void SetUp() override { BindNewBoard(m_pci); }
    // The worker is stopped before the shared state it may use is reset. m_io itself is destroyed
    // only after TearDown has returned.
    void TearDown() override {
        m_io.Stop();
        PavexCommon::Reset();
        OrlixBoard::ResetBoard();
    }
    // Setters leave the sending to the worker, so a test that looked at the board without draining
    // it could count calls too early.
    void Sync() { Drain(m_io.GetWorker()); }
    // The false leaves the changed flag alone, so a test can read the text and still check
    // IsHdmiEdidChanged afterwards.
    std::string HdmiText() {
        EdidText text;
        m_io.GetHdmiEdidText(&text, false);
        return text.Text();
    }
    std::vector<std::uint8_t> HdmiBytes() {
        EdidBytes bytes;
        m_io.GetHdmiEdidBytes(&bytes, false);
        return bytes.Bytes();
    }

    // Declared first, so it exists before m_io is built and is removed after m_io is gone.
    testing_support::TempHome m_home{"pavex-outputs"};
    CSmartPtr<IBTDriverAdapterControl> m_pci;
    CInterfaceSettingsIo m_io;
};

TEST_F(CInterfaceSettingsIoTest, ConfigurationsStartWithoutAFormatAndReachTheBoardAsTheirBytes) {
    HdmiConfig hdmi;
    AnalogConfig analog;
    // Take returns whether a changed configuration is waiting, and a new object has none.
    EXPECT_FALSE(m_io.TakeHdmiConfig(&hdmi, false));
    EXPECT_FALSE(m_io.TakeAnalogConfig(&analog, false));
    // The block is packed and little endian: six fields of four bytes and one single byte make 25.
    // The multichannel byte sits at offset 16, so the two fields after it start at the unaligned
    // offsets 17 and 21.
    const auto initialHdmi = hexBytes(
        "00000000"   // HDMI flag
        "00000000"   // DVI flag
        "13000000"   // format code 19: none
        "07000000"   // audio sampling-rate code
        "00"         // multichannel
        "08000000"   // bits per component
        "00000000"); // 3D code
    const auto hdmiBytes = hdmi.bytes();
    EXPECT_EQ(std::vector<std::uint8_t>(hdmiBytes.begin(), hdmiBytes.end()), initialHdmi);
    EXPECT_EQ(analog.formatCode, 19);

    m_io.Start(0, false);
    hdmi.formatCode = 16;
    analog.componentColour = 1;
    m_io.ApplyConfigs(&hdmi, &analog);
    Sync();
    const auto state = OrlixBoard::GetState();
    // An ASSERT, because the next lines dereference both blocks.
    ASSERT_TRUE(state.hdmiConfig && state.analogConfig);
    EXPECT_EQ(*state.hdmiConfig, hdmi.bytes());
    EXPECT_EQ(*state.analogConfig, analog.bytes());
    // ApplyConfigs has sent the block, so nothing is left marked for later.
    EXPECT_FALSE(m_io.TakeHdmiConfig(&hdmi, false));

    // Kept for a later start: marked only when the block differs, and not sent.
    OrlixBoard::ClearCallLog();
    // The comparison is with the block ApplyConfigs sent, so this call finds no difference.
    // Changing dviFlag from 0 to 1 below makes the next one differ.
    m_io.SetHdmiConfig(&hdmi);
    EXPECT_FALSE(m_io.TakeHdmiConfig(&hdmi, false));
    hdmi.dviFlag = 1;
    m_io.SetHdmiConfig(&hdmi);
    // Passing true clears the mark along with the take, which is why the same question is answered
    // with false right after.
    EXPECT_TRUE(m_io.TakeHdmiConfig(&hdmi, true));
    EXPECT_FALSE(m_io.TakeHdmiConfig(&hdmi, false));
    Sync();
    EXPECT_TRUE(OrlixBoard::GetCallTexts("CCSetHdmiConf").empty());
}

// Unchanged values are sent only while a flag is still set: at first, and again after Enable.
TEST_F(CInterfaceSettingsIoTest, AnUnchangedSettingIsSentAfterEnableOnly) {
    // The lambdas capture nothing, so they convert to plain function pointers. The function text
    // is the name under which the board logs the call.
    struct Case { const char* function; void (*set)(CInterfaceSettingsIo&); };
    const Case cases[] = {
        {"CCScart_Output_Setting", [](CInterfaceSettingsIo& io) { const ScartRecord off; io.SetScart(&off); }},
        {"CCEnableHdcp", [](CInterfaceSettingsIo& io) { io.SetHdcp(false); }},
        {"CCSetCompositeMacrovision", [](CInterfaceSettingsIo& io) { io.SetComposite(false, false); }},
        {"CCSetRGBSync", [](CInterfaceSettingsIo& io) { io.SetRgbSync(false); }},
    };
    m_io.Start(0, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // Cleared once per case and not again before the second count, so the 2 below is the first
        // send plus the one after Enable.
        OrlixBoard::ClearCallLog();
        c.set(m_io);  // the flags of a new object are set
        Sync();
        c.set(m_io);  // sent once: nothing is left to send
        Sync();
        EXPECT_EQ(OrlixBoard::GetCallTexts(c.function).size(), 1u);
        m_io.Enable();
        c.set(m_io);
        Sync();
        EXPECT_EQ(OrlixBoard::GetCallTexts(c.function).size(), 2u);
        // Ends the case disabled, so that the next case's Enable starts from the same state.
        m_io.Disable();
        Sync();
    }
}

TEST_F(CInterfaceSettingsIoTest, ScartFormatCodesOneAndTwoAreSwappedForTheBoard) {
    struct Case { std::int32_t code; bool first; bool second; std::array<int, 3> board; };
    const Case cases[] = {
        {1, true, false, {1, 0, 2}},
        {2, false, true, {0, 1, 1}},
        {0, true, true, {1, 1, 0}},
        {3, false, false, {0, 0, 0}},  // unknown codes go out as 0
    };
    m_io.Start(0, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The two switches reach the board unchanged as 0 or 1 and only the code is mapped: {true,
        // false, 1} arrives as {1, 0, 2}, and {false, true, 2} as {0, 1, 1}.
        const ScartRecord scart{c.first, c.second, c.code, false};
        m_io.SetScart(&scart);
        Sync();
        EXPECT_EQ(OrlixBoard::GetState().scart, c.board);
    }
}

TEST_F(CInterfaceSettingsIoTest, CompositeSwitchesAreSentOnlyWhenTheirOwnFlagIsSet) {
    m_io.Start(0, false);
    // Uses up the flags a new object starts with. Without this call both composite settings would
    // still be due below.
    m_io.SetComposite(false, false);
    Sync();
    OrlixBoard::ClearCallLog();
    m_io.SetComposite(false, true);
    Sync();
    // Without a name the whole log is returned, so the comparison also shows that the unchanged
    // Macrovision switch was not sent again.
    EXPECT_EQ(OrlixBoard::GetCallTexts(), (std::vector<std::string>{"CCSetCompositeNtscPedestal(1)"}));
}

TEST_F(CInterfaceSettingsIoTest, TheHdmiSinkIsReadWhenFoundAndPublishedAsMissingWhenUnplugged) {
    m_io.Start(0, false);
    m_io.Enable();
    // The worker looks for sinks on a tick, so the state is checked only after one.
    Tick(m_io.GetWorker());
    EXPECT_EQ(m_io.GetWorker().GetHdmiState(), CInterfaceSettingsWorker::kSinkPresent);
    const auto edid = OrlixBoard::GetSinkEdid(Sink::Hdmi);
    EXPECT_EQ(HdmiText(), OrlixBoard::GetSinkEdidText(Sink::Hdmi));
    EXPECT_EQ(HdmiBytes(), std::vector<std::uint8_t>(edid.begin(), edid.end()));
    EXPECT_TRUE(m_io.IsHdmiEdidChanged());
    // Clears the changed flag; otherwise the check after the next tick could not tell a new read
    // from this one.
    m_io.AcknowledgeHdmiEdid(false);

    // While the sink stays, nothing is read again.
    Tick(m_io.GetWorker());
    EXPECT_FALSE(m_io.IsHdmiEdidChanged());

    OrlixBoard::SetSinkPlugged(Sink::Hdmi, false);
    Tick(m_io.GetWorker());
    EXPECT_EQ(m_io.GetWorker().GetHdmiState(), CInterfaceSettingsWorker::kNoSink);
    EXPECT_EQ(HdmiText(), "---");
    // A missing EDID has a byte form too: the three characters of the text, not an empty block.
    EXPECT_EQ(HdmiBytes(), Bytes("---"));
    EXPECT_TRUE(m_io.IsHdmiEdidChanged());
    // The two outputs are followed separately, so unplugging HDMI leaves the VGA state as it was.
    EXPECT_EQ(m_io.GetWorker().GetVgaState(), CInterfaceSettingsWorker::kSinkPresent);

    m_io.AcknowledgeHdmiEdid(false);
    OrlixBoard::SetSinkPlugged(Sink::Hdmi, true);
    Tick(m_io.GetWorker());
    EXPECT_EQ(m_io.GetWorker().GetHdmiState(), CInterfaceSettingsWorker::kSinkPresent);
    EXPECT_EQ(HdmiBytes(), std::vector<std::uint8_t>(edid.begin(), edid.end()));
    // The EDID is the same as before the unplugging, but it is compared with the "---" stored
    // meanwhile and so counts as changed.
    EXPECT_TRUE(m_io.IsHdmiEdidChanged());

    // Disabling puts the missing form in place of both stored EDIDs, though both sinks are still
    // plugged in.
    m_io.Disable();
    Sync();
    EXPECT_EQ(m_io.GetWorker().GetHdmiState(), CInterfaceSettingsWorker::kIdle);
    EXPECT_EQ(HdmiText(), "---");
    EdidBytes vga;
    m_io.GetVgaEdidBytes(&vga, true);
    EXPECT_EQ(vga.Bytes(), Bytes("---"));
}

TEST_F(CInterfaceSettingsIoTest, AFailedEdidReadPublishesTheMissingForms) {
    m_io.Start(0, false);
    ASSERT_TRUE(OrlixBoard::InjectFault("CCGetEdidDataString", 1));
    ASSERT_TRUE(OrlixBoard::InjectFault("CCGetEdidDataDump", 1));
    m_io.Enable();
    Tick(m_io.GetWorker());
    // Finding the sink and reading its EDID are separate results: the failed reads do not turn the
    // state into kNoSink.
    EXPECT_EQ(m_io.GetWorker().GetHdmiState(), CInterfaceSettingsWorker::kSinkPresent);
    EXPECT_EQ(HdmiText(), "---");
    EXPECT_EQ(HdmiBytes(), Bytes("---"));
}

TEST_F(CInterfaceSettingsIoTest, InSimulationTheFirstTickFindsASinkWithoutEdidAndTheBoardIsNeverCalled) {
    m_io.Start(0, true);
    m_io.Enable();
    Tick(m_io.GetWorker());
    EXPECT_EQ(m_io.GetWorker().GetHdmiState(), CInterfaceSettingsWorker::kSinkPresent);
    EXPECT_EQ(m_io.GetWorker().GetVgaState(), CInterfaceSettingsWorker::kSinkPresent);
    EXPECT_EQ(HdmiText(), "---");
    EXPECT_EQ(HdmiBytes(), Bytes("---"));
    EXPECT_TRUE(m_io.IsHdmiEdidChanged());
    EXPECT_TRUE(m_io.IsVgaEdidChanged());

    // A refresh republishes what is there.
    m_io.AcknowledgeHdmiEdid(false);
    m_io.RefreshHdmiEdid();
    const ScartRecord scart{true, false, 1, false};
    m_io.SetScart(&scart);
    m_io.SetRgbSync(true);
    Sync();
    // The flag is up again although the text is still "---": a refresh marks the EDID without a
    // difference.
    EXPECT_TRUE(m_io.IsHdmiEdidChanged());
    EXPECT_TRUE(OrlixBoard::GetCallTexts().empty());
}

TEST_F(CInterfaceSettingsIoTest, AnEdidIsStoredAndFlaggedOnlyWhenItDiffers) {
    // The rows run in order on one object, and each is compared with what the row before stored.
    // After null has stored "---", the empty text gives the same form and is no change.
    struct Case { const char* text; const char* stored; bool changed; };
    const Case cases[] = {
        {"A", "A", true},
        {"A", "A", false},
        {"AB", "AB", true},
        {nullptr, "---", true},
        {"", "---", false},
        {"---", "---", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "null" : c.text);
        // Lowers the flag left by the previous row, so that the result belongs to this row alone.
        m_io.AcknowledgeVgaEdid(false);
        m_io.SetVgaEdidText(c.text);
        EdidText text;
        m_io.GetVgaEdidText(&text, true);
        EXPECT_EQ(text.Text(), c.stored);
        EXPECT_EQ(text.m_bChanged, c.changed);
    }
    // The leading zero byte shows that the length ends the block. If storing stopped at the zero,
    // the later call with length 0 would find no difference.
    const std::uint8_t block[] = {0x00, 0xFF, 0xFF};
    m_io.SetHdmiEdidBytes(block, 3);
    m_io.AcknowledgeHdmiEdid(false);
    m_io.SetHdmiEdidBytes(block, 3);
    EXPECT_FALSE(m_io.IsHdmiEdidChanged());
    m_io.SetHdmiEdidBytes(block, 0);
    EXPECT_TRUE(m_io.IsHdmiEdidChanged());
    EXPECT_EQ(HdmiBytes(), Bytes("---"));
}

TEST_F(CInterfaceSettingsIoTest, NullArgumentsAreRefused) {
    // The refusal comes from the call itself, so no worker has to be started.
    EXPECT_THROW(m_io.SetScart(nullptr), CBtError);
    EXPECT_THROW(m_io.ApplyConfigs(nullptr, nullptr), CBtError);
    EXPECT_THROW(m_io.TakeHdmiConfig(nullptr, true), CBtError);
}

}  // namespace
