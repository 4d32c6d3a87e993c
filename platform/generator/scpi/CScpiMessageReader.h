#pragma once
// Splits one program message (without its terminator) into program message units: header, mnemonics and
// program data elements, with the syntax checks of IEEE 488.2. The reader keeps the header path of the
// last unit, so that a relative header that follows a ';' starts where the previous header ended.

#include <string_view>

#include "generator/scpi/ScpiProgramUnit.h"

class CScpiMessageReader {
public:
    explicit CScpiMessageReader(std::string_view message) : m_message(message) {}

    enum class Result { Unit, End, Error };

    // The next unit. On Error, *pError holds the SCPI error number and unit.header what was read of the
    // header; the rest of the message is not read.
    Result Next(ScpiProgramUnit& unit, int* pError);

private:
    int readHeader(ScpiProgramUnit& unit);
    int readParameters(ScpiProgramUnit& unit);
    int readElement(ScpiDataElement& element);
    int readDecimal(ScpiDataElement& element);
    int readString(ScpiDataElement& element);
    int readHash(ScpiDataElement& element);
    int readCharacter(ScpiDataElement& element);
    void skipWhitespace();
    bool atEnd() const { return m_pos >= m_message.size(); }
    char peek() const { return m_message[m_pos]; }

    std::string_view m_message;
    std::size_t m_pos = 0;
    bool m_bFailed = false;
    // The header path the next relative header continues.
    std::array<std::string_view, kScpiMaxHeaderLevels> m_path{};
    unsigned m_pathCount = 0;
};
