// Numbers of dialog fields in the person's notation: read whole and shown with fixed decimals, with the
// decimal separator of the person's settings whatever the thread's locale.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScopedVariable.h"
#include "mfc/UserNumberExchange.h"

namespace {

TEST(UserNumberExchange, ReadsAndShowsTheNotationOfThePersonsSettings) {
    struct Case {
        const char* locale;
        const char* typed;
        std::optional<double> read;  // nullopt: no number
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "95,5", 95.5},
        {"de_DE.UTF-8", " +95,5\t", 95.5},
        {"de_DE.UTF-8", "95.5", std::nullopt},  // the other notation's separator is no number here
        {"de_DE.UTF-8", "1,5e2", 150.0},
        {"de_DE.UTF-8", "-0,25", -0.25},
        {"de_DE.UTF-8", "9,5,1", std::nullopt},
        {"de_DE.UTF-8", "", std::nullopt},
        {"de_DE.UTF-8", "abc", std::nullopt},
        {"C", "95.5", 95.5},
        {"C", "95,5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " '" + c.typed + "'");
        const testing_support::ScopedVariable settings("LC_ALL", c.locale);  // the person's settings
        double value = -1.0;
        EXPECT_EQ(mfc::parseUserNumber(c.typed, value), c.read.has_value());
        EXPECT_EQ(value, c.read.value_or(-1.0)) << "a text that is no number leaves the value";
    }

    const testing_support::ScopedVariable german("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(mfc::userNumberText(95.5, 2), "95,50");
    EXPECT_EQ(mfc::userNumberText(0.31271, 4), "0,3127");
    const testing_support::ScopedVariable c("LC_ALL", "C");
    EXPECT_EQ(mfc::userNumberText(95.5, 2), "95.50");
}

}  // namespace
