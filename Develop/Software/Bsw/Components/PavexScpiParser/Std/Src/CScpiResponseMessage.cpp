/*
 * Builds one query answer piece by piece and sends each piece straight to the attached output
 * buffer. The element writers go through BeginElement, which places the commas, and then through
 * WriteBytes. A block runs through BeginBlock, one or more WriteBlockData calls, EndBlock and
 * CloseBlockData, with m_uBlockSize counting the bytes still owed. Attach must come first, since
 * writing without a buffer raises E_POINTER.
 */
#include "CScpiResponseMessage.h"

#include <QByteArray>
#include <charconv>
#include <cstring>
#include <string>

#include "generator/BtError.h"
#include "generator/BtResults.h"

namespace {

constexpr const char* kSource = "CScpiResponseMessage";

// The line is passed in because __LINE__ used in here would name this helper rather than the
// failed check.
[[noreturn]] void raise(const char* condition, int line, HRESULT hr = BT_E_CONSTRAINT_VIOLATED) {
    ThrowError(condition, kSource, __DATE__, line, false, "", hr);
}

}  // namespace

void CScpiResponseMessage::Attach(IBTScpiOutputBuffer* pOutputBuffer) {
    // Attaching does not reset the element flag or the block state, so a fresh answer starts with
    // a fresh object.
    m_pOutputBuffer = pOutputBuffer;
}

void CScpiResponseMessage::WriteChar(char c) {
    if (m_pOutputBuffer == nullptr) raise("m_pOutputBuffer != NULL", __LINE__, E_POINTER);
    ULONG uWritten = 0;
    const HRESULT hr = m_pOutputBuffer->WriteBytes(1, reinterpret_cast<const BYTE*>(&c), &uWritten);
    if (FAILED(hr)) raise("HResult was invalid", __LINE__, hr);
    // A short write counts as a fault even when the buffer reports success, because a missing byte
    // would corrupt the answer's syntax.
    if (uWritten != 1) raise("uWritten == 1", __LINE__);
}

void CScpiResponseMessage::WriteBytes(const void* pData, std::uint32_t uSize) {
    if (m_pOutputBuffer == nullptr) raise("m_pOutputBuffer != NULL", __LINE__, E_POINTER);
    ULONG uWritten = 0;
    const HRESULT hr = m_pOutputBuffer->WriteBytes(uSize, static_cast<const BYTE*>(pData), &uWritten);
    if (FAILED(hr)) raise("HResult was invalid", __LINE__, hr);
    if (uWritten != uSize) raise("uWritten == uSize", __LINE__);
}

void CScpiResponseMessage::BeginElement() {
    if (m_bIsBlockOpen) raise("!m_bIsBlockOpen", __LINE__);
    // The first element sets the flag without a comma; each later one is preceded by one, giving
    // "A,B,C".
    if (m_bElementWritten) WriteChar(',');
    m_bElementWritten = true;
}

void CScpiResponseMessage::WriteText(const char* text) {
    if (text == nullptr) raise("s != NULL", __LINE__, E_POINTER);
    BeginElement();
    WriteBytes(text, static_cast<std::uint32_t>(std::strlen(text)));
}

void CScpiResponseMessage::WriteNumber(double value, char format, int precision) {
    BeginElement();
    // Qt formats with the "C" conventions whatever the process locale.
    const QByteArray text = QByteArray::number(value, format, precision);
    WriteBytes(text.constData(), static_cast<std::uint32_t>(text.size()));
}

void CScpiResponseMessage::WriteQuoted(const char* text, char quote) {
    if (text == nullptr) raise("s != NULL", __LINE__, E_POINTER);
    BeginElement();
    // With the double quote as quote character, a"b is sent as "a""b", and an empty text as just
    // the two quotes.
    std::string quoted(1, quote);
    for (const char* p = text; *p != '\0'; ++p) {
        quoted += *p;
        if (*p == quote) quoted += quote;
    }
    quoted += quote;
    WriteBytes(quoted.data(), static_cast<std::uint32_t>(quoted.size()));
}

void CScpiResponseMessage::BeginBlock(std::uint32_t uSize) {
    BeginElement();
    if (m_bIsBlockOpen) raise("!m_bIsBlockOpen", __LINE__);
    m_bIsBlockOpen = true;
    m_uBlockSize = uSize;
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, uSize);
    const auto ulen = static_cast<std::uint32_t>(result.ptr - digits);
    // The header has a single digit for the length of the size, so 999999999 is the largest size
    // it can announce.
    if (ulen > 9) raise("ulen <= 9", __LINE__);
    // A size of 1234 has four digits and gives the header "#41234".
    WriteChar('#');
    WriteChar(static_cast<char>('0' + ulen));
    WriteBytes(digits, ulen);
}

void CScpiResponseMessage::WriteBlockData(const void* pData, std::uint32_t uSize) {
    if (!m_bIsBlockOpen) raise("m_bIsBlockOpen", __LINE__);
    // Checking against the remainder keeps the unsigned subtraction below from wrapping. With 10
    // bytes announced, chunks of 6 and 4 bring it to 0, and a further byte raises.
    if (uSize > m_uBlockSize) raise("uSize <= m_uBlockSize", __LINE__);
    m_uBlockSize -= uSize;
    WriteBytes(pData, uSize);
}

bool CScpiResponseMessage::EndBlock() {
    if (!m_bIsBlockOpen) raise("m_bIsBlockOpen", __LINE__);
    m_bIsBlockOpen = false;
    // False means that fewer bytes followed than the header announced; it is returned rather than
    // raised, so the caller has to look at it.
    return m_uBlockSize == 0;
}

void CScpiResponseMessage::CloseBlockData() {
    if (m_pOutputBuffer == nullptr) raise("m_pOutputBuffer != NULL", __LINE__, E_POINTER);
    const BYTE zero[1] = {'0'};
    ULONG uWritten = 0;
    // The length is 0, so the byte array merely supplies a valid pointer, and the buffer must
    // report 0 bytes written.
    const HRESULT hr = m_pOutputBuffer->EndBlockElement(0, zero, &uWritten);
    if (FAILED(hr)) raise("HResult was invalid", __LINE__, hr);
    if (uWritten != 0) raise("uWritten == 0", __LINE__);
}
