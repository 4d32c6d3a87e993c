// Writing one record of the application into a target slot of the instrument.

#include <optional>
#include <vector>

#include "CDownloadTargetDlg.h"
#include "FrameworkIds.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "Varo40StoredDataIds.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"

using namespace varo40;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace zeltvaro40 {

namespace {

using framework_ids::kTypeSpectral;
constexpr auto kPoints = static_cast<std::size_t>(framework_ids::kSpectrumPoints);
using framework_ids::kObserver2;
constexpr int kMaxNameLength = 10;
// From here on the instrument's eight characters leave room for one decimal only, then for none.
constexpr double kOneDecimalFrom = 100000.0;
constexpr double kNoDecimalFrom = 1000000.0;

constexpr int kTristimulusWidth = 8;

// Instrument commands take '.' whatever the user's locale; a value that does not fit the eight characters
// (a negative or huge one, NaN) gives no text.
std::optional<CString> tristimulusText(double value) {
    const int decimals = value >= kNoDecimalFrom ? 0 : value >= kOneDecimalFrom ? 1 : 2;
    return fixedWidthField(value, kTristimulusWidth, decimals);
}

}  // namespace

int CDownloadTargetDlg::writeTarget(int slot, const CString& name) {
    const std::vector<double>* values = m_data.data.empty() ? nullptr : &m_data.data.front().values;
    const bool spectral = m_data.format.getType() == kTypeSpectral;
    if (m_sensor == nullptr || slot < kFirstTarget || slot > kLastTarget || values == nullptr ||
        values->size() < (spectral ? kPoints : 3))
        return kResultInstrumentError;
    // A comma or a line end in the name would rewrite the command: refused before anything is written, so
    // that the slot is not left holding the values under its old name.
    if (!isSafeField(name, kMaxNameLength)) {
        AfxMessageBox(driverString(kTextBadName), MB_OK | MB_ICONEXCLAMATION);
        return kResultInstrumentError;
    }
    ZeltVaro40& sensor = *m_sensor;
    CString reply;
    if (spectral) {
        // Every value is checked before the first is sent: a slot half overwritten would pass for whole.
        std::vector<CString> texts;
        for (std::size_t point = 0; point < kPoints; ++point) {
            const std::optional<CString> text = hexOfValue((*values)[point]);
            if (!text) {
                sensor.setErrorMessage(kErrorBadData);
                return kResultInstrumentError;
            }
            texts.push_back(*text);
        }
        for (std::size_t point = 0; point < kPoints; ++point) {
            CString command;
            command.Format(commands::kWriteTargetPoint, slot, static_cast<int>(point), texts[point].GetString());
            const int result = sensor.doCommunication(command, reply, kTimeoutData, true);
            if (result != kResultOk)
                return result;
        }
    } else {
        const std::optional<CString> x = tristimulusText((*values)[0]);
        const std::optional<CString> y = tristimulusText((*values)[1]);
        const std::optional<CString> z = tristimulusText((*values)[2]);
        if (!x || !y || !z) {
            sensor.setErrorMessage(kErrorBadData);
            return kResultInstrumentError;
        }
        CString command;
        command.Format(commands::kWriteTargetColorimetric, slot, sensor.getApplicationObserver() == kObserver2 ? 1 : 11,
                       x->GetString(), y->GetString(), z->GetString());
        const int result = sensor.doCommunication(command, reply, kTimeoutData, true);
        if (result != kResultOk)
            return result;
    }
    CString command;
    command.Format(commands::kWriteTargetName, slot, name.GetString());
    return sensor.doCommunication(command, reply, kTimeoutData, true);
}

}  // namespace zeltvaro40
