#pragma once
// The status of one instrument as IEEE 488.2 and SCPI describe it: the error/event queue, the standard
// event status register with its enable register, and the service request enable register. Safe to use
// from several threads.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

class CScpiDeviceStatus {
public:
    static constexpr std::size_t kQueueCapacity = 32;
    // Text of one entry at most, as SCPI-99 bounds it.
    static constexpr std::size_t kMaxEntryText = 255;

    // Queues the error with its standard text and, after ';', the device-dependent text, and sets its class's
    // event bit. A full queue keeps its oldest entries and ends in -350; 0 is ignored.
    void Report(int code, std::string_view devDepInfo);
    // Report, unless an entry of the same number and text waits in the queue: an event the instrument
    // reports as often as it occurs, which the client need read once.
    void ReportUnlessWaiting(int code, std::string_view devDepInfo);
    // The oldest entry as a response ("-113,\"Undefined header;FOO\""), taken from the queue; 0,"No error"
    // when it is empty.
    std::string PopError();

    // *CLS: the queue and the event register are emptied.
    void Clear();
    // *ESR?: the event register, emptied by reading.
    std::uint8_t ReadEventRegister();
    void SetEvent(std::uint8_t bits);
    void SetEventEnable(std::uint8_t mask);
    std::uint8_t GetEventEnable() const;
    // Bit 6 (the request itself) cannot be enabled.
    void SetServiceRequestEnable(std::uint8_t mask);
    std::uint8_t GetServiceRequestEnable() const;
    // *STB?: bit 2 error queue not empty, bit 4 message available, bit 5 enabled events, bit 6 a request.
    std::uint8_t GetStatusByte(bool bMessageAvailable) const;

private:
    void report(int code, std::string text);  // the caller holds m_lock

    struct Entry {
        int code;
        std::string text;
    };

    mutable std::mutex m_lock;
    std::deque<Entry> m_queue;
    std::uint8_t m_eventRegister = 0;
    std::uint8_t m_eventEnable = 0;
    std::uint8_t m_serviceRequestEnable = 0;
};
