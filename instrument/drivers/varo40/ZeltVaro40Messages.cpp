// Error and warning codes into the texts of the driver's own table.

#include "DriverErrorText.h"
#include "Varo40Ids.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"

using namespace varo40;

namespace {

// Per thread: the remote thread's quiet polls must not silence the user-interface thread, nor the other way.
thread_local int t_quietDepth = 0;

// The instrument's "ER" numbers (below 40, 71, 83), the driver's own 40 to 43, and 99 for a lost link.
// "No data" is the normal answer of an empty store, not worth a box.
constexpr driver_text::ErrorText kErrorTexts[] = {
    {1, 20001, true},   {2, 20002, true},   {3, 20003, true},   {5, 20005, false},  {10, 20010, true},
    {11, 20011, true},  {12, 20012, true},  {20, 20020, false}, {21, 20021, false}, {30, 20030, true},
    {31, 20031, true},  {32, 20032, true},  {33, 20033, true},  {34, 20034, true},  {40, 20155, true},
    {41, 20814, true},  {42, 20815, true},  {43, 20202, true},  {71, 20071, true},  {83, 20083, true},
    {99, 20099, true},
};

}  // namespace

void ZeltVaro40::setErrorMessage(int code) {
    const driver_text::ErrorText* entry = driver_text::findErrorText(kErrorTexts, code);
    const CString text = driver_text::errorTextOf(entry);
    instrumentState.setErrorCode(code);
    instrumentState.setErrorMessage(text);
    driver_text::showErrorBox(entry, text, errorsShown(), MB_OK | MB_ICONEXCLAMATION);
}

void ZeltVaro40::setErrorMessageTrgMode(int code, ZeltVaro40* sensor) {
    if (sensor != nullptr)
        sensor->setErrorMessage(code);
}

ZeltVaro40::QuietErrors::QuietErrors() { ++t_quietDepth; }

ZeltVaro40::QuietErrors::~QuietErrors() { --t_quietDepth; }

bool ZeltVaro40::errorsShown() const { return errorVisible && t_quietDepth == 0; }

int ZeltVaro40::refuseUnreadableReply() {
    setErrorMessage(kErrorNotReceived);
    return framework_ids::kResultInstrumentError;
}

void ZeltVaro40::setWarningMessage(int code) {
    CString text;
    if (code == kNoError)
        text = driverString(kStringNoError);
    else if (code == kNoError + 16)
        text = driverString(kStringUnderexposed);
    instrumentState.setErrorCode(code);
    instrumentState.setErrorMessage(text);
}
