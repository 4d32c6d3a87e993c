// The reference (white) calibration: the user confirms the conditions and gives the reference's known
// X, Y, Z; the reference is measured, and known / measured becomes the factor of later measurements.

#include <charconv>
#include <vector>

#include "CRefCalVaro20Dlg.h"
#include "CRegistryAccess.h"
#include "DriverReply.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "RefCalTable.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWaitCursor.h"

using namespace zeltvaro20;
using driver_text::DriverResourceScope;
using driver_text::driverString;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

// "%lf": six decimals.
constexpr int kReferenceDecimals = 6;

// A measured reference the factor could divide by: positive and a reading, not the out-of-range mark.
bool usableReference(const Triple& xyz) {
    for (const double value : xyz) {
        // Written as a negated comparison so that NaN is refused too, along with zero and negative
        // values; value <= 0.0 would let NaN through.
        if (!(value > 0.0) || value >= kOutOfRange)
            return false;
    }
    return true;
}

}  // namespace

// The three coordinates are stored as separate texts in a section named after the instrument, so
// each instrument name has its own reference. The buffer has one place more than the longest text
// that writeWhiteReference stores, for the terminating null.
void ZeltVaro20Pro::readWhiteReference(double xyz[3]) {
    const CString section = instrumentId.getName();
    for (int i = 0; i < 3; ++i) {
        char text[kMaxWhiteReferenceLength + 1] = {};
        m_registry->ReadString(section, kValueWhiteReference[i], kDefaultWhiteReference, text, sizeof text);
        xyz[i] = driver_reply::fieldDouble(CString(text));
    }
}

void ZeltVaro20Pro::writeWhiteReference(const double xyz[3]) {
    const CString section = instrumentId.getName();
    for (int i = 0; i < 3; ++i) {
        char text[64];
        // std::to_chars ignores the locale, so the decimal mark is a point even where the system
        // uses a comma. 95.5 becomes "95.500000". It writes no terminating null, which is why the
        // length is carried along.
        const auto [end, error] =
            std::to_chars(text, text + sizeof text, xyz[i], std::chars_format::fixed, kReferenceDecimals);
        const std::size_t length = error == std::errc() ? static_cast<std::size_t>(end - text) : 0;
        // A value that does not fit the 64 characters, or is longer than readWhiteReference has
        // room for, is left out. The entry stored earlier for that coordinate then stays, while
        // the others are still written.
        if (length == 0 || length > static_cast<std::size_t>(kMaxWhiteReferenceLength))
            continue;
        m_registry->WriteString(section, kValueWhiteReference[i], CString(std::string_view(text, length)));
    }
}

int ZeltVaro20Pro::doWhiteCalibration() {
    const int method = setupStatus.getMeasurementMethod();
    const bool objectColour = method == kMethodReflective || method == kMethodTransmissive;
    // The measurement is made with the instrument's observer but filed under the application's, so
    // the two must agree before anything is measured.
    if (objectColour && setupStatus.getObserver() != m_applicationObserver) {
        DriverResourceScope resources;
        AfxMessageBox(driverString(kStringObserverMismatch), MB_OK);
        return kResultInstrumentError;
    }
    if (objectColour) {
        DriverResourceScope resources;
        CRefCalVaro20Dlg dialog;
        dialog.setSensor(this);
        dialog.setMeasurementMethod(method);
        dialog.setMethodText(listMode.Search(method));
        dialog.setObserverText(listObserver.Search(setupStatus.getObserver()));
        dialog.setIlluminantText(listIlluminant.Search(m_applicationIlluminant));
        dialog.setColorSpace(readColorSpace());
        double reference[3] = {};
        readWhiteReference(reference);
        dialog.setReferenceXYZ(reference);
        // Cancel measures and stores nothing, and still ends in kResultOk below.
        if (dialog.DoModal() == IDOK) {
            std::vector<MeasuringData> data;
            int result = kResultOk;
            {
                CWaitCursor wait;
                // Without a progress window: the reference is measured raw.
                result = doMeasurement(data, nullptr);
            }
            if (result != kResultOk)
                return result;
            // X, Y and Z are taken from the first three values of the first measurement, so fewer
            // than three cannot be used. This return and the others before the table is touched
            // leave the earlier calibration in force.
            if (data.empty() || data.front().values.size() < 3)
                return kResultInstrumentError;
            const Triple measured{data.front().values[0], data.front().values[1], data.front().values[2]};
            if (!usableReference(measured)) {
                AfxMessageBox(driverString(kStringBadReference), MB_OK);
                return kResultInstrumentError;
            }
            dialog.getReferenceXYZ(reference);
            const Triple known{reference[0], reference[1], reference[2]};
            // A reflective reference is filed per observer and illuminant and remembered in the
            // registry for the next dialog. The transmissive one is a single pair, with no
            // registry entry. A known Y of 90 against a measured 80 gives a factor of 1.125.
            if (method == kMethodReflective) {
                m_refCalTable->setReference(m_applicationObserver, m_applicationIlluminant, known);
                m_refCalTable->setMeasured(m_applicationObserver, m_applicationIlluminant, measured);
                writeWhiteReference(reference);
            } else {
                m_refCalTable->setSingleReference(known);
                m_refCalTable->setSingleMeasured(measured);
            }
            writeColorSpace(dialog.getColorSpace());
        }
    }
    // Reached also after Cancel and for the methods that need no reference, but not after the
    // error returns above.
    checkInstrumentState();
    return kResultOk;
}
