// Error and warning codes into the texts of the driver's own table.

#include "DriverErrorText.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"

using namespace zeltvaro20;
using driver_text::driverString;

namespace {

thread_local int t_quietDepth = 0;

// The instrument's "ER" numbers and 99 for a lost link. Errors of the exchange itself and "measuring" are
// answered by the driver, not worth a box.
constexpr driver_text::ErrorText kErrorTexts[] = {
    {1, 20001, true},   {2, 20002, false},  {3, 20003, true},   {5, 20005, true},   {6, 20006, true},
    {7, 20007, true},   {8, 20008, true},   {10, 20010, false}, {11, 20011, false}, {14, 20014, false},
    {15, 20015, true},  {16, 20016, false}, {19, 20019, false}, {20, 20020, true},  {21, 20021, true},
    {22, 20022, true},  {23, 20023, true},  {24, 20024, true},  {27, 20027, true},  {30, 20030, true},
    {31, 20031, true},  {34, 20032, true},  {35, 20033, true},  {99, 20099, true},
};

struct WarningText {
    int code;
    UINT stringId;
};

constexpr WarningText kWarningTexts[] = {
    {200, 20200}, {203, 20203}, {204, 20204}, {205, 20205}, {212, 20212}, {213, 20213},
};

}  // namespace

void ZeltVaro20Pro::setErrorMessage(int code) {
    const driver_text::ErrorText* entry = driver_text::findErrorText(kErrorTexts, code);
    const CString text = driver_text::errorTextOf(entry);
    instrumentState.setErrorCode(code);
    instrumentState.setErrorMessage(text);
    driver_text::showErrorBox(entry, text, errorsShown(), MB_OK);
}

ZeltVaro20Pro::QuietErrors::QuietErrors() { ++t_quietDepth; }

ZeltVaro20Pro::QuietErrors::~QuietErrors() { --t_quietDepth; }

bool ZeltVaro20Pro::errorsShown() const { return errorVisible && t_quietDepth == 0; }

void ZeltVaro20Pro::setWarningMessage(int code) {
    const auto* entry = std::find_if(std::begin(kWarningTexts), std::end(kWarningTexts),
                                     [code](const WarningText& w) { return w.code == code; });
    instrumentState.setErrorCode(code);
    instrumentState.setErrorMessage(entry != std::end(kWarningTexts) ? driverString(entry->stringId) : CString());
}
