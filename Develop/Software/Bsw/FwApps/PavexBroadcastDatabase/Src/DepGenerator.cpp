#include "DepGenerator.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "MediaNames.h"
#include "PlayerTexts.h"
#include "RuleParameters.h"
#include "TsreloReader.h"

namespace {

enum Reference : long {
    kAVPlayerFileName = 0,
    kAVPlayerAbsoluteFileName,
    kWindowSoftkey,
    kAVPlayerFileType,
    kCommand,
    kAVPlayerLoopTime,
    kAVPlayerFileInfo,
    kAVPlayerOriginalTsDatarateInfo,
    kCommandStatus,
    kReferenceCount
};

const char* const kReferenceNames[] = {
    "AVPlayerFileName", "AVPlayerAbsoluteFileName", "WindowSoftkey",        "AVPlayerFileType",
    "Command",          "AVPlayerLoopTime",         "AVPlayerFileInfo",     "AVPlayerOriginalTsDatarateInfo",
    "CommandStatus",    "",
};
static_assert(std::size(kReferenceNames) == kReferenceCount + 1);

constexpr long kPlay = 1;
constexpr long kResetWindowKey = 2;
constexpr std::int32_t kLastOtherKind = 11;
// An AV file without a rate of its own plays at this rate at least.
constexpr double kSlowestAvRate = 100000;

// The TS description starts with its data rate (bit/s) and loop time (µs).
struct TsRateAndLoop {
    double rate;
    double loopMicroseconds;
};
TsRateAndLoop rateAndLoop(const TSRELO_TS_INFO& info) {
    TsRateAndLoop values{};
    std::memcpy(&values.rate, info.abData, sizeof(double));
    std::memcpy(&values.loopMicroseconds, info.abData + sizeof(double), sizeof(double));
    return values;
}

}  // namespace

void DepGenerator::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void DepGenerator::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);
    if (Changed(kCommandStatus, kAnyChange) && par.EnumVal(kCommandStatus) == 0 && par.EnumVal(kCommand) != 0) {
        par.SetEnum(kCommand, 0);
    }
    if (!Changed(kAVPlayerAbsoluteFileName, kAnyChange)) return;

    const std::string given = par.TextVal(kAVPlayerAbsoluteFileName);
    const std::string path = ForwardSlashes(given);
    if (path != given) par.SetText(kAVPlayerAbsoluteFileName, path);
    par.SetText(kAVPlayerFileName, LastPathSection(path));
    bool good = true;

    par.SetEnum(kAVPlayerFileType, 0);
    par.SetNumber(kAVPlayerLoopTime, 0);
    par.SetText(kAVPlayerFileInfo, " ");
    par.SetText(kAVPlayerOriginalTsDatarateInfo, " ");
    {
        TsreloReader reader;
        TSRELO_FILE_RECORD record{};
        std::int32_t fileType = 0;
        if (reader->Open(path.c_str(), &record) != 0) {
            good = false;
            par.SetEnum(kCommand, 0);
        } else {
            fileType = record.iFileType;
            const double size = static_cast<double>(record.dwSizeHigh) * 4294967296.0 + record.dwSizeLow;
            const std::uint64_t fileTime = static_cast<std::uint64_t>(record.dwLastWriteHigh) << 32 | record.dwLastWriteLow;
            const std::string info = FileDateAndSizeText(fileTime, size);
            if (!info.empty()) par.SetText(kAVPlayerFileInfo, info);
        }

        if (fileType == TSRELO_FILE_TS) {
            par.SetEnum(kAVPlayerFileType, TSRELO_FILE_TS);
            const auto info = std::make_unique<TSRELO_TS_INFO>();
            if (reader->GetInfo(record, info.get()) == 0) {
                const TsRateAndLoop values = rateAndLoop(*info);
                const double t = values.loopMicroseconds * 0.000001;
                par.SetText(kAVPlayerOriginalTsDatarateInfo, LoopAndRateText(t, values.rate));
                par.SetNumber(kAVPlayerLoopTime, t);
            }
        } else if (fileType == TSRELO_FILE_AV) {
            par.SetEnum(kAVPlayerFileType, TSRELO_FILE_AV);
            const auto info = std::make_unique<TSRELO_AV_INFO>();
            const std::int32_t result = reader->GetAvInfo(record, info.get());
            double t = 0;
            std::string text = LoopAndRateText(0, 0);
            if (result == 0) {
                t = info->dLoopTimeMs * 0.001;
                text = LoopAndRateText(t, info->dDataRate);
            } else if (result == TSRELO_ERR_NO_LOOP_TIME || result == TSRELO_ERR_AV_LAYOUT) {
                // Without a loop time of its own the file plays in the time its size takes.
                double loopMs = 0;
                reader->GetLoopTime(record.dwSizeLow, record.dwSizeHigh, std::max(kSlowestAvRate, info->dDataRate),
                                    &loopMs);
                t = loopMs * 0.001;
            } else {
                t = par.NumberVal(kAVPlayerLoopTime);
            }
            par.SetText(kAVPlayerOriginalTsDatarateInfo, text);
            par.SetNumber(kAVPlayerLoopTime, t);
        } else if (fileType > TSRELO_FILE_AV && fileType <= kLastOtherKind) {
            par.SetEnum(kAVPlayerFileType, 0);
            par.SetText(kAVPlayerOriginalTsDatarateInfo, LoopAndRateText(0, 0));
        } else {
            par.SetEnum(kAVPlayerFileType, 0);
            par.SetText(kAVPlayerOriginalTsDatarateInfo, " --- / --- ");
        }
    }
    par.Enum(kWindowSoftkey).SetVal(kResetWindowKey);

    const long type = par.EnumVal(kAVPlayerFileType);
    if (good && par.EnumVal(kCommand) != kPlay && (type == TSRELO_FILE_TS || type == TSRELO_FILE_AV)) {
        par.SetEnum(kCommand, kPlay);
    }
}
