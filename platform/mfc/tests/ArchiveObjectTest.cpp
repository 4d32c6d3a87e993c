#include <gtest/gtest.h>

#include <set>

#include "ArchiveTestSupport.h"
#include "mfc/CArchive.h"
#include "mfc/CMemFile.h"
#include "mfc/CObList.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace archive_object_test_file {

using namespace archive_test;

namespace {

class CShape : public CObject {
    DECLARE_SERIAL(CShape)
public:
    CShape() = default;
    explicit CShape(int id) : m_id(id) {}
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_id;
        } else {
            ar >> m_id;
        }
    }
    int m_id = 0;
};
IMPLEMENT_SERIAL(CShape, CObject, 1)

class CLabel : public CObject {
    DECLARE_SERIAL(CLabel)
public:
    CLabel() = default;
    explicit CLabel(const char* text) : m_text(text) {}
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_text;
        } else {
            ar >> m_text;
        }
    }
    CString m_text;
};
IMPLEMENT_SERIAL(CLabel, CObject, 2)

// Creatable by name, but not storable.
class CSketch : public CObject {
    DECLARE_DYNCREATE(CSketch)
};
IMPLEMENT_DYNCREATE(CSketch, CObject)

// A list does not own its objects; one object may stand in it twice.
void deleteAll(CObList& list) {
    std::set<CObject*> objects;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) objects.insert(list.GetNext(pos));
    for (CObject* object : objects) delete object;
    list.RemoveAll();
}

// CShape 7, CLabel "hi", CShape 9, and the first CShape again.
const Bytes kListBytes = hex(
    "0400"                               // element count 4
    "ffff 0100 0600 435368617065"        // new class: schema 1, "CShape" (index 1)
    "07000000"                           //   the object (index 2): id 7
    "ffff 0200 0600 434c6162656c"        // new class: schema 2, "CLabel" (index 3)
    "02 6869"                            //   the object (index 4): "hi"
    "0180"                               // class 1 again: 0x8000 | 1
    "09000000"                           //   the object (index 5): id 9
    "0200");                             // object 2 again

}  // namespace

TEST(ArchiveObjects, ListOfTwoClassesWithAnObjectStoredTwice) {
    CShape first(7), second(9);
    CLabel label("hi");
    CObList list;
    list.AddTail(&first);
    list.AddTail(&label);
    list.AddTail(&second);
    list.AddTail(&first);
    EXPECT_EQ(stored([&](CArchive& ar) { list.Serialize(ar); }), kListBytes);

    CMemFile file;
    fill(file, kListBytes);
    CArchive ar(&file, CArchive::load);
    CObList back;
    back.Serialize(ar);
    ASSERT_EQ(back.GetCount(), 4);
    POSITION pos = back.GetHeadPosition();
    auto* a = DYNAMIC_DOWNCAST(CShape, back.GetNext(pos));
    auto* b = DYNAMIC_DOWNCAST(CLabel, back.GetNext(pos));
    auto* c = DYNAMIC_DOWNCAST(CShape, back.GetNext(pos));
    CObject* d = back.GetNext(pos);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->m_id, 7);
    EXPECT_EQ(b->m_text, "hi");
    EXPECT_EQ(c->m_id, 9);
    EXPECT_EQ(d, a);  // the back-reference gives the same object, not a copy
    deleteAll(back);
}

TEST(ArchiveObjects, NullPointerAndTypedLoad) {
    CLabel label("x");
    const Bytes bytes = stored([&](CArchive& ar) { ar << static_cast<CObject*>(nullptr) << &label << &label; });
    EXPECT_EQ(bytes, hex("0000  ffff 0200 0600 434c6162656c 01 78  0200"));

    CMemFile file;
    fill(file, bytes);
    CArchive ar(&file, CArchive::load);
    CObject* none = &label;
    CLabel* typed = nullptr;
    CLabel* again = nullptr;
    ar >> none >> typed >> again;
    EXPECT_EQ(none, nullptr);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->m_text, "x");
    EXPECT_EQ(again, typed);
    delete typed;
}

// From index 0x7FFF on, references take the tag 0x7FFF and a 32-bit index.
TEST(ArchiveObjects, LargeIndexesUseTheLongTag) {
    std::vector<CShape> placeholders(0x7FFE);  // indexes 1 to 0x7FFE
    CShape shape(5);
    const Bytes bytes = stored([&](CArchive& ar) {
        for (auto& p : placeholders) ar.MapObject(&p);
        ar << &shape << &shape << &placeholders[0];
        CShape other(6);
        ar << &other;
    });
    EXPECT_EQ(bytes, hex("ffff 0100 0600 435368617065 05000000"  // new class (index 0x7FFF), object 0x8000
                         "ff7f 00800000"                        // object 0x8000 again
                         "0100"                                 // the first mapped object
                         "ff7f ff7f0080 06000000"));             // class 0x7FFF again, object 0x8001
}

TEST(ArchiveObjects, CorruptArchivesGiveTheirExceptionAndLeakNothing) {
    struct Case {
        const char* what;
        Bytes bytes;
        int cause;
    };
    const Case cases[] = {
        {"unknown class name", hex("0100 ffff 0100 0700 43436972636c65 00000000"), CArchiveException::badClass},
        {"name of 64 bytes", hex("0100 ffff 0100 4000") + Bytes(64, 'A'), CArchiveException::badClass},
        {"class not storable", hex("0100 ffff ffff 0700 43536b65746368"), CArchiveException::badClass},
        {"schema 2 for CShape", hex("0100 ffff 0200 0600 435368617065 07000000"), CArchiveException::badSchema},
        {"class index never written", hex("0200 ffff 0100 0600 435368617065 07000000 0580 07000000"),
         CArchiveException::badIndex},
        {"class index naming an object", hex("0200 ffff 0100 0600 435368617065 07000000 0280"),
         CArchiveException::badIndex},
        {"object index never written", hex("0200 ffff 0100 0600 435368617065 07000000 0900"),
         CArchiveException::badIndex},
        {"object index naming a class", hex("0200 ffff 0100 0600 435368617065 07000000 0100"),
         CArchiveException::badIndex},
        {"long object index out of range", hex("0100 ff7f 00000100"), CArchiveException::badIndex},
        {"count larger than the objects", hex("ffff ffffffff ffff 0100 0600 435368617065 07000000"),
         CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CObList list;
        EXPECT_EQ(archiveFailure(c.bytes, [&](CArchive& ar) { list.Serialize(ar); }), c.cause);
        deleteAll(list);
    }
}

TEST(ArchiveObjects, EveryTruncationEndsAtTheEndOfFile) {
    for (std::size_t length = 0; length < kListBytes.size(); ++length) {
        SCOPED_TRACE(length);
        CObList list;
        const Bytes cut(kListBytes.begin(), kListBytes.begin() + static_cast<long>(length));
        EXPECT_EQ(archiveFailure(cut, [&](CArchive& ar) { list.Serialize(ar); }), CArchiveException::endOfFile);
        deleteAll(list);
    }
}

TEST(ArchiveObjects, TypedLoadRefusesAnotherClass) {
    const Bytes label = hex("ffff 0200 0600 434c6162656c 01 78");
    EXPECT_EQ(archiveFailure(label, [](CArchive& ar) { CShape* s = nullptr; ar >> s; delete s; }),
              CArchiveException::badClass);
    // A back-reference of the wrong class as well.
    EXPECT_EQ(archiveFailure(label + hex("0200"),
                             [](CArchive& ar) {
                                 CLabel* l = nullptr;
                                 ar >> l;
                                 std::unique_ptr<CLabel> owner(l);
                                 CShape* s = nullptr;
                                 ar >> s;
                             }),
              CArchiveException::badClass);
}

TEST(ArchiveObjects, StoringANonStorableClassIsRefused) {
    CSketch sketch;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    try {
        ar << &sketch;
        ADD_FAILURE() << "stored a class without a schema";
    } catch (CNotSupportedException* e) {
        e->Delete();
    }
}

}  // namespace archive_object_test_file
