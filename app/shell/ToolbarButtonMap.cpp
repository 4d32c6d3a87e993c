/*
 * Builds the toolbar table on the first call and returns the same array on every later one. Build
 * writes the text buttons, then the group combo box, then the commands that follow it; a
 * function-local static keeps the result, so the reference stays valid while the program runs.
 */
#include "ToolbarButtonMap.h"

namespace {

// The combo box: child, visible, both scroll bars, drop-down list; 200 wide at least 40, 300 dropped.
constexpr UINT kComboStyle = 0x30000000;
constexpr UINT kComboWindowStyle = 0x50300003;
constexpr UINT kComboWidths = 0x002800C8;
constexpr UINT kComboDropHeight = 300;

constexpr UINT kTextCommands[] = {57600, 57601, 57603, 57604, 57607, 57609, 57665, 57635, 57634, 57637, 10201, 10205, 10206,
                                  10207, 10301, 10302, 10303, 10304, 10306, 10308, 10309, 10314, 10315, 10413};
constexpr UINT kAfterCombo[] = {10409, 10410};

// The size is exact: 24 text commands, the combo box, 2 commands after it and the end entry make
// 28. A longer command list needs a larger size here and in the header.
std::array<SECBtnMapEntry, 28> Build() {
    std::array<SECBtnMapEntry, 28> map{};
    std::size_t n = 0;
    for (const UINT command : kTextCommands) map[n++] = {RUNTIME_CLASS(SECTBTextButton), command, 0, {0, 0, 0, 0, 0}};
    map[n++] = {RUNTIME_CLASS(SECComboBtn), kGroupComboCommand, kComboStyle,
                {kGroupComboControl, kComboWindowStyle, kComboWidths, kComboDropHeight, 0}};
    for (const UINT command : kAfterCombo) map[n++] = {RUNTIME_CLASS(SECTBTextButton), command, 0, {0, 0, 0, 0, 0}};
    map[n] = {nullptr, 0, 0, {0, 0, 0, 0, 0}};
    return map;
}

}  // namespace

const std::array<SECBtnMapEntry, 28>& ToolbarButtonMap() {
    static const std::array<SECBtnMapEntry, 28> map = Build();
    return map;
}
