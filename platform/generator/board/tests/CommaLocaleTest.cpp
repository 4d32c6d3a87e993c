/*
 * Reads a version setting and logs a fractional number under a German locale, and expects the
 * number to keep its decimal point. The locale belongs to the whole process, so a guard object
 * puts the old one back.
 */
#include <clocale>
#include <string>

#include "BoardFixture.h"

namespace {

// The process locale set to German (a decimal comma) while it lives.
class GermanLocale {
public:
    // Copies the name at once, because the next setlocale call may overwrite the string it points
    // to.
    GermanLocale() : m_previous(std::setlocale(LC_ALL, nullptr)) {
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~GermanLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

}  // namespace

TEST_F(BoardTest, TheCallLogAndTheSettingsKeepTheCFormUnderACommaLocale) {
    GermanLocale german;
    if (!german.active()) GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup generates it)";
    RestartWith({{"Fpga0Version", "5.6.7"}});
    int major = 0, minor = 0, build = 0;
    ASSERT_EQ(CCGetFPGAVersion(0, &major, &minor, &build), 1);
    EXPECT_EQ(minor, 6);

    ASSERT_EQ(CCAVGenSetAudioAllChannelsAmplification(1, -0.25), 1);
    EXPECT_EQ(OrlixBoard::GetCallTexts("CCAVGenSetAudioAllChannelsAmplification"),
              std::vector<std::string>{"CCAVGenSetAudioAllChannelsAmplification(1, -0.25)"});
}
