// The calibration channels' contents the simulated body keeps: the channel read and write, the deletion
// of one or all channels and the user-calibration mode.

#include <cstdio>
#include <optional>
#include <string_view>

#include "varo20/Varo20Fields.h"
#include "varo20/Varo20Model.h"

namespace varo20sim {

namespace {

// "CDR" pads an ID to this width, and "CDS" takes only an ID of exactly this length.
constexpr int kIdWidth = 9;
// "CNT" lines of a write: three of information fields, then five of values, three each.
constexpr int kInfoLines = 3;
// Three lines of three fill the nine information fields and five lines of three the fifteen
// values, so these constants and the array sizes in ChannelData must change together.
constexpr int kWriteLines = 8;
constexpr int kPerLine = 3;

// The channel number of a command: two characters, 0 to 20.
std::optional<int> channelOf(const std::string& field) {
    // The length is checked first because decimalField sets none: "05" and " 5" both give 5, while
    // "5" is refused.
    return field.size() == 2 ? decimalField(field, 0, kChannels - 1) : std::nullopt;
}

// Pads only: longer text passes uncut.
std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

// A transfer takes several calls, which find their place through the m_channel members. dispatch
// clears these before it passes on any command but "CNT".
std::string Varo20Model::channelTransfer(const std::vector<std::string>& f) {
    const std::string& name = f[0];
    if (name == "CDR" && f.size() == 2) {
        const auto channel = channelOf(f[1]);
        if (!channel)
            return errorLine(kParameterError);
        const auto at = static_cast<std::size_t>(*channel);
        char head[16];
        // "OK00," takes five characters and this head seven, as in "05,1,0,", which puts the ID at
        // the thirteenth.
        std::snprintf(head, sizeof head, "%02d,%d,%d,", *channel, channels[at].modeDigit, channels[at].observerDigit);
        // The ID in nine characters from the thirteenth of the reply, the fields every seventeen after it.
        std::string data = head + rightAligned(channels[at].id, kIdWidth);
        for (const std::string& info : channelData[at].info)
            data += "," + rightAligned(info, kChannelInfoWidth);
        m_channelRead = *channel;
        return okLine(data);
    }
    if (name == "CNT" && f.size() == 1 && m_channelRead >= 0) {
        std::string data;
        for (const double value : channelData[static_cast<std::size_t>(m_channelRead)].values) {
            char text[64];
            // Without a precision to_chars writes the shortest text that reads back as the same
            // double. Should it fail, the range below is empty.
            const auto [end, error] = std::to_chars(text, text + sizeof text, value);
            data += (data.empty() ? "" : ",") + std::string(text, error == std::errc() ? end : text);
        }
        // One "CDR" allows one "CNT"; a second falls through to the error at the end.
        m_channelRead = -1;
        return okLine(data);
    }
    if (name == "CDS" && f.size() == 5 && f[4].size() == kIdWidth) {
        const auto channel = channelOf(f[1]);
        const auto mode = decimalField(f[2], 0, 9);
        const auto observer = decimalField(f[3], 0, 9);
        if (!channel || !mode || !observer)
            return errorLine(kParameterError);
        // The write collects in the pending members, so one that is abandoned leaves the channel
        // as it was.
        m_channelWrite = *channel;
        m_channelLine = 0;
        m_pendingChannel = {*mode, *observer, f[4]};
        m_pendingData = {};
        return okLine();
    }
    if (name == "CNT" && f.size() == 1 + kPerLine && m_channelWrite >= 0) {
        for (int i = 0; i < kPerLine; ++i) {
            const std::string& field = f[static_cast<std::size_t>(i + 1)];
            // m_channelLine counts the lines already taken: 0 to 2 are information lines, 3 to 7
            // value lines.
            if (m_channelLine < kInfoLines) {
                if (field.size() != kChannelInfoWidth) {
                    // One bad field ends the whole write; further "CNT" lines get errors until a
                    // new "CDS".
                    m_channelWrite = -1;
                    return errorLine(kParameterError);
                }
                m_pendingData.info[static_cast<std::size_t>(m_channelLine * kPerLine + i)] = field;
                continue;
            }
            const auto value = realField(field);
            if (!value) {
                m_channelWrite = -1;
                return errorLine(kParameterError);
            }
            m_pendingData.values[static_cast<std::size_t>((m_channelLine - kInfoLines) * kPerLine + i)] = *value;
        }
        if (++m_channelLine == kWriteLines) {
            channels[static_cast<std::size_t>(m_channelWrite)] = m_pendingChannel;
            channelData[static_cast<std::size_t>(m_channelWrite)] = m_pendingData;
            m_channelWrite = -1;
        }
        return okLine();
    }
    if (name == "CHD" && f.size() == 2) {
        // The range starts at 1, so "CHD,00" is refused and channel 0 keeps its contents, as it
        // does under "CAD".
        const auto channel = f[1].size() == 2 ? decimalField(f[1], 1, kChannels - 1) : std::nullopt;
        if (!channel)
            return errorLine(kParameterError);
        // The default members come back: an empty ID, information fields of 16 blanks and zero
        // values.
        channels[static_cast<std::size_t>(*channel)] = {};
        channelData[static_cast<std::size_t>(*channel)] = {};
        return okLine();
    }
    if (name == "CAD" && f.size() == 1) {
        for (std::size_t channel = 1; channel < kChannels; ++channel) {
            channels[channel] = {};
            channelData[channel] = {};
        }
        return okLine();
    }
    if (name == "UCS" && f.size() == 2) {
        const auto on = decimalField(f[1], 0, 1);
        if (!on)
            return errorLine(kParameterError);
        userCalibration = *on == 1;
        userCalibrationSwitches.push_back(*on);
        return okLine();
    }
    // A line of the wrong shape, or a "CNT" with nothing under way, ends here and drops any
    // transfer.
    m_channelRead = -1;
    m_channelWrite = -1;
    return errorLine(kParameterError);
}

}  // namespace varo20sim
