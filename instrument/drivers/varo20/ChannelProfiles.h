#pragma once
// The response profiles of the Varo-20's 40 sensor channels, 81 values each from 380 to 780 nm in 5 nm
// steps: read from a profile file, their centroid wavelengths, and a measurement's channel values weighed
// by them and given in percent of the largest.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mfc/CString.h"

namespace zeltvaro20 {

constexpr int kProfileChannels = 40;
constexpr int kProfilePoints = 81;
constexpr double kProfileFirstNm = 380.0;
constexpr double kProfileStepNm = 5.0;

using Profile = std::array<double, kProfilePoints>;
using ChannelValues = std::array<double, kProfileChannels>;

// Every profile starts at 0, so that rows a short file does not supply weigh nothing.
struct ChannelProfiles {
    std::array<Profile, kProfileChannels> rows{};
};

// The lines of the text, the n-th the profile of channel n: 81 comma-separated numbers in "C" notation;
// further lines and fields are ignored. Rows are taken as far as they read; true only when all 40 were
// complete and every value a finite number.
bool parseProfileText(std::string_view text, ChannelProfiles& profiles);
// Far more than 40 lines of 81 numbers take in any notation; lines past the 40th are not read at all.
constexpr std::size_t kMaxProfileFileBytes = 4 * 1024 * 1024;

enum class ProfileFileRead { Complete, Incomplete, TooLarge };
// The same from a file: Incomplete also when it cannot be read; TooLarge, with no row taken, when its first
// 40 lines hold more than kMaxProfileFileBytes.
ProfileFileRead loadProfileFile(const CString& path, ChannelProfiles& profiles);

// "Profile01.csv" for the measuring-angle code 21, "Profile02.csv" for 22, "Profile10.csv" otherwise.
CString profileFileName(int areaCode);
// The angle digit of the profile commands: 0 for area code 21, 1 for 22, 2 otherwise.
int profileAngle(int areaCode);

// The commands, without line ends, that write one channel's profile into the instrument: "sps" with the
// angle digit, the channel (1 to 40) and the first three values, then 26 "cnt" with three values each,
// every value "%16lf" in "C" notation.
std::vector<std::string> profileWriteCommands(int angle, int channel, const Profile& profile);

double profileSum(const Profile& profile);
// The wavelength of the profile's centre of weight; none for a profile that sums to 0.
std::optional<double> centroidWavelength(const Profile& profile);

// What the instrument's range number makes of the "rtr" factors: 10^10 for range 1 down to 10^6 for 5
// and any other.
double rangeDivisor(int range);

// The channel values (negatives as 0) times their range factors over their profile sums, in percent of
// the largest; a channel whose profile sums to 0 weighs 0, and when nothing weighs anything all are 0.
// Returns the largest weighed value times 1000.
double relativeValues(const ChannelValues& values, const ChannelValues& rangeFactors, const ChannelValues& sums,
                      ChannelValues& percent);

}  // namespace zeltvaro20
