#pragma once
// What a user-calibration channel file (".ucf") becomes on its way into the instrument: its markers and ID
// checked, and the commands that write its tables point by point. The points are checked in the order they
// are sent, so a file with a bad point writes the points before it and never reaches the commit.

#include <optional>
#include <vector>

#include "mfc/CString.h"

namespace varo40 {

// A wavelength may lie this far (nm) from its point's nominal wavelength.
constexpr double kMaxWavelengthShift = 2.0;
constexpr double kMinLevelFactor = 0.001;
constexpr double kMaxLevelFactor = 1000.0;
// The channel ID's field on the wire.
constexpr int kMaxChannelIdLength = 10;

inline constexpr const char* kWaveMarker = "[Wave]";
inline constexpr const char* kLevelMarker = "[Level]";

// Both markers, leading blanks aside, exactly as written.
bool hasChannelFileMarkers(const CString& waveMarker, const CString& levelMarker);
// The ID as it goes on the wire: leading blanks removed; none unless it is at most 10 printable ASCII
// characters without a comma, so that it stays one field of one command.
std::optional<CString> channelFileId(const CString& storedId);

struct ChannelWrites {
    // The command lines, without their line end.
    std::vector<CString> commands;
    // Every point passed: the ID and the commit close the list. Otherwise the list ends before the first
    // point that broke the rules.
    bool complete = false;
};

// The writes of a channel file: for each point the wavelength (when its flag is set; within 2 nm of the
// point and not above the next one) and the level factor (when its flag is set; 0.001 to 1000), then the
// ID and the commit. A flagged table shorter than the spectrum writes nothing.
ChannelWrites channelWrites(int channel, const CString& id, int waveFlag, const std::vector<double>& wave,
                            int levelFlag, const std::vector<double>& level);

}  // namespace varo40
