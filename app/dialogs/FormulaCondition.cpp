#include "FormulaCondition.h"

#include <array>
#include <string_view>

namespace {

struct Condition {
    int number;
    std::string_view name;
};

// Integrating sphere (SCI, SCE), gloss geometries, UV filters, white and black backing, and the banks of
// the contrast and RGB documents.
constexpr std::array<Condition, 15> kConditions{{
    {101, "SCI"}, {102, "SCE"}, {201, "25D"}, {202, "45D"}, {203, "75D"},
    {301, "UVF"}, {302, "UVC"}, {303, "UVA"}, {401, "WHT"}, {402, "BLK"},
    {501, "WT"},  {502, "BK"},  {503, "RD"},  {504, "GR"},  {505, "BL"},
}};

constexpr std::string_view kNone = "0";

}  // namespace

namespace FormulaCondition {

CString NameOf(int number) {
    for (const Condition& condition : kConditions) {
        if (condition.number == number) return CString(condition.name);
    }
    return CString(kNone);
}

CString SuffixOf(int number) { return "$" + NameOf(number); }

int NumberOf(const CString& name) {
    for (const Condition& condition : kConditions) {
        if (name.view() == condition.name) return condition.number;
    }
    return 0;
}

}  // namespace FormulaCondition
