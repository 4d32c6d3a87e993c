#pragma once
// One calibration channel as the instrument's channel read gives it and as a channel file ("csc") keeps
// it: the instrument's mode and observer digits, the ID, nine information fields and fifteen values.

#include <array>
#include <string>
#include <string_view>

#include "mfc/CString.h"

namespace zeltvaro20 {

constexpr int kChannelInfoFields = 9;
constexpr int kChannelInfoWidth = 16;
constexpr int kChannelIdWidth = 9;
// Every value of a channel file lies within 0 and this.
constexpr double kChannelValueLimit = 9.9999e10;
constexpr const char* kChannelFileHeader = "[Varo-20 CH Info]";

struct ChannelRecord {
    int modeNumber = 0;      // 0 none, 1 single, any other matrix
    int observerNumber = 0;  // 0 two degrees, 1 ten degrees, 2 and 3 the user observers
    CString id;
    std::array<CString, kChannelInfoFields> info;
    std::array<double, 3> target{};
    // X, Y, Z of white, red, green and blue.
    std::array<double, 12> setting{};
};

// The reply to "CDR": the mode digit at character 8, the observer digit at 10, the ID in 12 to 20 (its
// leading blanks removed) and the information fields of 16 characters from 22, one every 17. False when
// either digit is missing.
bool readChannelHeader(const CString& reply, ChannelRecord& record);
// The reply to "CNT": fields 2 to 4 the target, 5 to 16 the setting values, in "C".
void readChannelValues(const CString& reply, ChannelRecord& record);

enum class ChannelFileResult { Ok, BadFormat, OtherBody };

// A channel file's text. Line 2 must be `bodyNo`; the ID and the information fields go into commands, so
// each must fit its field: at most 9 and 16 printable ASCII characters, no comma. Every value must be a
// number within 0 .. 9.9999e10.
ChannelFileResult parseChannelFile(std::string_view text, const CString& bodyNo, ChannelRecord& record);
ChannelFileResult readChannelFile(const CString& path, const CString& bodyNo, ChannelRecord& record);
// The 29 lines of a channel file, each ending in LF; values "%lf" in "C".
std::string channelFileText(const CString& bodyNo, const ChannelRecord& record);

}  // namespace zeltvaro20
