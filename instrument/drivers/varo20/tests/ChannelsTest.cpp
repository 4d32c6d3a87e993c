// The calibration channels: one read, the list of all 21, the active one and the IDs.

#include "CapIterator.h"
#include "InstrumentState.h"
#include "SetupCapability.h"
#include "Varo20Fixture.h"
#include "instrumentkit/Fault.h"

using instrumentkit::Fault;

namespace {

// Drives the strategy's channel calls against a simulated body and compares three things: the
// commands sent, the state kept by the driver and the simulator's model. Channels are changed
// directly in the model under its lock, which each test gives up before the driver talks to the
// body. The helper flattens the capability list into pairs of number and name, and gives an empty
// vector for a null list, so that a missing list fails the size check instead of crashing.
std::vector<std::pair<int, std::string>> itemsOf(CapIterator* list) {
    std::vector<std::pair<int, std::string>> items;
    if (list == nullptr)
        return items;
    for (list->First(); !list->IsDone();) {
        const ItemMap item = list->Next();
        items.emplace_back(item.id, item.name.str());
    }
    return items;
}

}  // namespace

TEST_F(Varo20Test, AChannelsReplyGivesNumberModeObserverAndId) {
    struct Case {
        varo20sim::CalibrationChannel channel;
        int mode;
        int observer;
        const char* id;
    };
    // Mode digits 0, 1 and 2 become 7, 1 and 2, and 5 is also taken as 2. Observer digits 0 to 3
    // become 2, 10, 90 and 91; the unknown 7 becomes 0.
    const Case cases[] = {
        {{0, 1, "  CH-A"}, 7, 10, "CH-A"},
        {{1, 0, "SINGLE"}, 1, 2, "SINGLE"},
        {{2, 2, "  MATRIX 2 "}, 2, 90, "MATRIX 2 "},  // blanks go only in front
        {{5, 3, "A,B,,C"}, 2, 91, "A,B,,C"},          // an ID keeps its commas
        {{1, 7, ""}, 1, 0, ""},                       // an observer the driver does not know
    };
    connectOne();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        {
            auto lock = body().lockModel();
            body().model().channels[12] = c.channel;
        }
        // Starting at -1, a value no case expects, shows that the call really fills in each
        // result.
        int number = -1;
        int mode = -1;
        int observer = -1;
        CString id;
        ASSERT_EQ(strategy().checkCalibrationCh(12, number, mode, observer, id), 0);
        EXPECT_EQ(number, 12);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(observer, c.observer);
        EXPECT_EQ(id, c.id);
    }
    EXPECT_EQ(commands().front(), "CHR,12");
}

TEST_F(Varo20Test, TheChannelListHasAnItemForEachOfTheTwentyOneChannels) {
    connectOne();
    {
        auto lock = body().lockModel();
        auto& channels = body().model().channels;
        channels[0] = {0, 1, "  FACTORY"};
        channels[7] = {2, 0, "     A,B"};
        channels[20] = {1, 3, "LAST"};
    }

    ASSERT_EQ(strategy().checkCalibrationCh(), 0);

    const auto items = itemsOf(strategy().getSetupCapability()->getListCalList());
    ASSERT_EQ(items.size(), 21u);
    // A name is the mode in two digits, the observer in two digits and the ID without its leading
    // blanks: 07, 10, FACTORY. A channel without an ID keeps just the four digits, as item 1 does.
    EXPECT_EQ(items[0], (std::pair<int, std::string>{0, "0710FACTORY"}));
    EXPECT_EQ(items[1], (std::pair<int, std::string>{1, "0702"}));
    EXPECT_EQ(items[7], (std::pair<int, std::string>{7, "0202A,B"}));
    EXPECT_EQ(items[20], (std::pair<int, std::string>{20, "0191LAST"}));
    const std::vector<std::string> sent = commands();
    ASSERT_EQ(sent.size(), 21u);
    EXPECT_EQ(sent.front(), "CHR,00");
    EXPECT_EQ(sent.back(), "CHR,20");
}

TEST_F(Varo20Test, ARefusedChannelEndsTheListReadAndKeepsTheListBefore) {
    connectOne();
    ASSERT_EQ(strategy().checkCalibrationCh(), 0);
    {
        auto lock = body().lockModel();
        // Channel 3 is read before the refusal at channel 7, so this change does reach the driver,
        // yet must not show up in the list.
        body().model().channels[3] = {1, 0, "NEW"};
    }
    forget();
    body().kit().injectFault(Fault::errorReply("ER20", "CHR,07"));

    EXPECT_EQ(strategy().checkCalibrationCh(), 10);

    EXPECT_EQ(commands().back(), "CHR,07");
    // Channels 00 to 07 make eight commands; nothing is asked after the refused one.
    EXPECT_EQ(commands().size(), 8u);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 20);
    const auto items = itemsOf(strategy().getSetupCapability()->getListCalList());
    ASSERT_EQ(items.size(), 21u);
    EXPECT_EQ(items[3].second, "0702");  // the whole list of before
}

TEST_F(Varo20Test, TheActiveChannelIsChosenAndReadBack) {
    connectOne();
    {
        auto lock = body().lockModel();
        body().model().channels[5] = {2, 1, "    MTX5"};
    }
    // The setup status holds the wanted channel beforehand; setActiveCh takes it from there, and
    // then stores there what the body reports.
    strategy().getSetupStatus()->setCalibrationCh(5);

    ASSERT_EQ(strategy().setActiveCh(), 0);

    // Here the channel number is padded with a blank, while CHR uses a zero. Number 99 asks for
    // the active channel.
    EXPECT_EQ(commands(), (std::vector<std::string>{"CHS, 5", "CHR,99"}));
    EXPECT_EQ(strategy().getSetupStatus()->getCalibrationCh(), 5);
    EXPECT_EQ(strategy().getSetupStatus()->getCalibrationMode(), 2);
    EXPECT_EQ(strategy().getSetupStatus()->getCalibrationId(), "MTX5");
}

TEST_F(Varo20Test, IdsAreWrittenRightAlignedInNineCharacters) {
    struct Case {
        int channel;
        const char* id;
        const char* sent;  // null: refused
    };
    const Case cases[] = {
        {3, "ABC", "CIS,03,      ABC"},
        {20, "123456789", "CIS,20,123456789"},
        {4, "TOO LONG ID", "CIS,04,TOO LONG ID"},  // longer IDs go out whole
        {5, "AB\r\nMAD", nullptr},                   // never a command of its own
    };
    connectOne();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        forget();
        // A refused ID returns 10 and sends nothing at all, not even a shortened form.
        EXPECT_EQ(strategy().setCalibrationId(c.channel, c.id), c.sent ? 0 : 10);
        EXPECT_EQ(commands(), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
    }
    auto lock = body().lockModel();
    // The body stores the padding too; it is the reading side that strips it.
    EXPECT_EQ(body().model().channels[3].id, "      ABC");
}
