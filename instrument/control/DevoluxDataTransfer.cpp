// Stored targets and samples between the application and the instrument: the download of one target and
// the uploads, converting between the application's LoadDataPack and the driver's DataPack.

#include <algorithm>
#include <cfloat>

#include "AbstractSensorStrategy.h"
#include "DataPack.h"
#include "Devolux.h"
#include "DevoluxIds.h"
#include "FrameworkIds.h"
#include "InstrumentCapability.h"
#include "InstrumentId.h"
#include "SetupStatus.h"
#include "mfc/CWaitCursor.h"

using namespace framework_ids;
using namespace devolux_ids;

namespace {

// The instrument cannot hold these illuminants in a target.
bool isRefusedIlluminant(int illuminant) { return illuminant >= 12 && illuminant <= 14; }

// Colour values (X, Y, Z and three more) with one of the tristimulus values missing.
bool lacksTristimulus(const std::vector<double>& values) {
    // The marker is the float maximum held as a double. That conversion is exact, so comparing
    // with == finds it reliably.
    constexpr double kMissing = FLT_MAX;
    // Only sets of exactly six values are checked, and only their first three. {41.2, FLT_MAX,
    // 30.5, 1, 1, 1} lacks a value, while a marker in the fourth place, or anywhere in a spectrum
    // of 31 values, is accepted.
    return values.size() == 6 && std::any_of(values.begin(), values.begin() + 3,
                                             [](double value) { return value == kMissing; });
}

// The settings of one stored measurement from its property rows; false when the instrument cannot take
// them.
bool applyProperties(const std::vector<PropertyMap>& properties, SetupStatus& status) {
    // A refusal sticks, but the loop goes on and the remaining rows are still copied. With 13 as
    // first illuminant and 2 as second the result is false, although the second one is allowed.
    bool valid = true;
    for (const PropertyMap& row : properties) {
        switch (row.id) {
        case kPropGroup: status.setGroup(row.value, row.text); break;
        case kPropMeasurementType: status.setMeasurementMethod(row.value); break;
        case kPropAngle: status.setMeasurementArea(row.value); break;
        case kPropSpeed: status.setSpeed(row.value); break;
        case kPropMode: status.setSync(row.value); break;
        case kPropCalChannel: status.setCalibrationCh(row.value); break;
        case kPropCalMode: status.setCalibrationMode(row.value); break;
        case kPropObserver: status.setObserver(row.value); break;
        case kPropIlluminant1:
            status.setIlluminant01(row.value);
            // The value is stored in the status before it is checked, so a status may be used only
            // when the whole function returned true.
            valid = valid && !isRefusedIlluminant(row.value);
            break;
        case kPropIlluminant2:
            status.setIlluminant02(row.value);
            valid = valid && !isRefusedIlluminant(row.value);
            break;
        case kPropNd: status.setNd(row.value); break;
        case kPropColorSpace: status.setColorSpace(row.value); break;
        // Rows with other ids have no counterpart in the status and are skipped without making the
        // measurement invalid.
        default: break;
        }
    }
    return valid;
}

// The target as the driver takes it; false when the instrument cannot take it.
bool toDataPack(const LoadDataPack& pack, DataPack& target) {
    // The target is filled completely even when a measurement turns out to be unusable, so the
    // caller must go by the returned value and not by the contents of the target.
    target.name = pack.name;
    target.extraNumber = pack.extraNumber;
    target.targetNo = pack.targetNo;
    target.extraText = pack.extraText;
    target.extraNumber2 = pack.extraNumber2;
    target.extraNumbers = pack.extraNumbers;
    target.extraText2 = pack.extraText2;
    target.format.setType(pack.type, pack.amount);
    target.format.setOutput(pack.output);
    target.format.setWaveLength(pack.pitch, pack.shortWave, pack.longWave);

    bool valid = true;
    // The output counts the measurements of the pack, but only those present can be read.
    const std::size_t count =
        pack.output > 0 ? std::min(static_cast<std::size_t>(pack.output), pack.items.size()) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const MeasData& item = pack.items[i];
        MeasuringData data;
        data.values = item.values;
        if (lacksTristimulus(item.values)) {
            valid = false;
        }
        // Called even if the values were already refused, so the status of the measurement is
        // filled in either case.
        if (!applyProperties(item.properties, data.status)) {
            valid = false;
        }
        target.data.push_back(std::move(data));
    }
    return valid;
}

}  // namespace

// Once enterGuard has returned 0, each way out passes through leaveGuard, or the instrument would
// not be given back to a running remote measurement. An empty pack is no error: it returns 0 and
// nothing is sent.
int Devolux::downloadData(LoadDataPack& pack) {
    CWaitCursor wait;
    if (const int result = enterGuard(); result != kResultOk) {
        return result;
    }
    if (!isOffered(Offer::DownloadTarget) || pack.items.empty()) {
        return leaveGuard(kResultOk);
    }
    return leaveGuard(downloadPack(pack));
}

// A refused download is always explained, whatever the error display: nothing was sent.
int Devolux::downloadPack(const LoadDataPack& pack) {
    // An instrument observer of 0 means spectral data and fits every application setting.
    // Otherwise both must agree: 2 on the instrument and 1 in the application is refused before
    // anything is converted, so the user sees one message only.
    const int observer = m_strategy->getSetupStatus()->getObserver();
    if (observer != 0 && observer != m_applicationObserver) {
        showMessage(kTextObserverDisagree);
        return kResultInstrumentError;
    }
    DataPack target;
    // The target is local and goes to the driver only after all of its measurements were accepted;
    // one bad item refuses the whole pack.
    if (!toDataPack(pack, target)) {
        showMessage(kTextDownloadIncorrect);
        return kResultInstrumentError;
    }
    return m_strategy->downloadTargetData(target);
}

void Devolux::takeUploadedPacks(std::vector<DataPack>& packs, std::vector<LoadDataPack>& out, bool samples) {
    // The old records go first, so an upload replaces the list instead of adding to it. The
    // callers come here only after a successful upload, which leaves their lists untouched on
    // failure.
    out.clear();
    InstrumentId& id = *m_strategy->getInstrumentId();
    for (DataPack& pack : packs) {
        LoadDataPack record;
        record.type = pack.format.getType();
        record.amount = pack.format.getAmount();
        record.output = pack.format.getOutput();
        record.pitch = pack.format.getPitch();
        record.shortWave = pack.format.getShortWave();
        record.longWave = pack.format.getLongWave();
        record.extraNumber = pack.extraNumber;
        record.name = pack.name;
        record.targetNo = pack.targetNo;
        record.extraText2 = pack.extraText2;
        record.extraText = pack.extraText;
        record.extraNumber2 = pack.extraNumber2;
        // Only samples carry a sample number; for a target the record keeps the value it was
        // created with.
        if (samples) {
            record.sampleNo = pack.sampleNo;
        }
        for (MeasuringData& data : pack.data) {
            MeasData item;
            // Mode 1 marks the rows as uploaded data. The status is passed by non-const reference,
            // which is why the packs cannot be const here.
            createPropertyMap(id, data.status, item.properties, 1);
            item.values = data.values;
            record.items.push_back(std::move(item));
        }
        out.push_back(std::move(record));
    }
}

int Devolux::uploadTargetData(int /*kind*/, std::vector<LoadDataPack>& targets, ItemIterator* observers,
                              ItemIterator* illuminants) {
    CWaitCursor wait;
    if (const int result = enterGuard(); result != kResultOk) {
        return result;
    }
    // A model without this feature gives 0 and leaves the list as it was, so the result alone does
    // not tell the caller that something was uploaded.
    if (!isOffered(Offer::UploadTarget)) {
        return leaveGuard(kResultOk);
    }
    std::vector<DataPack> packs;
    const int result = m_strategy->uploadTargetData(packs, observers, illuminants);
    if (result == kResultOk) {
        // The conversion runs before leaveGuard because it still asks the strategy for its
        // instrument id, and the instrument is held until then.
        takeUploadedPacks(packs, targets, false);
    }
    return leaveGuard(result);
}

int Devolux::uploadSampleData(int /*kind*/, std::vector<LoadDataPack>& targets, std::vector<LoadDataPack>& samples,
                              ItemIterator* observers, ItemIterator* illuminants) {
    CWaitCursor wait;
    if (const int result = enterGuard(); result != kResultOk) {
        return result;
    }
    if (!isOffered(Offer::UploadSample)) {
        return leaveGuard(kResultOk);
    }
    std::vector<DataPack> targetPacks;
    std::vector<DataPack> samplePacks;
    // One driver call delivers both lists, so they succeed or fail together: after a failure
    // neither the targets nor the samples of the caller have changed.
    const int result = m_strategy->uploadSampleData(targetPacks, samplePacks, observers, illuminants);
    if (result == kResultOk) {
        takeUploadedPacks(targetPacks, targets, false);
        takeUploadedPacks(samplePacks, samples, true);
    }
    // leaveGuard returns the result it was given, so the caller sees the driver's own code; it
    // also has to run after a failure.
    return leaveGuard(result);
}
