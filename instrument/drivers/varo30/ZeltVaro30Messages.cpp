// Error and warning numbers into the texts of the driver's own table.

#include <algorithm>
#include <iterator>

#include "DriverText.h"
#include "Varo30Ids.h"
#include "ZeltVaro30.h"
#include "mfc/AfxMessageBox.h"

using namespace zeltvaro30;
using driver_text::driverString;
using driver_text::DriverResourceScope;

namespace {

struct ErrorText {
    int error;
    UINT textId;
};

// The instrument's "ER" numbers, and 99 for silence.
constexpr ErrorText kErrorTexts[] = {
    {1, 20001},  {2, 20002},  {3, 20003},  {10, 20010}, {11, 20011}, {12, 20012}, {20, 20020},
    {21, 20021}, {30, 20030}, {31, 20031}, {32, 20032}, {33, 20033}, {34, 20034}, {99, kTextNoResponse},
};

}  // namespace

void ZeltVaro30::setErrorMessage(int error) {
    const auto* entry = std::find_if(std::begin(kErrorTexts), std::end(kErrorTexts),
                                     [error](const ErrorText& e) { return e.error == error; });
    if (entry == std::end(kErrorTexts)) {
        instrumentState.setErrorMessage(CString());
        return;
    }
    const CString text = driverString(entry->textId);
    instrumentState.setErrorMessage(text);
    if (errorVisible) {
        DriverResourceScope resources;
        AfxMessageBox(text, MB_OK);
    }
}

void ZeltVaro30::setWarningMessage(int warning) {
    CString text;
    if (warning == kNoError)
        text = driverString(kTextNoError);
    else if (warning == kWarningUnderexposed)
        text = driverString(kTextUnderexposed);
    instrumentState.setErrorMessage(text);
}
