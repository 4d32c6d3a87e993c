// The sensor channels' response profiles the simulated body keeps, and the range factors and channel
// values of its last measurement.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "varo20/Varo20Fields.h"
#include "varo20/Varo20Model.h"

namespace varo20sim {

namespace {

// A row is written in 27 lines of three values, and 81 / 3 leaves no remainder. The equality test
// that ends a write relies on this. This count also tells a profile from the other lists when
// "cnt" picks its line width.
constexpr std::size_t kProfilePoints = 81;
constexpr std::size_t kReadLine = 10;
constexpr std::size_t kListLine = 20;
constexpr std::size_t kWriteLine = 3;

// Each value is in the shortest form that reads back the same, with a point in every locale.
std::string joined(const double* values, std::size_t count) {
    std::string data;
    for (std::size_t i = 0; i < count; ++i) {
        char text[64];
        const auto [end, error] = std::to_chars(text, text + sizeof text, values[i]);
        data += (data.empty() ? "" : ",") + std::string(text, error == std::errc() ? end : text);
    }
    return data;
}

}  // namespace

// Takes one command already split at its commas. Transfers span several calls: the m_list members
// hold the reading place, the m_profile members the row being written.
std::string Varo20Model::profileTransfer(const std::vector<std::string>& f) {
    const std::string& name = f[0];
    const auto angleAndChannel = [&]() -> bool {
        const auto angle = decimalField(f[1], 0, 2);
        // The channel needs two characters and is kept zero-based: "07" gives column 6.
        const auto channel = f[2].size() == 2 ? decimalField(f[2], 1, 40) : std::nullopt;
        if (!angle || !channel)
            return false;
        m_profileAngle = *angle;
        m_profileChannel = *channel - 1;
        return true;
    };
    // Sends the next part of the open list. 81 points at ten a line make eight full lines and one
    // with a single value. The pointer is dropped with the last value, so a further "cnt" is
    // refused.
    const auto nextLine = [&](std::size_t width) {
        const std::size_t count = std::min(width, m_listCount - m_listAt);
        const std::string data = joined(m_listRead + m_listAt, count);
        m_listAt += count;
        if (m_listAt >= m_listCount)
            m_listRead = nullptr;
        return okLine(data);
    };
    if (name == "spr" && f.size() == 3) {
        if (!angleAndChannel())
            return errorLine(kParameterError);
        m_profileWriting = false;
        m_listRead = profiles[static_cast<std::size_t>(m_profileAngle)][static_cast<std::size_t>(m_profileChannel)].data();
        m_listCount = kProfilePoints;
        m_listAt = 0;
        // Ends an unfinished write. It must come after the row is looked up with this index.
        m_profileChannel = -1;
        return nextLine(kReadLine);
    }
    // Only opens the write. The three values on this same line are taken further down, by the code
    // shared with "cnt".
    if (name == "sps" && f.size() == 3 + kWriteLine) {
        if (!angleAndChannel())
            return errorLine(kParameterError);
        m_profileWriting = true;
        m_profilePending.clear();
    }
    if (name == "gnr" && f.size() == 1)
        return okLine(std::to_string(rangeNumber));
    if ((name == "rtr" && f.size() == 2 && decimalField(f[1], 0, 9)) || (name == "adr" && f.size() == 2 && f[1] == "0")) {
        m_listRead = (name == "rtr" ? rangeFactors : channelValues).data();
        // The count comes from rangeFactors for both lists, so channelValues must hold at least as
        // many.
        m_listCount = rangeFactors.size();
        m_listAt = 0;
        return nextLine(kListLine);
    }
    // A bare "cnt" reads on, while one with three values writes on.
    if (name == "cnt" && f.size() == 1 && m_listRead != nullptr)
        return nextLine(m_listCount == kProfilePoints ? kReadLine : kListLine);
    const bool writeLine = (name == "sps" && f.size() == 3 + kWriteLine) || (name == "cnt" && f.size() == 1 + kWriteLine);
    if (writeLine && m_profileWriting && m_profileChannel >= 0) {
        // Counting from the end finds the values in both forms, "sps" with six fields and "cnt"
        // with four.
        for (std::size_t i = f.size() - kWriteLine; i < f.size(); ++i) {
            const auto value = realField(f[i]);
            if (!value || f[i].size() < 16) {
                // Closes the write, so the values gathered so far can't reach the table.
                m_profileChannel = -1;
                return errorLine(kParameterError);
            }
            m_profilePending.push_back(*value);
        }
        // The row is replaced only once complete, so a broken-off write leaves the old profile.
        if (m_profilePending.size() == kProfilePoints) {
            auto& row = profiles[static_cast<std::size_t>(m_profileAngle)][static_cast<std::size_t>(m_profileChannel)];
            std::copy(m_profilePending.begin(), m_profilePending.end(), row.begin());
            m_profileChannel = -1;
        }
        return okLine();
    }
    // A command that fits no form above ends both the reading and the writing.
    m_profileChannel = -1;
    m_listRead = nullptr;
    return errorLine(kParameterError);
}

}  // namespace varo20sim
