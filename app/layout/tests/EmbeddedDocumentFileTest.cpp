// A document whose layout embeds a control, saved and opened again through the application: the object
// comes back with its control and the control's stored state; a control this program cannot make, or an
// items block that names something other than the sheets' items, opens the rest of the document with
// message 11038 and loses nothing of the control's data when it is saved again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "EmbeddedControlTestSupport.h"
#include "ModelTestSupport.h"

namespace {

using archive_bytes::Bytes;
using layout_test::CLSID_RecordingCtrl;
using layout_test::EmbeddedControlTest;

constexpr UINT kLayoutNotRead = 11038;

class EmbeddedDocumentFile : public EmbeddedControlTest {
protected:
    void SetUp() override {
        EmbeddedControlTest::SetUp();
        app->m_strProductVersion = "1.50.0004";
    }
    std::string PathOf(const std::string& name) const { return (Home() / name).string(); }
    // The document saved with one object whose recording control has its grid on.
    Bytes SavedWithControl(const std::string& name) {
        CDrawOleObj* object = AddObject(CRect(100, -100, 300, -250));
        object->EnableGrid(TRUE);
        EXPECT_TRUE(doc->OnSaveDocument(PathOf(name).c_str()));
        return model_test::fileBytes(PathOf(name));
    }
    CLumetraDoc* Open(const std::string& name) {
        person.shown.clear();
        return dynamic_cast<CLumetraDoc*>(app->OpenDocumentFile(PathOf(name).c_str()));
    }
    static CDrawOleObj* OnlyObject(CLumetraDoc& document) {
        DrawObjList& sheet = document.GetSheetObjects(0);
        return sheet.GetCount() == 1 ? dynamic_cast<CDrawOleObj*>(sheet.GetHead()) : nullptr;
    }
};

// The recording control's class id as it stands in a file.
Bytes ClassIdBytes() {
    Bytes bytes(sizeof(CLSID));
    std::memcpy(bytes.data(), &CLSID_RecordingCtrl, sizeof(CLSID));
    return bytes;
}

TEST_F(EmbeddedDocumentFile, ADocumentWithAControlOpensAgainWithTheControlAndItsState) {
    SavedWithControl("control.lmd");
    doc->OnCloseDocument();
    CLumetraDoc* reopened = Open("control.lmd");
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(person.shown.empty());
    CDrawOleObj* object = OnlyObject(*reopened);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetPosition(), CRect(100, -100, 300, -250));
    ASSERT_NE(object->m_pClientItem, nullptr);
    EXPECT_EQ(object->m_pClientItem->GetDocument(), reopened);
    EXPECT_NE(object->m_pClientItem->GetControlDispatch(), nullptr);
    EXPECT_NE(object->GetHasGrid(), 0);
    EXPECT_FALSE(reopened->IsModified());
}

TEST_F(EmbeddedDocumentFile, LayoutsThatCannotBeShownInFullOpenTheRestWithAMessage) {
    const Bytes saved = SavedWithControl("whole.lmd");
    // The file ends with the items block: their count (1) and the reference back to the object's item.
    ASSERT_GE(saved.size(), 6U);
    const std::size_t countAt = saved.size() - 6;
    const WORD itemTag = static_cast<WORD>(saved[saved.size() - 2] | saved[saved.size() - 1] << 8);
    ASSERT_EQ(Bytes(saved.begin() + static_cast<long>(countAt), saved.end() - 2), archive_bytes::hex("01000000"));
    const Bytes classId = ClassIdBytes();
    const auto classIdAt = std::search(saved.begin(), saved.end(), classId.begin(), classId.end());
    ASSERT_NE(classIdAt, saved.end());
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        bool control;  // whether the object has its control
    };
    const std::vector<Case> cases = {
        {"a control class nobody registered",
         [&](Bytes& b) { b[static_cast<std::size_t>(classIdAt - saved.begin())] ^= 0xFF; }, false},
        // Two before the item: the drawing object that holds it.
        {"the items block names the drawing object",
         [&](Bytes& b) {
             b[b.size() - 2] = static_cast<BYTE>(itemTag - 2);
             b[b.size() - 1] = static_cast<BYTE>((itemTag - 2) >> 8);
         },
         true},
        {"more items than a layout holds", [&](Bytes& b) { b[countAt + 2] = 1; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes damaged = saved;
        c.damage(damaged);
        model_test::writeFileBytes(Home() / "damaged.lmd", damaged);
        CLumetraDoc* opened = Open("damaged.lmd");
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(person.shown, (std::vector<UINT>{kLayoutNotRead}));
        CDrawOleObj* object = OnlyObject(*opened);
        ASSERT_NE(object, nullptr);
        ASSERT_NE(object->m_pClientItem, nullptr);
        EXPECT_EQ(object->m_pClientItem->GetControlDispatch() != nullptr, c.control);
        if (!c.control) {
            // Saved again, the control's block is written back as it was read.
            ASSERT_TRUE(opened->OnSaveDocument(PathOf("again.lmd").c_str()));
            const Bytes again = model_test::fileBytes(PathOf("again.lmd"));
            const Bytes tail(damaged.begin() + (classIdAt - saved.begin()), damaged.end());
            ASSERT_GE(again.size(), tail.size());
            EXPECT_EQ(Bytes(again.end() - static_cast<long>(tail.size()), again.end()), tail);
        }
        opened->OnCloseDocument();
    }
}

}  // namespace
