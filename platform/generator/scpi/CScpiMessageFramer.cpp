/*
 * Finds the line feed that ends a message in bytes that may arrive in pieces. scan is a state
 * machine whose state lives in members, so a string or block cut off at the end of one call goes
 * on in the next. Line feeds inside a block of announced length are data; elsewhere one ends the
 * message, even in an unclosed string.
 */
#include "generator/scpi/CScpiMessageFramer.h"

#include <algorithm>

void CScpiMessageFramer::resetScan() {
    m_state = State::Text;
    m_quote = 0;
    m_lengthDigitsLeft = 0;
    m_blockLeft = 0;
}

void CScpiMessageFramer::dropPending() {
    m_pending.clear();
    resetScan();
}

std::size_t CScpiMessageFramer::scan(std::string_view bytes, std::size_t pos) {
    while (pos < bytes.size()) {
        const char c = bytes[pos];
        switch (m_state) {
        case State::Text:
            if (c == '\n') return pos;
            if (c == '"' || c == '\'') {
                m_state = State::Quoted;
                m_quote = c;
            } else if (c == '#') {
                m_state = State::Hash;
            }
            ++pos;
            break;
        case State::Quoted:
            if (c == '\n') {
                m_state = State::Text;
                return pos;
            }
            if (c == m_quote) m_state = State::Text;  // a doubled quote opens the string again at once
            ++pos;
            break;
        case State::Hash:
            if (c == '0') {
                m_state = State::IndefiniteBlock;
                ++pos;
            } else if (c >= '1' && c <= '9') {
                m_lengthDigitsLeft = static_cast<unsigned>(c - '0');
                m_blockLeft = 0;
                m_state = State::LengthDigits;
                ++pos;
            } else {
                // The position stays, so the same byte is examined again as text, where it may
                // open a string or end the message.
                m_state = State::Text;  // not a definite-length block: the byte is read as text
            }
            break;
        case State::LengthDigits:
            if (c < '0' || c > '9') {
                m_state = State::Text;
                break;
            }
            m_blockLeft = m_blockLeft * 10 + static_cast<std::size_t>(c - '0');
            ++pos;
            // For "#15" one digit follows and gives 5 data bytes; "#10" announces none and goes
            // straight back to text. Nine digits at most keep the length within 32 bits.
            if (--m_lengthDigitsLeft == 0) m_state = m_blockLeft > 0 ? State::BlockData : State::Text;
            break;
        case State::BlockData: {
            // When 40 of 100 block bytes are at hand, 60 remain for the next call.
            const std::size_t taken = std::min(m_blockLeft, bytes.size() - pos);
            pos += taken;
            m_blockLeft -= taken;
            if (m_blockLeft == 0) m_state = State::Text;
            break;
        }
        case State::IndefiniteBlock:
            // Quotes and block headers among its bytes are data: only the line feed ends it.
            return bytes.find('\n', pos);
        }
    }
    // No end in these bytes; the state is kept for those that follow.
    return std::string_view::npos;
}
