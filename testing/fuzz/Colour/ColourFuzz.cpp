/*
 * Feeds arbitrary bytes to three readers of the colour library and calls abort() when a result
 * breaks a rule checked here, so a wrong answer shows up like a crash. The illuminant store and
 * the hue-angle reader get the bytes as stored data, the Munsell converter as three doubles.
 */
#include "ColourFuzz.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "CalculateRoutineLightSource.h"
#include "FuzzArchiveLoad.h"
#include "MunsellConverter.h"
#include "UserIlluminantStore.h"

int fuzzUserIlluminant(const std::uint8_t* data, std::size_t size) {
    UserIlluminantStore* store = UserIlluminantStore::Acquire();
    testing_support::loadRecord(*store, data, size);
    for (int n = 1; n <= UserIlluminantStore::kEntries; ++n) {
        CString name;
        const double* values = store->GetIlluminant(n, name);
        if (values == nullptr) std::abort();
        // volatile keeps the reads in the program, so a sanitizer sees each value being touched.
        volatile double sum = 0;
        for (int i = 0; i < UserIlluminantStore::kPoints; ++i) sum = sum + values[i];
    }
    testing_support::storeRecord(*store);
    UserIlluminantStore::Release();
    return 0;
}

int fuzzHueAngleFile(const std::uint8_t* data, std::size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz-hue-" + std::to_string(getpid()) + ".deg")).string();
    {
        // The inner scope closes the stream, so the bytes are written out before the file is read.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    double table[tintoric::lightsource::kHueAngles] = {};
    // The range test below is negated as a whole because NaN fails both comparisons and so aborts
    // too.
    if (tintoric::lightsource::readHueAngleFile(path, table)) {
        // A file that is taken must hold only angles of one turn.
        for (double angle : table)
            if (!(angle >= 0.0 && angle <= 2.0 * M_PI)) std::abort();
    }
    std::filesystem::remove(path);
    return 0;
}

int fuzzMunsell(const std::uint8_t* data, std::size_t size) {
    double lch[3] = {};
    // Input shorter than 24 bytes leaves the remaining values 0; bytes beyond 24 are ignored.
    if (size > 0) std::memcpy(lch, data, size < sizeof lch ? size : sizeof lch);
    // Set to -1 so that a refused conversion that writes nothing is caught: failure must give
    // three zeros.
    double hvc[3] = {-1, -1, -1};
    MunsellConverter converter;
    if (converter.convert(lch, hvc)) {
        // A neutral grey has no hue: 0 with chroma 0.
        if (!(hvc[0] >= 0.0 && hvc[0] <= 10.0) || !std::isfinite(hvc[1]) || !std::isfinite(hvc[2])) std::abort();
    } else if (hvc[0] != 0.0 || hvc[1] != 0.0 || hvc[2] != 0.0) {
        std::abort();
    }
    return 0;
}
