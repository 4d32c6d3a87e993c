#pragma once
// The calibrations the current instrument offers, as the application sees them.

struct CalibrationCap {
    bool zeroCal = false;
    bool whiteCal = false;
    bool fluorescence = false;
    bool colorCal = false;
    bool matrixCal = false;
    bool levelCal = false;
    bool waveCal = false;
    bool multiCal = false;
    bool setWhite = false;  // the white-calibration data can be set up
};
