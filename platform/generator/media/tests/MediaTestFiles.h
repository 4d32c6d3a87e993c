#pragma once
// Files for the media tests: a private PAVEX_HOME whose media folder the tests fill with fixtures.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempHome.h"
#include "generator/media/MediaFolder.h"

namespace mediatest {

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class MediaHome : public ::testing::Test {
protected:
    std::filesystem::path Media() const { return std::filesystem::path(BtMediaFolder()); }

    // Copies a fixture into the media folder under `name`.
    void Put(const std::filesystem::path& fixture, const std::string& name) const {
        WriteBytes(Media() / name, ReadBytes(fixture));
    }

    testing_support::TempHome m_home{"pavex-media"};
};

}  // namespace mediatest
