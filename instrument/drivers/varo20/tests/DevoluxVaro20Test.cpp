// The instrument control selects this driver by the Varo-20's instrument code and connects the simulated
// body through it.

#include <memory>

#include "Devolux.h"
#include "Varo20Fixture.h"
#include "mfc/CWinApp.h"

namespace {

constexpr int kVaro20Code = 150;
constexpr UINT kSelectInstrument = 1001;

}  // namespace

TEST_F(Varo20Test, TheInstrumentControlConnectsTheBodyByItsCode) {
    attach(1);
    CWinApp app("Varo20DevoluxTest");
    app.WriteProfileInt("Instrument", "Connect", kVaro20Code);
    // The driver library entered its strategy in the instrument control's table when it was loaded.
    auto control = std::make_unique<Devolux>();

    EXPECT_EQ(control->connect(), 0);

    EXPECT_EQ(control->getInstrumentName(), "Varo-20");
    EXPECT_EQ(control->getInstrumentId(), "4000001");
    EXPECT_EQ(person().openings(kSelectInstrument), 0);
    EXPECT_TRUE(messageBoxTexts().empty());
    // The body is listed, connected and its settings read.
    const std::vector<std::string> sent = commands();
    ASSERT_GE(sent.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 9),
              (std::vector<std::string>{"RMT,1", "IDR", "RMT,0", "RMT,1", "IDR", "OBR", "LUR", "jig,7350", "LNR"}));

    control->disconnect();
    EXPECT_EQ(commands().back(), "RMT,0");
    EXPECT_EQ(control->getInstrumentName(), "NONE");
    control.reset();
}
