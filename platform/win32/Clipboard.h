#pragma once
// The clipboard: one per process, shared with the desktop's other programs only on a screen. One thread at a time opens it;
// EmptyClipboard makes the opener its owner and frees every block it held. SetClipboardData hands the
// block to the clipboard, which frees it when it is replaced or emptied; GetClipboardData lends it. A
// format that the drawing side can make from another (CF_DIB from CF_BITMAP) is offered too and made on
// first request (see win32::ClipboardConverter).

#include <string>

#include "win32/GlobalMemory.h"
#include "win32/Messages.h"
#include "win32/WinTypes.h"

using CLIPFORMAT = WORD;

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_UNICODETEXT = 13;
constexpr UINT CF_ENHMETAFILE = 14;
constexpr UINT CF_HDROP = 15;

#ifndef ERROR_CLIPBOARD_NOT_OPEN
#define ERROR_CLIPBOARD_NOT_OPEN 1418L
#endif

// FALSE (ERROR_ACCESS_DENIED) while another thread has it open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The block (or bitmap, for CF_BITMAP) now belongs to the clipboard; null when the clipboard is not open
// by this thread or the data is null.
HANDLE SetClipboardData(UINT format, HANDLE data);
// Lent while the clipboard stays open and unchanged; null when the format is not there.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
// The format after `format` (0: the first); 0 after the last.
UINT EnumClipboardFormats(UINT format);
int CountClipboardFormats();
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();

namespace win32 {

// What the drawing side lends the clipboard for formats that are not global blocks: turning data of one
// format into another, and releasing data the clipboard holds.
struct ClipboardConverter {
    // The format `wanted` made from `data` of format `from`; null when it cannot.
    HANDLE (*convert)(UINT wanted, UINT from, HANDLE data) = nullptr;
    // The formats `wanted` can be made from; 0 when none.
    UINT (*sourceOf)(UINT wanted) = nullptr;
    // Releases data of a format that is not a global block (a bitmap).
    void (*release)(UINT format, HANDLE data) = nullptr;
};
void setClipboardConverter(const ClipboardConverter& converter);

// How a screen shares the clipboard with the other programs of the desktop. `changed` is told after the
// clipboard was closed with new contents. `incoming` is asked, before the clipboard is opened or asked
// whether it holds a format, for text another program has copied since (true with the text, in the system
// code page); that text then replaces what the clipboard held.
struct ClipboardBridge {
    void (*changed)() = nullptr;
    bool (*incoming)(std::string& text) = nullptr;
};
void setClipboardBridge(const ClipboardBridge& bridge);

}  // namespace win32
