#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "win32/Cursors.h"
#include "win32/Module.h"
#include "win32/Sync.h"
#include "win32/Threads.h"

namespace {

POINT hotSpot(HCURSOR cursor) {
    ICONINFO info;
    EXPECT_TRUE(GetIconInfo(cursor, &info));
    return POINT{static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
}

DWORD WINAPI readCursor(LPVOID result) {
    *static_cast<HCURSOR*>(result) = GetCursor();
    return 0;
}

}  // namespace

TEST(Cursor, SystemCursorsAreDistinctAndStable) {
    const std::vector<LPCSTR> names = {IDC_ARROW,    IDC_CROSS,  IDC_SIZENWSE, IDC_SIZENESW,
                                       IDC_SIZEWE,   IDC_SIZENS, IDC_SIZEALL};
    std::set<HCURSOR> seen;
    for (LPCSTR name : names) {
        SCOPED_TRACE(resourceIdOf(name));
        const HCURSOR cursor = LoadCursor(nullptr, name);
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(LoadCursor(nullptr, name), cursor);
        EXPECT_EQ(win32::cursorId(cursor), resourceIdOf(name));
        seen.insert(cursor);
    }
    EXPECT_EQ(seen.size(), names.size());
    EXPECT_EQ(hotSpot(LoadCursor(nullptr, IDC_ARROW)).x, 0);   // the arrow points with its tip
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(12345)), nullptr);
    EXPECT_EQ(LoadCursor(nullptr, "ARROW"), nullptr);   // names are not system cursors
}

TEST(Cursor, CursorResourcesAreFoundByModuleAndId) {
    const HCURSOR own = LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(400));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(hotSpot(own).x, 7);
    EXPECT_EQ(hotSpot(own).y, 7);
    EXPECT_EQ(LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(401)), nullptr);

    const HMODULE lumetra = LoadLibrary("ZeltLumetra.dll");
    ASSERT_NE(lumetra, nullptr);
    const HCURSOR pencil = LoadCursor(lumetra, MAKEINTRESOURCE(991));
    ASSERT_NE(pencil, nullptr);
    EXPECT_EQ(hotSpot(pencil).x, 0);
    EXPECT_EQ(hotSpot(pencil).y, 31);
    EXPECT_NE(pencil, own);
    EXPECT_EQ(LoadCursor(lumetra, MAKEINTRESOURCE(400)), nullptr);   // the program's cursor is not the library's
    FreeLibrary(lumetra);
}

TEST(Cursor, EachThreadHasItsOwnCursor) {
    const HCURSOR cross = LoadCursor(nullptr, IDC_CROSS);
    const HCURSOR before = SetCursor(cross);
    EXPECT_EQ(GetCursor(), cross);

    HCURSOR seenElsewhere = cross;
    const HANDLE thread = CreateThread(nullptr, 0, &readCursor, &seenElsewhere, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_EQ(seenElsewhere, nullptr);

    EXPECT_EQ(SetCursor(before), cross);
}
