#pragma once
// The state of a simulated Varo-30 spectroradiometer on RS-232C and its answers to command lines: remote
// mode, which of the two models it is, its measurement settings ("STR" reads them, "MMS" and "SPS" write
// them, "SPR" reads the speed), measuring ("MES"), the last measurement and the samples and targets it
// stores ("TDS" writes a target as Lv, x and y). Every command draws one line ending in CR LF that begins "OK" or "ER" and two digits; "MES,1"
// draws a second one, the completion, at once. A read command ("BDR", "MDR", "TDR") queues the transfer of
// its spectrum, whose text lines or binary blocks are then served one per "&". Binary blocks are raw
// little-endian singles without any line end. The measuring time of "MES,1" and the speed flag of "SPR"
// follow the status "OK00" without a comma, so that the reply read from its fourth character on gives them.
//
// Tests set the public state directly, under the simulator's model lock. Error replies, silence, late
// replies and the cable come from the instrument kit; a block cut short and text lines of another length
// are faults of this model.

#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "instrumentkit/InstrumentModel.h"

namespace varo30sim {

constexpr int kPoints = 401;  // 380 to 780 nm
constexpr int kStoredSamples = 30;
constexpr int kStoredTargets = 20;
using Spectrum = std::array<float, kPoints>;

// 0.125 × (i + 1) at point i: every value is exact as a single and in short decimal text.
Spectrum rampSpectrum();

// The settings a spectrum was measured with, in the instrument's own indexes, as a read command's reply
// carries them: "OK00,<mode>,<integration time>,<lens>,<underexposed>".
struct RecordHead {
    int modeIndex = 0;             // 0 to 7
    double integrationTime = 0.5;  // seconds
    int lensIndex = 0;             // 0 to 4
    bool underexposed = false;
};

struct StoredRecord {
    RecordHead head;
    std::optional<Spectrum> spectrum;
    std::optional<std::array<double, 3>> xyz;  // a target entered as colour values
};

class Varo30Model : public instrumentkit::InstrumentModel {
public:
    std::string respond(const std::string& command) override;

    // Only "RMT" is taken outside remote mode.
    bool remote = false;
    // The first model knows neither "SPR" nor "SPS".
    bool secondModel = true;

    // Measurement settings. Mode: 0 automatic time without synchronisation, 1 internal synchronisation at
    // `frequency`, 2 external synchronisation, 3 the manual integration time.
    int mode = 1;
    double frequency = 60.0;       // Hz, 20 to 250
    double integrationTime = 1.0;  // s, 0.04 to 60
    int lensIndex = 0;             // 0 to 4
    int speedFlag = 0;             // "SPS": 0 slow, 1 fast automatic integration

    // What the next measurement sees and how long it takes.
    Spectrum scene = rampSpectrum();
    bool sceneUnderexposed = false;
    double measuringSeconds = 0.0;
    int measurements = 0;
    bool stopped = false;  // "MES,0" came

    // The last measurement: "BDR" with data number 0.
    RecordHead lastHead;
    Spectrum lastSpectrum = rampSpectrum();
    // The observer flag of the last "BDR" (0: 2 degree, 1: 10 degree); -1 before the first.
    int lastObserverFlag = -1;

    std::map<int, StoredRecord> samples;  // 1 to 30
    std::map<int, StoredRecord> targets;  // 1 to 20

    // Faults of the transfers. Block `cutBlock` (1 to 7) of every binary transfer is sent with only its first
    // `cutBlockBytes` bytes; 0 cuts none.
    int cutBlock = 0;
    std::size_t cutBlockBytes = 0;
    // Fields on each text line but the last (the instrument sends 28); fields past 28 read "999".
    int textFieldsPerLine = 28;
    // When set, the bytes of a binary transfer of the last measurement, in place of those of lastSpectrum.
    std::optional<std::string> lastSpectrumBytes;

    // What the next "&" commands are served, in order.
    std::deque<std::string> pending;

private:
    std::string readSettings() const;
    std::string writeMode(const std::string& arguments);
    std::string writeSpeed(const std::string& arguments);
    std::string measure(const std::string& arguments);
    std::string readRecord(const std::string& kind, const std::string& arguments);
    std::string readLast(const std::string& arguments);
    std::string writeTarget(const std::string& arguments);
    std::string deleteRecord(std::map<int, StoredRecord>& records, int last, const std::string& arguments);
    void queueSpectrum(const Spectrum& spectrum, bool binary, const std::optional<std::string>& bytes);
};

// The 1604 bytes of a spectrum as the instrument sends them: little-endian singles.
std::string bytesOfSpectrum(const Spectrum& spectrum);

}  // namespace varo30sim
