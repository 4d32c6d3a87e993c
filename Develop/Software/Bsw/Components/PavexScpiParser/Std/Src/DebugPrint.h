#pragma once
// Debug texts of the component, printf-style, cut to 1023 characters.

void DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
