#pragma once
// The shape of measured data. Types 1 and 3 are spectra, type 2 colour values.

struct FormatMap {
    int type = 0;
    int amount = 0;
    int output = 0;
    int pitch = 0;
    int shortWave = 0;  // nm
    int longWave = 0;   // nm
};
