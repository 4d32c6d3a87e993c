#pragma once
// What the database knows of one parameter from its description file, and the value it holds.

#include <limits>
#include <string>
#include <variant>
#include <vector>

enum class EParType { Enum, Long, Double, String, StringArray, Int8Array };

// Enumeration values are held as their number (by default the index of their text); int32 and double scalars
// as long and double.
using CParValue = std::variant<long, double, std::string, std::vector<std::string>, std::vector<signed char>>;

// CParState::GetEnable value that refuses every write.
inline constexpr long kParDisabled = 6;

struct CParEntry {
    CParValue value;
    long enable = 0;
    std::vector<bool> validity;  // enumeration values that may be chosen
    // The limits and default of a number as they stand now (the description's at start), in its unit.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    double defaultValue = 0;

    bool operator==(const CParEntry&) const = default;
};

// Which of a number's limits a change sets.
enum class EParLimit { Min, Max, Default };

struct CParSpecialValue {
    long id = 0;
    std::string text;
    long state = 0;
};

struct CParDescription {
    std::string path;
    EParType type = EParType::Double;
    std::string unit;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    double defaultValue = 0;
    double increment = 0;
    std::vector<std::string> enumValues;
    std::vector<long> enumNumbers;  // the number of each enumeration text, in the same order

    // Where an enumeration number or text stands in the lists; -1 when it names no value.
    long EnumPosition(long number) const {
        for (size_t i = 0; i < enumNumbers.size(); ++i) {
            if (enumNumbers[i] == number) return static_cast<long>(i);
        }
        return -1;
    }
    long EnumPositionOfText(const std::string& text) const {
        for (size_t i = 0; i < enumValues.size(); ++i) {
            if (enumValues[i] == text) return static_cast<long>(i);
        }
        return -1;
    }
    std::vector<CParSpecialValue> specials;
    CParEntry initial;
    // A string parameter filled by a parameter function of a plug-in (empty: none).
    std::string functionPlugin;
    std::string functionExport;
};

const char* ParTypeName(EParType type);
