#pragma once
// The two record lists of a calculator. The numbers are the list kinds callers pass: 0 sample, 1 target.

namespace tintoric {

enum class Side { Sample = 0, Target = 1 };

inline constexpr int indexOf(Side side) { return static_cast<int>(side); }

}  // namespace tintoric
