// The record store block: section markers, the maximum number of data, and damaged blocks.

#include "ApplicationValues.h"
#include "CBaseManager.h"
#include "ModelTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace base_list_archive_test_file {

namespace {

using namespace model_test;

CBaseData record(int number, const char* name, int dataClass) {
    CBaseData r;
    r.SetNumber(number);
    r.SetName(name);
    r.SetDataClass(dataClass);
    return r;
}

Bytes recordBlock(const CBaseData& r) {
    return stored([&](CArchive& ar) { r.Store(ar); });
}

class BaseListArchiveTest : public ResourceTest {
protected:
    void TearDown() override {
        SetMaxNumberOfData(5000);
        ResourceTest::TearDown();
    }
};

TEST_F(BaseListArchiveTest, RecordsSitBetweenTheSectionMarkers) {
    CBaseManager manager;
    const CBaseData target = record(1, "T", CBaseData::kTarget);
    const CBaseData sample1 = record(1, "S", CBaseData::kSample);
    const CBaseData sample2 = record(2, "U", CBaseData::kSample);
    manager.AddRecord(CBaseData::kTarget, target);
    manager.AddRecord(CBaseData::kSample, sample1);
    manager.AddRecord(CBaseData::kSample, sample2);

    const Bytes block = stored([&](CArchive& ar) { manager.Serialize(ar); });
    const Bytes dats = hex("04 44415453");  // "DATS"
    const Bytes date = hex("04 44415445");  // "DATE"
    const Bytes expected = hex("04 54475453 01000000") + dats + recordBlock(target) + date +  // "TGTS", 1 target
                           hex("04 54475445") +                                             // "TGTE"
                           hex("04 53504c53 02000000") + dats + recordBlock(sample1) + date +  // "SPLS", 2 samples
                           dats + recordBlock(sample2) + date + hex("04 53504c45");           // "SPLE"
    EXPECT_EQ(block, expected);

    CBaseManager back;
    back.AddRecord(CBaseData::kSample, record(9, "replaced", CBaseData::kSample));
    load(block, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(stored([&](CArchive& ar) { back.Serialize(ar); }), block);
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(BaseListArchiveTest, EmptyStoreIsMarkersAndZeroCounts) {
    CBaseManager manager;
    EXPECT_EQ(stored([&](CArchive& ar) { manager.Serialize(ar); }),
              hex("04 54475453 00000000 04 54475445 04 53504c53 00000000 04 53504c45"));
}

Bytes fileOf(int targets, int samples) {
    CBaseManager manager;
    for (int i = 1; i <= targets; ++i) manager.AddRecord(CBaseData::kTarget, record(i, "t", CBaseData::kTarget));
    for (int i = 1; i <= samples; ++i) manager.AddRecord(CBaseData::kSample, record(i, "s", CBaseData::kSample));
    return stored([&](CArchive& ar) { manager.Serialize(ar); });
}

// The maximum number of data bounds the entries of a list, which the list manager counts; the store keeps
// every record it reads whatever their number, so that a save writes back what was read.
TEST_F(BaseListArchiveTest, EveryRecordIsReadWhateverTheMaximum) {
    struct Case {
        int maximum;
        int targets;
        int samples;
    };
    const Case cases[] = {
        {5000, 4999, 3},
        {3, 2, 1},  // exactly the maximum
        {3, 5, 2},  // more targets than the maximum
        {0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        AfxClearMessageBoxRecords();
        SetMaxNumberOfData(c.maximum);
        const Bytes file = fileOf(c.targets, c.samples) + hex("ee");  // and the next block goes on after it
        CBaseManager manager;
        CMemFile memory;
        memory.Write(file.data(), static_cast<UINT>(file.size()));
        memory.SeekToBegin();
        CArchive ar(&memory, CArchive::load);
        manager.Serialize(ar);
        BYTE next = 0;
        ar >> next;
        EXPECT_EQ(next, 0xee);
        EXPECT_EQ(manager.GetStore().GetTargets().size(), static_cast<std::size_t>(c.targets));
        EXPECT_EQ(manager.GetStore().GetSamples().size(), static_cast<std::size_t>(c.samples));
        EXPECT_TRUE(messageTexts().empty());
    }
}

TEST_F(BaseListArchiveTest, DamagedStoreEndsInAnArchiveExceptionKeepingWhatWasRead) {
    const Bytes file = fileOf(2, 1);
    // "TGTS" and the count, then each target between its markers.
    const std::size_t firstTargetEnd = 5 + 4 + 5 + recordBlock(record(1, "t", CBaseData::kTarget)).size() + 5;
    struct Case {
        const char* what;
        Bytes bytes;
        std::size_t keptTargets;
    };
    Bytes hugeCount = file;
    hugeCount[8] = 0x7f;  // target count 0x7f000002: far more records than the file holds
    const Case cases[] = {
        {"cut in the second target", Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(firstTargetEnd + 20)), 1},
        {"cut before the last marker", Bytes(file.begin(), file.end() - 1), 2},
        {"huge target count", hugeCount, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBaseManager manager;
        EXPECT_EQ(loadCause(c.bytes, [&](CArchive& ar) { manager.Serialize(ar); }), CArchiveException::endOfFile);
        EXPECT_EQ(manager.GetStore().GetTargets().size(), c.keptTargets);
    }
}

}  // namespace

}  // namespace base_list_archive_test_file
