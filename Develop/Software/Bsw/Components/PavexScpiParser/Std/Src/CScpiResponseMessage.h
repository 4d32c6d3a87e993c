#pragma once
// The answer of one query in IEEE 488.2 response syntax: elements separated by commas, numbers as
// decimal text, strings quoted with the quote doubled inside, binary data as definite-length blocks.
// Every fault raises the platform error (ThrowError), which the command handler's wrapper turns into its
// HRESULT.
//
// Copies share the output buffer, so the elements of all copies go to one answer; the first-element flag
// of a copy does not flow back to the object it was copied from.

#include <cstdint>

#include "generator/CSmartPtr.h"
#include "generator/scpi/ScpiInterfaces.h"

class CScpiResponseMessage {
public:
    void Attach(IBTScpiOutputBuffer* pOutputBuffer);

    void WriteChar(char c);
    void WriteBytes(const void* pData, std::uint32_t uSize);

    // Starts an element: a comma after an earlier one. Not while a block is open.
    void BeginElement();
    // Unquoted text: mnemonics and fixed answers.
    void WriteText(const char* text);
    // Fixed ('f') or other printf-style notation with the given digits, always with '.' as decimal point.
    void WriteNumber(double value, char format, int precision);
    void WriteQuoted(const char* text, char quote);

    // "#", the digit count of uSize, its digits; then uSize bytes through WriteBlockData.
    void BeginBlock(std::uint32_t uSize);
    void WriteBlockData(const void* pData, std::uint32_t uSize);
    // Closes the block; true when every announced byte was written.
    bool EndBlock();
    // Ends the block element at the output buffer; called after EndBlock.
    void CloseBlockData();

private:
    bool m_bElementWritten = false;
    bool m_bIsBlockOpen = false;
    std::uint32_t m_uBlockSize = 0;
    CSmartPtr<IBTScpiOutputBuffer> m_pOutputBuffer;
};
