// The "Standalone Configuration" dialog through slot 33 with the scripted operator against the simulated
// body: what it reads when it opens, which lists it offers, and what OK writes.

#include <string>
#include <vector>

#include "Varo20Fixture.h"
#include "instrumentkit/Fault.h"
#include "win32/Dialogs.h"
#include "win32/Window.h"

using instrumentkit::Fault;

namespace {

constexpr UINT kOptions = 1101;
constexpr int kColorSpace = 1102;
constexpr int kDisplayMode = 1103;
constexpr int kObserver = 1104;
constexpr int kBackLightOn = 1107;
constexpr int kFootLambert = 1119;

const std::vector<std::string> kAllColorSpaces{"Lvxy", "Lvu'v'", "LvT(duv)", "XYZ", "Dominant Wavelength"};

std::string selectedOf(HWND dialog, int id) {
    const HWND box = GetDlgItem(dialog, id);
    const auto selected = SendMessage(box, CB_GETCURSEL, 0, 0);
    if (selected < 0)
        return {};
    char text[128] = {};
    SendMessage(box, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text));
    return text;
}

bool enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

}  // namespace

class Varo20OptionDialogTest : public Varo20Test {
protected:
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
    }
    void setOption(const char* letters, int digit) {
        auto lock = body().lockModel();
        body().model().options[letters] = digit;
    }
    int option(const char* letters) {
        auto lock = body().lockModel();
        return body().model().options[letters];
    }
    void setCapability(int capability) {
        auto lock = body().lockModel();
        body().model().observerCapability = capability;
    }
};

TEST_F(Varo20OptionDialogTest, OpeningReadsEveryOptionAndOkWritesThemBackObserverFirst) {
    setOption("MM", 2);
    setOption("LU", 0);
    person().onDialog(kOptions).click(kBackLightOn).click(kFootLambert).click(IDOK);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    EXPECT_EQ(commands(), (std::vector<std::string>{
                              "CSR", "DMR", "OBR", "BLR", "SFR", "DPR", "FSR", "MMR", "MSR", "SMR", "LUR", "OBC",
                              "OBS,0", "CSS,0", "DMS,0", "BLS,1", "SFS,0", "DPS,0", "FSS,0", "MMS,2", "MSS,0",
                              "SMS,0", "LUS,1"}));
    // The observer is the one of opening: the active channel is not read again.
    EXPECT_EQ(strategy().getLuminanceMode(), 1);
}

TEST_F(Varo20OptionDialogTest, AChangedObserverReadsTheActiveChannelAgain) {
    person().onDialog(kOptions).select(kObserver, 1).click(IDOK);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    const std::vector<std::string> sent = commands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "CHR,99");
    EXPECT_EQ(option("OB"), 1);
}

TEST_F(Varo20OptionDialogTest, RatioOffersOnlyXyzAndAbsoluteOffersEveryColorSpaceAgain) {
    setOption("CS", 3);
    std::vector<std::string> underRatio;
    std::vector<std::string> underAbsolute;
    std::string selected;
    std::vector<std::string> modesUnderLvxy;
    person().onDialog(kOptions).select(kDisplayMode, 2).call("ratio", [&](HWND d) {
        underRatio = entriesOf(d, kColorSpace);
        return true;
    }).select(kDisplayMode, 0).call("absolute", [&](HWND d) {
        underAbsolute = entriesOf(d, kColorSpace);
        selected = selectedOf(d, kColorSpace);
        return true;
    }).select(kColorSpace, 0).call("lvxy", [&](HWND d) {
        modesUnderLvxy = entriesOf(d, kDisplayMode);
        return true;
    }).click(IDCANCEL);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    EXPECT_EQ(underRatio, (std::vector<std::string>{"XYZ"}));
    EXPECT_EQ(underAbsolute, kAllColorSpaces);
    EXPECT_EQ(selected, "XYZ");
    EXPECT_EQ(modesUnderLvxy, (std::vector<std::string>{"Absolute", "Difference"}));
}

TEST_F(Varo20OptionDialogTest, LvTduvAndTheTenDegreeObserverExcludeEachOther) {
    struct Case {
        int colorSpace;
        int observer;
        bool observerEnabled;
        std::vector<std::string> colorSpaces;
    };
    const Case cases[] = {
        {2, 0, false, kAllColorSpaces},
        {0, 1, true, {"Lvxy", "Lvu'v'", "XYZ", "Dominant Wavelength"}},
        {0, 0, true, kAllColorSpaces},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour space " << c.colorSpace << ", observer " << c.observer);
        setOption("CS", c.colorSpace);
        setOption("OB", c.observer);
        bool observerEnabled = !c.observerEnabled;
        std::vector<std::string> colorSpaces;
        person().onDialog(kOptions).call("look", [&](HWND d) {
            observerEnabled = enabled(d, kObserver);
            colorSpaces = entriesOf(d, kColorSpace);
            return true;
        }).click(IDCANCEL);

        EXPECT_EQ(strategy().doInstrumentOption(), 0);

        EXPECT_EQ(observerEnabled, c.observerEnabled);
        EXPECT_EQ(colorSpaces, c.colorSpaces);
    }
}

TEST_F(Varo20OptionDialogTest, TheObserversOfferedFollowTheBodysCapability) {
    struct Case {
        int capability;
        std::vector<std::string> observers;
    };
    const Case cases[] = {
        {3, {"2 degree", "10 degree", "User01", "User02"}},
        {2, {"2 degree", "10 degree", "User02"}},
        {1, {"2 degree", "10 degree", "User01"}},
        {0, {"2 degree", "10 degree"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capability);
        setCapability(c.capability);
        std::vector<std::string> observers;
        person().onDialog(kOptions).call("look", [&](HWND d) {
            observers = entriesOf(d, kObserver);
            return true;
        }).click(IDCANCEL);

        EXPECT_EQ(strategy().doInstrumentOption(), 0);

        EXPECT_EQ(observers, c.observers);
    }
    // The third entry under capability 2 is the second user observer, digit 3.
    setCapability(2);
    person().onDialog(kOptions).select(kObserver, 2).click(IDOK);
    EXPECT_EQ(strategy().doInstrumentOption(), 0);
    EXPECT_EQ(option("OB"), 3);
}

TEST_F(Varo20OptionDialogTest, ARefusedWriteKeepsTheDialogOpenWithTheNewObserverAlreadySent) {
    body().kit().injectFault(Fault::errorReply("ER15", "CSS"));
    int observerWhileOpen = -1;
    person().onDialog(kOptions).select(kObserver, 1).click(IDOK).call("still open", [&](HWND) {
        observerWhileOpen = option("OB");
        return true;
    }).click(IDCANCEL);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    EXPECT_EQ(person().results(kOptions), (std::vector<INT_PTR>{IDCANCEL}));
    EXPECT_EQ(observerWhileOpen, 1);
    const std::vector<std::string> sent = commands();
    EXPECT_EQ(sent.back(), "CSS,0");  // nothing after the refusal, no channel read
}

TEST_F(Varo20OptionDialogTest, AFailedReadAtOpeningIsWhatTheSlotReturns) {
    for (const char* failing : {"CSR", "LUR", "OBC"}) {
        SCOPED_TRACE(failing);
        forget();
        body().kit().injectFault(Fault::errorReply("ER15", failing));

        EXPECT_EQ(strategy().doInstrumentOption(), 10);

        EXPECT_EQ(commands().back(), failing);
    }
    // Each opening ended at once with the read's error.
    EXPECT_EQ(person().results(kOptions), (std::vector<INT_PTR>{10, 10, 10}));
}
