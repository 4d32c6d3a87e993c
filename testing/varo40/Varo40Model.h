#pragma once
// The state of a simulated Varo-40 spectroradiometer and its answers to command lines: identity and ROM
// version, remote mode, measurement settings, the measurement in progress and the last one, stored
// samples and targets, user-calibration channels and correction factors. Every answer is one line ending
// in CR LF; status and data replies begin with "OK" or "ER" and two digits.
//
// Tests set the public state directly, under the simulator's model lock.

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "instrumentkit/InstrumentModel.h"

namespace varo40sim {

constexpr int kPoints = 401;  // 380 to 780 nm
constexpr int kChannels = 11; // user-calibration channels 0 to 10

// Eight upper-case hex digits of the single-precision bits of the value.
std::string hexOfFloat(float value);

// The settings a measurement was taken with, in the instrument's own codes.
struct MeasurementHeader {
    int speedMode = 0;        // 0 normal, 1 fast, 2 multi, 3 manual, 4 second multi
    int syncMode = 1;         // 0 none, 1 internal, 2 external
    long integrationMicroseconds = 100000;
    int builtInNd = 0;
    int lens = 0;             // 0 standard, 1 close-up
    int ndFilter = 0;         // 0 none, 1, 2
    int angle = 2;            // 0, 1, 2
    int channel = 0;
};

struct StoredRecord {
    MeasurementHeader header;
    std::vector<float> spectrum;                    // empty or 401 values
    std::map<int, std::array<double, 3>> xyz;       // by observer code on the wire: 1 (2 degree), 11 (10 degree)
    std::string name;                               // targets only
};

struct CalibrationChannel {
    std::optional<std::vector<float>> wavelengths;  // corrected wavelength of each point
    std::optional<std::vector<float>> levels;       // level factor of each point
    std::string id;                                 // up to 10 characters
};

class Varo40Model : public instrumentkit::InstrumentModel {
public:
    Varo40Model();

    std::string respond(const std::string& command) override;

    // Identity.
    int variant = 0;                 // 0 or 1 normal model, 2 low model
    std::string bodyNumber = "4012345";
    std::string romVersion = "1.10";

    // The instrument answers "ER00" to everything but "RMTS,1" while it is not in remote mode.
    bool remoteMode = false;

    // Measurement settings.
    int speedMode = 0;
    int speedCount = 1;              // of the multi-integration speeds
    long manualMicroseconds = 1000000;
    int builtInNd = 0;
    int syncMode = 1;
    int syncHundredthsHz = 6000;
    int lens = 0;
    int ndFilter = 0;
    int angle = 2;
    int activeChannel = 0;

    // Standalone configuration.
    int colorSpace = 0;
    int displayMode = 0;
    int observer = 0;
    int backLightCommon = 1;
    int backLightMeasure = 1;
    int luminanceUnitWire = 1;       // 1 cd/m2, 0 foot-lambert
    int activeTarget = 1;

    bool keyArmed = false;           // "MSWE,1"

    // Measurement: its duration, what it yields, and the warning its replies carry ("OK" nn).
    double measuringSeconds = 1.0;
    std::vector<float> nextSpectrum;
    long integrationMicroseconds = 100000;
    int nextWarning = 0;

    // The measurement in progress: due is when it ends; announced when its completion line is to be sent.
    bool measuring = false;
    bool announceCompletion = false;
    std::chrono::steady_clock::time_point due{};
    // The last measurement, and whether it is new: "MEDR,0,0,001" reports its header until its last
    // spectrum block has been read.
    std::optional<StoredRecord> last;
    bool lastIsNew = false;

    std::array<CalibrationChannel, kChannels> channels;
    std::map<int, std::vector<float>> lensFactors;                 // by angle
    std::map<std::pair<int, int>, std::vector<float>> ndFactors;   // by (angle, filter)
    std::map<int, StoredRecord> samples;                           // 0 to 99
    std::map<int, StoredRecord> targets;                           // 1 to 20

    // The measure key pressed on the instrument: measures when it is armed; false when it is not.
    bool pressMeasureKey(std::chrono::steady_clock::time_point now);
    // Ends a due measurement; the completion line to send when it was started by "MEAS,1", else empty.
    std::string finishIfDue(std::chrono::steady_clock::time_point now);

private:
    std::string dispatch(const std::vector<std::string>& fields);
    std::string speedReply() const;
    std::string headerReply(const StoredRecord& record, int warning) const;
    std::string spectrumBlock(const std::vector<float>& spectrum, int block) const;
    MeasurementHeader currentHeader() const;
    void startMeasurement(bool announce, std::chrono::steady_clock::time_point now);
    bool romHasBuiltInNd() const;

    std::string measure(const std::vector<std::string>& f);
    std::string measurementData(const std::vector<std::string>& f);
    std::string settings(const std::vector<std::string>& f);
    std::string configuration(const std::vector<std::string>& f);
    std::string userCalibration(const std::vector<std::string>& f);
    std::string correctionFactors(const std::vector<std::string>& f);
    std::string storedData(const std::vector<std::string>& f);

    // Written points wait here until the store command ("UCPS,3", "ALFS,3", "NFCS,3") takes them over.
    std::map<int, CalibrationChannel> m_pendingChannels;
    std::map<int, std::vector<float>> m_pendingLens;
    std::map<std::pair<int, int>, std::vector<float>> m_pendingNd;
};

}  // namespace varo40sim
