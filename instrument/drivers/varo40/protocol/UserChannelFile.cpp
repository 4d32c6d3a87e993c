/*
 * Turns the contents of a channel file into a list of command texts without sending anything.
 * Markers and ID are checked by their own functions; channelWrites then tests each flagged point
 * and formats its command in the same step, so the list breaks off at the first bad point. The ID
 * passed to channelWrites is formatted unchecked, so it has to come from channelFileId.
 */
#include "UserChannelFile.h"

#include <algorithm>
#include <cstddef>

#include "FrameworkIds.h"
#include "Varo40Commands.h"
#include "Varo40Reply.h"

namespace varo40 {

namespace {

// The table number is the first field of a point command: "UCPS,0,03,000,..." writes a wavelength
// of channel 3, "UCPS,1,03,000,..." a level factor.
constexpr int kTableWavelength = 0;
constexpr int kTableLevel = 1;

// Written so that NaN fails every rule.
bool wavelengthFits(const std::vector<double>& wave, std::size_t i) {
    // Points are 1 nm apart, so the index is added to the first wavelength: with 380 nm first,
    // point 10 is nominally 390 nm and may hold 388 to 392.
    const double nominal = framework_ids::kSpectrumFirstNm + static_cast<double>(i);
    const double v = wave[i];
    if (!(v - nominal >= -kMaxWavelengthShift && v - nominal <= kMaxWavelengthShift))
        return false;
    // The last point has no successor; testing that first keeps wave[i + 1] inside the table.
    // Equal neighbours are allowed.
    return i + 1 >= static_cast<std::size_t>(framework_ids::kSpectrumPoints) || v <= wave[i + 1];
}

bool levelFits(double v) { return v >= kMinLevelFactor && v <= kMaxLevelFactor; }

// Adds nothing when the value has no hex form, so the list never holds a half-made command.
bool addPoint(std::vector<CString>& commands, int table, int channel, std::size_t point, double value) {
    const std::optional<CString> hex = hexOfValue(value);
    if (!hex)
        return false;
    CString command;
    command.Format(commands::kWriteChannelPoint, table, channel, static_cast<int>(point), hex->GetString());
    commands.push_back(command);
    return true;
}

}  // namespace

bool hasChannelFileMarkers(const CString& waveMarker, const CString& levelMarker) {
    CString wave = waveMarker;
    CString level = levelMarker;
    return wave.TrimLeft(' ') == kWaveMarker && level.TrimLeft(' ') == kLevelMarker;
}

std::optional<CString> channelFileId(const CString& storedId) {
    CString id = storedId;
    id.TrimLeft(' ');
    // Rules out DEL and all bytes above it; the cast keeps a signed char from making such bytes
    // negative and letting them through.
    const bool ascii = std::all_of(id.view().begin(), id.view().end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x7F; });
    if (!ascii || !isSafeField(id, kMaxChannelIdLength))
        return std::nullopt;
    return id;
}

ChannelWrites channelWrites(int channel, const CString& id, int waveFlag, const std::vector<double>& wave,
                            int levelFlag, const std::vector<double>& level) {
    ChannelWrites writes;
    const auto points = static_cast<std::size_t>(framework_ids::kSpectrumPoints);
    // Must come before the loop, which indexes the tables without a check of its own. An unflagged
    // table may have any size.
    if ((waveFlag != 0 && wave.size() < points) || (levelFlag != 0 && level.size() < points))
        return writes;
    // The two tables are interleaved: wavelength 0, level 0, wavelength 1 and so on. A bad level
    // at point 5 therefore still leaves six wavelengths and five levels in the list.
    for (std::size_t i = 0; i < points; ++i) {
        if (waveFlag != 0 && !(wavelengthFits(wave, i) && addPoint(writes.commands, kTableWavelength, channel, i, wave[i])))
            return writes;
        if (levelFlag != 0 && !(levelFits(level[i]) && addPoint(writes.commands, kTableLevel, channel, i, level[i])))
            return writes;
    }
    CString command;
    command.Format(commands::kWriteChannelFileId, channel, id.GetString());
    writes.commands.push_back(command);
    writes.commands.emplace_back(commands::kStoreChannel);
    writes.complete = true;
    return writes;
}

}  // namespace varo40
