#pragma once
// The SCPI error numbers the commands give (0 success).

namespace scpi_result {
constexpr int kOk = 0;
constexpr int kNotHandled = -100;
constexpr int kSuffixOutOfRange = -114;
constexpr int kNumericNotAllowed = -128;
constexpr int kInvalidSuffix = -131;
constexpr int kInvalidCharacterData = -141;
constexpr int kSettingsConflict = -221;
constexpr int kOutOfRange = -222;
constexpr int kFileNameNotFound = -256;
constexpr int kDisabled = 67;
}  // namespace scpi_result
