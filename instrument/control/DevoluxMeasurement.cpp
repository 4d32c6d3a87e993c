// The measurement: the interval settings, the measurement through the "Measurement" dialog under the
// remote guard, and the measured and remote data as the application receives them.

#include "AbstractSensorStrategy.h"
#include "CAverageMeasureDlg.h"
#include "Devolux.h"
#include "DevoluxIds.h"
#include "DevoluxMeasurementIds.h"
#include "DevoluxText.h"
#include "FrameworkIds.h"
#include "InstrumentId.h"
#include "SetupStatus.h"
#include "mfc/CWaitCursor.h"

using namespace framework_ids;
using namespace devolux_ids;

namespace {

// The measurement mode of the property rows of measured and remote data.
constexpr int kPropertyModeMeasured = 2;

}  // namespace

void Devolux::setIntervalTime(int count, int hours, int minutes, int seconds) {
    if (count < 2) {
        m_intervalCount = 1;
        m_intervalHours = m_intervalMinutes = m_intervalSeconds = 0;
        return;
    }
    m_intervalCount = count;
    m_intervalHours = hours;
    m_intervalMinutes = minutes;
    m_intervalSeconds = seconds;
}

int Devolux::doMeasurement(std::vector<MeasData>& out, int averageCount) {
    CWaitCursor wait;
    // The dialog pumps messages while the driver measures; a second measurement from there would run the
    // driver inside its own measurement.
    if (m_measureDialog != nullptr) {
        return kResultInstrumentError;
    }
    if (const int result = enterGuard(); result != kResultOk) {
        return result;
    }
    // A spectral instrument (0) or a user observer (90, 91) fits every document.
    const int observer = m_strategy->getSetupStatus()->getObserver();
    if (observer != 0 && observer != m_applicationObserver && observer != kUserObserver1 &&
        observer != kUserObserver2) {
        showMessage(kTextObserverOrIlluminantDisagree);
        return leaveGuard(kResultInstrumentError);
    }
    std::vector<MeasuringData> unused;
    const int result = doMeasurementPack(unused, averageCount);
    if (result == kResultOk) {
        out.clear();
    }
    // The instrument's measure key is armed again for the remote measurement.
    return leaveGuard(result, true);
}

int Devolux::doMeasurementPack(std::vector<MeasuringData>& /*results*/, int averageCount) {
    const DevoluxResourceScope resources;
    devolux::CAverageMeasureDlg dialog(nullptr);
    m_measureDialog = &dialog;
    dialog.SetStrategy(m_strategy);
    dialog.SetInterval(m_intervalCount, m_intervalHours, m_intervalMinutes, m_intervalSeconds);
    dialog.SetAverageTimes(averageCount);
    const int result = static_cast<int>(dialog.DoModal());
    if (result == kResultOk) {
        dialog.GetResults(m_lastResults, m_lastCount);
    }
    m_measureDialog = nullptr;
    return result;
}

int Devolux::getIntervalMesurementData(std::vector<MeasData>& out, int& count) {
    std::vector<MeasuringData> results;
    if (m_measureDialog != nullptr) {
        m_measureDialog->GetResults(results, count);
    } else {
        results = m_lastResults;
        count = m_lastCount;
    }
    takeMeasuredData(results, out);
    return kResultOk;
}

int Devolux::getRemoteMesurementData(std::vector<MeasData>& out) {
    // No lock: the remote thread waits for approveGetData while the application fetches.
    std::vector<MeasuringData> results;
    if (const int result = m_strategy->getRemoteData(results); result != kResultOk) {
        return result;
    }
    takeMeasuredData(results, out);
    return kResultOk;
}

void Devolux::takeMeasuredData(std::vector<MeasuringData>& results, std::vector<MeasData>& out) {
    out.clear();
    InstrumentId& id = *m_strategy->getInstrumentId();
    for (MeasuringData& data : results) {
        MeasData item;
        createPropertyMap(id, data.status, item.properties, kPropertyModeMeasured);
        item.values = data.values;
        out.push_back(std::move(item));
    }
}
