#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "generator/media/Avrelo.h"
#include "generator/media/Tsrelo.h"

// Callers built elsewhere reach the readers' operations by their place in the object's table. With the
// Itanium C++ ABI of this platform a pointer to a virtual member holds 1 + the entry's byte offset in the
// table.

namespace mediatest {
namespace {

template <typename Member>
std::size_t tableEntry(Member member) {
    std::uintptr_t word = 0;
    std::memcpy(&word, &member, sizeof word);
    EXPECT_EQ(word % sizeof(void*), 1u) << "not a virtual member";
    return (word - 1) / sizeof(void*);
}

TEST(ReaderTables, AvreloOperationsStandInTheirOrder) {
    EXPECT_EQ(tableEntry(&IAvrelo::Open), 0u);
    EXPECT_EQ(tableEntry(&IAvrelo::Close), 1u);
    EXPECT_EQ(tableEntry(&IAvrelo::IsOpen), 2u);
    EXPECT_EQ(tableEntry(&IAvrelo::GetFileInfo), 3u);
    EXPECT_EQ(tableEntry(&IAvrelo::GetVideoInfo), 4u);
    EXPECT_EQ(tableEntry(&IAvrelo::GetAudioInfo), 5u);
}

TEST(ReaderTables, TsreloOpenIsTheThirdEntry) {
    EXPECT_EQ(tableEntry(&ITsrelo::Open), 2u);  // behind the destructor's two entries
    EXPECT_EQ(tableEntry(&ITsrelo::GetInfo), 3u);
    EXPECT_EQ(tableEntry(&ITsrelo::GetAvInfo), 4u);
    EXPECT_EQ(tableEntry(&ITsrelo::GetLoopTime), 5u);
}

}  // namespace
}  // namespace mediatest
