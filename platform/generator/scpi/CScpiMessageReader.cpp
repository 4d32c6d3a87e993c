/*
 * Walks one program message from left to right with a single position, m_pos, and hands out its
 * units on demand. Next reads a header, then the parameters up to the ';' or the end of the
 * message, and keeps the header's levels but the last as the path that a relative header
 * continues. The read functions return a SCPI error number, and the first one that is not kNoError
 * ends the reading for good. The texts put into a unit are views into the message, so its bytes
 * must outlive reader and units.
 */
#include "generator/scpi/CScpiMessageReader.h"

#include "generator/scpi/ScpiErrors.h"

namespace {

// IEEE 488.2 white space: every byte up to the blank but the line feed, which ends a message; the reader
// also takes a line feed as white space, for it only sees one inside a block.
bool isWhitespace(char c) {
    // The cast matters where char is signed: a byte such as 0xE9 would be negative there and pass
    // for white space.
    return static_cast<unsigned char>(c) <= 0x20;
}
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isMnemonicChar(char c) {
    return isLetter(c) || isDigit(c) || c == '_';
}
bool isOutsideAscii(char c) {
    return static_cast<unsigned char>(c) >= 0x7F;
}
int errorForUnexpected(char c) {
    return isOutsideAscii(c) ? scpi_error::kInvalidCharacter : scpi_error::kSyntaxError;
}

// Five digits keep the value below 100000, so that it cannot overflow an int before it is compared
// with the limit: 32000 passes, 32001 does not.
constexpr int kMaxExponent = 32000;
constexpr std::size_t kMaxExponentDigits = 5;

}  // namespace

CScpiMessageReader::Result CScpiMessageReader::Next(ScpiProgramUnit& unit, int* pError) {
    *pError = scpi_error::kNoError;
    // After an error the position may lie in the middle of an element, where the start of the next
    // unit cannot be told.
    if (m_bFailed) return Result::End;
    for (;;) {
        skipWhitespace();
        if (atEnd()) return Result::End;
        if (peek() != ';') break;
        ++m_pos;  // an empty unit
    }
    unit.bCommon = unit.bQuery = unit.bAbsolute = false;
    unit.mnemonicCount = 0;
    unit.parameterCount = 0;
    int error = readHeader(unit);
    if (error == scpi_error::kNoError) {
        skipWhitespace();
        if (!atEnd() && peek() != ';') error = readParameters(unit);
    }
    if (error != scpi_error::kNoError) {
        m_bFailed = true;
        *pError = error;
        return Result::Error;
    }
    if (!atEnd()) ++m_pos;  // the ';'
    // A common command such as *RST leaves the path alone. Otherwise the last level is dropped:
    // after SOUR:FREQ:CW the path is SOUR, FREQ, and a following STEP is read as SOUR:FREQ:STEP. A
    // header read without error has at least one mnemonic, so the subtraction cannot wrap.
    if (!unit.bCommon) {
        m_pathCount = unit.mnemonicCount - 1;
        for (unsigned i = 0; i < m_pathCount; ++i) m_path[i] = unit.mnemonics[i];
    }
    return Result::Unit;
}

void CScpiMessageReader::skipWhitespace() {
    while (!atEnd() && isWhitespace(peek())) ++m_pos;
}

int CScpiMessageReader::readHeader(ScpiProgramUnit& unit) {
    const std::size_t start = m_pos;
    const auto failWith = [&](int error) {
        unit.header = m_message.substr(start, m_pos - start);
        return error;
    };
    if (peek() == '*') {
        unit.bCommon = true;
        ++m_pos;
        const std::size_t nameStart = m_pos;
        while (!atEnd() && isLetter(peek())) ++m_pos;
        if (m_pos == nameStart) return failWith(atEnd() ? scpi_error::kSyntaxError : errorForUnexpected(peek()));
        if (m_pos - nameStart > kScpiMaxMnemonicLength) return failWith(scpi_error::kMnemonicTooLong);
        unit.mnemonics[0] = m_message.substr(nameStart, m_pos - nameStart);
        unit.mnemonicCount = 1;
    } else {
        if (peek() == ':') {
            unit.bAbsolute = true;
            ++m_pos;
        } else {
            for (unsigned i = 0; i < m_pathCount; ++i) unit.mnemonics[i] = m_path[i];
            unit.mnemonicCount = m_pathCount;
        }
        for (;;) {
            // Reached after every ':' as well, so that SOUR: and SOUR::FREQ are refused.
            if (atEnd() || !isLetter(peek())) return failWith(atEnd() ? scpi_error::kSyntaxError : errorForUnexpected(peek()));
            const std::size_t mnemonicStart = m_pos;
            while (!atEnd() && isMnemonicChar(peek())) ++m_pos;
            if (m_pos - mnemonicStart > kScpiMaxMnemonicLength) return failWith(scpi_error::kMnemonicTooLong);
            // Checked before the store, to keep the index inside the array; levels taken over from
            // the path count too.
            if (unit.mnemonicCount == kScpiMaxHeaderLevels) return failWith(scpi_error::kUndefinedHeader);
            unit.mnemonics[unit.mnemonicCount++] = m_message.substr(mnemonicStart, m_pos - mnemonicStart);
            if (atEnd() || peek() != ':') break;
            ++m_pos;
        }
    }
    if (!atEnd() && peek() == '?') {
        unit.bQuery = true;
        ++m_pos;
    }
    unit.header = m_message.substr(start, m_pos - start);
    // Parameters must be set off by white space: FREQ?1 and *RST1 fail here.
    if (!atEnd() && !isWhitespace(peek()) && peek() != ';') return failWith(errorForUnexpected(peek()));
    return scpi_error::kNoError;
}

int CScpiMessageReader::readParameters(ScpiProgramUnit& unit) {
    for (;;) {
        // Comes before the element is read, so that one parameter too many is reported as such
        // even when it is malformed.
        if (unit.parameterCount == kScpiMaxParameters) return scpi_error::kParameterNotAllowed;
        const int error = readElement(unit.parameters[unit.parameterCount]);
        if (error != scpi_error::kNoError) return error;
        ++unit.parameterCount;
        skipWhitespace();
        if (atEnd() || peek() == ';') return scpi_error::kNoError;
        // Two elements with just a blank between them, as in 1 2, end here.
        if (peek() != ',') return isOutsideAscii(peek()) ? scpi_error::kInvalidCharacter : scpi_error::kInvalidSeparator;
        ++m_pos;
        skipWhitespace();
        if (atEnd() || peek() == ';' || peek() == ',') return scpi_error::kSyntaxError;  // an empty element
    }
}

// The first byte alone picks the kind; the callers have made sure that there is one.
int CScpiMessageReader::readElement(ScpiDataElement& element) {
    element = ScpiDataElement{};
    const char c = peek();
    if (c == '"' || c == '\'') return readString(element);
    if (c == '#') return readHash(element);
    if (c == '+' || c == '-' || c == '.' || isDigit(c)) return readDecimal(element);
    if (isLetter(c)) return readCharacter(element);
    if (c == '(') return scpi_error::kExpressionNotAllowed;
    return errorForUnexpected(c);
}

int CScpiMessageReader::readDecimal(ScpiDataElement& element) {
    const std::size_t start = m_pos;
    if (peek() == '+' || peek() == '-') ++m_pos;
    // Digits on both sides of the point are counted together: .5 and 5. pass, a lone sign or point
    // does not. Leading zeros count toward the limit.
    std::size_t digits = 0;
    while (!atEnd() && isDigit(peek())) {
        ++m_pos;
        ++digits;
    }
    if (!atEnd() && peek() == '.') {
        ++m_pos;
        while (!atEnd() && isDigit(peek())) {
            ++m_pos;
            ++digits;
        }
    }
    if (digits == 0) return scpi_error::kInvalidCharacterInNumber;
    if (digits > kScpiMaxNumberDigits) return scpi_error::kTooManyDigits;

    // An exponent may follow after white space; an E that no digits follow begins a unit instead.
    std::size_t p = m_pos;
    while (p < m_message.size() && isWhitespace(m_message[p])) ++p;
    if (p < m_message.size() && (m_message[p] == 'E' || m_message[p] == 'e')) {
        // q looks ahead, and m_pos follows once a digit is found: in 1 E3 the exponent is taken,
        // while in 5 EV the position stays behind the 5 and EV is read as the suffix below.
        std::size_t q = p + 1;
        while (q < m_message.size() && isWhitespace(m_message[q])) ++q;
        if (q < m_message.size() && (m_message[q] == '+' || m_message[q] == '-')) ++q;
        if (q < m_message.size() && isDigit(m_message[q])) {
            const std::size_t exponentStart = q;
            int exponent = 0;
            while (q < m_message.size() && isDigit(m_message[q])) {
                if (q - exponentStart >= kMaxExponentDigits) return scpi_error::kExponentTooLarge;
                exponent = exponent * 10 + (m_message[q] - '0');
                ++q;
            }
            if (exponent > kMaxExponent) return scpi_error::kExponentTooLarge;
            m_pos = q;
        }
    }
    element.kind = ScpiDataKind::Decimal;
    // White space around the E stays in the view: 1 E 3 is handed on with its blanks.
    element.text = m_message.substr(start, m_pos - start);
    if (!atEnd() && (peek() == '.' || isDigit(peek()))) return scpi_error::kInvalidCharacterInNumber;

    p = m_pos;
    while (p < m_message.size() && isWhitespace(m_message[p])) ++p;
    if (p < m_message.size() && (isLetter(m_message[p]) || m_message[p] == '/')) {
        const std::size_t suffixStart = p;
        while (p < m_message.size() &&
               (isLetter(m_message[p]) || isDigit(m_message[p]) || m_message[p] == '/' || m_message[p] == '.'))
            ++p;
        if (p - suffixStart > kScpiMaxMnemonicLength) return scpi_error::kSuffixTooLong;
        element.suffix = m_message.substr(suffixStart, p - suffixStart);
        // White space is passed over for a suffix alone: 5 V/S gives the text 5 and the suffix
        // V/S.
        m_pos = p;
    }
    return scpi_error::kNoError;
}

int CScpiMessageReader::readString(ScpiDataElement& element) {
    const char quote = peek();
    ++m_pos;
    const std::size_t start = m_pos;
    std::size_t doubled = 0;
    for (;;) {
        const std::size_t found = m_message.find(quote, m_pos);
        if (found == std::string_view::npos) {
            m_pos = m_message.size();
            return scpi_error::kInvalidStringData;
        }
        // A doubled quote stands for one quote inside the string. The view keeps such pairs as
        // they are, so whoever uses the text has to halve them, by element.quote.
        if (found + 1 < m_message.size() && m_message[found + 1] == quote) {
            ++doubled;
            m_pos = found + 2;
            continue;
        }
        element.kind = ScpiDataKind::String;
        element.quote = quote;
        element.text = m_message.substr(start, found - start);
        m_pos = found + 1;
        break;
    }
    // The limit applies to the halved length: 'It''s' has a text of 5 bytes with one pair and
    // counts as 4.
    if (element.text.size() - doubled > kScpiMaxStringLength) return scpi_error::kTooMuchData;
    return scpi_error::kNoError;
}

int CScpiMessageReader::readHash(ScpiDataElement& element) {
    ++m_pos;
    if (atEnd()) return scpi_error::kInvalidBlockData;
    const char c = peek();
    if (c >= '1' && c <= '9') {
        const std::size_t lengthDigits = static_cast<std::size_t>(c - '0');
        ++m_pos;
        if (m_message.size() - m_pos < lengthDigits) return scpi_error::kInvalidBlockData;
        std::size_t length = 0;  // nine digits at most: it cannot overflow
        for (std::size_t i = 0; i < lengthDigits; ++i) {
            const char digit = m_message[m_pos + i];
            if (!isDigit(digit)) return scpi_error::kInvalidBlockData;
            length = length * 10 + static_cast<std::size_t>(digit - '0');
        }
        m_pos += lengthDigits;
        // Subtracting from the size, which m_pos cannot exceed here, avoids adding a declared
        // length to the position. In #15HELLO the 1 announces one length digit, the 5 declares
        // five bytes, and the text is HELLO.
        if (m_message.size() - m_pos < length) return scpi_error::kInvalidBlockData;
        element.kind = ScpiDataKind::Block;
        element.text = m_message.substr(m_pos, length);
        m_pos += length;
        return scpi_error::kNoError;
    }
    // A ';' or ',' among these bytes is data, so no element or unit can follow.
    if (c == '0') {  // indefinite length: the rest of the message
        ++m_pos;
        element.kind = ScpiDataKind::Block;
        element.text = m_message.substr(m_pos);
        m_pos = m_message.size();
        return scpi_error::kNoError;
    }
    // Clearing bit 0x20 turns a lower-case letter into its capital: 'h' (0x68) becomes 'H' (0x48).
    const char radix = static_cast<char>(c & ~0x20);
    if (radix == 'H' || radix == 'Q' || radix == 'B') {
        const std::size_t start = m_pos - 1;
        ++m_pos;
        const auto isRadixDigit = [radix](char d) {
            if (radix == 'B') return d == '0' || d == '1';
            if (radix == 'Q') return d >= '0' && d <= '7';
            return isDigit(d) || ((d & ~0x20) >= 'A' && (d & ~0x20) <= 'F');
        };
        // The digits end at the first byte outside the radix: #B102 gives the text #B10, and
        // readParameters then refuses the 2 as a bad separator.
        const std::size_t digitsStart = m_pos;
        while (!atEnd() && isRadixDigit(peek())) ++m_pos;
        if (m_pos == digitsStart) return scpi_error::kInvalidCharacterInNumber;
        element.kind = ScpiDataKind::NonDecimal;
        element.text = m_message.substr(start, m_pos - start);
        return scpi_error::kNoError;
    }
    return scpi_error::kInvalidBlockData;
}

// readElement has seen a letter at this position, so the text is not empty.
int CScpiMessageReader::readCharacter(ScpiDataElement& element) {
    const std::size_t start = m_pos;
    while (!atEnd() && isMnemonicChar(peek())) ++m_pos;
    if (m_pos - start > kScpiMaxMnemonicLength) return scpi_error::kCharacterDataTooLong;
    element.kind = ScpiDataKind::Character;
    element.text = m_message.substr(start, m_pos - start);
    return scpi_error::kNoError;
}
