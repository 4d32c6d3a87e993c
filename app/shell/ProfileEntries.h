#pragma once
// Profile entries of the application's section that several of its sources read or write.

// The luminance unit of the instrument and of every document's colour calculation.
constexpr const char* kBrightnessUnit = "OptionBrightnessUnit";
// The section of the shortcut keys' assignments.
constexpr const char* kShortcutSection = "MyShortCut";
// 0 until the welcome dialog was answered with "do not show again".
constexpr const char* kWelcomeStartFlag = "WelcomeStartFlag";
// Whether the program connects to the instrument at start, and whether without asking.
constexpr const char* kConnectFlag = "ConnectFlag";
constexpr const char* kAutoConnect = "AutoConnect";
// 1: the list grids show entries as columns.
constexpr const char* kViewSideways = "ViewSideways";
