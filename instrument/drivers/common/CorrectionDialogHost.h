#pragma once
// What the level and wavelength calibration dialogs need from the driver that opens them: which
// instrument's rules apply, where the file dialogs start, one measurement of the source, and how a result
// is stored (a Varo-40 takes it over its link, a Varo-30 keeps it in a correction record after asking for
// a tag and a comment).

#include <vector>

#include "MeasuringData.h"
#include "mfc/CString.h"

enum class CorrectionFamily { Varo40, Varo30 };

class CorrectionDialogHost {
public:
    // storeLevelFactors and storeWavelengthTable: the operator cancelled the tag dialog; nothing was stored
    // and nothing needs reporting.
    static constexpr int kStoreCancelled = -1;

    virtual ~CorrectionDialogHost() = default;

    virtual CorrectionFamily family() const = 0;
    // Ends with a separator.
    virtual CString appFolderPath() = 0;
    // One measurement of the source: 0 with the spectra; anything else brings no data (already reported).
    virtual int measure(std::vector<MeasuringData>& data) = 0;
    // 0 once the 401 values are stored; kStoreCancelled, or the failing command's result.
    virtual int storeLevelFactors(const std::vector<double>& factors) = 0;
    virtual int storeWavelengthTable(const std::vector<double>& table) = 0;
};
