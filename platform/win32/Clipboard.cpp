/*
 * Holds the process's clipboard as an ordered list of entries, each a format and the data the
 * clipboard owns. A thread opens it, puts or fetches data and closes it; openedBy records that
 * thread between calls, while the mutex covers only the work inside one. Formats that can be
 * converted are offered beside those put there and are made when first fetched. The bridge
 * callbacks run with the mutex free; the converter's run while it is held, so they must not call
 * back into the clipboard.
 */
#include "win32/Clipboard.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "win32/LastError.h"
#include "win32/Threads.h"
#include "win32/WinError.h"

namespace {

struct Entry {
    UINT format;
    HANDLE data;
    // Made from another format on request, rather than put there.
    bool made;
};

struct Board {
    std::mutex mutex;
    DWORD openedBy = 0;
    HWND openWindow = nullptr;
    HWND owner = nullptr;
    std::vector<Entry> entries;
    win32::ClipboardConverter converter;
    win32::ClipboardBridge bridge;
    // Emptied since it was opened: its contents are new when it closes.
    bool renewed = false;
};

// Never destroyed: what a test leaves on the clipboard stays reachable at exit.
Board& board() {
    static auto* clipboard = new Board;
    return *clipboard;
}

bool openHere(const Board& b) {
    if (b.openedBy == GetCurrentThreadId()) return true;
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return false;
}

// Bitmaps are not global blocks, so GlobalFree must not see them; the converter releases them
// instead.
void release(const Board& b, const Entry& entry) {
    if (entry.format == CF_BITMAP) {
        if (b.converter.release) b.converter.release(entry.format, entry.data);
        return;
    }
    GlobalFree(entry.data);
}

std::vector<Entry>::iterator find(Board& b, UINT format) {
    return std::find_if(b.entries.begin(), b.entries.end(), [format](const Entry& e) { return e.format == format; });
}

// The format the clipboard could make `format` from; 0 when it cannot.
UINT sourceFor(Board& b, UINT format) {
    if (!b.converter.sourceOf || !b.converter.convert) return 0;
    const UINT from = b.converter.sourceOf(format);
    return from && find(b, from) != b.entries.end() ? from : 0;
}

// The formats put there in order, then those that can be made from them.
std::vector<UINT> offeredFormats(Board& b) {
    std::vector<UINT> formats;
    for (const Entry& entry : b.entries) {
        if (!entry.made) formats.push_back(entry.format);
    }
    for (UINT candidate : {CF_DIB}) {
        // A format made earlier is listed here too, so its place is the same before and after it
        // is made: with CF_BITMAP put there the answer is 2, 8 both times.
        const auto it = find(b, candidate);
        if ((it == b.entries.end() && sourceFor(b, candidate)) || (it != b.entries.end() && it->made)) {
            formats.push_back(candidate);
        }
    }
    return formats;
}

// Takes in text another program copied, unless a thread has the clipboard open.
void takeIncoming() {
    Board& b = board();
    decltype(win32::ClipboardBridge::incoming) incoming = nullptr;
    {
        std::lock_guard lock(b.mutex);
        if (b.openedBy) return;
        incoming = b.bridge.incoming;
    }
    std::string text;
    if (!incoming || !incoming(text)) return;
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!block) return;
    if (auto* bytes = static_cast<char*>(GlobalLock(block))) {
        std::copy(text.begin(), text.end(), bytes);
        bytes[text.size()] = '\0';
        GlobalUnlock(block);
    }
    std::lock_guard lock(b.mutex);
    // The mutex was free while the text was fetched, so a thread may have opened the clipboard
    // meanwhile; its contents must then stay as they are.
    if (b.openedBy) {
        GlobalFree(block);
        return;
    }
    for (const Entry& entry : b.entries) release(b, entry);
    b.entries.clear();
    b.entries.push_back({CF_TEXT, block, false});
    // No window here owns text from another program. renewed stays unset, so closing does not
    // announce this text back to the desktop.
    b.owner = nullptr;
}

}  // namespace

BOOL OpenClipboard(HWND owner) {
    // Comes before the lock, because takeIncoming locks the same mutex, which cannot be locked
    // twice.
    takeIncoming();
    Board& b = board();
    std::lock_guard lock(b.mutex);
    // The thread that has it open may open it again; this only replaces the window, and one
    // CloseClipboard still closes it.
    if (b.openedBy && b.openedBy != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    b.openedBy = GetCurrentThreadId();
    b.openWindow = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    Board& b = board();
    decltype(win32::ClipboardBridge::changed) changed = nullptr;
    {
        std::lock_guard lock(b.mutex);
        if (!openHere(b)) return FALSE;
        b.openedBy = 0;
        b.openWindow = nullptr;
        // The callback is copied here and called after the mutex is released, so that it can open
        // and read the clipboard itself.
        if (b.renewed) changed = b.bridge.changed;
        b.renewed = false;
    }
    if (changed) changed();
    return TRUE;
}

BOOL EmptyClipboard() {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    if (!openHere(b)) return FALSE;
    for (const Entry& entry : b.entries) release(b, entry);
    b.entries.clear();
    b.owner = b.openWindow;
    b.renewed = true;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    if (!openHere(b) || !data || format == 0) {
        if (!data || format == 0) SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (auto it = find(b, format); it != b.entries.end()) {
        // Putting the same handle again must not free it, as the new entry below keeps using it.
        if (it->data != data) release(b, *it);
        b.entries.erase(it);
    }
    b.entries.push_back({format, data, false});
    // What was made from the formats put there before may no longer fit.
    for (auto it = b.entries.begin(); it != b.entries.end();) {
        if (it->made) {
            release(b, *it);
            it = b.entries.erase(it);
        } else {
            ++it;
        }
    }
    return data;
}

HANDLE GetClipboardData(UINT format) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    if (!openHere(b)) return nullptr;
    if (auto it = find(b, format); it != b.entries.end()) return it->data;
    const UINT from = sourceFor(b, format);
    if (!from) return nullptr;
    HANDLE made = b.converter.convert(format, from, find(b, from)->data);
    // Kept so that the next request returns the same handle and the clipboard frees it later; made
    // marks it for removal when data is next put there.
    if (made) b.entries.push_back({format, made, true});
    return made;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    takeIncoming();
    Board& b = board();
    std::lock_guard lock(b.mutex);
    return find(b, format) != b.entries.end() || sourceFor(b, format) != 0;
}

UINT EnumClipboardFormats(UINT format) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    if (!openHere(b)) return 0;
    const std::vector<UINT> formats = offeredFormats(b);
    // Lets the caller tell the end of the list from a failure, which also returns 0. With formats
    // 2 and 8, the calls with 0, 2 and 8 return 2, 8 and 0.
    SetLastError(NO_ERROR);
    if (format == 0) return formats.empty() ? 0 : formats.front();
    const auto it = std::find(formats.begin(), formats.end(), format);
    return it == formats.end() || std::next(it) == formats.end() ? 0 : *std::next(it);
}

int CountClipboardFormats() {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    return static_cast<int>(offeredFormats(b).size());
}

HWND GetClipboardOwner() {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    return b.owner;
}

HWND GetOpenClipboardWindow() {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    return b.openedBy ? b.openWindow : nullptr;
}

namespace win32 {

void setClipboardConverter(const ClipboardConverter& converter) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    b.converter = converter;
}

void setClipboardBridge(const ClipboardBridge& bridge) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    b.bridge = bridge;
}

}  // namespace win32
