// Reading the samples and targets stored in the instrument, slot by slot, into the upload dialog's records.

#include <array>
#include <optional>

#include "CUploadVaro40Dlg.h"
#include "CsvLine.h"
#include "FrameworkIds.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "Varo40StoredDataIds.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"

using namespace varo40;
using framework_ids::kResultNoResponse;
using framework_ids::kResultOk;
using framework_ids::kSpectrumFirstNm;
using framework_ids::kSpectrumLastNm;
using framework_ids::kSpectrumPitchNm;
using framework_ids::kSpectrumPoints;

namespace zeltvaro40 {

namespace {

// Measurement method of a record whose settings were all understood.
constexpr int kMethodStored = 3;
constexpr int kIrregularPerLine = 10;

// Fields of the settings reply ("OK" is field 1).
enum SettingsField { kFieldSpeed = 2, kFieldSync, kFieldIntegration, kFieldBuiltInNd, kFieldLens, kFieldNd,
                     kFieldArea, kFieldChannel };

constexpr std::array kSpeedsBefore110{kSpeedNormal, kSpeedFast, kSpeedMulti, kSpeedManual};
constexpr std::array kSpeedsFrom110{kSpeedNormal, kSpeedFast, kSpeedMultiA, kSpeedManual, kSpeedMultiB};
constexpr std::array kSyncs{kSyncNone, kSyncInternal, kSyncExternal};
constexpr std::array kLenses{kLensStandard, kLensCloseUp};
constexpr std::array kNds{kNdNone, kNdFilter1, kNdFilter2};
constexpr std::array kAreas{kAreaNarrow, kAreaMiddle, kAreaWide};

// The code at the position the instrument gave; none when the position lies outside the table.
template <std::size_t N>
std::optional<int> codeAt(const std::array<int, N>& table, int position) {
    if (position < 0 || position >= static_cast<int>(N))
        return std::nullopt;
    return table[static_cast<std::size_t>(position)];
}

void setEmptySettings(SetupStatus& status) {
    status.setSpeed(0);
    status.setLens(0);
    status.setSync(0);
    status.setIntegralTime(-1.0f);
    status.setCalibrationMode(0);
    status.setNd(0);
    status.setMeasurementArea(0);
    status.setCalibrationCh(-1);
    status.setMeasurementMethod(0);
    status.setInsertNd(-1);
}

// Every field starts from its empty-record value, so that a position outside its table never leaves a
// setting of the strategy or of an earlier slot in the record.
void decodeSettings(const CString& reply, int romNumber, SetupStatus& status) {
    setEmptySettings(status);
    if (reply.IsEmpty())
        return;
    const CsvLine line(reply);
    // An unreadable code is one outside every table.
    const auto position = [&line](int field) { return fieldInt(line.getField(field)).value_or(-1); };
    bool allKnown = true;
    const auto take = [&allKnown](std::optional<int> code, auto&& set) {
        if (code)
            set(*code);
        else
            allKnown = false;
    };
    const bool from110 = romNumber >= kRomBuiltInNd;
    const std::optional<int> speed = from110 ? codeAt(kSpeedsFrom110, position(kFieldSpeed))
                                             : codeAt(kSpeedsBefore110, position(kFieldSpeed));
    take(speed, [&status](int code) { status.setSpeed(code); });
    take(codeAt(kSyncs, position(kFieldSync)), [&status](int code) { status.setSync(code); });
    if (const std::optional<double> integration = fieldDouble(line.getField(kFieldIntegration)))
        status.setIntegralTime(static_cast<float>(*integration * kMicroseconds));
    else
        allKnown = false;
    const int builtInNd = position(kFieldBuiltInNd);
    if (from110)
        take(codeAt(std::array{0, 1, 2}, builtInNd), [&status](int nd) { status.setInsertNd(nd); });
    else if (speed == kSpeedManual)
        status.setInsertNd(builtInNd == 0 || builtInNd == 1 ? builtInNd : 0);
    take(codeAt(kLenses, position(kFieldLens)), [&status](int code) { status.setLens(code); });
    take(codeAt(kNds, position(kFieldNd)), [&status](int code) { status.setNd(code); });
    take(codeAt(kAreas, position(kFieldArea)), [&status](int code) { status.setMeasurementArea(code); });
    const int channel = position(kFieldChannel);
    if (channel >= 0 && channel <= kLastChannel)
        status.setCalibrationCh(channel);
    else
        allKnown = false;
    if (allKnown)
        status.setMeasurementMethod(kMethodStored);
}

// The 401 values of the four spectrum blocks; false at the first block refused or cut short.
bool readSpectrum(ZeltVaro40& sensor, const char* kind, int slot, std::vector<double>& values) {
    CString source;
    source.Format(commands::kStoredSlot, kind, slot);
    return sensor.readSpectrumBlocks(source, false, values) == kResultOk;
}

bool readColorimetric(ZeltVaro40& sensor, const char* kind, int slot, std::vector<double>& values) {
    values.clear();
    CString command;
    command.Format(commands::kReadStoredColorimetric, kind, slot,
                   sensor.getApplicationObserver() == kObserver10 ? 11 : 1);
    CString reply;
    if (sensor.doCommunication(command, reply, kTimeoutData, false) != kResultOk)
        return false;
    const CsvLine line(reply);
    std::vector<double> xyz;
    for (int field = 2; field <= 4; ++field) {
        const std::optional<double> value = fieldDouble(line.getField(field));
        if (!value)
            return false;
        xyz.push_back(*value);
    }
    if (xyz[0] == 0.0 && xyz[1] == 0.0 && xyz[2] == 0.0)
        return false;
    values = xyz;
    return true;
}

void setFormat(DataPack& record, bool spectral) {
    if (spectral) {
        record.format.setType(kTypeSpectral, kSpectrumPoints);
        record.format.setWaveLength(kSpectrumPitchNm, kSpectrumFirstNm, kSpectrumLastNm);
    } else {
        record.format.setType(kTypeColorimetric, 3);
        record.format.setWaveLength(0, 0, 0);
    }
    record.format.setOutput(1);
}

// "3,7,12" with a line break after the 11th, 21st, 31st ... number and at the end.
CString joinSlots(const std::vector<int>& slots) {
    CString text;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        CString number;
        number.Format("%d", slots[i]);
        if (i > 0)
            text += (i % kIrregularPerLine == 1 && i > 1) ? "\n" : ",";
        text += number;
    }
    return text + "\n";
}

}  // namespace

int CUploadVaro40Dlg::readStoredRecord(bool sample, int slot, bool spectral, DataPack& record, bool& irregular) {
    if (m_sensor == nullptr)
        return kResultNoResponse;
    return readStoredRecord(*m_sensor, Reading::Upload, sample, slot, spectral, record, irregular);
}

int CUploadVaro40Dlg::readStoredRecord(ZeltVaro40& sensor, Reading reading, bool sample, int slot, bool spectral,
                                       DataPack& record, bool& irregular, bool* held) {
    const char* kind = sample ? commands::kStoredSamples : commands::kStoredTargets;
    irregular = false;
    record = DataPack();
    MeasuringData data;
    data.status = *sensor.getSetupStatus();

    CString command;
    command.Format(commands::kReadStoredHeader, kind, slot);
    CString settings;
    sensor.setErrorVisible(false);
    const int result = sensor.doCommunication(command, settings, kTimeoutData, true);
    sensor.setErrorVisible(true);
    const int code = sensor.getInstrumentState()->getErrorCode();
    if (result != kResultOk && (code == kErrorNoData20 || code == kErrorNoData21)) {
        sensor.setWarningMessage(kNoError);
        settings.Empty();
    } else if (result != kResultOk) {
        sensor.setErrorMessage(code);
        return result;
    }
    if (held != nullptr)
        *held = result == kResultOk;
    decodeSettings(settings, sensor.getRomNumber(), data.status);

    if (!sample) {
        command.Format(commands::kReadTargetName, slot);
        CString reply;
        CString name;
        if (sensor.doCommunication(command, reply, kTimeoutData, false) == kResultOk)
            name = CsvLine(reply).getField(2);
        if (reading == Reading::Download)
            name.TrimRight(' ');
        else if (name.IsEmpty())
            name = CString(' ', 10);
        data.status.setCommonString(name);
    }

    if (spectral) {
        if (readSpectrum(sensor, kind, slot, data.values)) {
            data.status.setObserver(sensor.getSetupStatus()->getObserver());
        } else {
            data.values.clear();
            if (reading == Reading::Download)
                data.status.clearStatus();
        }
    } else if (readColorimetric(sensor, kind, slot, data.values)) {
        data.status.setObserver(sensor.getApplicationObserver());
        data.status.setSpeed(0);
        data.status.setLens(0);
        data.status.setSync(0);
        data.status.setIntegralTime(-1.0f);
        data.status.setMeasurementMethod(0);
    } else {
        data.status.clearStatus();
    }

    if (reading == Reading::Upload && !data.values.empty() && !allFinite(data.values)) {
        data.values.clear();
        irregular = true;
    }
    setFormat(record, spectral);
    (sample ? record.sampleNo : record.targetNo) = slot;
    record.data.push_back(std::move(data));
    return kResultOk;
}

int CUploadVaro40Dlg::readStoredRecords(const std::function<bool()>& cancelled,
                                         const std::function<void(int, int)>& progress) {
    const bool samples = m_sampleMode != 0;
    std::map<int, DataPack>& records = samples ? m_samplesRead : m_targetsRead;
    records.clear();
    const auto stop = [&cancelled] { return cancelled && cancelled(); };
    std::vector<int> irregularSlots;
    int result = kResultOk;
    const int last = samples ? kLastSample : kLastTarget;
    for (int slot = samples ? 0 : kFirstTarget; slot <= last; ++slot) {
        if (stop()) {
            result = kReadingCancelled;
            break;
        }
        if (progress)
            progress(slot, samples ? kLastSample + 1 : kLastTarget);
        DataPack record;
        bool irregular = false;
        bool failed = readStoredRecord(samples, slot, true, record, irregular) != kResultOk;
        if (!failed && !samples && record.data.front().values.empty()) {
            bool colorimetricIrregular = false;
            failed = readStoredRecord(samples, slot, false, record, colorimetricIrregular) != kResultOk;
            irregular = irregular || colorimetricIrregular;
        }
        if (failed) {
            result = kResultNoResponse;
            break;
        }
        if (!record.data.front().values.empty()) {
            records[slot] = std::move(record);
            if (stop()) {
                result = kReadingCancelled;
                break;
            }
        } else if (irregular) {
            irregularSlots.push_back(slot);
        }
    }
    if (!irregularSlots.empty()) {
        const char* lead = samples ? "Sample data are irregular data. \n" : "Target data are irregular data.\n";
        AfxMessageBox(CString(lead) + joinSlots(irregularSlots), MB_OK);
    }
    return result;
}

}  // namespace zeltvaro40
