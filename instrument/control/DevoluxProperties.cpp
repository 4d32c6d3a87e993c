// The 22 property rows of a measurement, of the current settings and of an empty list.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "AbstractSensorStrategy.h"
#include "CapIterator.h"
#include "Devolux.h"
#include "DevoluxIds.h"
#include "InstrumentId.h"
#include "PropertyCaptions.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "mfc/CTime.h"
#include "win32/Module.h"

namespace {

using namespace devolux_ids;

constexpr const char* kNoText = "------";

// x rounded to the nearest integer, halves up; kept within what 64 bits hold.
std::int64_t nearest(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    constexpr double kLimit = 9.0e18;
    return static_cast<std::int64_t>(std::floor(std::clamp(x, -kLimit, kLimit) + 0.5));
}

// The coded values are 32-bit fields; a long manual time must not wrap into a different code.
int saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

CString search(CapIterator* list, int id) { return list != nullptr ? list->Search(id) : CString(); }

CString orNoText(const CString& text) { return text.IsEmpty() ? CString(kNoText) : text; }

bool isVaro40(const CString& name) { return name.Left(7) == "Varo-40"; }

}  // namespace

void Devolux::appendProperty(std::vector<PropertyMap>& properties, int id, int value, const CString& text) const {
    PropertyMap row;
    row.id = id;
    row.caption = ownText(propertyCaptionId(id));
    row.value = value;
    row.text = text;
    properties.push_back(row);
}

int Devolux::getInstrumentProperty(std::vector<PropertyMap>& properties) {
    createPropertyMap(*m_strategy->getInstrumentId(), *m_strategy->getSetupStatus(), properties, 0);
    return 0;
}

void Devolux::createPropertyMap(InstrumentId& id, SetupStatus& status, std::vector<PropertyMap>& properties,
                                int mode) {
    const SetupCapability* capability = m_strategy->getSetupCapability();
    properties.clear();
    const auto add = [&](int propertyId, int value, const CString& text) {
        appendProperty(properties, propertyId, value, text);
    };
    const CString name = id.getName();
    add(kPropInstrumentName, 0, name);
    add(kPropVariation, id.getVariationCode(), orNoText(id.getVariation()));
    add(kPropSerialNo, 0, orNoText(id.getBodyNo()));
    add(kPropFirmware, 0, orNoText(id.getRomVersion()));
    add(kPropTimestamp, 0, status.getMeasurementTime().Format("%c"));
    add(kPropGroup, status.getGroupId(), status.getGroupName());
    add(kPropMeasurementType, status.getMeasurementMethod(),
        search(capability->getListMode(), status.getMeasurementMethod()));
    add(kPropLens, status.getLens(), search(capability->getListLens(), status.getLens()));
    add(kPropAngle, status.getMeasurementArea(), search(capability->getListArea(), status.getMeasurementArea()));

    // Speed: a manual or multi-integration speed carries its parameter in the code.
    const int speed = status.getSpeed();
    const CString speedText = search(capability->getListSpeed(), speed);
    const float manual = status.getSyncManualParam();
    int speedValue = speed;
    CString speedShown = speedText;
    if (speed == kSpeedManual && manual != -1.0F) {
        if (isVaro40(name)) {
            const double seconds = status.getSyncManualDouble();
            const std::int64_t code = speed + nearest(seconds * 1000000.0) * 10;
            speedValue = code <= std::numeric_limits<int>::max() - kVaro40ManualBase
                             ? static_cast<int>(code + kVaro40ManualBase)
                             : saturate(-code);
            speedShown.Format("%s %.06lf%s", speedText.GetString(), seconds, ownText(kTextSeconds).GetString());
        } else {
            speedValue = saturate(speed + nearest(manual * 1000.0) * 10 + kManualBase);
            speedShown.Format("%s %.03f%s", speedText.GetString(), static_cast<double>(manual),
                              ownText(kTextSeconds).GetString());
        }
    } else if ((speed == 12 || speed == 13 || speed == 14) && manual != -1.0F) {
        speedValue = saturate(nearest(manual * 10000.0) + speed);
        speedShown.Format("%s %.0f", speedText.GetString(), static_cast<double>(manual));
    }
    add(kPropSpeed, speedValue, speedShown);

    // Sync: the internal frequency travels in the code.
    const int sync = status.getSync();
    const CString syncText = search(capability->getListSync(), sync);
    const float frequency = status.getSyncInternalParam();
    int syncValue = sync;
    CString syncShown = syncText;
    if (sync == 3 && frequency != -1.0F) {
        syncValue = saturate(sync + nearest(frequency * 100.0) * 10);
        syncShown.Format("%s %.2f%s", syncText.GetString(), static_cast<double>(frequency),
                         ownText(kTextHertz).GetString());
    }
    add(kPropMode, syncValue, syncShown);

    CString channel;
    if (status.getCalibrationCh() != -1) {
        channel.Format("%02d", status.getCalibrationCh());
    }
    add(kPropCalChannel, status.getCalibrationCh(), channel);
    add(kPropCalMode, status.getCalibrationMode(), search(capability->getListCalMode(), status.getCalibrationMode()));

    // A measurement under a user observer is reported as observer 2; the user observer moves to the
    // warning row.
    int userObserver = 0;
    if (mode == 2 && (status.getObserver() == kUserObserver1 || status.getObserver() == kUserObserver2)) {
        userObserver = status.getObserver();
        status.setObserver(2);
    }
    add(kPropObserver, status.getObserver(), search(capability->getListObserver(), status.getObserver()));
    add(kPropIlluminant1, status.getIlluminant01(), search(capability->getListIlluminant(), status.getIlluminant01()));
    add(kPropIlluminant2, status.getIlluminant02(), search(capability->getListIlluminant(), status.getIlluminant02()));

    const float integralTime = status.getIntegralTime();
    CString integralText;
    int integralValue = -1;
    if (integralTime != -1.0F) {
        integralValue = saturate(nearest(integralTime * 1000.0));
        integralText.Format("%.3f", static_cast<double>(integralTime));
    }
    add(kPropIntegralTime, integralValue, integralText);
    add(kPropMeasId, 0, status.getCommonString());
    add(kPropNd, status.getNd(), status.getNd() == -1 ? CString() : search(capability->getListNd(), status.getNd()));
    add(kPropBuiltInNd, status.getInsertNd(),
        status.getInsertNd() == -1 ? CString() : search(capability->getListInsertNd(), status.getInsertNd()));

    if (userObserver != 0) {
        add(kPropWarning, userObserver, search(capability->getListObserver(), status.getObserver()));
    } else {
        CString warning;
        getWarningString(status.getWarningId(), warning);
        add(kPropWarning, status.getWarningId(), warning);
    }
    add(kPropColorSpace, mode == 1 ? status.getColorSpace() : 1000, search(capability->getListIlluminant(), 0));
}

void Devolux::getPropertyEmpty(std::vector<PropertyMap>& properties) {
    const SetupCapability* capability = m_strategy->getSetupCapability();
    properties.clear();
    const auto add = [&](int propertyId, int value, const CString& text) {
        appendProperty(properties, propertyId, value, text);
    };
    add(kPropInstrumentName, 0, CString());
    add(kPropVariation, 0, CString());
    add(kPropSerialNo, 0, CString());
    add(kPropFirmware, 0, CString());
    add(kPropTimestamp, 0, CTime::GetCurrentTime().Format("%c"));
    add(kPropGroup, 0, CString());
    add(kPropMeasurementType, 0, search(capability->getListMode(), 0));
    add(kPropLens, 0, search(capability->getListLens(), 0));
    add(kPropAngle, 0, search(capability->getListArea(), 0));
    add(kPropSpeed, 0, search(capability->getListSpeed(), 0));
    add(kPropMode, 0, search(capability->getListSync(), 0));
    add(kPropCalChannel, -1, CString());
    add(kPropCalMode, 0, search(capability->getListCalMode(), 0));
    add(kPropObserver, 0, search(capability->getListObserver(), 0));
    add(kPropIlluminant1, 0, search(capability->getListIlluminant(), 0));
    add(kPropIlluminant2, 0, search(capability->getListIlluminant(), 0));
    add(kPropIntegralTime, -1, CString());
    add(kPropMeasId, 0, CString());
    add(kPropNd, -1, search(capability->getListNd(), -1));
    add(kPropBuiltInNd, -1, search(capability->getListInsertNd(), -1));
    add(kPropWarning, 0, CString(kNoText));
    add(kPropColorSpace, 0, search(capability->getListIlluminant(), 0));
}
