/*
 * Appends each text to a log file if the environment asks for it, opening and closing the file on
 * every call.
 */
#include "win32/DebugOutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "win32/Module.h"

void OutputDebugStringA(LPCSTR outputString) {
    if (outputString == nullptr) return;
    const char* enabled = std::getenv("PAVEX_DEBUG_OUTPUT");
    if (enabled == nullptr || std::strcmp(enabled, "1") != 0) return;
    static std::mutex lock;
    // Keeps a text and its added newline together when several threads write.
    std::lock_guard guard(lock);
    const std::string path = pavexHome() + "debug.log";
    if (FILE* file = std::fopen(path.c_str(), "a")) {
        std::fputs(outputString, file);
        const std::size_t length = std::strlen(outputString);
        if (length == 0 || outputString[length - 1] != '\n') std::fputc('\n', file);
        std::fclose(file);
    }
}
