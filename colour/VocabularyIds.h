#pragma once
// Vocabrix string ids of the observer and illuminant names.

namespace tintoric::VocabularyIds {

inline constexpr int kNoObserver = 22740;  // also the name of illuminant 0
inline constexpr int kObserver2Degree = 22730;
inline constexpr int kObserver10Degree = 22731;

// Name id of an illuminant code (0 .. 17, 101 .. 103); 0 for a code without a name.
int illuminantNameId(int code);

}  // namespace tintoric::VocabularyIds
