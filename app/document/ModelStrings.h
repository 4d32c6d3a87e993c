#pragma once
// Ids of the texts of the resource library ZeltLumetra that the data model shows.

#include "win32/WinTypes.h"

namespace ModelStrings {

constexpr UINT kTooManyData = 11081;        // "%1": the maximum number of data
constexpr UINT kBankConflict = 11180;
constexpr UINT kMeasurementTypeConflict = 11181;

}  // namespace ModelStrings
