#pragma once
// A document window with layout objects that embed the recording control, for the tests of the
// embedded-control item, object and commands.

#include "CDrawItem.h"
#include "CDrawOleObj.h"
#include "DocumentTestSupport.h"
#include "RecordingControl.h"

namespace layout_test {

class EmbeddedControlTest : public document_test::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr && view == nullptr;) {
            view = dynamic_cast<CLumetraView*>(doc->GetNextView(pos));
        }
        ASSERT_NE(view, nullptr);
        CRecordingCtrl::s_calls.clear();
    }

    // An object on the first page with a new recording control whose descriptions are read.
    template <class Object = CDrawOleObj>
    Object* AddObject(const CRect& position = CRect(100, -100, 300, -250)) {
        auto* object = new Object;
        object->SetPosition(position);
        object->m_pClientItem = new CDrawItem(doc, object);
        EXPECT_TRUE(object->m_pClientItem->CreateNewItem(CLSID_RecordingCtrl));
        EXPECT_EQ(object->m_pClientItem->ReadTypeInfo(), S_OK);
        doc->AddDrawObject(object, 0);
        CRecordingCtrl::s_calls.clear();
        return object;
    }

    // The names of the calls that reached the control.
    static std::vector<std::string> CallNames() {
        std::vector<std::string> names;
        for (const RecordedCall& call : CRecordingCtrl::s_calls) names.push_back(call.name);
        return names;
    }

    CLumetraDoc* doc = nullptr;
    CLumetraView* view = nullptr;
};

}  // namespace layout_test
