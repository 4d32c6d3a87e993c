// Error and warning numbers into the texts of the driver's own table.

#include "DriverErrorText.h"
#include "Varo30Ids.h"
#include "ZeltVaro30.h"

using namespace zeltvaro30;
using driver_text::driverString;

namespace {

// The instrument's "ER" numbers, and 99 for silence.
constexpr driver_text::ErrorText kErrorTexts[] = {
    {1, 20001},  {2, 20002},  {3, 20003},  {10, 20010}, {11, 20011}, {12, 20012}, {20, 20020},
    {21, 20021}, {30, 20030}, {31, 20031}, {32, 20032}, {33, 20033}, {34, 20034}, {99, kTextNoResponse},
};

}  // namespace

void ZeltVaro30::setErrorMessage(int error) {
    const driver_text::ErrorText* entry = driver_text::findErrorText(kErrorTexts, error);
    const CString text = driver_text::errorTextOf(entry);
    instrumentState.setErrorMessage(text);
    driver_text::showErrorBox(entry, text, errorVisible, MB_OK);
}

void ZeltVaro30::setWarningMessage(int warning) {
    CString text;
    if (warning == kNoError)
        text = driverString(kTextNoError);
    else if (warning == kWarningUnderexposed)
        text = driverString(kTextUnderexposed);
    instrumentState.setErrorMessage(text);
}
