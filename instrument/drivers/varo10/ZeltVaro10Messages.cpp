// Error and warning numbers into the texts of the driver's own table.

#include "DriverErrorText.h"
#include "Varo10Ids.h"
#include "Varo10Text.h"
#include "ZeltVaro10.h"

using namespace varo10;

namespace {

// "ER" numbers of the meter, 99 for silence, 100 + n for "OK" n, and 113 for a reading below range.
constexpr driver_text::ErrorText kErrorTexts[] = {
    {0, 20201},  {1, 20211},  {10, 20202},  {11, 20203},  {12, 20204},  {19, 20205},
    {20, 20206}, {30, 20207}, {99, 20099}, {111, 20208}, {112, 20209}, {113, 20210},
};

}  // namespace

void ZeltVaro10::setErrorMessage(int error) {
    const driver_text::ErrorText* entry = driver_text::findErrorText(kErrorTexts, error);
    const CString text = driver_text::errorTextOf(entry);
    instrumentState.setErrorMessage(text);
    driver_text::showErrorBox(entry, text, errorVisible, MB_OK);
}

void ZeltVaro10::setWarningMessage(int warning) {
    CString text;
    if (warning == kWarningNone)
        text = driverString(kTextNoError);
    else if (warning == kWarningRangeUnder)
        text = driverString(kTextRangeUnder);
    instrumentState.setErrorMessage(text);
}
