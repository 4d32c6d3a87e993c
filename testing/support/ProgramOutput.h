#pragma once
// What a shell command prints on its standard output (another program reading our files: ImageMagick's
// identify, Python); empty when it cannot be run.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testing_support {

inline std::string ProgramOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        ::pclose(pipe);
    }
    return out;
}

// Runs a command, adds what it wrote on both its outputs to `output` and gives its exit status (-1 when it
// could not run or did not exit).
inline int RunProgram(const std::string& command, std::string& output) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return -1;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) output += buffer.data();
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
