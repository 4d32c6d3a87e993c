// The document file written and read by the document's library alone, with no application object: the
// header as a frameless document writes it (empty product version, the panel record of a document without a
// window, the marker, a bitmap), the records, settings and both sheets' objects read back, and the header's
// marker deciding the format or refusing the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationValues.h"
#include "CBaseData.h"
#include "CDrawRect.h"
#include "CLumetraDocBase.h"
#include "DocumentClasses.h"
#include "ListManagerTestSupport.h"
#include "ModelTestSupport.h"
#include "mfc/CException.h"

namespace document_file_test_file {

using model_test::Bytes;
using model_test::hex;

// The header's first bytes: an empty version string (its length byte), the frameless panel record (shown,
// at the top, six zero numbers) and the marker; the preview bitmap follows.
constexpr std::size_t kMarkerOffset = 1 + 2 + 2 + 6 * 4;

class DocumentFileTest : public model_test::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        RegisterDocumentClasses();
        m_fileVersion = GetReadFileVersion();
        m_fileFormat = GetReadFileFormat();
    }
    void TearDown() override {
        SetReadFileVersion(m_fileVersion);
        SetReadFileFormat(m_fileFormat);
        ResourceTest::TearDown();
    }

    static Bytes Write(CLumetraDocBase& document) {
        return archive_bytes::stored([&](CArchive& ar) {
            ar.m_pDocument = &document;
            document.Serialize(ar);
        });
    }
    // Reads the bytes into the document; false when the file was refused as no document file.
    static bool Read(const Bytes& bytes, CLumetraDocBase& document) {
        CMemFile file;
        archive_bytes::fill(file, bytes);
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &document;
        try {
            document.Serialize(ar);
        } catch (CUserException* e) {
            e->Delete();
            ar.Abort();
            return false;
        }
        ar.Close();
        return true;
    }

    // A sample, the averaging count and a shape on each sheet.
    static Bytes SavedDocument() {
        CLumetraDocBase source;
        list_test::AddEntry(source.GetListManager(), &source.GetSerializeData(), CBaseData::kSample, "kept");
        source.GetSerializeData().SetAverageTimes(9);
        source.AddDrawObject(new CDrawRect(CRect(0, 0, 10, -10)), 0);
        auto* ellipse = new CDrawRect(CRect(20, -20, 60, -50));
        ellipse->SetShape(CDrawRect::ellipse);
        source.AddDrawObject(ellipse, 1);
        return Write(source);
    }

private:
    int m_fileVersion = 0;
    int m_fileFormat = 0;
};

TEST_F(DocumentFileTest, AFramelessDocumentWritesTheHeaderOfADocumentWithoutAWindow) {
    const Bytes bytes = SavedDocument();
    ASSERT_GT(bytes.size(), kMarkerOffset + 6);
    const Bytes expected = hex("00  0100 0000  00000000 00000000 00000000 00000000 00000000 00000000  55667788  424d");
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(DocumentFileTest, RecordsSettingsAndBothSheetsComeBackWithoutTheApplication) {
    CLumetraDocBase read;
    ASSERT_TRUE(Read(SavedDocument(), read));
    EXPECT_EQ(GetReadFileFormat(), 2);
    EXPECT_EQ(GetReadFileVersion(), 0);
    EXPECT_EQ(read.GetListManager().GetEntryCount(CListManager::kAllSamples), 1);
    EXPECT_EQ(read.GetSerializeData().GetAverageTimes(), 9);
    ASSERT_EQ(read.GetSheetObjects(0).GetCount(), 1);
    ASSERT_EQ(read.GetSheetObjects(1).GetCount(), 1);
    auto* shape = DYNAMIC_DOWNCAST(CDrawRect, read.GetSheetObjects(1).GetHead());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetShape(), CDrawRect::ellipse);
    EXPECT_EQ(shape->GetPosition(), CRect(20, -20, 60, -50));
    EXPECT_EQ(shape->GetDocument(), &read);
}

TEST_F(DocumentFileTest, TheMarkerDecidesTheFormatOrRefusesTheFile) {
    struct Case {
        const char* marker;
        bool read;
        int format;
    };
    const std::vector<Case> cases = {
        {"55667788", true, 2},
        {"11223344", true, 1},
        {"55667789", false, 0},
    };
    const Bytes saved = SavedDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        Bytes bytes = saved;
        const Bytes marker = hex(c.marker);
        std::copy(marker.begin(), marker.end(), bytes.begin() + static_cast<long>(kMarkerOffset));
        SetReadFileFormat(0);
        CLumetraDocBase read;
        EXPECT_EQ(Read(bytes, read), c.read);
        EXPECT_EQ(GetReadFileFormat(), c.format);
        EXPECT_EQ(read.GetListManager().GetEntryCount(CListManager::kAllSamples), c.read ? 1 : 0);
    }
}

}  // namespace document_file_test_file
