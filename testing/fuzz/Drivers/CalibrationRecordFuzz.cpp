// The calibration and correction records of the shared driver code, loaded from fuzzed file contents and,
// where the record is stored again by an editor, stored back.

#include <algorithm>
#include <cmath>
#include <vector>

#include "FuzzArchiveLoad.h"
#include "DriverFuzz.h"
#include "FrameworkIds.h"
#include "FuzzInputLines.h"
#include "LensCorrData.h"
#include "LevelCorrData.h"
#include "NdCorrData.h"
#include "UserCalData.h"
#include "WavelengthCorrData.h"
#include "WhiteCalibrationData.h"

using driver_fuzz::kMaxInput;
using testing_support::loadRecord;
using testing_support::storeRecord;

namespace {

// Every point's factor, one index either side of the table too, read as the correction chain reads them.
template <class Record>
float sumOfValues(const Record& record) {
    float sum = 0.0f;
    // Both ends lie outside the table, so getValue must accept -1 and kSpectrumPoints; a table of
    // n points is asked n + 2 times.
    for (int index = -1; index <= framework_ids::kSpectrumPoints; ++index)
        sum += record.getValue(index);
    return sum;
}

template <class Record>
void loadTextRecord(const std::uint8_t* data, std::size_t size) {
    Record record;
    // A failed load only marks the record invalid. The reads and the store below still run, so
    // they also meet a record that was filled in part.
    record.setValid(loadRecord(record, data, size));
    (void)record.getName().GetLength();
    (void)sumOfValues(record);
    storeRecord(record);
}

}  // namespace

int fuzzLevelCorrData(const std::uint8_t* data, std::size_t size) {
    // An input of exactly 65536 bytes still runs; only longer ones are passed over.
    if (size > kMaxInput) return 0;
    LevelCorrData level;
    level.setValid(loadRecord(level, data, size));
    (void)level.getComment().GetLength();
    (void)level.getNdTag().GetLength();
    (void)sumOfValues(level);
    storeRecord(level);
    return 0;
}

int fuzzWavelengthCorrData(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    WavelengthCorrData wavelength;
    wavelength.setValid(loadRecord(wavelength, data, size));
    (void)wavelength.getComment().GetLength();
    double sum = 0.0;
    // Each entry pairs an index with a fraction: 12 and 0.25 add 12.25. The sum only serves to
    // touch every entry.
    for (const auto& [index, fraction] : wavelength.getTable())
        sum += index + static_cast<double>(fraction);
    (void)sum;
    storeRecord(wavelength);
    return 0;
}

int fuzzUserCalData(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    UserCalData channel;
    channel.setLoaded(loadRecord(channel, data, size));
    (void)channel.getId().GetLength();
    (void)channel.getWaveMarker().GetLength();
    (void)channel.getLevelMarker().GetLength();
    double sum = 0.0;
    // The two tables are walked separately, each by its own length, so neither loop relies on them
    // being equally long.
    for (const double value : channel.getWaveTable()) sum += value;
    for (const double value : channel.getLevelTable()) sum += value;
    (void)sum;
    storeRecord(channel);
    return 0;
}

int fuzzTextCorrData(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    // The same bytes are read twice into separate records, so nothing the first reader leaves
    // behind can affect the second.
    loadTextRecord<LensCorrData>(data, size);
    loadTextRecord<NdCorrData>(data, size);
    return 0;
}

int fuzzWhiteCalibrationData(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput) return 0;
    WhiteCalibrationData white;
    // Unlike the other records, this one is dropped when loading fails, and it is not stored back.
    if (!loadRecord(white, data, size)) return 0;
    // The driver's factors of a calibration: measured white / reference, point by point.
    const std::vector<double> reference = white.getReference();
    std::vector<double> factors(reference.size(), 0.0);
    // The measured white is taken as 100 at every point, so a reference of 80 gives 1.25. A
    // reference of 0 gives 0 instead of a division by zero.
    for (std::size_t i = 0; i < reference.size(); ++i)
        factors[i] = reference[i] != 0.0 ? 100.0 / reference[i] : 0.0;
    white.setFactors(factors);
    // A NaN reference, or one so small that the quotient overflows, such as 1e-307, makes the
    // calibration invalid. An empty reference counts as valid, since all_of is true for an empty
    // range.
    white.setValid(std::all_of(factors.begin(), factors.end(), [](double f) { return std::isfinite(f); }));
    return 0;
}
