#include "LevelCoefficientWriter.h"

#include "FrameworkIds.h"

namespace level_calibration {

int sendLevelCoefficients(LevelCommandChannel& channel, int channelNumber, const CString& calibrationId,
                          const std::vector<double>& factors) {
    CString command;
    CString reply;
    for (int i = 0; i < framework_ids::kSpectrumPoints; ++i) {
        const double factor = i < static_cast<int>(factors.size()) ? factors[i] : 0.0;
        command.Format("UCPS,1,%02d,%03d,%s\r\n", channelNumber, i, channel.doubleToHex(factor).GetString());
        if (const int result = channel.doCommunication(command, reply, kCommandTimeout, true); result != 0)
            return result;
    }
    command.Format("UCPS,2,%02d,%s\r\n", channelNumber, calibrationId.GetString());
    if (const int result = channel.doCommunication(command, reply, kCommandTimeout, true); result != 0)
        return result;
    return channel.doCommunication("UCPS,3\r\n", reply, kCommandTimeout, true);
}

}  // namespace level_calibration
