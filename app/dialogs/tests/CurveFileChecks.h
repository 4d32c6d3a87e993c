#pragma once
// Checks of written spectrum files shared by the file and the dialog tests.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace spectrum_file_test {

inline std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Values as Python's float() reads every line of a file (tools/curve_files/read_values.py).
inline std::vector<double> ReadWithPython(const std::string& path) {
    const std::string command =
        "/usr/bin/python3 " LUMETRA_SOURCE_ROOT "/tools/curve_files/read_values.py '" + path + "'";
    std::vector<double> values;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return values;
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    if (::pclose(pipe) != 0) return {};
    std::istringstream in(output);
    in.imbue(std::locale::classic());
    std::size_t count = 0;
    in >> count;
    for (double v; values.size() < count && in >> v;) values.push_back(v);
    return values;
}

}  // namespace spectrum_file_test
