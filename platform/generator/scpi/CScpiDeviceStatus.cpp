/*
 * Keeps an instrument's error queue and status registers and derives the status byte from them.
 * Reports enter through Report or ReportUnlessWaiting, which build the text and then, under the
 * lock, hand it to report to be queued and to set the event bit. PopError takes entries out in the
 * order they came. The status byte is computed afresh on each request, so it follows the queue and
 * the registers without being stored.
 */
#include "generator/scpi/CScpiDeviceStatus.h"

#include <charconv>

#include "generator/scpi/ScpiErrors.h"

namespace {

constexpr std::uint8_t kStbErrorQueue = 0x04;
constexpr std::uint8_t kStbMessageAvailable = 0x10;
constexpr std::uint8_t kStbEventSummary = 0x20;
constexpr std::uint8_t kStbRequest = 0x40;

// The entry's text: the standard text, then ';' and the device-dependent text, bounded; a control
// character would end the response line, so it becomes a blank.
std::string entryText(int code, std::string_view devDepInfo) {
    std::string text(ScpiErrorText(code));
    if (!devDepInfo.empty()) {
        text += ';';
        for (char c : devDepInfo) {
            // The bound applies while device text is added, so overlong text is cut off and the
            // standard text in front is kept.
            if (text.size() >= CScpiDeviceStatus::kMaxEntryText) break;
            const auto byte = static_cast<unsigned char>(c);
            text += byte < 0x20 || byte == 0x7F ? ' ' : c;
        }
    }
    return text;
}

}  // namespace

void CScpiDeviceStatus::Report(int code, std::string_view devDepInfo) {
    if (code == scpi_error::kNoError) return;
    // The text is built before the lock is taken, so other threads do not wait for it.
    std::string text = entryText(code, devDepInfo);
    std::lock_guard lock(m_lock);
    report(code, std::move(text));
}

void CScpiDeviceStatus::ReportUnlessWaiting(int code, std::string_view devDepInfo) {
    if (code == scpi_error::kNoError) return;
    std::string text = entryText(code, devDepInfo);
    std::lock_guard lock(m_lock);
    for (const Entry& entry : m_queue) {
        // A repeat returns before report, so it leaves the event register alone as well.
        if (entry.code == code && entry.text == text) return;
    }
    report(code, std::move(text));
}

void CScpiDeviceStatus::report(int code, std::string text) {
    // The event bit is set even when the queue is full and the entry itself is lost.
    m_eventRegister |= ScpiErrorEventBit(code);
    if (m_queue.size() < kQueueCapacity) {
        m_queue.push_back({code, std::move(text)});
        return;
    }
    Entry& last = m_queue.back();
    // With 32 entries waiting, the next error replaces the newest by the overflow entry; further
    // ones find it there and change only the event register.
    if (last.code != scpi_error::kQueueOverflow) last = {scpi_error::kQueueOverflow, entryText(scpi_error::kQueueOverflow, {})};
    m_eventRegister |= ScpiErrorEventBit(scpi_error::kQueueOverflow);
}

std::string CScpiDeviceStatus::PopError() {
    // Preset to "no error", which stays when the queue is empty.
    Entry entry{scpi_error::kNoError, std::string(ScpiErrorText(scpi_error::kNoError))};
    {
        std::lock_guard lock(m_lock);
        if (!m_queue.empty()) {
            entry = std::move(m_queue.front());
            m_queue.pop_front();
        }
    }
    char number[16];
    const auto written = std::to_chars(number, number + sizeof number, entry.code);
    // to_chars writes no terminator, so the end comes from its result; 16 characters hold any
    // 32-bit int with its sign.
    std::string response(number, written.ptr);
    response += ",\"";
    for (char c : entry.text) {
        if (c == '"') response += '"';  // a quote inside a string response is doubled
        response += c;
    }
    response += '"';
    return response;
}

void CScpiDeviceStatus::Clear() {
    std::lock_guard lock(m_lock);
    // Both enable masks keep their values.
    m_queue.clear();
    m_eventRegister = 0;
}

std::uint8_t CScpiDeviceStatus::ReadEventRegister() {
    std::lock_guard lock(m_lock);
    // Read and cleared under one lock, so an event set by another thread in between cannot be
    // lost.
    const std::uint8_t value = m_eventRegister;
    m_eventRegister = 0;
    return value;
}

void CScpiDeviceStatus::SetEvent(std::uint8_t bits) {
    std::lock_guard lock(m_lock);
    m_eventRegister |= bits;
}

void CScpiDeviceStatus::SetEventEnable(std::uint8_t mask) {
    std::lock_guard lock(m_lock);
    m_eventEnable = mask;
}

std::uint8_t CScpiDeviceStatus::GetEventEnable() const {
    std::lock_guard lock(m_lock);
    return m_eventEnable;
}

void CScpiDeviceStatus::SetServiceRequestEnable(std::uint8_t mask) {
    std::lock_guard lock(m_lock);
    // A mask of 0xFF is stored, and read back, as 0xBF.
    m_serviceRequestEnable = static_cast<std::uint8_t>(mask & ~kStbRequest);
}

std::uint8_t CScpiDeviceStatus::GetServiceRequestEnable() const {
    std::lock_guard lock(m_lock);
    return m_serviceRequestEnable;
}

std::uint8_t CScpiDeviceStatus::GetStatusByte(bool bMessageAvailable) const {
    std::lock_guard lock(m_lock);
    std::uint8_t status = 0;
    if (!m_queue.empty()) status |= kStbErrorQueue;
    if (bMessageAvailable) status |= kStbMessageAvailable;
    if ((m_eventRegister & m_eventEnable) != 0) status |= kStbEventSummary;
    // Comes last because it summarises the bits above: an enabled event gives 0x20, and with 0x20
    // in the request mask the result is 0x60. Reading clears nothing.
    if ((status & m_serviceRequestEnable) != 0) status |= kStbRequest;
    return status;
}
