#pragma once
// What several of the document's sources share and nothing outside the document needs.

#include "FormatMap.h"

// Spectra, as measured or as calculated.
inline bool IsSpectral(const FormatMap& format) { return format.type == 1 || format.type == 3; }

// Forgets a pending drag-and-drop transfer: the lists it came from have changed.
void ClearTransfer();
