#pragma once
// What the library tells about itself: its version block and the class data of its component.

inline constexpr const char* kPavexFSoftFileDescription = "Component of Firmware Pavex: PavexFSoft";
inline constexpr const char* kPavexFSoftInternalName = "PavexFSoft";
inline constexpr const char* kPavexFSoftFileVersion = "02.00.00.00";
inline constexpr const char* kPavexFSoftProductVersion = "02.00.00.00";
// The library registers itself.
inline constexpr const char* kPavexFSoftSelfRegister = "OLESelfRegister";
