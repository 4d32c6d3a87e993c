// The list manager's block of a document file: golden bytes, the round trip, target links after
// loading and the limit of the maximum number of data.

#include "ListManagerTestSupport.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchiveException.h"
#include "mfc/ResourceHandle.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace list_manager_archive_test_file {

using namespace list_test;
using model_test::Bytes;
using model_test::hex;
using model_test::stored;
using model_test::operator+;

namespace {

// Files from the version on that give the number of records per entry with the document.
constexpr int kCurrentFileVersion = 1300000;

Bytes Store(CListManager& manager) {
    return stored([&](CArchive& ar) { manager.Serialize(ar, nullptr, -1); });
}

void Load(CListManager& manager, CSerializeData* settings, const Bytes& bytes, int multiPoint = -1) {
    model_test::load(bytes, [&](CArchive& ar) { manager.Serialize(ar, settings, multiPoint); });
}

void PutInt(Bytes& bytes, std::size_t at, int value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<BYTE>(static_cast<unsigned>(value) >> (8 * i));
}

}  // namespace

TEST_F(ListManagerTest, FreshManagerBlock) {
    const Bytes expected = hex(
        "04 54475453"   // "TGTS"
        "00000000"      // no targets
        "04 54475445"   // "TGTE"
        "04 53504c53"   // "SPLS"
        "00000000"      // no samples
        "04 53504c45"   // "SPLE"
        "08 545245455f414253"  // current key "TREE_ABS"
        "01000000"      // current index 1
        "00000000"      // target count
        "00000000"      // sample count
        "00000000");    // group pairs
    EXPECT_EQ(Store(manager), expected);
}

TEST_F(ListManagerTest, BlockRoundTrip) {
    SetReadFileVersion(kCurrentFileVersion);
    Add(CBaseData::kTarget, "T1", 2);
    Add(CBaseData::kTarget, "T2", 2);
    ASSERT_TRUE(manager.CreateList("G"));
    manager.SetCurrentList("G", 2);
    CString name = "T1";
    manager.SetCurrentTarget(1, name);
    Add(CBaseData::kSample, "g1", 2);
    Add(CBaseData::kSample, "g2", 2);
    manager.SetCurrentList("TREE_ABS", 1);
    Add(CBaseData::kSample, "free", 2);
    manager.SetCurrentList("G", 2);
    Bytes bytes = Store(manager);
    // Group pairs are kept as read: one pair "grp" = 7 in place of the empty map.
    bytes.resize(bytes.size() - 4);
    bytes = bytes + hex("01000000 03 677270 07000000");

    CListManager loaded;
    Load(loaded, settings.get(), bytes, 2);
    EXPECT_EQ(Names(loaded.GetAllTargetList()), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(Names(loaded.GetAllSampleList()), (std::vector<std::string>{"g1", "g2", "free"}));
    CString key;
    int index = 0;
    loaded.GetCurrentListKey(key, index);
    EXPECT_EQ(Str(key), "G");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(Names(loaded.GetCurrentList()), (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(loaded.GetCurrentTargetNo(), 1);
    EXPECT_EQ(Str(loaded.GetCurrentTargetName()), "T1");
    loaded.SetCurrentList("TREE_ABS", 1);
    EXPECT_EQ(Names(loaded.GetCurrentList()), (std::vector<std::string>{"free"}));
    EXPECT_EQ(ListNames(loaded), (std::vector<std::string>{"TREE_ABS 1 1", "G 2 1"}));
    loaded.SetCurrentList("G", 2);
    EXPECT_EQ(Store(loaded), bytes);
}

TEST_F(ListManagerTest, LinkedTargetsShareTheirSamplesAfterLoading) {
    SetReadFileVersion(kCurrentFileVersion);
    Add(CBaseData::kTarget, "M");
    Add(CBaseData::kTarget, "L");
    for (CBaseData* record : CListManager::RecordsOf(*EntryNamed(manager.GetAllTargetList(), "L"))) {
        record->SetLinkNo(1);
        record->SetLinkName("M");
    }
    ASSERT_TRUE(manager.CreateList("L"));
    manager.SetCurrentList("L", 2);
    CString name = "L";
    manager.SetCurrentTarget(2, name);
    Add(CBaseData::kSample, "l1");
    Add(CBaseData::kSample, "l2");

    CListManager loaded;
    Load(loaded, settings.get(), Store(manager), 1);
    loaded.SetCurrentList("M", 2);
    const CListManager::EntryList* underMaster = loaded.GetCurrentSampleList();
    loaded.SetCurrentList("L", 3);
    EXPECT_EQ(loaded.GetCurrentSampleList(), underMaster);
    EXPECT_EQ(Names(underMaster), (std::vector<std::string>{"l1", "l2"}));
    CListManager::EntryList unlinked;
    loaded.GetUnlinkedTargets(unlinked);
    EXPECT_EQ(Names(&unlinked), (std::vector<std::string>{"M"}));
}

// The maximum number of data bounds each list's entries, however many records an entry has: a list over it
// is read whole all the same, and the person is told once, with the maximum.
TEST_F(ListManagerTest, EveryEntryIsReadAndAListOverTheMaximumIsTold) {
    SetReadFileVersion(kCurrentFileVersion);
    Add(CBaseData::kTarget, "T1", 2);
    Add(CBaseData::kTarget, "T2", 2);
    Add(CBaseData::kSample, "S1", 2);
    Add(CBaseData::kSample, "S2", 2);
    Add(CBaseData::kSample, "S3", 2);
    const Bytes bytes = Store(manager);

    struct Case { int maximum; int perEntry; bool told; };
    const std::vector<Case> cases = {
        {5000, 2, false},
        {8, 2, false},   // 10 records, but no list holds more than 8 entries
        {3, 3, false},   // three samples fill their list
        {2, 2, true},    // three samples are more than 2
        {1, 1, true},    // so are two targets
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximum * 10 + c.perEntry);
        SetMaxNumberOfData(c.maximum);
        AfxClearMessageBoxRecords();
        CListManager loaded;
        Load(loaded, settings.get(), bytes, c.perEntry);
        EXPECT_EQ(Names(loaded.GetAllTargetList()), (std::vector<std::string>{"T1", "T2"}));
        EXPECT_EQ(Names(loaded.GetAllSampleList()), (std::vector<std::string>{"S1", "S2", "S3"}));
        EXPECT_EQ(RecordNumbers(loaded, CBaseData::kSample).size(), 6u);
        if (c.told) {
            CString limit;
            limit.Format("%d", c.maximum);
            CString expected;
            AfxFormatString1(expected, 11081, limit);
            ASSERT_FALSE(expected.IsEmpty());
            EXPECT_NE(expected.Find(limit), -1) << expected.GetString();
            EXPECT_EQ(messageTexts(), std::vector<CString>{expected});
        } else {
            EXPECT_TRUE(messageTexts().empty());
        }
    }
}

TEST_F(ListManagerTest, DamagedCountsOfTheBlock) {
    SetReadFileVersion(kCurrentFileVersion);
    Add(CBaseData::kSample, "S1");
    Bytes bytes = Store(manager);
    const std::size_t sampleCount = bytes.size() - 8;

    // More samples counted than the records hold: no entries without records.
    Bytes counted = bytes;
    PutInt(counted, sampleCount, 1000000);
    CListManager loaded;
    Load(loaded, settings.get(), counted, 1);
    EXPECT_EQ(Names(loaded.GetAllSampleList()), (std::vector<std::string>{"S1"}));

    Bytes pairs = bytes;
    PutInt(pairs, bytes.size() - 4, -1);
    CListManager refused;
    EXPECT_EQ(model_test::loadCause(pairs, [&](CArchive& ar) { refused.Serialize(ar, settings.get(), 1); }),
              CArchiveException::genericException);
    PutInt(pairs, bytes.size() - 4, 50000);  // pairs the file does not hold
    EXPECT_EQ(model_test::loadCause(pairs, [&](CArchive& ar) { refused.Serialize(ar, settings.get(), 1); }),
              CArchiveException::endOfFile);
}

}  // namespace list_manager_archive_test_file
