#pragma once
// The program messages of one client that wait for their turn, kept back to back in one buffer (a client
// that sends thousands of short lines costs a few bytes for each). A message dropped as too long keeps its
// place as a mark, so that its error comes in the order the client sent its messages.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

class CScpiMessageQueue {
public:
    // A message of less than 4 GiB (the framer bounds them far below).
    void Push(std::string_view message);
    void PushTooLong();
    // The first message, copied out and taken off the queue; nothing for the too-long mark. The queue must
    // not be empty.
    std::optional<std::string> Pop();

    bool IsEmpty() const { return m_lengths.empty(); }
    std::size_t GetCount() const { return m_lengths.size(); }

private:
    static constexpr std::uint32_t kTooLong = UINT32_MAX;

    std::string m_bytes;
    std::size_t m_start = 0;  // where the first message begins in m_bytes
    std::deque<std::uint32_t> m_lengths;
};
