/*
 * Sends one table to a calibration channel as a fixed sequence: the values one command at a time,
 * then the calibration ID, then the closing command. Both public functions differ only in the
 * table number they pass to sendTable, and a non-zero result from the channel ends the sequence at
 * once.
 */
#include "LevelCoefficientWriter.h"

#include "FrameworkIds.h"

namespace level_calibration {

namespace {

// The wavelength table is table 0 of a channel, the level factors table 1.
int sendTable(LevelCommandChannel& channel, int table, int channelNumber, const CString& calibrationId,
              const std::vector<double>& values) {
    CString command;
    CString reply;
    for (int i = 0; i < framework_ids::kSpectrumPoints; ++i) {
        // A short vector is filled up with 0.0, so the same number of values goes out whatever its
        // size.
        const double value = i < static_cast<int>(values.size()) ? values[i] : 0.0;
        // For table 1, channel 3, index 7 and value 1.0 this sends "UCPS,1,03,007,3F800000".
        command.Format("UCPS,%d,%02d,%03d,%s\r\n", table, channelNumber, i, channel.doubleToHex(value).GetString());
        if (const int result = channel.doCommunication(command, reply, kCommandTimeout, true); result != 0)
            return result;
    }
    command.Format("UCPS,2,%02d,%s\r\n", channelNumber, calibrationId.GetString());
    if (const int result = channel.doCommunication(command, reply, kCommandTimeout, true); result != 0)
        return result;
    return channel.doCommunication("UCPS,3\r\n", reply, kCommandTimeout, true);
}

}  // namespace

int sendLevelCoefficients(LevelCommandChannel& channel, int channelNumber, const CString& calibrationId,
                          const std::vector<double>& factors) {
    return sendTable(channel, 1, channelNumber, calibrationId, factors);
}

int sendWavelengthTable(LevelCommandChannel& channel, int channelNumber, const CString& calibrationId,
                        const std::vector<double>& table) {
    return sendTable(channel, 0, channelNumber, calibrationId, table);
}

}  // namespace level_calibration
