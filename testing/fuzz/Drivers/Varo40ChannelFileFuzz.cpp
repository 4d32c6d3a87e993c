// A Varo-40 user-calibration channel file as the editor takes it: the record loaded, its markers and ID
// checked and its tables turned into the commands that write them.

#include "DriverFuzz.h"
#include "FuzzArchiveLoad.h"
#include "FuzzInputLines.h"
#include "UserCalData.h"
#include "UserChannelFile.h"

int fuzzVaro40ChannelFiles(const std::uint8_t* data, std::size_t size) {
    if (size > driver_fuzz::kMaxInput) return 0;
    UserCalData channel;
    if (!testing_support::loadRecord(channel, data, size)) return 0;
    (void)varo40::hasChannelFileMarkers(channel.getWaveMarker(), channel.getLevelMarker());
    const CString id = varo40::channelFileId(channel.getId()).value_or(CString("ID"));
    const varo40::ChannelWrites writes = varo40::channelWrites(1, id, channel.getWaveFlag(), channel.getWaveTable(),
                                                               channel.getLevelFlag(), channel.getLevelTable());
    std::size_t length = 0;
    for (const CString& command : writes.commands) length += static_cast<std::size_t>(command.GetLength());
    (void)length;
    return 0;
}
