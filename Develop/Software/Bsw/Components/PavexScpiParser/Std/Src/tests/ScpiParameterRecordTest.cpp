// Numbers of a parameter record read with the "C" conventions, whatever the process locale, and whole
// numbers for integer settings rounded.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "ScpiParameterRecord.h"

namespace {

TEST(ScpiParameterRecord, NumbersReadInTheCLocaleAndIntegersRoundedAsIeee4882Says) {
    struct Case {
        const char* text;
        double asDouble;
        std::optional<std::int32_t> asInt32;  // none: beyond the type
    };
    const Case cases[] = {
        {"-5", -5, -5},
        {"4294967295", 4294967295.0, std::nullopt},  // not -1
        {"2147483647", 2147483647.0, 2147483647},
        {"2147483647.4", 2147483647.4, 2147483647},
        {"2147483647.5", 2147483647.5, std::nullopt},  // rounds to 2^31
        {"-2147483648", -2147483648.0, INT32_MIN},
        {"-2147483648.5", -2147483648.5, std::nullopt},
        {" +7", 7, 7},
        // A decimal number for an integer is rounded to the nearest one, halves away from zero.
        {"44.1", 44.1, 44},
        {"3.7", 3.7, 4},
        {"2.5", 2.5, 3},
        {"-2.5", -2.5, -3},
        {"-44.9", -44.9, -45},
        {"0.49", 0.49, 0},
        {"2.5E3", 2500, 2500},
        {"1E10", 1e10, std::nullopt},
        {"1,5", 1, 1},                 // a comma ends the number in the C locale
        {"abc", 0, 0},
        {"", 0, 0},
    };
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + c.text);
            EXPECT_DOUBLE_EQ(ScpiParseDouble(c.text), c.asDouble);
            std::int32_t value = 0;
            EXPECT_EQ(ScpiParseInt32(c.text, value), c.asInt32.has_value());
            if (c.asInt32) {
                EXPECT_EQ(value, *c.asInt32);
            }
        }
    }
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(ScpiParameterRecord, FrequenciesScaleOnlyWithATypedUnit) {
    struct Case {
        const char* text;
        ULONG unit;  // 0: none typed
        double hertz;
    };
    const Case cases[] = {{"44.1", 11, 44100}, {"0.0441", 12, 44100}, {"44100", 10, 44100}, {"44.1", 0, 44.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        BT_SCPI_PARAMETER parameter{};
        parameter.eParamType = eBT_SCPI_PARAMTYPE_NUMB;
        std::strncpy(reinterpret_cast<char*>(parameter.uchAsciiBuf), c.text, sizeof parameter.uchAsciiBuf - 1);
        parameter.udwSuffixID = c.unit;
        parameter.bIsDefaultUnit = c.unit == 0 ? VARIANT_TRUE : VARIANT_FALSE;
        EXPECT_DOUBLE_EQ(ScpiFrequencyInHertz(parameter), c.hertz);
    }
    EXPECT_STREQ(ScpiMnemonicSpelling(25), "F16_9");
    EXPECT_EQ(ScpiMnemonicSpelling(55), nullptr);
}

}  // namespace
