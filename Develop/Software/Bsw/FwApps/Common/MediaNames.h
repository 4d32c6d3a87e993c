#pragma once
// File names as the rules receive them: Windows or Linux form, always looked up in the media folder.

#include <string>

// The name with every "\" turned into "/".
std::string ForwardSlashes(std::string name);

// True when the name stands for a readable file of the media folder; a name the folder refuses names no
// file.
bool MediaFileExists(const std::string& name);

// The part after the last "/" (all of it without one).
std::string LastPathSection(const std::string& name);
