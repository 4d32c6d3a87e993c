#include "generator/scpi/CScpiMessageQueue.h"

void CScpiMessageQueue::Push(std::string_view message) {
    // What was taken off the front is given back once it is most of the buffer, so that the buffer stays
    // about as large as what waits.
    if (m_start > 4096 && m_start > m_bytes.size() / 2) {
        m_bytes.erase(0, m_start);
        m_start = 0;
    }
    m_lengths.push_back(static_cast<std::uint32_t>(message.size()));
    try {
        m_bytes.append(message);
    } catch (...) {
        m_lengths.pop_back();
        throw;
    }
}

void CScpiMessageQueue::PushTooLong() {
    m_lengths.push_back(kTooLong);
}

std::optional<std::string> CScpiMessageQueue::Pop() {
    const std::uint32_t length = m_lengths.front();
    std::optional<std::string> message;
    if (length != kTooLong) message.emplace(m_bytes, m_start, length);
    m_lengths.pop_front();
    if (length != kTooLong) m_start += length;
    if (m_lengths.empty()) {
        m_bytes.clear();
        m_start = 0;
    }
    return message;
}
