#pragma once
// Profile entries of the application's section that several of its sources read or write.

// The luminance unit of the instrument and of every document's colour calculation.
constexpr const char* kBrightnessUnit = "OptionBrightnessUnit";
// 0 until the welcome dialog was answered with "do not show again".
constexpr const char* kWelcomeStartFlag = "WelcomeStartFlag";
