#pragma once
// What the dialogs are told of the instrument's three user adapter memories (adapter slots 0, 1, 2, the
// lens codes 4, 5, 6): whether each holds a correction, its comment, and which corrections it holds.

#include <array>

#include "mfc/CString.h"

namespace zeltvaro20 {

constexpr int kAdapterSlots = 3;
// Values of one adapter memory, one per sensor channel.
constexpr int kAdapterValues = 40;

struct AdapterSlots {
    std::array<bool, kAdapterSlots> present{};
    // The user's comment, after the two flag characters.
    std::array<CString, kAdapterSlots> comments{};
    std::array<bool, kAdapterSlots> lens{};
    std::array<bool, kAdapterSlots> nd{};
};

// The settings of the calibration-channel editor kept in the registry between its sessions.
struct ChannelEditorSettings {
    int colorSpace = 1300;
    int selectUserArea = 0;
    int lensCheck = 0;
    CString lensPath = " ";
    int ndCheck = 0;
    CString ndPath = " ";
};

}  // namespace zeltvaro20
