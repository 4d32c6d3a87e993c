#pragma once
// The folder of the system's sounds, where a sound file chooser starts. A setting of the machine: the
// string value "MediaPath" of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion when it is set
// and not empty, else "/usr/share/sounds/".

#include <string>

namespace win32 {

constexpr const char* kMediaFolderKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr const char* kMediaFolderValue = "MediaPath";
constexpr const char* kDefaultMediaFolder = "/usr/share/sounds/";

// Always ends with a separator ('\' or '/', whichever the setting uses).
std::string mediaFolder();

}  // namespace win32
