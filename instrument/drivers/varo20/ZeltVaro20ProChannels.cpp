// The instrument's calibration channels: what each holds, which one is active, their IDs.

#include <algorithm>

#include "CsvLine.h"
#include "DriverReply.h"
#include "FrameworkIds.h"
#include "Varo20Digits.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/CWaitCursor.h"

using namespace zeltvaro20;
using driver_reply::fieldInt;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

constexpr int kFieldNumber = 2;
constexpr int kFieldMode = 3;
constexpr int kFieldObserver = 4;
constexpr int kFieldId = 5;

// The ID runs to the end of the reply, commas and all; its line end and leading blanks are not part of it.
CString idOf(const CsvLine& fields) {
    CString id = fields.getField(kFieldId, true);
    id.TrimRight("\r\n");
    id.TrimLeft();
    return id;
}

}  // namespace

int ZeltVaro20Pro::checkCalibrationCh(int channel, int& number, int& mode, int& observer, CString& id) {
    CString command;
    command.Format(kCommandChannelRead, channel);
    CString reply;
    const int result = exchange(command, reply);
    if (result != kResultOk)
        return result;
    const CsvLine fields(reply);
    number = fieldInt(fields.getField(kFieldNumber));
    mode = calibrationModeOfDigit(fieldInt(fields.getField(kFieldMode)));
    observer = channelObserverOfDigit(fieldInt(fields.getField(kFieldObserver)));
    id = idOf(fields);
    return kResultOk;
}

int ZeltVaro20Pro::checkCalibrationCh() {
    CWaitCursor wait;
    // Built aside: a list cut short is not handed over, and the one the dialogs hold stays whole.
    CapIteratorOperate channels;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        int number = 0;
        int mode = 0;
        int observer = 0;
        CString id;
        const int result = checkCalibrationCh(channel, number, mode, observer, id);
        if (result != kResultOk)
            return result;
        CString text;
        text.Format("%02d%02d%s", mode, observer, id.GetString());
        channels.AddItem(channel, text);
    }
    listCalList = channels;
    setupCapability.setListCalList(&listCalList);
    return kResultOk;
}

int ZeltVaro20Pro::setCalibrationId(int channel, const CString& id) {
    // A line end inside the ID would end the command there and make the rest a command of its own.
    if (std::any_of(id.view().begin(), id.view().end(), [](char c) { return c >= 0 && c < 0x20; }))
        return kResultInstrumentError;
    CString command;
    command.Format(kCommandChannelId, channel, id.GetString());
    CString reply;
    return exchange(command, reply);
}
