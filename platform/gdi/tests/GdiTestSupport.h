#pragma once
// What the drawing tests share: a white picture to draw on, its pixels, and a place to keep the pictures.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "gdi/Bitmaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/Pictures.h"

namespace gdi_test {

// What a shell command writes to its standard output.
inline std::string run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
}

// The value of one "Name: value" line of pdfinfo.
inline std::string pdfinfo(const std::string& path, const std::string& field) {
    const std::string all = run("pdfinfo '" + path + "'");
    const std::size_t at = all.find(field + ":");
    if (at == std::string::npos) return {};
    std::size_t start = at + field.size() + 1;
    while (start < all.size() && all[start] == ' ') ++start;
    return all.substr(start, all.find('\n', start) - start);
}

// A file under the build folder that a person can look at after the test.
inline std::string keptPath(const std::string& name) {
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    return std::string(folder ? folder : ".") + "/" + name;
}

// A memory device context holding a white true-colour bitmap of width x height; deleted with the object.
class Canvas {
public:
    Canvas(int width, int height) : m_dc(CreateCompatibleDC(nullptr)) {
        HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        m_bitmap = CreateCompatibleBitmap(screen, width, height);
        DeleteDC(screen);
        m_old = SelectObject(m_dc, m_bitmap);
        PatBlt(m_dc, 0, 0, width, height, 0x00FF0062);  // WHITENESS
    }
    ~Canvas() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap; }
    // What the bitmap holds, whatever the clip (GetPixel answers CLR_INVALID outside it).
    COLORREF at(int x, int y) const {
        const QRgb p = gdi::imageOfBitmap(m_bitmap).pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    bool inked(int x, int y) const { return at(x, y) != RGB(255, 255, 255); }
    // The smallest rectangle (right and bottom exclusive) holding every pixel that is not white.
    RECT inkBox() const {
        const QImage image = gdi::imageOfBitmap(m_bitmap);
        RECT box{image.width(), image.height(), -1, -1};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }
    // Keeps the picture under the build folder for a person to look at.
    void keep(const std::string& name) const {
        const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
        gdi::saveBitmapPng(m_bitmap, std::string(folder ? folder : ".") + "/" + name + ".png");
    }

private:
    HDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

// A pen or brush selected for one scope, deleted afterwards.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : m_dc(dc), m_object(object), m_old(SelectObject(dc, object)) {}
    ~Selected() {
        SelectObject(m_dc, m_old);
        DeleteObject(m_object);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_object;
    HGDIOBJ m_old;
};

// Where a colour lies in a picture: the bounding box of its pixels, right and bottom inclusive; left above
// right when the colour is not there.
struct ColourBox {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
    bool operator==(const ColourBox&) const = default;
};

inline ColourBox colourBox(const QImage& image, COLORREF colour) {
    const QRgb wanted = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    ColourBox b;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (wanted & 0xFFFFFF)) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
    return b;
}

inline std::ostream& operator<<(std::ostream& out, const ColourBox& b) {
    return out << "(" << b.left << ", " << b.top << ") to (" << b.right << ", " << b.bottom << ")";
}

inline std::string buildDir() {
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    return folder ? folder : ".";
}

}  // namespace gdi_test
