#pragma once
// The table the main frame hands to its toolbar manager: the class, style and data words of each command's
// button, ended by an all-zero entry. All buttons are text buttons except the group combo box.

#include <array>

#include "grid/SECStdBtn.h"

constexpr UINT kGroupComboCommand = 10416;
constexpr UINT kGroupComboControl = 10420;

const std::array<SECBtnMapEntry, 28>& ToolbarButtonMap();
