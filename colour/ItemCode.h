#pragma once
// The colour item code: one signed integer names an item, the illuminant slot it is computed under and
// whether the sample's value or the difference sample minus target is wanted.
//
//   |code| > 10000      slot code: slot = |code / 10000| (1 to 3), item = code % 10000 with the code's sign
//   301 .. 799          1-nm spectral value at code nm (380 .. 780 carry values)
//   800 + n, 900 + n    K/S and absorbance of the 10-nm reflectance at 360 + 10 n nm (n = 0 .. 42),
//                       with or without a slot
//   anything else       not a colour item
//
// Within an item, the group is item / 100 * 100 and the component item % 100.

#include <cstdlib>

namespace tintoric::ItemCode {

inline constexpr int kSlotFactor = 10000;

constexpr bool isSlotCode(int code) { return code > kSlotFactor || code < -kSlotFactor; }

// 0 for a code without a slot. Integer division truncates towards zero, as the codes were designed for.
constexpr int slotOf(int code) {
    return isSlotCode(code) ? (code < 0 ? -(code / kSlotFactor) : code / kSlotFactor) : 0;
}

// The item with the code's sign; a code without a slot is its own item.
constexpr int itemOf(int code) { return code % kSlotFactor; }

constexpr int groupOf(int item) { return item / 100 * 100; }
constexpr int componentOf(int item) { return item % 100; }

// -1 for a difference (sample minus target), +1 for a value of its own.
constexpr int signOf(int code) { return code < 0 ? -1 : 1; }

constexpr bool isSpectral1nmCode(int code) { return code >= 301 && code <= 799; }

// K/S (800 + n) or absorbance (900 + n) of the 10-nm reflectance, n = 0 .. 42, slot or not.
constexpr bool isSpectral10nmItem(int item) { return (item >= 800 && item <= 842) || (item >= 900 && item <= 942); }

// Codes the calculator computes anything for: slot codes and 301 .. 999.
constexpr bool isColourItemCode(int code) { return isSlotCode(code) || (code >= 301 && code <= 999); }

// The colour-space groups, each a triple computed together. 1120 and 1220 (the DIN99 spaces) are groups
// of their own although their items divide into 1100 and 1200.
inline constexpr int kGroupXYZ = 1000;
inline constexpr int kGroupLab = 1100;
inline constexpr int kGroupDin99Lab = 1120;
inline constexpr int kGroupLCh = 1200;
inline constexpr int kGroupDin99LCh = 1220;
inline constexpr int kGroupYxy = 1300;
inline constexpr int kGroupLuv = 1400;
inline constexpr int kGroupUv = 1500;
inline constexpr int kGroupHunterLab = 1600;

}  // namespace tintoric::ItemCode
