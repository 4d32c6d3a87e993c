#include <gtest/gtest.h>

#include <string>

#include "ArchiveBytes.h"
#include "trend/CTrendData.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace trend_data_test_file {

using namespace chronola;
using archive_bytes::Bytes;
using archive_bytes::hex;

namespace {

// One record: 1.5 in its own colour, active.
const Bytes kRecord = hex(
    "00 00 c0 3f"  // value 1.5 as a little-endian float
    "40 80 ff 00"  // colour RGB(0x40, 0x80, 0xFF)
    "01");         // active

CTrendData loaded(const Bytes& bytes) {
    CMemFile file;
    archive_bytes::fill(file, bytes);
    CArchive ar(&file, CArchive::load);
    CTrendData record(0.0f, 0, false);
    record.Serialize(ar);
    return record;
}

}  // namespace

TEST(TrendData, StoresNineBytesAndReadsThemBack) {
    CTrendData record(1.5f, RGB(0x40, 0x80, 0xFF), true);
    EXPECT_EQ(archive_bytes::stored([&](CArchive& ar) { record.Serialize(ar); }), kRecord);

    const CTrendData back = loaded(kRecord);
    EXPECT_EQ(back.GetValue(), 1.5f);
    EXPECT_EQ(back.GetColor(), RGB(0x40, 0x80, 0xFF));
    EXPECT_TRUE(back.IsActive());
    EXPECT_EQ(record.GetRuntimeClass(), RUNTIME_CLASS(CObject));
}

TEST(TrendData, AnyNonZeroActiveByteIsActive) {
    struct Case { const char* activeByte; bool active; };
    const Case cases[] = {{"00", false}, {"01", true}, {"02", true}, {"ff", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.activeByte);
        EXPECT_EQ(loaded(hex(std::string("00 00 c0 3f 40 80 ff 00") + c.activeByte)).IsActive(), c.active);
    }
    CTrendData inactive(2.0f, 0, false);
    EXPECT_EQ(archive_bytes::stored([&](CArchive& ar) { inactive.Serialize(ar); }).back(), 0);
}

}  // namespace trend_data_test_file
