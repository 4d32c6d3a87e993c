/*
 * Checks run-time class information, creation by name, exception objects and the recorded message
 * boxes. Two stub classes, one dynamic and one serializable, show what each macro pair provides.
 * FromName finds only classes that can be created, whether their module or AfxEnterRuntimeClass
 * entered them. Message boxes do not wait for a person: they answer with their default button and
 * add a record, and tests that count the records clear them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "mfc/AfxMessageBox.h"
#include "mfc/CArchiveException.h"
#include "mfc/CFileException.h"
#include "mfc/CObject.h"
#include "mfc/RuntimeClassRegistry.h"

namespace {

// Has type information but no creation function, so it supports IsKindOf and cannot be made by
// name.
class CBankSubjectStub : public CObject {
    DECLARE_DYNAMIC(CBankSubjectStub)
};
IMPLEMENT_DYNAMIC(CBankSubjectStub, CObject)

class CBankStub : public CBankSubjectStub {
    // Adds creation by name and serialization to the type information.
    DECLARE_SERIAL(CBankStub)
};
IMPLEMENT_SERIAL(CBankStub, CBankSubjectStub, 1)

}  // namespace

TEST(Objects, RunTimeClassesKnowTheirBases) {
    CBankStub bank;
    CBankSubjectStub subject;
    EXPECT_TRUE(bank.IsKindOf(RUNTIME_CLASS(CBankSubjectStub)));
    EXPECT_TRUE(bank.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(subject.IsKindOf(RUNTIME_CLASS(CBankStub)));
    // The cast goes by the object's run-time class, so a base object gives null and a CObject
    // pointer to a CBankStub succeeds.
    EXPECT_EQ(DYNAMIC_DOWNCAST(CBankStub, &subject), nullptr);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CBankStub, static_cast<CObject*>(&bank)), &bank);
    EXPECT_TRUE(bank.IsSerializable());
    EXPECT_FALSE(subject.IsSerializable());
    EXPECT_STREQ(bank.GetRuntimeClass()->m_lpszClassName, "CBankStub");
}

TEST(Objects, OnlyCreatableClassesAreFoundByName) {
    CRuntimeClass* bankClass = CRuntimeClass::FromName("CBankStub");
    ASSERT_EQ(bankClass, RUNTIME_CLASS(CBankStub));
    // CreateObject returns a new heap object that the caller owns.
    std::unique_ptr<CObject> created(bankClass->CreateObject());
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CBankStub)));
    EXPECT_EQ(CRuntimeClass::FromName("CBankSubjectStub"), nullptr);  // dynamic only: no creation
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(Objects, AClassEnteredByNameIsCreatableOnceListed) {
    // Static because the registry keeps the pointer itself. The values are the name, object size,
    // schema number, creation function and base class.
    static CRuntimeClass entered = {"CEnteredStub", static_cast<int>(sizeof(CObject)), 1,
                                    [] { return static_cast<CObject*>(new CBankStub); }, RUNTIME_CLASS(CObject)};
    // Schema 0xFFFF marks a class as not serializable. With a null creation function FromName does
    // not find it, even after it is entered.
    static CRuntimeClass notCreatable = {"CNotCreatableStub", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                         RUNTIME_CLASS(CObject)};
    EXPECT_EQ(CRuntimeClass::FromName("CEnteredStub"), nullptr);
    AfxEnterRuntimeClass(&entered);
    // A repeated entry is ignored, so the count below stays 1, and entering null has no effect.
    AfxEnterRuntimeClass(&entered);
    AfxEnterRuntimeClass(RUNTIME_CLASS(CBankStub));  // entered by its module already
    AfxEnterRuntimeClass(&notCreatable);
    AfxEnterRuntimeClass(nullptr);

    EXPECT_EQ(CRuntimeClass::FromName("CEnteredStub"), &entered);
    EXPECT_EQ(CRuntimeClass::FromName("CNotCreatableStub"), nullptr);
    const std::vector<CRuntimeClass*> all = AfxEnteredRuntimeClasses();
    EXPECT_EQ(std::count(all.begin(), all.end(), &entered), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), RUNTIME_CLASS(CBankStub)), 1);
}

TEST(Exceptions, ReportErrorShowsTheMessageInAMessageBox) {
    AfxClearMessageBoxRecords();
    CFileException* fileError = new CFileException(CFileException::fileNotFound, 2, "C:\\Data\\a.lmd");
    CArchiveException* archiveError = new CArchiveException(CArchiveException::endOfFile, "b.lmd");
    CException* user = new CUserException;
    EXPECT_EQ(fileError->ReportError(), IDOK);
    // The second button of MB_OKCANCEL is Cancel; as the default button it is also the answer.
    EXPECT_EQ(archiveError->ReportError(MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    user->ReportError();
    char buffer[8];
    EXPECT_TRUE(fileError->GetErrorMessage(buffer, sizeof buffer));
    // Cut to seven characters so that the terminator fits into the eight bytes.
    EXPECT_EQ(std::string(buffer), "The fil");
    // CUserException has no message of its own, yet ReportError still showed a box with some text,
    // checked at the end.
    EXPECT_FALSE(user->GetErrorMessage(buffer, sizeof buffer));
    EXPECT_TRUE(user->IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_FALSE(user->IsKindOf(RUNTIME_CLASS(CFileException)));
    fileError->Delete();
    archiveError->Delete();
    user->Delete();

    const auto boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "The file C:\\Data\\a.lmd could not be found.");
    EXPECT_EQ(boxes[1].text, "b.lmd ends before all of its data.");
    EXPECT_EQ(boxes[1].type, MB_OKCANCEL | MB_DEFBUTTON2);
    EXPECT_FALSE(boxes[2].text.IsEmpty());
}

TEST(Exceptions, AnExceptionNotOnTheHeapSurvivesDelete) {
    CUserException onStack;
    // Without this, Delete would free an object that lies on the stack.
    onStack.m_bAutoDelete = FALSE;
    onStack.Delete();
    EXPECT_TRUE(onStack.IsKindOf(RUNTIME_CLASS(CUserException)));
}

TEST(MessageBoxes, AnswerWithTheDefaultButton) {
    AfxClearMessageBoxRecords();
    struct Case {
        UINT type;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},  // no third button: the first
    };
    for (const auto& c : cases) EXPECT_EQ(AfxMessageBox("text", c.type), c.answer);
    // Takes the text by resource id and uses the default type MB_OK. It adds the one record beyond
    // those of the table.
    AfxMessageBox(11180u);
    const auto boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), std::size(cases) + 1);
    EXPECT_EQ(boxes.back().type, MB_OK);
    AfxClearMessageBoxRecords();
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}
