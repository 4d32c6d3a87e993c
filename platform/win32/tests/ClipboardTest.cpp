#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GlobalBlocks.h"
#include "win32/Clipboard.h"
#include "win32/LastError.h"
#include "win32/Sync.h"
#include "win32/Threads.h"
#include "win32/WinError.h"

namespace {

using testing_support::blockOf;

using testing_support::bytesOf;

DWORD WINAPI tryToOpen(LPVOID result) {
    *static_cast<BOOL*>(result) = OpenClipboard(nullptr);
    if (*static_cast<BOOL*>(result)) CloseClipboard();
    return 0;
}

BOOL openFromAnotherThread() {
    BOOL opened = TRUE;
    const HANDLE thread = CreateThread(nullptr, 0, &tryToOpen, &opened, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return opened;
}

// Empties the clipboard of what earlier tests left.
void emptyClipboard() {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

}  // namespace

TEST(Clipboard, ABlockPutThereIsReadBackByALaterOpening) {
    emptyClipboard();
    const UINT format = RegisterClipboardFormat("ClipboardTest.Layout");
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    const HGLOBAL block = blockOf("three objects");
    EXPECT_EQ(SetClipboardData(format, block), block);
    const HGLOBAL text = blockOf("text");
    SetClipboardData(CF_TEXT, text);
    EXPECT_EQ(GetClipboardData(CF_TEXT), text);
    ASSERT_TRUE(CloseClipboard());

    EXPECT_TRUE(IsClipboardFormatAvailable(format));   // without opening
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
    EXPECT_EQ(CountClipboardFormats(), 2);

    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(bytesOf(GetClipboardData(format)), "three objects");
    EXPECT_EQ(EnumClipboardFormats(0), format);
    EXPECT_EQ(EnumClipboardFormats(format), CF_TEXT);
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), 0u);
    EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
    CloseClipboard();
}

TEST(Clipboard, EmptyingAndReplacingFreeTheBlocksItHeld) {
    emptyClipboard();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const HGLOBAL first = blockOf("first");
    const HGLOBAL second = blockOf("second");
    SetClipboardData(CF_TEXT, first);
    SetClipboardData(CF_TEXT, second);   // replaces and frees the first
    EXPECT_EQ(GlobalSize(first), 0u);
    EXPECT_EQ(GlobalLock(first), nullptr);
    EXPECT_EQ(bytesOf(GetClipboardData(CF_TEXT)), "second");
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(GlobalSize(second), 0u);
    EXPECT_EQ(GlobalFree(second), second);   // already freed: refused
    EXPECT_EQ(CountClipboardFormats(), 0);
    CloseClipboard();
}

TEST(Clipboard, OneThreadAtATimeAndNothingWithoutOpening) {
    emptyClipboard();
    const HGLOBAL block = blockOf("unopened");
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    GlobalFree(block);

    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(openFromAnotherThread());
    CloseClipboard();
    EXPECT_TRUE(openFromAnotherThread());
}
