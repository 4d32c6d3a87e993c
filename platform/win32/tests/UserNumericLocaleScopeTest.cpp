// Numbers a person types and reads: the user's conventions for one thread, for as long as a scope lives.

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "win32/Locale.h"

namespace {

class UserNumericLocaleScopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
        if (german == static_cast<locale_t>(nullptr)) {
            GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup generates it)";
        }
        freelocale(german);
        setenv("LC_ALL", "de_DE.UTF-8", 1);
    }
    void TearDown() override { unsetenv("LC_ALL"); }
};

std::string printed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

TEST_F(UserNumericLocaleScopeTest, TheThreadTakesTheUsersConventionsWhileTheScopeLives) {
    {
        const CUserNumericLocaleScope scope;
        EXPECT_EQ(printed(1.5), "1,50");
        EXPECT_EQ(std::atof("1,5"), 1.5);
        EXPECT_EQ(std::atof("1.5"), 1.0);  // '.' is not the separator here

        // Another thread goes on with its own conventions meanwhile.
        std::string elsewhere;
        std::thread([&elsewhere] { elsewhere = printed(1.5); }).join();
        EXPECT_EQ(elsewhere, "1.50");
    }
    EXPECT_EQ(printed(1.5), "1.50");
    EXPECT_STREQ(setlocale(LC_NUMERIC, nullptr), "C");
}

TEST_F(UserNumericLocaleScopeTest, AnOuterCScopeHoldsAgainAfterwards) {
    const CNumericLocaleScope outer;
    {
        const CUserNumericLocaleScope inner;
        EXPECT_EQ(printed(2.25), "2,25");
    }
    EXPECT_EQ(printed(2.25), "2.25");
}
