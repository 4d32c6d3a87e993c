#pragma once
// Cuts a client's byte stream into program messages at their line feeds. A line feed inside a
// definite-length block is data, so the framer follows strings and block headers as the bytes arrive; a
// line feed inside an unterminated string ends the message all the same. A message longer than
// kMaxMessageBytes is dropped up to its terminator and reported once.

#include <cstddef>
#include <string>
#include <string_view>

class CScpiMessageFramer {
public:
    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;

    // Calls onMessage(std::string_view) for every complete message (without its line feed) and
    // onOverflow() for every message dropped, in the order they end.
    template <class OnMessage, class OnOverflow>
    void Feed(std::string_view bytes, OnMessage&& onMessage, OnOverflow&& onOverflow) {
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            if (m_bDiscarding) {
                const std::size_t lineFeed = bytes.find('\n', pos);
                if (lineFeed == std::string_view::npos) return;
                m_bDiscarding = false;
                pos = lineFeed + 1;
                continue;
            }
            const std::size_t start = pos;
            const std::size_t lineFeed = scan(bytes, pos);
            if (lineFeed == std::string_view::npos) {
                if (bytes.size() - start > kMaxMessageBytes - m_pending.size()) {
                    // What follows the limit is not trusted to be a block: the next line feed ends it.
                    pos = start + (kMaxMessageBytes - m_pending.size());
                    dropPending();
                    m_bDiscarding = true;
                    onOverflow();
                    continue;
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
    enum class State { Text, Quoted, Hash, LengthDigits, BlockData };

    // Follows the bytes from pos in the current state; the index of the line feed that ends the message,
    // or npos when the bytes end first.
    std::size_t scan(std::string_view bytes, std::size_t pos);
    void resetScan();
    void dropPending();

    std::string m_pending;
    bool m_bDiscarding = false;
    State m_state = State::Text;
    char m_quote = 0;
    unsigned m_lengthDigitsLeft = 0;
    std::size_t m_blockLeft = 0;
};
