#include "StoredRecordReply.h"

#include <cfloat>
#include <algorithm>
#include <charconv>
#include <ctime>
#include <string_view>

#include "CapIterator.h"
#include "DriverText.h"
#include "InstrumentState.h"
#include "SetupCapability.h"
#include "Varo20Digits.h"
#include "ZeltVaro20Pro.h"
#include "mfc/CTime.h"
#include "FrameworkIds.h"
#include "Varo20Ids.h"

using driver_text::driverString;

namespace zeltvaro20 {

namespace {

using framework_ids::kTypeColorimetric;
constexpr int kValueCount = 3;
constexpr int kMethodStored = 3;
constexpr int kColorSpaceLvxy = 1300;
using framework_ids::kObserver2;
using framework_ids::kObserver10;
constexpr int kSpeedManual = 7;
constexpr int kSyncInternal = 3;
constexpr double kHundredths = 0.01;
constexpr UINT kStringHertz = 16110;
constexpr UINT kStringSeconds = 16111;
constexpr int kIdLength = 9;
constexpr int kValueLength = 11;

// Positions in a sample's reply; a target's lie two further on.
struct Positions {
    int lens = 5, angle = 7, speed = 9, speedParam = 11, mode = 14, modeParam = 16, observer = 22, channel = 24,
        id = 27, date = 37, time = 44, values[kValueCount] = {51, 63, 75};
};
constexpr int kTargetShift = 2;
constexpr int kKindPosition = 5;

// Leading blanks skipped; an empty or unreadable text reads as 0, in "C" whatever the thread's locale.
double realOf(const CString& text) {
    std::string_view view(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    while (!view.empty() && (view.front() == ' ' || view.front() == '+'))
        view.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() ? value : 0.0;
}

// Two digits, or -1.
int twoDigits(const CString& reply, int position) {
    const CString text = replyField(reply, position, 2);
    if (text.GetLength() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return -1;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

int digitAt(const CString& reply, int position) {
    const CString text = replyField(reply, position, 1);
    return text.GetLength() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : -1;
}

CString nameOf(CapIterator* list, int code) { return list != nullptr ? list->Search(code) : CString(); }

// The local time of the fields, or false when they form none.
bool localTimeOf(const CString& reply, int date, int time, CTime& result) {
    const int year = twoDigits(reply, date), month = twoDigits(reply, date + 2), day = twoDigits(reply, date + 4);
    const int hour = twoDigits(reply, time), minute = twoDigits(reply, time + 2), second = twoDigits(reply, time + 4);
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return false;
    std::tm fields{};
    fields.tm_year = year + 100;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    std::tm normalised = fields;
    const std::time_t seconds = std::mktime(&normalised);
    // A day the month does not have comes back as another date.
    if (seconds == static_cast<std::time_t>(-1) || normalised.tm_mday != day || normalised.tm_mon != month - 1)
        return false;
    result = CTime(seconds);
    return true;
}

}  // namespace

CString replyField(const CString& reply, int position, int length) {
    if (position < 0 || position >= reply.GetLength() || length <= 0)
        return CString();
    return reply.Mid(position, length);
}

bool decodeStoredRecord(ZeltVaro20Pro& sensor, const CString& reply, bool target, int number,
                        DataPack& pack, StoredRecordTexts& texts, int wanted) {
    Positions at;
    const int shift = target ? kTargetShift : 0;
    const int kind = target ? digitAt(reply, kKindPosition) : 0;
    const bool settingsKept = kind != 1;
    pack = DataPack();
    pack.format.setType(kTypeColorimetric, kValueCount);
    pack.format.setOutput(1);
    pack.format.setWaveLength(0, 0, 0);
    MeasuringData record;
    SetupStatus& status = record.status;
    status.setMeasurementMethod(kMethodStored);
    status.setColorSpace(kColorSpaceLvxy);
    const int state = sensor.getInstrumentState()->getErrorCode();
    status.setWarning(state == 204 || state == 205 ? 10 : state == 212 || state == 213 ? 9 : 0, CString());

    const int channel = std::max(0, twoDigits(reply, at.channel + shift));
    if (target) {
        pack.targetNo = number;
        pack.sampleNo = std::max(0, kind);
    } else {
        pack.sampleNo = number;
        pack.targetNo = channel;
    }
    texts.columns[kColumnNumber].Format("%d", number);

    const int observer = replyField(reply, at.observer + shift, 1) == "1" ? kObserver10 : kObserver2;
    status.setObserver(observer);
    if (observer != (wanted < 0 ? sensor.getApplicationObserver() : wanted))
        return false;

    for (int i = 0; i < kValueCount; ++i) {
        const double value = realOf(replyField(reply, at.values[i] + shift, kValueLength));
        record.values.push_back(value < 0.0 ? static_cast<double>(FLT_MAX) : value);
    }

    const CString notAvailable = driverString(kStringNotAvailable);
    CTime time = CTime::GetCurrentTime();
    if (localTimeOf(reply, at.date + shift, at.time + shift, time)) {
        texts.columns[kColumnDate] = time.Format("%x");
        texts.columns[kColumnTime] = time.Format("%X");
    } else {
        texts.columns[kColumnDate] = notAvailable;
        texts.columns[kColumnTime] = notAvailable;
    }
    status.setMeasurementTime(time);

    SetupCapability& capability = *sensor.getSetupCapability();
    texts.columns[kColumnObserver] = nameOf(capability.getListObserver(), observer);
    status.setCalibrationCh(channel);
    texts.columns[kColumnChannel].Format("%d", channel);

    const CString id = replyField(reply, at.id + shift, kIdLength);
    texts.columns[kColumnId] = id;
    if (target) {
        CString name = id;
        name.TrimRight("\r\n");
        name.TrimLeft();
        pack.name = name;
    } else {
        CString common = id;
        common.TrimRight();
        status.setCommonString(common);
    }

    if (!settingsKept) {
        status.setLens(0);
        status.setMeasurementArea(0);
        status.setSpeed(0);
        status.setSyncManualParam(0.0f);
        status.setSync(0);
        status.setSyncInternalParam(0.0f);
        for (const int column : {kColumnLens, kColumnAngle, kColumnSpeed, kColumnMode})
            texts.columns[column] = "-";
    } else {
        const int lens = lensOfDataDigit(digitAt(reply, at.lens + shift));
        status.setLens(lens);
        texts.columns[kColumnLens] = nameOf(capability.getListLens(), lens);
        const int area = areaOfDigit(digitAt(reply, at.angle + shift));
        status.setMeasurementArea(area);
        texts.columns[kColumnAngle] = nameOf(capability.getListArea(), area);
        const int speed =
            speedOfDataDigit(digitAt(reply, at.speed + shift), sensor.getRomNumber());
        status.setSpeed(speed);
        texts.columns[kColumnSpeed] = nameOf(capability.getListSpeed(), speed);
        if (speed == kSpeedManual) {
            const double seconds = realOf(replyField(reply, at.speedParam + shift, 2));
            status.setSyncManualParam(static_cast<float>(seconds));
            texts.columns[kColumnSpeed].Format("%s %.0f%s", nameOf(capability.getListSpeed(), speed).GetString(),
                                               seconds, driverString(kStringSeconds).GetString());
        }
        const int sync = syncOfDigit(digitAt(reply, at.mode + shift));
        status.setSync(sync);
        texts.columns[kColumnMode] = nameOf(capability.getListSync(), sync);
        if (sync == kSyncInternal) {
            const float frequency =
                static_cast<float>(realOf(replyField(reply, at.modeParam + shift, 5))) * static_cast<float>(kHundredths);
            status.setSyncInternalParam(frequency);
            texts.columns[kColumnMode].Format("%s %.2f%s", nameOf(capability.getListSync(), sync).GetString(),
                                              static_cast<double>(frequency), driverString(kStringHertz).GetString());
        }
    }
    pack.data.push_back(std::move(record));
    return true;
}

}  // namespace zeltvaro20
