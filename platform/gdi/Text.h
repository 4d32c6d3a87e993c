#pragma once
// Text. Narrow texts are code page 932 (win32/CodePage.h). The reference point is placed by the text
// alignment: TA_LEFT, TA_CENTER or TA_RIGHT across, TA_TOP, TA_BASELINE or TA_BOTTOM down; TA_UPDATECP
// starts at the current position and moves it past the text. An escaped font turns the text and its
// alignment about the reference point. The background mode OPAQUE fills the text's cell first. Text takes
// the text colour and ignores the mix mode. Sizes are logical units.

#include "gdi/Objects.h"
#include "win32/GdiTypes.h"

struct TEXTMETRIC;

constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
constexpr UINT TA_RTLREADING = 256;

constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

constexpr UINT DT_TOP = 0x00000000;
constexpr UINT DT_LEFT = 0x00000000;
constexpr UINT DT_CENTER = 0x00000001;
constexpr UINT DT_RIGHT = 0x00000002;
constexpr UINT DT_VCENTER = 0x00000004;
constexpr UINT DT_BOTTOM = 0x00000008;
constexpr UINT DT_WORDBREAK = 0x00000010;
constexpr UINT DT_SINGLELINE = 0x00000020;
constexpr UINT DT_EXPANDTABS = 0x00000040;
constexpr UINT DT_TABSTOP = 0x00000080;
constexpr UINT DT_NOCLIP = 0x00000100;
constexpr UINT DT_EXTERNALLEADING = 0x00000200;
constexpr UINT DT_CALCRECT = 0x00000400;
constexpr UINT DT_NOPREFIX = 0x00000800;
constexpr UINT DT_INTERNAL = 0x00001000;
constexpr UINT DT_EDITCONTROL = 0x00002000;
constexpr UINT DT_PATH_ELLIPSIS = 0x00004000;
constexpr UINT DT_END_ELLIPSIS = 0x00008000;
constexpr UINT DT_MODIFYSTRING = 0x00010000;
constexpr UINT DT_RTLREADING = 0x00020000;
constexpr UINT DT_WORD_ELLIPSIS = 0x00040000;
constexpr UINT DT_NOFULLWIDTHCHARBREAK = 0x00080000;
constexpr UINT DT_HIDEPREFIX = 0x00100000;
constexpr UINT DT_PREFIXONLY = 0x00200000;

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
// `rect` (may be null) is filled with the background colour under ETO_OPAQUE and clips the text under
// ETO_CLIPPED; `dx` (may be null) gives each character's advance in logical units.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx);
// Alignment bits; GDI_ERROR for a handle that is not a device context.
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
int SetTextCharacterExtra(HDC dc, int extra);
int GetTextCharacterExtra(HDC dc);
BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int count, LPSIZE size);
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, LPSIZE size);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// The selected font's face as the caller named it.
int GetTextFace(HDC dc, int count, LPSTR faceName);
BOOL GetCharWidth32(HDC dc, UINT first, UINT last, INT* widths);

// Lines break at "\r\n", "\n" and "\r" unless DT_SINGLELINE; DT_WORDBREAK also breaks between words that
// do not fit. "&" underlines the character after it ("&&" is one "&") unless DT_NOPREFIX. DT_VCENTER and
// DT_BOTTOM act on single lines. DT_CALCRECT draws nothing and sets the rectangle's right and bottom. The
// result is the height of the text (from the top), 0 on failure.
int DrawText(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format);
