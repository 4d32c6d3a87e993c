// Instrument operations under the remote guard, and the start and end of remote measurement.
//
// While remote measurement runs, the driver's remote thread polls the instrument and may hold a result
// that waits for the application. Every other operation takes the instrument from that thread through the
// driver's lockRemote and gives it back with unlockRemote; an instrument lost on the way ends the remote
// measurement, since the thread could only go on failing.

#include "AbstractSensorStrategy.h"
#include "CalibrationCapability.h"
#include "Devolux.h"
#include "FrameworkIds.h"
#include "InstrumentCapability.h"
#include "InstrumentState.h"
#include "win32/SentMessageWait.h"
#include "mfc/CTime.h"
#include "mfc/CWaitCursor.h"
#include "win32/Clock.h"

using namespace framework_ids;

namespace {

// quitRemoteMeasure gives a busy remote thread this many pauses of this length to become idle.
constexpr int kQuitWaits = 5;
constexpr DWORD kQuitWaitMs = 10;

}  // namespace

int Devolux::enterGuard() {
    if (const int result = checkConnect(); result != kResultOk) {
        return result;
    }
    if (m_remoteMeasuring) {
        const int result = m_strategy->lockRemote();
        // A dropped remote result leaves the lock untaken; any other failure comes with the lock.
        if (result == kResultRemotePending) {
            return result;
        }
        if (result != kResultOk) {
            return leaveGuard(result);
        }
    }
    if (const int result = m_strategy->checkInstrumentEnable(); result != kResultOk) {
        return leaveGuard(result);
    }
    return kResultOk;
}

int Devolux::leaveGuard(int result, bool rearmFlag) {
    if (!m_remoteMeasuring) {
        return result;
    }
    if (result == kResultNoResponse) {
        abandonRemoteMeasure();
    } else {
        m_strategy->unlockRemote(rearmFlag);
    }
    return result;
}

void Devolux::abandonRemoteMeasure() {
    // The lock taken by lockRemote goes with the quit.
    m_strategy->quitRemoteMeasure(false);
    m_remoteMeasuring = false;
}

bool Devolux::isOffered(Offer offer) {
    const CalibrationCapability& calibration = *m_strategy->getCalibrationCapability();
    const InstrumentCapability& functions = *m_strategy->getInstrumentCapability();
    switch (offer) {
    case Offer::Always: return true;
    case Offer::Never: return false;
    case Offer::ZeroCal: return calibration.isZeroCal();
    case Offer::WhiteCal: return calibration.isWhiteCal();
    case Offer::SetWhite: return calibration.isSetWhite();
    case Offer::Option: return functions.isOptionEnable();
    case Offer::DeleteData: return functions.isDeleteData();
    case Offer::DownloadTarget: return functions.isDownloadTarget();
    case Offer::UploadTarget: return functions.isUploadTarget();
    case Offer::UploadSample: return functions.isUploadSample();
    }
    return false;
}

int Devolux::runGuarded(Offer offer, StrategyOperation operation) {
    if (const int result = enterGuard(); result != kResultOk) {
        return result;
    }
    if (!isOffered(offer)) {
        return leaveGuard(kResultOk);
    }
    return leaveGuard((m_strategy->*operation)());
}

int Devolux::checkSetupStatus(StatusMap& /*status*/) {
    CWaitCursor wait;
    return runGuarded(Offer::Always, &AbstractSensorStrategy::checkSetupStatus);
}

int Devolux::setSetupStatus(const StatusMap& /*status*/) {
    CWaitCursor wait;
    return runGuarded(Offer::Always, &AbstractSensorStrategy::setSetupStatus);
}

int Devolux::setupInstrument() { return runGuarded(Offer::Always, &AbstractSensorStrategy::setupInstrument); }

int Devolux::doBlackCalibration(bool /*flag*/) {
    return runGuarded(Offer::ZeroCal, &AbstractSensorStrategy::doBlackCalibration);
}

int Devolux::doWhiteCalibration(bool /*flag*/) {
    if (const int result = enterGuard(); result != kResultOk) {
        return result;
    }
    if (!isOffered(Offer::WhiteCal)) {
        return leaveGuard(kResultOk);
    }
    // The time of the attempt: it is kept even when the calibration fails.
    m_whiteCalibrationTime = CTime::GetCurrentTime().GetTime();
    m_strategy->setApplicationObserver(m_applicationObserver);
    m_strategy->setApplicationIlluminant(m_applicationIlluminant);
    return leaveGuard(m_strategy->doWhiteCalibration());
}

int Devolux::doOptionalCalibration(const int& /*kind*/) {
    // No model offers an optional calibration here: only whether the instrument answers is found out.
    return runGuarded(Offer::Never, nullptr);
}

int Devolux::doInstrumentOption() {
    CWaitCursor wait;
    return runGuarded(Offer::Option, &AbstractSensorStrategy::doInstrumentOption);
}

int Devolux::deleteInstrumentData() {
    CWaitCursor wait;
    return runGuarded(Offer::DeleteData, &AbstractSensorStrategy::deleteInstrumentData);
}

int Devolux::setupWhiteCalibrationData() {
    CWaitCursor wait;
    return runGuarded(Offer::SetWhite, &AbstractSensorStrategy::setupWhiteCalibrationData);
}

int Devolux::getMeasureEnable(bool& enable) {
    const InstrumentState& state = *m_strategy->getInstrumentState();
    enable = m_strategy->getMeasureEnable() && state.getBlackCal() != InstrumentState::kCalRequired &&
             state.getWhiteCal() != InstrumentState::kCalRequired;
    return kResultOk;
}

int Devolux::remoteMeasure() {
    CWaitCursor wait;
    if (const int result = checkConnect(); result != kResultOk) {
        return result;
    }
    if (const int result = m_strategy->checkInstrumentEnable(); result != kResultOk) {
        return result;
    }
    if (!m_strategy->getInstrumentCapability()->isRemoteEnable()) {
        return kResultOk;
    }
    const int result = m_strategy->remoteMeasure();
    // A failed second start leaves a remote measurement already running under guard.
    if (result == kResultOk) {
        m_remoteMeasuring = true;
    }
    return result;
}

int Devolux::quitRemoteMeasure() {
    CWaitCursor wait;
    if (!m_remoteMeasuring) {
        return kResultOk;
    }
    // Nothing to stop on a model without remote measurement; the lock is not ours to give back either.
    if (!m_strategy->getInstrumentCapability()->isRemoteEnable()) {
        return kResultOk;
    }
    int waits = 0;
    while (waits < kQuitWaits && m_strategy->runRemote()) {
        pauseAnsweringSentMessages(kQuitWaitMs);
        ++waits;
    }
    // The last wait ends the attempt, even when the thread became idle during it: the measurement stays
    // on and the caller may try again.
    if (waits == kQuitWaits) {
        return kResultInstrumentError;
    }
    // Stopping may fail on an instrument already gone; that is no news for the user. Afterwards the driver
    // shows its errors again, as after each poll of its remote thread.
    m_strategy->setErrorVisible(false);
    const int result = m_strategy->quitRemoteMeasure(true);
    m_strategy->setErrorVisible(true);
    m_remoteMeasuring = false;
    return result;
}
