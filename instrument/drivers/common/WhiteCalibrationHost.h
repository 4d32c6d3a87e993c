#pragma once
// What the white-calibration dialog needs from the driver that opens it: where its settings live, its
// folders and one measurement of the white standard. Each driver answers with its own settings store.

#include <vector>

#include "MeasuringData.h"
#include "mfc/CString.h"

class WhiteCalibrationHost {
public:
    // The instrument was lost during the measurement: the dialog ends at once with this code.
    static constexpr int kInstrumentLost = -10;

    virtual ~WhiteCalibrationHost() = default;

    virtual CString standardPath() = 0;
    virtual void setStandardPath(const CString& path) = 0;
    virtual CString userPath() = 0;
    virtual void setUserPath(const CString& path) = 0;
    // Whether the user file is used: the check state of the dialog's box.
    virtual int userOn() = 0;
    virtual void setUserOn(int on) = 0;

    // Where the file dialogs start, and the folder the standard file is copied into; both end with a
    // separator.
    virtual CString appFolderPath() = 0;
    virtual CString systemFolderPath() = 0;

    // Measures the white standard: 0 with the spectra; kInstrumentLost only when the dialog must end;
    // anything else brings no data.
    virtual int measure(std::vector<MeasuringData>& data) = 0;
};
