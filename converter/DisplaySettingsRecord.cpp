#include "DisplaySettingsRecord.h"

#include <initializer_list>

#include "ConverterTexts.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"

IMPLEMENT_DYNAMIC(DisplaySettingsRecord, CObject)

namespace {

// Default columns of the lists: Y, x, y and their differences for light sources (slot 1 of the item
// codes, negative for a difference), L*, a*, b* and their differences for object colours.
constexpr DisplayItem kLightSourceItems[] = {
    {1000, -1, -1},  {11301, 2, 4},  {11302, 4, 8},  {11303, 4, 8},  {12161, 0, 0},
    {12162, 4, 8},   {1005, -1, -1}, {-11301, 2, 4}, {-11302, 4, 8}, {-11303, 4, 8},
};
constexpr DisplayItem kObjectColourItems[] = {
    {1000, -1, -1},  {11101, 2, 4},  {11102, 2, 4},  {11103, 2, 4}, {-11101, 2, 4},
    {-11102, 2, 4},  {-11103, 2, 4}, {1005, -1, -1}, {11302, 4, 8}, {11303, 4, 8},
};

constexpr DWORD kWhite = 0xFFFFFF;
constexpr int kPrintMargin = 2000;  // 1/100 mm
constexpr int kZoomPercent = 100;

// Three colour tables of eight colours each.
constexpr DWORD kColourTables[] = {
    0x808080, kWhite, 0,        kWhite, 0,        kWhite, 0x808080, kWhite,
    0x80,     kWhite, 0x8080,   kWhite, 0x8000,   kWhite, 0x800000, kWhite,
    0x80,     kWhite, 0x8080,   kWhite, 0x8000,   kWhite, 0x800000, kWhite,
};

void put32(CArchive& ar, std::initializer_list<DWORD> values) {
    for (DWORD value : values) ar << value;
}

void put16(CArchive& ar, std::initializer_list<WORD> values) {
    for (WORD value : values) ar << value;
}

}  // namespace

DisplaySettingsRecord::DisplaySettingsRecord(bool lightSource) {
    m_passText.LoadString(converter::kPassJudgeText);
    m_failText.LoadString(converter::kFailJudgeText);
    m_warningText.LoadString(converter::kWarningJudgeText);
    m_items.reserve(kItemCapacity);
    if (lightSource) {
        m_items.assign(std::begin(kLightSourceItems), std::end(kLightSourceItems));
    } else {
        m_items.assign(std::begin(kObjectColourItems), std::end(kObjectColourItems));
    }
}

DisplaySettingsRecord::~DisplaySettingsRecord() = default;

void DisplaySettingsRecord::Serialize(CArchive& ar) {
    if (ar.IsLoading()) AfxThrowNotSupportedException();
    // Judgement display: pass and fail colours and texts, value colours, warning colours and level.
    put32(ar, {0x326432, kWhite, 0x282896, kWhite});
    ar << m_passText << m_failText;
    put32(ar, {0x326432, 0x282896, kWhite, kWhite, 0, 0x78F0F0});
    ar << m_warningText;
    put32(ar, {0x78F0F0, kWhite, 80});
    put16(ar, {0});
    // No user formulas.
    put32(ar, {0});
    // Naming of new targets and samples.
    put16(ar, {0, 0});
    put32(ar, {0});
    ar << CString();
    put32(ar, {1, 0});
    ar << CString();
    put32(ar, {1, 3, kWhite});
    // List page, layout sheets and status window.
    put16(ar, {0, 1, 1});
    put32(ar, {0xF0F078, 0x78F0F0, kWhite, 0xC09E7D, kWhite});
    put16(ar, {1, 1});
    put32(ar, {kWhite, 0xC0C0C0});
    put16(ar, {1});
    put32(ar, {kWhite, 0});
    // Page setup.
    put16(ar, {0});
    put32(ar, {1});
    put16(ar, {0});
    put32(ar, {kPrintMargin, kPrintMargin, kPrintMargin, kPrintMargin});
    put16(ar, {0});
    ar << CString() << CString();
    // Item list.
    ar << static_cast<DWORD>(m_items.size());
    for (const DisplayItem& item : m_items) ar << item.code << item.value1 << item.value2;
    put32(ar, {kZoomPercent});
    for (DWORD colour : kColourTables) ar << colour;
    // Averaging and interval measurement, no optional tolerances, three reserved values.
    put32(ar, {1});
    put16(ar, {0});
    put32(ar, {2});
    put16(ar, {0});
    put32(ar, {2, 0, 0, 0, 0, 0, 0, 0});
}
