#pragma once
// Document tests whose person also keeps the texts of the boxes and the file dialogs asked for, with a
// changed document at hand: the fixture of the tests of saving and opening files.

#include "CBaseData.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"

namespace document_test {

class RecordingDocumentTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        AfxSetOperator(&recorder);
    }
    // A new document with one sample, changed.
    CLumetraDoc* ChangedDocument(const char* sample) {
        CLumetraDoc* doc = NewDocument();
        if (doc == nullptr) return nullptr;
        list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, sample);
        doc->SetModifiedFlag(TRUE);
        return doc;
    }

    RecordingOperator recorder;
};

}  // namespace document_test
