#pragma once
// What a shell command prints on its standard output (another program reading our files: ImageMagick's
// identify, Python); empty when it cannot be run.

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

}  // namespace testing_support
