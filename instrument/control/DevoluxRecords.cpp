// The data shape, the calibration offer, the state list and the banks, as the application receives them.

#include <ctime>

#include "AbstractSensorStrategy.h"
#include "CalibrationCapability.h"
#include "DataFormat.h"
#include "Devolux.h"
#include "DevoluxIds.h"
#include "InstrumentId.h"
#include "InstrumentState.h"

namespace {

using namespace devolux_ids;

ItemMap entry(int id, const CString& name) {
    ItemMap item;
    item.id = id;
    item.name = name;
    return item;
}

// A calibration time from before 1991 means the white calibration never ran.
CString calibrationTimeText(std::int64_t seconds) {
    CString text;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // A stored time of 0 converts to 1 January 1970, or to the last day of 1969 west of Greenwich,
    // so it gives an empty text, as does a time localtime_r cannot convert.
    if (localtime_r(&time, &local) == nullptr || local.tm_year + 1900 <= 1990) {
        return text;
    }
    text.Format("%d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace

void Devolux::createFormatMap(DataFormat& source, FormatMap& format) {
    format.type = source.getType();
    format.amount = source.getAmount();
    format.output = source.getOutput();
    format.pitch = source.getPitch();
    format.shortWave = source.getShortWave();
    format.longWave = source.getLongWave();
}

int Devolux::getDataFormat(FormatMap& format) {
    createFormatMap(*m_strategy->getDataFormat(), format);
    return 0;
}

int Devolux::getCalibrationCapability(CalibrationCap& capability) {
    const CalibrationCapability& source = *m_strategy->getCalibrationCapability();
    capability.zeroCal = source.isZeroCal();
    capability.whiteCal = source.isWhiteCal();
    capability.fluorescence = source.isFluoresce();
    capability.colorCal = source.isColorCal();
    capability.matrixCal = source.isMatrixCal();
    capability.levelCal = source.isLevelCal();
    capability.waveCal = source.isWaveCal();
    capability.multiCal = source.isMultiCal();
    capability.setWhite = source.isSetWhite();
    return 0;
}

// The id of a row carries its value, such as the error code, so a reader has to go by position.
// The list has twelve rows whatever the connection: five for calibration and state, the
// communication method, five serial settings and FluoreCal. Adding or dropping a row shifts those
// behind it.
int Devolux::getInstrumentState(std::vector<ItemMap>& states) {
    const InstrumentState& state = *m_strategy->getInstrumentState();
    states.clear();
    states.push_back(entry(state.getBlackCal(), "BlackCal"));
    states.push_back(entry(state.getWhiteCal(), "WhiteCal"));
    states.push_back(entry(0, calibrationTimeText(m_whiteCalibrationTime)));
    states.push_back(entry(state.getStateCode(), state.getStateMessage()));
    states.push_back(entry(state.getErrorCode(), state.getErrorMessage()));

    int number = 0;
    CString text;
    state.getComPropertyCom(number, text);
    // The method gets a name of its own because number is overwritten by each serial getter below.
    const int method = number;
    states.push_back(entry(number, text));
    if (method == InstrumentState::kMethodRs232c || method == InstrumentState::kMethodUsbCdc) {
        using Getter = void (InstrumentState::*)(int&, CString&) const;
        constexpr Getter kSerialGetters[] = {
            &InstrumentState::getComPropertyPort, &InstrumentState::getComPropertyBaudrate,
            &InstrumentState::getComPropertyByte, &InstrumentState::getComPropertyStop,
            &InstrumentState::getComPropertyParity,
        };
        for (const Getter getter : kSerialGetters) {
            // Clearing both keeps a getter that sets just one of them from showing the previous
            // row's value.
            number = 0;
            text.Empty();
            (state.*getter)(number, text);
            states.push_back(entry(number, text));
        }
    } else {
        // Five blank rows stand in for the five serial getters, so FluoreCal stays at index 11 for
        // other connection methods too. A getter added above needs one more blank here.
        for (int i = 0; i < 5; ++i) {
            states.push_back(entry(0, CString()));
        }
    }
    states.push_back(entry(state.getFluore(), "FluoreCal"));
    return 0;
}

void Devolux::getBankList(enumBANK kind, std::vector<ItemMap>& banks) {
    banks.clear();
    int first = 0;
    int last = -1;
    switch (kind) {
    case BANK_GENERIC:
    case BANK_NORMAL:
    case BANK_REFLECTANCE:
        // One nameless bank with id 0 stands for a single measurement; an unlisted kind gives an
        // empty list instead.
        banks.push_back(entry(0, CString()));
        return;
    case BANK_CONTRAST: first = 501; last = 502; break;
    case BANK_RGB: first = 503; last = 505; break;
    case BANK_RGB_CONTRAST: first = 501; last = 505; break;
    default: return;
    }
    for (int id = first; id <= last; ++id) {
        // Bank texts are numbered in the same order as bank ids, so the offset from kFirstBankId
        // picks the text. BANK_RGB_CONTRAST thus gives the contrast banks 501 and 502 followed by
        // the RGB banks 503 to 505.
        banks.push_back(entry(id, wordText(kWordFirstBank + static_cast<UINT>(id - kFirstBankId))));
    }
}

enumBANK Devolux::getInstrumentBank() {
    if (m_strategy->getInstrumentId()->getName() == "NONE") {
        return BANK_NONE;
    }
    // The output count picks the kind whose list in getBankList has as many banks: 2 gives 501 and
    // 502, 3 gives 503 to 505, 5 gives all five. A count of 4 fits none and gives BANK_NONE.
    switch (m_strategy->getDataFormat()->getOutput()) {
    case 1: return m_measurementType == kMeasurementTypeReflectance ? BANK_REFLECTANCE : BANK_NORMAL;
    case 2: return BANK_CONTRAST;
    case 3: return BANK_RGB;
    case 5: return BANK_RGB_CONTRAST;
    default: return BANK_NONE;
    }
}
