// Connecting: remote mode, identification and the capabilities of the ROM version found.

#include <cmath>

#include "CsvLine.h"
#include "FrameworkIds.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"
#include "portavel/HostConnection.h"

using namespace varo40;
using framework_ids::kResultOk;

namespace {

// Nothing beyond version 99.99 is a ROM version; such a text counts as none.
constexpr double kMaxRomNumber = 9999.0;

// "1.10" gives 110; the 0.01 keeps 1.10 from becoming 109 through the binary fraction.
int romNumberOf(const CString& version) {
    // A text that is no number becomes -1.0 and so -99.99, which the range check turns into 0.
    const double number = fieldDouble(version).value_or(-1.0) * 100.0 + 0.01;
    // The condition is written as a negation so that NaN, which fails both comparisons, also ends
    // in 0.
    if (!(number >= 0.0 && number <= kMaxRomNumber))
        return 0;
    return static_cast<int>(number);
}

}  // namespace

// The order is fixed: remote mode must be on before the identity is read, and the ROM number, name
// and speed list are derived from that identity. A failure after the port was opened closes it
// again.
int ZeltVaro40::connect() {
    int result = openPort();
    if (result != kResultOk)
        return result;
    result = setRemoteMode(1);
    if (result == kResultOk)
        result = checkInstrumentId();
    if (result != kResultOk) {
        closePort();
        return result;
    }
    m_romNumber = romNumberOf(instrumentId.getRomVersion());
    instrumentId.setName(m_romNumber >= kRomBuiltInNd && instrumentId.getVariation() == driverString(kStringLowModel)
                             ? "Varo-40A"
                             : "Varo-40");
    fitSpeedsToRom();
    setupStatus.setSpeed(kSpeedNormal);
    return kResultOk;
}

void ZeltVaro40::disconnect() {
    if (!connection->isOpen())
        return;
    // A lost instrument would only make everyone wait for the answer it cannot give.
    if (instrumentState.getErrorCode() != kErrorNoResponse) {
        // The message box is suppressed only for leaving remote mode, whose result is ignored. The
        // block ends before closePort, so a failure to close can still be shown.
        QuietErrors quiet;
        setRemoteMode(0);
    }
    closePort();
}

// Each field is stored as soon as its reply is in, so a failure at the ROM version leaves the new
// variation and body number beside the old version. The closing command is sent only when both
// reads succeeded.
int ZeltVaro40::checkInstrumentId() {
    CString reply;
    int result = doCommunication(commands::kReadIdentity, reply, kTimeoutSettings, true);
    if (result != kResultOk)
        return result;
    const CsvLine identity(reply);
    const CString variant = identity.getField(3);
    // A field that holds no number becomes -1 and falls to the default, which clears the variation
    // kept from an earlier reading.
    switch (fieldInt(variant).value_or(-1)) {
    case 0:
    case 1:
        instrumentId.setVariation(driverString(kStringNormalModel));
        instrumentId.setVariationCode(kVariationNormal);
        break;
    case 2:
        instrumentId.setVariation(driverString(kStringLowModel));
        instrumentId.setVariationCode(kVariationLow);
        break;
    default:
        instrumentId.setVariation(CString());
        instrumentId.setVariationCode(0);
        break;
    }
    instrumentId.setBodyNo(identity.getField(4).Left(7));

    result = doCommunication(commands::kReadRomVersion, reply, kTimeoutSettings, true);
    if (result != kResultOk)
        return result;
    instrumentId.setRomVersion(CsvLine(reply).getField(2));

    return doCommunication(commands::kEndIdentity, reply, kTimeoutSettings, true);
}
