// The Varo-20's channel-profile files, with the centroids and weighing computed from what they gave.

#include <string_view>

#include "ChannelProfiles.h"
#include "DriverFuzz.h"
#include "FuzzInputLines.h"

int fuzzVaro20ProfileFiles(const std::uint8_t* data, std::size_t size) {
    // The parse result is dropped below, so the sums, centroids and relative values are also
    // computed from whatever rows a refused text left in profiles.
    if (size > driver_fuzz::kMaxInput) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zeltvaro20::ChannelProfiles profiles;
    (void)zeltvaro20::parseProfileText(text, profiles);
    zeltvaro20::ChannelValues sums{};
    zeltvaro20::ChannelValues values{};
    for (std::size_t i = 0; i < profiles.rows.size(); ++i) {
        sums[i] = zeltvaro20::profileSum(profiles.rows[i]);
        values[i] = profiles.rows[i][0];
        (void)zeltvaro20::centroidWavelength(profiles.rows[i]);
    }
    // Each value is its row's first entry, and the same sums are passed twice, as second and third
    // argument.
    zeltvaro20::ChannelValues percent{};
    (void)zeltvaro20::relativeValues(values, sums, sums, percent);
    return 0;
}
