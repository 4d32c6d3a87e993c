#pragma once
// The state of one simulated Varo-20 body and its answers to command lines: identity and ROM version,
// remote mode and the service command, measuring settings, calibration channels and the instrument's own
// options. Every answer is one line ending in CR LF that begins "OK" or "ER" and two digits; the reply
// fields stand at the character positions the driver reads them from.
//
// Tests set the public state directly, under the simulator's model lock.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "instrumentkit/InstrumentModel.h"

namespace varo20sim {

constexpr int kChannels = 21;        // calibration channels 0 to 20
constexpr int kAdapterMemories = 3;
constexpr int kAdapterValues = 40;
constexpr int kCommentWidth = 20;

struct CalibrationChannel {
    int modeDigit = 0;      // 0 none, 1 single, 2 matrix
    int observerDigit = 0;  // 0 two degrees, 1 ten degrees, 2 and 3 the user observers
    std::string id;         // as the instrument keeps it, blanks included
};

// One user adapter memory: a comment of 20 characters as the instrument keeps it, and 40 values; a first
// value of -1 means empty.
struct AdapterMemory {
    std::string comment = std::string(kCommentWidth, ' ');
    std::array<double, kAdapterValues> values = emptyValues();

    static std::array<double, kAdapterValues> emptyValues() {
        std::array<double, kAdapterValues> values{};
        values.fill(-1.0);
        return values;
    }
};

// What a calibration channel holds beyond its list entry: nine information fields of 16 characters and
// fifteen values (target X, Y, Z, then X, Y, Z of white, red, green and blue).
constexpr int kChannelInfoFields = 9;
constexpr int kChannelValues = 15;
constexpr int kChannelInfoWidth = 16;
struct ChannelData {
    std::array<std::string, kChannelInfoFields> info = blankInfo();
    std::array<double, kChannelValues> values{};

    static std::array<std::string, kChannelInfoFields> blankInfo() {
        std::array<std::string, kChannelInfoFields> info;
        info.fill(std::string(kChannelInfoWidth, ' '));
        return info;
    }
};

struct Clock {
    int year = 7;  // two digits
    int month = 3;
    int day = 23;
    int hour = 14;
    int minute = 5;
    int second = 9;
};

// A sample or target the instrument keeps: its settings as digits, the observer digit (1 ten degrees), the
// calibration channel, an ID of 9 characters and X, Y, Z. Targets have a kind digit as well (1: no
// settings kept).
struct StoredRecord {
    int kind = 0;
    int lensDigit = 0;
    int areaDigit = 0;
    int speedDigit = 0;
    int manualSeconds = 0;
    int syncDigit = 0;
    int syncHundredthsHz = 0;
    int observerDigit = 0;
    int channel = 0;
    std::string id = "         ";
    Clock time;
    std::array<double, 3> xyz{};
};

class Varo20Model : public instrumentkit::InstrumentModel {
public:
    std::string respond(const std::string& command) override;

    // Identity: "IDR" answers product code, ROM field and serial number.
    std::string productCode = "1892-100";
    std::string romField = "110";
    std::string serial = "40123456";
    // The instrument answers "ER16" to everything but "RMT" while it is not in remote mode.
    bool remoteMode = false;
    // The service command the instrument takes, and whether it was given since remote mode began.
    std::string serviceCode = "jig,7350";
    bool serviceGiven = false;

    // Measuring settings, as the instrument's digits.
    int lensDigit = 0;
    int areaDigit = 0;
    int speedDigit = 0;
    int manualSeconds = 1;
    int syncDigit = 0;
    int syncHundredthsHz = 6000;
    int activeChannel = 0;
    std::array<CalibrationChannel, kChannels> channels{};
    // "CDR,nn" then "CNT" read a channel; "CDS,nn,m,o,ID" and eight "CNT" lines (three of information
    // fields, five of values) write one, taken when the last line came. "CHD,nn" empties a channel, "CAD"
    // channels 1 to 20.
    std::array<ChannelData, kChannels> channelData{};
    // "UCS,1" and "UCS,0": the user-calibration mode, and each switch in order.
    bool userCalibration = false;
    std::vector<int> userCalibrationSwitches;

    // The instrument's own options, by the two letters of their commands ("CS", "OB", "LU", ...).
    std::map<std::string, int> options{{"CS", 0}, {"DM", 0}, {"DP", 0}, {"FS", 0}, {"OB", 0}, {"SF", 0},
                                       {"BL", 0}, {"MM", 0}, {"MS", 0}, {"SM", 0}, {"LU", 0}};
    // "OBC" answers which user observers the body holds: 3 both, 2 the second, 1 the first, 0 none.
    int observerCapability = 3;

    std::array<AdapterMemory, kAdapterMemories> adapters{};
    Clock clock;
    int storedSamples = 0;
    int storedTargets = 0;
    // The records "SDR" (0 to 100) and "TDR" (1 to 20) read; "ER20" for a number that holds none. "TDS"
    // writes a target of kind 0 under the current observer option.
    std::map<int, StoredRecord> samples;
    std::map<int, StoredRecord> targets;
    // The stored records "MDD" and "TDD" deleted one by one, by their numbers.
    std::vector<int> deletedSamples;
    std::vector<int> deletedTargets;
    // The setting data of the user calibration's points ("UWT", "URD", "UGR", "UBL", then "999,3" and X,
    // Y, Z), each the three value fields as they came; "ETR" computes the calibration.
    std::map<std::string, std::vector<std::string>> userPoints;
    int calibrationsComputed = 0;

    // Measuring, on the platform clock. "MES,1" starts a measurement of measuringSeconds and reports that
    // time in whole seconds ("OK00,05"); the measuring key, armed by "SWE,1", starts one too. While one
    // runs, "MES,1", "MDR,3" and "SWE" answer "ER02". Its result is pending until "MDR,3" reads it, or until
    // an "SWE" flushes it (the answer to "SWE" is then the data reply); without one "MDR,3" answers "ER20".
    // "MES,0" ends a measurement without a result.
    double measuringSeconds = 1.0;
    std::array<double, 3> xyz{95.5, 100.25, 108.75};
    int dataWarning = 0;      // the two digits after "OK" of the data reply
    bool keyArmed = false;
    int measurements = 0;     // begun since power-on, by command or key
    // A press of the measuring key: false (nothing happens) when the key is not armed or a measurement runs.
    bool pressMeasureKey();
    // A measurement that never ends by itself.
    void measureForever();
    bool isMeasuring();
    bool hasPendingData();
    // The sensor channels' response profiles by angle digit (0 to 2) and channel (1 to 40 at 0 to 39), 81
    // values each. "spr,a,cc" answers the first ten, then "cnt" ten at a time and the last one alone;
    // "sps,a,cc,v,v,v" and 26 "cnt,v,v,v" write one, taken when the last line came.
    std::array<std::array<std::array<double, 81>, 40>, 3> profiles{};
    // "gnr" answers the range number, "rtr,n" and "cnt" the 40 range factors, "adr,0" and "cnt" the 40
    // channel values of the last measurement, twenty a line.
    int rangeNumber = 3;
    std::array<double, 40> rangeFactors{};
    std::array<double, 40> channelValues{};

    // Every command with the platform clock's milliseconds when it came.
    std::vector<std::pair<std::string, unsigned long long>> timeline;

private:
    std::string dispatch(const std::vector<std::string>& fields);
    std::string settings(const std::vector<std::string>& fields);
    std::string calibrationChannel(const std::vector<std::string>& fields);
    std::string option(const std::vector<std::string>& fields);
    std::string adapterMemory(const std::vector<std::string>& fields);
    std::string channelTransfer(const std::vector<std::string>& fields);
    std::string dateTime(const std::vector<std::string>& fields);
    std::string storedData(const std::vector<std::string>& fields);
    std::string measuring(const std::vector<std::string>& fields);
    std::string profileTransfer(const std::vector<std::string>& fields);
    void startMeasuring(unsigned long long milliseconds);
    // A measurement whose time is over leaves its result pending.
    void finishMeasuring();
    std::string dataReply() const;

    // "cnt" goes on with what the last adapter command began: the rest of a read, or the next values of a
    // write, which the memory takes when all 40 have come.
    int m_reading = -1;
    int m_writing = -1;
    std::string m_pendingComment;
    std::vector<double> m_pendingValues;

    // The channel a "CDR" announced for "CNT", and the channel, line and data of a write under way.
    int m_channelRead = -1;
    int m_channelWrite = -1;
    int m_channelLine = 0;
    CalibrationChannel m_pendingChannel;
    ChannelData m_pendingData;

    // The profile or channel list a read or write under way works on and how far it came.
    int m_profileAngle = -1;
    int m_profileChannel = -1;
    bool m_profileWriting = false;
    const double* m_listRead = nullptr;
    std::size_t m_listCount = 0;
    std::size_t m_listAt = 0;
    std::vector<double> m_profilePending;

    bool m_measuring = false;
    unsigned long long m_measuringUntil = 0;
    bool m_dataPending = false;
};

// Replies.
std::string okLine(const std::string& data = {});
std::string errorLine(int number);

}  // namespace varo20sim
