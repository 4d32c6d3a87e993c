#pragma once
// Writes the 401 level factors or corrected wavelengths and the calibration ID of one user calibration
// channel into a Varo-40 ("UCPS" commands), stopping at the first command the instrument refuses so that
// nothing is committed.

#include <vector>

#include "mfc/CString.h"

class LevelCommandChannel {
public:
    virtual ~LevelCommandChannel() = default;
    // One command and its reply with reply checking; 0 on success.
    virtual int doCommunication(const CString& command, CString& reply, int timeoutSeconds, bool statusReply) = 0;
    // The eight hexadecimal digits of the value as a 32-bit float.
    virtual CString doubleToHex(double value) = 0;
};

namespace level_calibration {

constexpr int kCommandTimeout = 10;

// 0 after "UCPS,3" succeeded; otherwise the result of the first failing command (no later command sent).
int sendLevelCoefficients(LevelCommandChannel& channel, int channelNumber, const CString& calibrationId,
                          const std::vector<double>& factors);

// The same for the 401 corrected wavelengths of the channel ("UCPS,0").
int sendWavelengthTable(LevelCommandChannel& channel, int channelNumber, const CString& calibrationId,
                        const std::vector<double>& table);

}  // namespace level_calibration
