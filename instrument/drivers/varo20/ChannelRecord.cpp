#include "ChannelRecord.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "CsvLine.h"
#include "DriverReply.h"
#include "TextFileLines.h"

namespace zeltvaro20 {

namespace {

constexpr int kModeAt = 8;
constexpr int kObserverAt = 10;
constexpr int kIdAt = 12;
constexpr int kFirstInfoAt = 22;
constexpr int kInfoStep = 17;
constexpr int kFirstValueField = 2;

// Lines of a channel file: header, body number, mode, observer, ID, the information fields, the values.
constexpr std::size_t kLineHeader = 0;
constexpr std::size_t kLineBody = 1;
constexpr std::size_t kLineMode = 2;
constexpr std::size_t kLineObserver = 3;
constexpr std::size_t kLineId = 4;
constexpr std::size_t kLineFirstInfo = 5;
constexpr std::size_t kLineFirstValue = kLineFirstInfo + kChannelInfoFields;
constexpr std::size_t kValueCount = 15;
constexpr std::size_t kLineCount = kLineFirstValue + kValueCount;

// Printable ASCII without a comma, within the width: a field the command line takes as one.
bool fitsField(const CString& text, int width) {
    return driver_reply::isSafeField(text, width) &&
           std::all_of(text.view().begin(), text.view().end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

double& valueAt(ChannelRecord& record, std::size_t i) {
    return i < record.target.size() ? record.target[i] : record.setting[i - record.target.size()];
}

}  // namespace

bool readChannelHeader(const CString& reply, ChannelRecord& record) {
    const int mode = driver_reply::digitAt(reply, kModeAt);
    const int observer = driver_reply::digitAt(reply, kObserverAt);
    if (mode < 0 || observer < 0)
        return false;
    record.modeNumber = mode;
    record.observerNumber = observer;
    record.id = reply.Mid(kIdAt, kChannelIdWidth);
    record.id.TrimLeft();
    for (int i = 0; i < kChannelInfoFields; ++i)
        record.info[static_cast<std::size_t>(i)] = reply.Mid(kFirstInfoAt + kInfoStep * i, kChannelInfoWidth);
    return true;
}

void readChannelValues(const CString& reply, ChannelRecord& record) {
    const CsvLine fields(reply);
    for (std::size_t i = 0; i < kValueCount; ++i)
        valueAt(record, i) = driver_reply::fieldDouble(fields.getField(kFirstValueField + static_cast<int>(i)));
}

ChannelFileResult parseChannelFile(std::string_view text, const CString& bodyNo, ChannelRecord& record) {
    const std::vector<std::string_view> lines = linesOf(text);
    if (lines.empty() || lines[kLineHeader] != kChannelFileHeader)
        return ChannelFileResult::BadFormat;
    if (lines.size() <= kLineBody)
        return ChannelFileResult::BadFormat;
    if (lines[kLineBody] != bodyNo.view())
        return ChannelFileResult::OtherBody;
    if (lines.size() < kLineCount)
        return ChannelFileResult::BadFormat;

    ChannelRecord read;
    // The digits come as one character of the instrument's replies.
    const auto mode = driver_reply::strictFieldInt(CString(lines[kLineMode]));
    const auto observer = driver_reply::strictFieldInt(CString(lines[kLineObserver]));
    if (!mode || !observer || *mode < 0 || *mode > 9 || *observer < 0 || *observer > 9)
        return ChannelFileResult::BadFormat;
    read.modeNumber = *mode;
    read.observerNumber = *observer;
    read.id = CString(lines[kLineId]);
    if (!fitsField(read.id, kChannelIdWidth))
        return ChannelFileResult::BadFormat;
    for (std::size_t i = 0; i < read.info.size(); ++i) {
        read.info[i] = CString(lines[kLineFirstInfo + i]);
        if (!fitsField(read.info[i], kChannelInfoWidth))
            return ChannelFileResult::BadFormat;
    }
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const auto value = driver_reply::strictFieldDouble(CString(lines[kLineFirstValue + i]));
        // NaN fails both comparisons.
        if (!value || !(*value >= 0.0 && *value <= kChannelValueLimit))
            return ChannelFileResult::BadFormat;
        valueAt(read, i) = *value;
    }
    record = read;
    return ChannelFileResult::Ok;
}

ChannelFileResult readChannelFile(const CString& path, const CString& bodyNo, ChannelRecord& record) {
    std::string text;
    if (!readTextFile(path, text))
        return ChannelFileResult::BadFormat;
    return parseChannelFile(text, bodyNo, record);
}

std::string channelFileText(const CString& bodyNo, const ChannelRecord& record) {
    std::string text = std::string(kChannelFileHeader) + "\n" + bodyNo.GetString() + "\n";
    text += std::to_string(record.modeNumber) + "\n" + std::to_string(record.observerNumber) + "\n";
    text += std::string(record.id.GetString()) + "\n";
    for (const CString& info : record.info)
        text += std::string(info.GetString()) + "\n";
    ChannelRecord values = record;
    for (std::size_t i = 0; i < kValueCount; ++i) {
        char number[400];
        const auto [end, error] =
            std::to_chars(number, number + sizeof number, valueAt(values, i), std::chars_format::fixed, 6);
        text += (error == std::errc() ? std::string(number, end) : std::string("0.000000")) + "\n";
    }
    return text;
}

}  // namespace zeltvaro20
