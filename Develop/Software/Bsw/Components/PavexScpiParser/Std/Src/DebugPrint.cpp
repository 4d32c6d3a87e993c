/*
 * Formats the arguments into a fixed stack buffer and passes the text to OutputDebugStringA; a
 * null format prints nothing.
 */
#include "DebugPrint.h"

#include <cstdarg>
#include <cstdio>

#include "win32/DebugOutput.h"

void DebugPrint(const char* format, ...) {
    if (format == nullptr) return;
    char buffer[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    OutputDebugStringA(buffer);
}
