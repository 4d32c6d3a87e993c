#pragma once
// Hands a saved file to the desktop's mail program: "xdg-email --attach <file>", started as an argument
// vector (no shell reads the file name) and waited for.

#include <string>

namespace mail_attachment {

constexpr const char* kMailProgram = "xdg-email";

// The program's path from the folders of PATH; empty when it is not installed.
std::string FindProgram(const char* name = kMailProgram);

// True when the program ran and reported success.
bool Attach(const std::string& program, const std::string& file);

}  // namespace mail_attachment
