// A stored spectrum of 401 values from the instrument: as text lines or as binary blocks after "&".

#include <array>

#include "CsvLine.h"
#include "DriverReply.h"
#include "FrameworkIds.h"
#include "Varo30Ids.h"
#include "Varo30Protocol.h"
#include "ZeltVaro30.h"

using namespace zeltvaro30;
using framework_ids::kResultOk;

namespace {

// Field 5 of a read command's reply is 1 when the spectrum was measured underexposed.
constexpr int kFieldUnderexposed = 5;
constexpr int kUnderexposedFlag = 1;
// The warning a spectrum record carries for an underexposed measurement.
constexpr int kRecordWarningUnderexposed = 16;

}  // namespace

int ZeltVaro30::getMesTextData(const CString& command, MeasuringData& data) {
    CString reply;
    int result = doCommunication(command, reply, kTimeoutTransfer, true);
    if (result != kResultOk)
        return result;
    data.values.clear();
    data.values.reserve(framework_ids::kSpectrumPoints);
    for (int line = kFirstTextLine; line <= kLastTextLine; ++line) {
        result = doCommunication(kCommandNext, reply, kTimeoutTransfer, false);
        if (result != kResultOk)
            return result;
        appendTextLineValues(reply, valuesOnTextLine(line), data.values);
    }
    return kResultOk;
}

int ZeltVaro30::getMesBinaryData(MeasuringData& data) {
    data.values.clear();
    data.values.reserve(framework_ids::kSpectrumPoints);
    std::array<unsigned char, kBlockBytes> buffer{};
    for (int block = 1; block <= kBinaryBlocks; ++block) {
        const unsigned int length = bytesOfBlock(block);
        buffer.fill(0);
        const int result = doCommunicationGetBinary(kCommandNext, buffer.data(), length, kTimeoutTransfer, false);
        if (result != kResultOk)
            return result;
        appendBlockValues(buffer.data(), length, data.values);
    }
    return kResultOk;
}

int ZeltVaro30::getMesBinaryData(const CString& command, MeasuringData& data) {
    CString reply;
    const int result = doCommunication(command, reply, kTimeoutTransfer, true);
    if (result != kResultOk)
        return result;
    const CsvLine fields(reply);
    const bool underexposed = driver_reply::fieldInt(fields.getField(kFieldUnderexposed)) == kUnderexposedFlag;
    data.status.setWarning(underexposed ? kRecordWarningUnderexposed : 0, CString());
    return getMesBinaryData(data);
}
