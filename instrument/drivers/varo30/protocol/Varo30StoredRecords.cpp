/*
 * Reads the comma-separated answers about stored records. The head's mode and lens indexes are
 * looked up in tables that give the driver's own codes, and one unknown index rejects the whole
 * head. Plain number lines go through a separate reader that does not check the status.
 */
#include "Varo30StoredRecords.h"

#include <array>

#include "CsvLine.h"
#include "DriverReply.h"

namespace zeltvaro30 {

namespace {

// Fields count from 1, and field 1 is the status itself.
constexpr int kFieldModeIndex = 2;
constexpr int kFieldTime = 3;
constexpr int kFieldLensIndex = 4;
constexpr int kFieldFlag = 5;

constexpr std::array<int, 5> kLensOfIndex = {1, 8, 0, 9, 10};
constexpr std::array<int, 8> kSyncOfIndex = {8, 3, 2, 8, 8, 3, 2, 8};
constexpr int kFirstFastIndex = 4;
constexpr int kSpeedSlow = 9;
constexpr int kSpeedFast = 8;

}  // namespace

std::optional<StoredRecordHead> storedRecordHead(const CString& reply) {
    const CsvLine fields(reply);
    const int mode = driver_reply::fieldInt(fields.getField(kFieldModeIndex));
    const int lens = driver_reply::fieldInt(fields.getField(kFieldLensIndex));
    // Both indexes come from the reply, so they are checked before they reach the unchecked array
    // access below.
    if (mode < 0 || mode >= static_cast<int>(kSyncOfIndex.size()) || lens < 0 ||
        lens >= static_cast<int>(kLensOfIndex.size()))
        return std::nullopt;
    StoredRecordHead head;
    head.lens = kLensOfIndex[static_cast<std::size_t>(lens)];
    head.sync = kSyncOfIndex[static_cast<std::size_t>(mode)];
    // Mode index 5 gives sync 3 and speed 8; index 1 gives the same sync with speed 9.
    head.speed = mode < kFirstFastIndex ? kSpeedSlow : kSpeedFast;
    head.integrationTime = driver_reply::fieldDouble(fields.getField(kFieldTime));
    head.flagged = driver_reply::fieldInt(fields.getField(kFieldFlag)) == 1;
    return head;
}

std::vector<double> numberFields(const CString& line, int first, int count) {
    const CsvLine fields(line);
    std::vector<double> values;
    // A count of 0 or less gives an empty vector.
    for (int field = first; field < first + count; ++field)
        values.push_back(driver_reply::fieldDouble(fields.getField(field)));
    return values;
}

}  // namespace zeltvaro30
