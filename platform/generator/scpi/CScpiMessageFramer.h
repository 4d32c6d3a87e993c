#pragma once
// Cuts a client's byte stream into program messages at their line feeds, as IEEE 488.2 frames them
// whatever the length and however the bytes arrive: a definite-length block is read by its declared
// length, so a line feed among its bytes is data; an indefinite-length block (#0) runs to the line feed
// that ends the message; a line feed inside an unterminated string ends the message all the same. A
// message longer than kMaxMessageBytes is dropped, reported once, and everything up to its end is
// discarded by the same rules, its blocks counted by their lengths: no byte of a block is ever taken for
// the start of a message.

#include <cstddef>
#include <string>
#include <string_view>

class CScpiMessageFramer {
public:
    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;

    // Calls onMessage(std::string_view) for every complete message (without its line feed) and
    // onOverflow() for every message dropped, in the order they end (a dropped one as soon as it passes
    // the limit).
    template <class OnMessage, class OnOverflow>
    void Feed(std::string_view bytes, OnMessage&& onMessage, OnOverflow&& onOverflow) {
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            const std::size_t start = pos;
            const std::size_t lineFeed = scan(bytes, pos);
            if (m_bDiscarding) {
                if (lineFeed == std::string_view::npos) return;
                m_bDiscarding = false;
                resetScan();
                pos = lineFeed + 1;
                continue;
            }
            if (lineFeed == std::string_view::npos) {
                if (bytes.size() - start > kMaxMessageBytes - m_pending.size()) {
                    // The scan goes on where it is, so that the rest of the message is discarded by its
                    // framing and not at the next line feed, which may lie inside one of its blocks.
                    m_pending.clear();
                    m_bDiscarding = true;
                    onOverflow();
                    return;
                }
                m_pending.append(bytes.substr(start));
                return;
            }
            const std::string_view part = bytes.substr(start, lineFeed - start);
            pos = lineFeed + 1;
            if (part.size() > kMaxMessageBytes - m_pending.size()) {
                dropPending();
                onOverflow();
            } else if (m_pending.empty()) {
                resetScan();
                onMessage(part);
            } else {
                std::string message = std::move(m_pending);
                message.append(part);
                dropPending();
                onMessage(std::string_view(message));
            }
        }
    }

private:
    enum class State { Text, Quoted, Hash, LengthDigits, BlockData, IndefiniteBlock };

    // Follows the bytes from pos in the current state; the index of the line feed that ends the message,
    // or npos when the bytes end first.
    std::size_t scan(std::string_view bytes, std::size_t pos);
    void resetScan();
    void dropPending();

    std::string m_pending;
    bool m_bDiscarding = false;  // the message being read passed the limit
    State m_state = State::Text;
    char m_quote = 0;
    unsigned m_lengthDigitsLeft = 0;
    std::size_t m_blockLeft = 0;
};
