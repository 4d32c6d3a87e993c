// The instrument control selects this driver by the Varo-30's instrument code and connects the simulated
// instrument through it.

#include <memory>

#include "Devolux.h"
#include "DevoluxDrivers.h"
#include "Varo30Fixture.h"
#include "mfc/CWinApp.h"

namespace {

constexpr int kVaro30Code = 160;

}  // namespace

TEST_F(Varo30Test, TheInstrumentControlConnectsTheInstrumentByItsCode) {
    CWinApp app("Varo30DevoluxTest");
    app.WriteProfileInt("Instrument", "Connect", kVaro30Code);
    auto control = std::make_unique<Devolux>(linkedDevoluxDrivers());

    EXPECT_EQ(control->connect(), 0);

    EXPECT_EQ(control->getInstrumentName(), "Varo-30");
    // Connecting, then the settings read that tells the model.
    EXPECT_EQ(commands(), (std::vector<std::string>{"RMT,1", "STR", "SPR"}));
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_EQ(person().openings(1001), 0);  // no "Select Instrument" retry

    control->disconnect();
    EXPECT_EQ(commands(), (std::vector<std::string>{"RMT,1", "STR", "SPR", "RMT,0"}));
    EXPECT_EQ(control->getInstrumentName(), "NONE");
    control.reset();
}
