#pragma once
// Picture files for the viewer's tests, written here: JPEGs through libjpeg's own compressor (quality 100,
// no chroma subsampling, so that decoded colours stay within a few levels of the written ones) and 24-bit
// Windows bitmaps byte by byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace picture_test {

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

// Rows top-down, `components` bytes a pixel in the colour space given (JCS_RGB, JCS_GRAYSCALE, JCS_CMYK).
inline void writeJpeg(const std::string& path, int width, int height, J_COLOR_SPACE space, int components,
                      const std::vector<std::uint8_t>& samples) {
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(width * height * components));
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline * width * components);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

inline void writeRgbJpeg(const std::string& path, int width, int height, const std::vector<Rgb>& pixels) {
    std::vector<std::uint8_t> samples;
    for (const Rgb& p : pixels) samples.insert(samples.end(), {p.r, p.g, p.b});
    writeJpeg(path, width, height, JCS_RGB, 3, samples);
}

inline std::vector<Rgb> solid(int width, int height, Rgb colour) {
    return std::vector<Rgb>(static_cast<std::size_t>(width * height), colour);
}

inline void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A bottom-up 24-bit BI_RGB bitmap file; pixels top-down.
inline void writeBmp(const std::string& path, int width, int height, const std::vector<Rgb>& pixels) {
    const int stride = (width * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> out = {'B', 'M'};
    putLE(out, static_cast<std::uint32_t>(54 + stride * height), 4);
    putLE(out, 0, 4);
    putLE(out, 54, 4);
    putLE(out, 40, 4);
    putLE(out, static_cast<std::uint32_t>(width), 4);
    putLE(out, static_cast<std::uint32_t>(height), 4);
    putLE(out, 1, 2);
    putLE(out, 24, 2);
    for (int i = 0; i < 6; ++i) putLE(out, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb& p = pixels[static_cast<std::size_t>(y * width + x)];
            out.insert(out.end(), {p.b, p.g, p.r});
        }
        out.resize(out.size() + static_cast<std::size_t>(stride - width * 3), 0);
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()),
                                                static_cast<std::streamsize>(out.size()));
}

// A folder of its own under the test's temporary folder.
inline std::filesystem::path freshFolder(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / ("imagora-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace picture_test
