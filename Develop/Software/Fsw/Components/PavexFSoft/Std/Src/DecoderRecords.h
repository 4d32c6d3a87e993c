#pragma once

#include <cstdint>
#include <string>

// Records that drive the analyzer library's AV decoder. Setters copy and flag only real changes.

// Raised when a start and a stop request are pending at once.
constexpr std::int32_t kDecoderProgrammingError = static_cast<std::int32_t>(0x80001007u);

struct DecoderCommand {
    bool startRequest = false;
    bool stopRequest = false;
    bool running = false;
    std::int32_t channel = -1;
    bool requestFlag = false;

    // Applies the pending request, copies the record out and clears the requests. Returns 0, or
    // kDecoderProgrammingError (nothing consumed) for a start together with a stop.
    std::int32_t Consume(DecoderCommand& out);
    bool operator==(const DecoderCommand&) const = default;
};

struct DecoderSettings {
    static constexpr std::size_t kMaxServiceName = 99;

    std::uint16_t serviceNumber = 0;
    std::string serviceName;  // at most kMaxServiceName characters
    std::uint16_t pmtPid = 0xFFFF;
    std::uint16_t videoPid = 0xFFFF;
    std::uint16_t audioPid = 0xFFFF;
    std::uint32_t videoStreamType = 1;
    std::uint32_t audioStreamType = 3;
    std::uint16_t packetLengthWord = 0;
    bool changed = false;

    void reset() { *this = DecoderSettings{}; }
    bool Differs(const DecoderSettings& other) const;
    bool Set(const DecoderSettings& other);
};

struct DecoderStatus {
    std::int32_t state = 0;  // 0 unknown, 1 synchronising, 2 just synchronised, 3 running
    std::int32_t first = -1;
    std::int32_t second = -1;
    std::int32_t total = 0;
    std::int32_t current = 0;
    std::int32_t percent = -1;
    std::int32_t changed = 0;

    void reset() { *this = DecoderStatus{}; }
    bool Differs(const DecoderStatus& other) const;
    bool Set(const DecoderStatus& other);
    // Copies the status out and clears the flag.
    DecoderStatus Take();
};

struct TimingMode {
    std::int32_t resolution = 0;
    std::int32_t aspectRatio = 0;
    bool changed = false;

    bool Differs(const TimingMode& other) const;
    bool Set(const TimingMode& other);
};
