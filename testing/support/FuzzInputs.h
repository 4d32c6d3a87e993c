#pragma once
// The inputs a fuzzing harness's replay test runs in the normal build: every file of its seed corpus and
// of its past findings, in a fixed order.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace testing_support {

// The regular files below the folders, sorted within each folder; a missing folder adds nothing.
inline std::vector<std::filesystem::path> FuzzInputs(std::initializer_list<std::filesystem::path> folders) {
    std::vector<std::filesystem::path> inputs;
    for (const std::filesystem::path& folder : folders) {
        if (!std::filesystem::is_directory(folder)) continue;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    return inputs;
}

inline std::vector<std::uint8_t> FuzzInputBytes(const std::filesystem::path& input) {
    std::ifstream in(input, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace testing_support
