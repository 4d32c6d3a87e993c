#pragma once
// What the reader learns of a transport stream: its services in the order of the program association
// table, each with its elementary streams in the order of its program map table, and the data rate.

#include <cstdint>
#include <string>
#include <vector>

struct TsStream {
    std::uint16_t pid = 0;
    std::uint8_t streamType = 0;
    // Descriptors of the program map table that say what a private stream (type 6) carries.
    bool ac3Descriptor = false;
    bool eac3Descriptor = false;
    bool aacDescriptor = false;
    bool teletextDescriptor = false;
    bool subtitlingDescriptor = false;
    std::uint32_t registration = 0;  // format identifier of a registration descriptor, else 0
    std::uint64_t packets = 0;       // packets of this PID in the stretch read
    std::int32_t sampleRate = 0;     // Hz, from the first audio frame header; 0 unknown
};

struct TsService {
    std::uint16_t number = 0;
    std::uint16_t pmtPid = 0;
    std::uint16_t pcrPid = 0x1FFF;
    bool described = false;  // its program map table was found
    std::string name;
    std::vector<TsStream> streams;
};

struct TsDescription {
    std::vector<TsService> services;
    bool atsc = false;  // program and system information protocol tables were found
    bool dvb = false;   // a service description table was found
    std::uint32_t packetLength = 0;
    std::uint64_t packetsRead = 0;
    double dataRate = 0;    // bit/s of the file as stored, 0 when the clock references do not tell
    double loopTimeUs = 0;  // the whole file at that rate
};
