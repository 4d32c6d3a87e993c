// A document whose layout cannot be read in full opens with its records and settings and a message; the
// document's automation face answers its own interface and offers no members.

#include <filesystem>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "CDrawRect.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "com/Dispatch.h"

namespace {

using model_test::Bytes;

constexpr UINT kLayoutNotRead = 11038;

class LayoutReadTest : public document_test::DocumentTest {
protected:
    // The base fixture is set up first, then the product version is fixed, so the save and the
    // later opens in a test run under one known version.
    void SetUp() override {
        DocumentTest::SetUp();
        app->m_strProductVersion = "1.50.0004";
    }
};

TEST_F(LayoutReadTest, UnreadableLayoutKeepsRecordsSettingsAndTheListsReadBefore) {
    CLumetraDoc* source = NewDocument();
    ASSERT_NE(source, nullptr);
    list_test::AddEntry(source->GetListManager(), &source->GetSerializeData(), CBaseData::kSample, "kept");
    source->GetSerializeData().SetAverageTimes(9);
    source->AddDrawObject(new CDrawRect(CRect(0, 0, 10, -10)), 0);
    source->AddDrawObject(new CDrawRect(CRect(0, 0, 20, -20)), 1);
    // One intact save serves both cases. Its bytes are read once, and each case writes a shortened
    // copy, so the cuts do not add up.
    ASSERT_TRUE(source->OnSaveDocument(PathOf("whole.lmd")));
    const Bytes whole = model_test::fileBytes((Home() / "whole.lmd").string());

    struct Case {
        const char* what;
        std::size_t cut;  // bytes taken from the end of the file
        int sheet0;
        int sheet1;
    };
    // Taking 4 bytes removes the trailing count and leaves both rectangles, hence 1 and 1. Taking
    // 8 also reaches 4 bytes into the rectangle of sheet 1, so that one is dropped while sheet 0
    // keeps its own.
    const std::vector<Case> cases = {
        {"no item count", 4, 1, 1},
        {"second sheet's rectangle cut short", 8, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cut is part of the name, giving cut4.lmd and cut8.lmd. The document of the first
        // case is still open when the second is read, so the two need different paths.
        const std::string name = std::string("cut") + std::to_string(c.cut) + ".lmd";
        model_test::writeFileBytes(Home() / name, Bytes(whole.begin(), whole.end() - static_cast<long>(c.cut)));
        person.shown.clear();
        auto* doc = dynamic_cast<CLumetraDoc*>(app->OpenDocumentFile(PathOf(name)));
        ASSERT_NE(doc, nullptr);
        // Comparing the whole vector demands exactly one message, not merely that this one was
        // among those shown.
        EXPECT_EQ(person.shown, (std::vector<UINT>{kLayoutNotRead}));
        EXPECT_EQ(doc->GetListManager().GetEntryCount(CListManager::kAllSamples), 1);
        EXPECT_EQ(doc->GetSerializeData().GetAverageTimes(), 9);
        EXPECT_EQ(doc->GetSheetObjects(0).GetCount(), c.sheet0);
        EXPECT_EQ(doc->GetSheetObjects(1).GetCount(), c.sheet1);
    }
}

TEST_F(LayoutReadTest, DocumentAnswersItsInterfaceWithNoMembers) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    void* face = nullptr;
    // A successful query hands out a counted reference, which the Release at the end of the test
    // gives back.
    ASSERT_EQ(doc->ExternalQueryInterface(&CLumetraDoc::GetLumetraInterfaceId(), &face), S_OK);
    auto* dispatch = static_cast<IDispatch*>(face);
    // With FALSE no reference is added, so this call needs no Release of its own.
    EXPECT_EQ(dispatch, doc->GetIDispatch(FALSE));
    std::u16string method = u"Measure";
    LPOLESTR names[] = {method.data()};
    DISPID id = 0;
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
    dispatch->Release();
}

}  // namespace
