#pragma once
// The state of a simulated Varo-10A colour meter and its answers to command lines: "IDR" gives the ROM
// version, "MDS," with two digits sets the speed (06, 07) or the calibration mode (00, 01), "MES" measures
// the scene in front of the meter. Every answer is one line ending in CR LF that begins with "OK" or "ER"
// and two digits.
//
// Tests set the public state directly, under the simulator's model lock. Error replies, "OK" warnings
// without data, silence and late replies come from the instrument kit's faults.

#include <string>

#include "instrumentkit/InstrumentModel.h"

namespace varo10sim {

class Varo10Model : public instrumentkit::InstrumentModel {
public:
    std::string respond(const std::string& command) override;

    // Three digits on the wire: "110" stands for 1.10.
    std::string romVersion = "110";

    // The last "MDS," parameters taken; -1 until one came.
    int speedParameter = -1;        // 6 or 7
    int calibrationParameter = -1;  // 0 or 1

    // What the meter looks at.
    double lv = 50.0;
    double x = 0.3127;
    double y = 0.3290;
    // The "OK" number of measurement replies: 13 for a scene below the display range.
    int measurementStatus = 0;

    // A flat battery refuses measurements with "ER30".
    bool lowBattery = false;

    int measurements = 0;
};

}  // namespace varo10sim
