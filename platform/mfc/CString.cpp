/*
 * Wraps a std::string with index and count arguments that are mostly forced into range rather than
 * rejected. In the comparing, searching and editing methods a null text counts as empty, and
 * searches give -1 for no match. Case changes and blanks are decided by byte values, without the
 * locale. Editing methods change the string in place, while Mid, Left, Right and the Span methods
 * return new ones.
 */
#include "mfc/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

unsigned char asciiLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }
unsigned char asciiUpper(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Needs a length of at least 0, so callers clamp the index before they subtract it from the
// length.
int clampIndex(int value, int length) { return std::clamp(value, 0, length); }

}  // namespace

int CString::Compare(const char* s) const {
    // strcmp promises only a sign, so it is reduced to -1, 0 or 1; the comparison ends at the
    // first NUL byte.
    const int r = std::strcmp(m_str.c_str(), s ? s : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* s) const {
    const auto* a = reinterpret_cast<const unsigned char*>(m_str.c_str());
    const auto* b = reinterpret_cast<const unsigned char*>(s ? s : "");
    for (;; ++a, ++b) {
        // Folding is to lower case, which decides the order of the characters between Z and a: an
        // underscore (95) comes before A, folded to 97.
        const unsigned char ca = asciiLower(*a), cb = asciiLower(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// A negative start becomes 0 without shortening the count: on "hello", Mid(-2, 3) gives "hel" and
// Mid(3, 10) gives "lo".
CString CString::Mid(int first, int count) const {
    const int length = GetLength();
    first = clampIndex(first, length);
    count = clampIndex(count, length - first);
    return CString(m_str.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
    count = clampIndex(count, GetLength());
    return Mid(GetLength() - count, count);
}

// Takes the leading run: "42ab" with "0123456789" gives "42".
CString CString::SpanIncluding(const char* charSet) const {
    return Left(static_cast<int>(std::strspn(m_str.c_str(), charSet ? charSet : "")));
}

CString CString::SpanExcluding(const char* charSet) const {
    return Left(static_cast<int>(std::strcspn(m_str.c_str(), charSet ? charSet : "")));
}

CString& CString::MakeUpper() {
    for (auto& c : m_str) c = static_cast<char>(asciiUpper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower() {
    for (auto& c : m_str) c = static_cast<char>(asciiLower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_str.begin(), m_str.end());
    return *this;
}

int CString::Replace(char oldCh, char newCh) {
    int count = 0;
    for (auto& c : m_str) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText) {
    const std::string_view from(oldText ? oldText : "");
    const std::string_view to(newText ? newText : "");
    // An empty search text would match at every position and never advance.
    if (from.empty()) return 0;
    std::string result;
    int count = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = m_str.find(from, pos);
        if (hit == std::string::npos) break;
        result.append(m_str, pos, hit - pos).append(to);
        // The search goes on behind the match in the old text, so inserted text is not searched
        // again: replacing "a" by "aa" in "aba" gives "aabaa" and 2.
        pos = hit + from.size();
        ++count;
    }
    if (count > 0) {
        result.append(m_str, pos, std::string::npos);
        m_str = std::move(result);
    }
    return count;
}

int CString::Remove(char ch) {
    const auto before = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return static_cast<int>(before - m_str.size());
}

int CString::Insert(int index, char ch) {
    m_str.insert(static_cast<std::size_t>(clampIndex(index, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* s) {
    m_str.insert(static_cast<std::size_t>(clampIndex(index, GetLength())), s ? s : "");
    return GetLength();
}

int CString::Delete(int index, int count) {
    const int length = GetLength();
    index = clampIndex(index, length);
    count = clampIndex(count, length - index);
    m_str.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

CString& CString::TrimLeft() {
    const auto it = std::find_if_not(m_str.begin(), m_str.end(), isSpace);
    m_str.erase(m_str.begin(), it);
    return *this;
}

CString& CString::TrimLeft(char target) {
    // When every byte matches, the search gives npos and erase clears the whole string.
    m_str.erase(0, m_str.find_first_not_of(target));
    return *this;
}

CString& CString::TrimLeft(const char* targets) {
    m_str.erase(0, m_str.find_first_not_of(targets ? targets : ""));
    return *this;
}

CString& CString::TrimRight() {
    while (!m_str.empty() && isSpace(m_str.back())) m_str.pop_back();
    return *this;
}

CString& CString::TrimRight(char target) {
    while (!m_str.empty() && m_str.back() == target) m_str.pop_back();
    return *this;
}

CString& CString::TrimRight(const char* targets) {
    const std::string_view set(targets ? targets : "");
    while (!m_str.empty() && set.find(m_str.back()) != std::string_view::npos) m_str.pop_back();
    return *this;
}

int CString::Find(char ch, int start) const {
    // The length itself is a valid start: an empty search text is found there, a character is not.
    if (start < 0 || start > GetLength()) return -1;
    const auto hit = m_str.find(ch, static_cast<std::size_t>(start));
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::Find(const char* s, int start) const {
    if (start < 0 || start > GetLength()) return -1;
    const auto hit = m_str.find(s ? s : "", static_cast<std::size_t>(start));
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::ReverseFind(char ch) const {
    const auto hit = m_str.rfind(ch);
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::FindOneOf(const char* charSet) const {
    const auto hit = m_str.find_first_of(charSet ? charSet : "");
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

void CString::FormatV(const char* format, va_list args) {
    va_list copy;
    // Measuring uses up an argument list, so it works on a copy and leaves args for the second
    // pass.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) {
        m_str.clear();
        return;
    }
    // The result is built apart from m_str, so an argument may point into the string being
    // formatted. vsnprintf also writes a NUL, hence the extra byte that the resize drops.
    std::string out(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<std::size_t>(needed));
    m_str = std::move(out);
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
    CString tail;
    va_list args;
    va_start(args, format);
    tail.FormatV(format, args);
    va_end(args);
    m_str += tail.m_str;
}

char* CString::GetBuffer(int minLength) {
    const auto want = static_cast<std::size_t>(minLength > 0 ? minLength : 0);
    // The length really grows: "abc" with minLength 10 has length 10 until ReleaseBuffer(-1) cuts
    // it back to 3, provided the added NULs were left in place. A smaller minLength cuts nothing.
    if (m_str.size() < want) m_str.resize(want, '\0');
    return m_str.data();
}

char* CString::GetBufferSetLength(int length) {
    m_str.resize(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        m_str.resize(std::strlen(m_str.c_str()));
    } else {
        m_str.resize(static_cast<std::size_t>(newLength), '\0');
    }
}
