// The instrument control selects this driver by the Varo-10A's instrument code and connects the simulated
// meter through it.

#include <memory>

#include "Devolux.h"
#include "DevoluxDrivers.h"
#include "Varo10Fixture.h"
#include "mfc/CWinApp.h"

namespace {

constexpr int kVaro10Code = 170;

}  // namespace

TEST_F(Varo10Test, TheInstrumentControlConnectsTheMeterByItsCode) {
    CWinApp app("Varo10DevoluxTest");
    app.WriteProfileInt("Instrument", "Connect", kVaro10Code);
    DevoluxDrivers drivers = linkedDevoluxDrivers();
    drivers.getInstance[static_cast<std::size_t>(DevoluxDriver::Varo10)] = &ZeltVaro10::getInstance;
    auto control = std::make_unique<Devolux>(drivers);

    EXPECT_EQ(control->connect(), 0);

    EXPECT_EQ(control->getInstrumentName(), "Varo-10A");
    EXPECT_EQ(commands(), (std::vector<std::string>{"IDR", "MDS,06", "MDS,00"}));
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_EQ(person().openings(1001), 0);   // no "Select Instrument" retry

    control->disconnect();
    EXPECT_EQ(control->getInstrumentName(), "NONE");
    control.reset();
}
