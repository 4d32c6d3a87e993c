#pragma once
// Code-page conversions: the system's narrow texts are code page 932 (Shift-JIS with the Windows
// extensions), which is also what CP_ACP stands for here; CP_UTF8 serves texts written in the sources.
// Sizes and the NUL rule are Windows': a length of -1 takes the text up to and including its NUL, an
// output size of 0 asks for the size needed, and 0 is returned (with GetLastError) on failure.

#include "win32/WinTypes.h"

using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPBOOL = BOOL*;

constexpr UINT CP_ACP = 0;
constexpr UINT CP_OEMCP = 1;
constexpr UINT CP_SHIFT_JIS = 932;
constexpr UINT CP_UTF8 = 65001;

// MultiByteToWideChar: fail on a byte sequence the code page does not define (else it becomes U+30FB in
// code page 932 and U+FFFD in UTF-8, as on Windows).
constexpr DWORD MB_ERR_INVALID_CHARS = 0x00000008;
// WideCharToMultiByte to UTF-8: fail on a lone surrogate (else it becomes U+FFFD).
constexpr DWORD WC_ERR_INVALID_CHARS = 0x00000080;

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteLength, LPWSTR wide,
                        int wideLength);

// A character that code page 932 cannot show becomes defaultChar (null: '?') and sets *usedDefaultChar.
// Both must be null for CP_UTF8.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multiByte,
                        int multiByteLength, LPCSTR defaultChar, LPBOOL usedDefaultChar);

// Whether the byte begins a two-byte character of code page 932.
BOOL IsDBCSLeadByte(BYTE testChar);

// Steps through a code page 932 text by whole characters. CharNext: the character after the one at text
// (text itself at the NUL; a lead byte before the NUL counts alone). CharPrev: the start of the character
// before current, scanning from start (start when current is at or before it).
LPSTR CharNext(LPCSTR text);
LPSTR CharPrev(LPCSTR start, LPCSTR current);
