// The automation object through IDispatch, as a client reaches it: its results and argument rules, the
// strings it hands out, its type library, and the end of the program with the last object.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AutomatedAppTestSupport.h"
#include "CAutoApp.h"
#include "CBaseData.h"
#include "ListManagerTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace automation_test_file {

namespace {

using namespace shell_test;

// Makes calls through the fixture's dispatch object and then looks at the C++ document behind it
// to see what they did. In the integer answers checked below, -1 is success, while 0, 100, 102 and
// 999 are failures or refusals. IntCall gives -12345 for an answer that is not a VT_INT, so a
// wrong result type fails the comparison too.
class AutomationTest : public AutomatedAppTest {
protected:
    // Relies on OpenFile making a new document when its path is empty. ASSERT macros need a void
    // function, so a failure here is only recorded and the caller has to check the returned
    // pointer for null.
    CLumetraDoc* NewDocument() {
        EXPECT_EQ(IntCall("OpenFile", {Str("")}), -1);
        return ActiveDocument();
    }
};

// A VT_R8 argument, used where an integer is required: even 1.0, which has an exact integer value,
// must be refused.
VARIANT Real(double value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
}

// A 16-bit argument, which the integer parameters accept as readily as the VT_I4 that Int makes.
VARIANT Short(short value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I2;
    v.iVal = value;
    return v;
}

}  // namespace

// The check for a document comes before the check of the arguments. SaveFileAs with an integer
// path answers 100 here, but 999 in the argument test below, where a document is open.
TEST_F(AutomationTest, WithoutADocumentOnlyOpeningAndTheConnectionWork) {
    struct Case {
        const char* method;
        int arguments;   // how many integer arguments (0) the call takes
        int result;
    };
    // DisconnectInstrument is the one row that succeeds, since it needs neither a document nor a
    // connected instrument.
    const Case cases[] = {
        {"Measure", 0, 100}, {"SaveFile", 0, 100}, {"SaveFileAs", 1, 100}, {"SaveFileAsDialog", 0, 100},
        {"CloseFile", 0, 100}, {"Print", 1, 100}, {"PrintAsDialog", 0, 100}, {"PrintPreview", 1, 100},
        {"SelectTargetList", 0, 100}, {"SelectSampleList", 1, 100}, {"GetListCount", 1, 100},
        {"GetItemCount", 1, 100}, {"GetItem", 4, 100}, {"DisconnectInstrument", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        std::vector<VARIANT> args;
        // Zero is not a fitting argument for every method, for example the list name of
        // SelectSampleList. That does not matter while the missing document decides the answer.
        for (int i = 0; i < c.arguments; ++i) args.push_back(Int(0));
        EXPECT_EQ(IntCall(c.method, args), c.result);
    }
    EXPECT_EQ(IntCall("OpenFile", {Int(5)}), 0) << "a path must be a string";
    EXPECT_EQ(ActiveDocument(), nullptr);
}

// The profile is written after InitInstance has run, so the new document must take its type and
// average count from the profile as it stands at the OpenFile call, not from values read at
// start-up.
TEST_F(AutomationTest, AnEmptyPathMakesANewDocumentOfTheProfilesType) {
    app->WriteProfileInt(CLumetraApp::kSection, "DocumentType", 4);
    app->WriteProfileInt(CLumetraApp::kSection, "AverageTimes", 7);
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetMeasurementType(), 4);
    // This and the two interval values are not written by the test. They are what a new document
    // of type 4 gets in a fresh private profile.
    EXPECT_EQ(doc->GetMultiPoint(), 1);
    EXPECT_EQ(doc->GetSerializeData().GetAverageTimes(), 7);
    EXPECT_EQ(doc->GetSerializeData().GetIntervalTimes(), 2);
    EXPECT_EQ(doc->GetSerializeData().GetIntervalSecond(), 10);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(AutomationTest, ArgumentsAreCheckedBeforeAnythingHappens) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // Sets a known mode that none of the refused Print and PrintPreview rows asks for, so that a
    // refused value that was stored anyway would show at the end.
    doc->GetSerializeData().SetPrintMode(0);
    VARIANT count;
    VariantInit(&count);
    struct Case {
        const char* what;
        const char* method;
        std::vector<VARIANT> args;
        int result;
    };
    // The rows run in order on one document without entries, and the two selections that succeed
    // come last. Each row may be called only once: IntCall copies the vector but not the strings
    // its variants point to, and Call frees those strings afterwards.
    const std::vector<Case> cases = {
        {"not connected", "Measure", {}, 102},
        {"mode 3", "Print", {Int(3)}, 999},
        {"mode -1", "Print", {Int(-1)}, 999},
        {"mode as a real", "PrintPreview", {Real(1.0)}, 999},
        {"mode as a string", "Print", {Str("1")}, 999},
        {"no path", "SaveFileAs", {Int(1)}, 999},
        {"empty path", "SaveFileAs", {Str("")}, -1},
        {"empty list name", "SelectSampleList", {Str("")}, 999},
        {"list name not a string", "SelectSampleList", {Int(1)}, 999},
        {"no such group", "SelectSampleList", {Str("No such group")}, 0},
        {"count by value", "GetListCount", {Int(0)}, 999},
        {"count as a string", "GetItemCount", {Str("")}, 999},
        {"entry as a real", "GetItem", {Real(1.0), Int(0), Int(1), RefTo(&count)}, 999},
        {"bank as a string", "GetItem", {Int(1), Str("0"), Int(1), RefTo(&count)}, 999},
        {"no such entry", "GetItem", {Int(1), Int(0), Int(1), RefTo(&count)}, 999},
        {"all targets", "SelectTargetList", {}, -1},
        {"all samples", "SelectSampleList", {Str("TREE_ALLSAMPLE")}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IntCall(c.method, c.args), c.result);
    }
    // Four rows tried to set a mode: 3, -1, the string "1" and, through PrintPreview, the real
    // 1.0.
    EXPECT_EQ(doc->GetSerializeData().GetPrintMode(), 0) << "a refused mode is not kept";
    // The variant went by reference into the three GetItem rows. Call does not clear arguments
    // passed by reference, so an output written there would still be visible.
    EXPECT_EQ(count.vt, VT_EMPTY) << "refused calls write no output";

    // The counterpart to the refusals: a mode in range is accepted as a 16-bit integer and is kept
    // in the document's settings.
    EXPECT_EQ(IntCall("Print", {Short(2)}), -1);
    EXPECT_EQ(doc->GetSerializeData().GetPrintMode(), 2);
}

// An output argument may refer to a whole variant, whose type and value the method sets, or
// directly to a 32-bit integer, where only the number is written.
TEST_F(AutomationTest, CountsGoToAReferencedVariantOrInteger) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "S1");
    list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "S2");
    // The counts are those of the list on show, so the samples have to be selected after they are
    // added.
    ASSERT_EQ(IntCall("SelectSampleList", {Str("TREE_ALLSAMPLE")}), -1);

    // Starts as VT_EMPTY, so the VT_INT found afterwards must have been set by the method along
    // with the value 2.
    VARIANT entries;
    VariantInit(&entries);
    EXPECT_EQ(IntCall("GetListCount", {RefTo(&entries)}), -1);
    EXPECT_EQ(entries.vt, VT_INT);
    EXPECT_EQ(entries.intVal, 2);

    LONG items = 0;
    VARIANT byInt;
    VariantInit(&byInt);
    // RefTo cannot build this argument, because it refers to a variant. Here plVal points straight
    // at the LONG, which must outlive the call.
    byInt.vt = VT_BYREF | VT_I4;
    byInt.plVal = &items;
    EXPECT_EQ(IntCall("GetItemCount", {byInt}), -1);
    EXPECT_EQ(items, static_cast<LONG>(doc->GetItemList().size()));
}

// The caller owns each text it receives and frees it with VariantClear. Were one string handed out
// twice, freeing the first would spoil the second.
TEST_F(AutomationTest, EveryItemTextIsANewStringOfTheCaller) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "First");
    list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "Second");
    ASSERT_EQ(IntCall("SelectSampleList", {Str("TREE_ALLSAMPLE")}), -1);

    VARIANT first;
    VARIANT second;
    VariantInit(&first);
    VariantInit(&second);
    // Entry numbers as a 16-bit value, and by reference through a variant: the integer rule.
    VARIANT row2;
    VariantInit(&row2);
    row2.vt = VT_I4;
    row2.lVal = 2;
    // The arguments are entry, bank, column and output. Entries count from 1, so 1 is "First" and
    // 2 is "Second", and column 1 in bank 0 holds the name.
    EXPECT_EQ(IntCall("GetItem", {Short(1), Int(0), Int(1), RefTo(&first)}), -1);
    EXPECT_EQ(IntCall("GetItem", {RefTo(&row2), Int(0), Int(1), RefTo(&second)}), -1);
    ASSERT_EQ(first.vt, VT_BSTR);
    ASSERT_EQ(second.vt, VT_BSTR);
    // Compares the addresses, not the texts: the two results must be separate allocations.
    EXPECT_NE(first.bstrVal, second.bstrVal);
    VariantClear(&first);   // under AddressSanitizer, a shared string would be read after this
    EXPECT_EQ(com::ansiFromBstr(second.bstrVal), "Second");
    VariantClear(&second);
}

TEST_F(AutomationTest, AtTheDocumentLimitNothingMoreOpens) {
    // Sets the counter by hand, so the limit is reached without opening that many documents.
    app->m_nOpenDocuments = CLumetraDoc::kMaxOpenDocuments;
    EXPECT_EQ(IntCall("OpenFile", {Str("")}), 0);
    // Uses Call because this method answers with a VT_BOOL, which IntCall would turn into -12345.
    // A VT_BOOL owns no memory, so the answer can be overwritten later without clearing it.
    VARIANT answer = Call("OpenFileAsDialog");
    EXPECT_EQ(answer.vt, VT_BOOL);
    EXPECT_EQ(answer.boolVal, VARIANT_FALSE);
    EXPECT_EQ(ActiveDocument(), nullptr);
    // Back to the true number, as both attempts were turned away and no document is open. The same
    // call must now answer true, which shows that the limit alone caused the refusal.
    app->m_nOpenDocuments = 0;
    answer = Call("OpenFileAsDialog");
    EXPECT_EQ(answer.vt, VT_BOOL);
    EXPECT_EQ(answer.boolVal, VARIANT_TRUE) << "true whatever the person chose";
}

TEST_F(AutomationTest, TheTypeLibraryNamesEveryMethodWithItsIdAndArguments) {
    const LumetraTypeLibrary library = GetLumetraTypeLibrary();
    EXPECT_EQ(library.name, "Lumetra");
    EXPECT_EQ(library.majorVersion, 1);
    EXPECT_EQ(library.minorVersion, 0);

    // Borrowed from library, which has to stay alive while info is used. For the same reason the
    // test does not release it.
    ITypeInfo* info = library.autoAppInterface.get();
    ASSERT_NE(info, nullptr);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->cFuncs, 17);
    EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
    // The attributes belong to the type information and must be given back through it, so both
    // fields are read before this call.
    info->ReleaseTypeAttr(attributes);

    struct Case {
        MEMBERID id;
        std::vector<std::string> names;   // the method, then its arguments
    };
    const Case cases[] = {
        {1, {"ConnectInstrument", "inIndex"}}, {3, {"Measure"}},           {4, {"OpenFile", "instrName"}},
        {7, {"SaveFileAs", "strFileName"}},    {14, {"SelectSampleList", "inStr"}},
        {15, {"GetListCount", "outCount"}},    {17, {"GetItem", "inNo", "inBank", "inCol", "outData"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Six places leave room for the longest row, GetItem with its four arguments, which fills
        // five.
        BSTR names[6] = {};
        UINT count = 0;
        ASSERT_EQ(info->GetNames(c.id, names, 6, &count), S_OK);
        // Stops the test on a mismatch, because the loop below uses count to index the expected
        // names.
        ASSERT_EQ(count, c.names.size());
        for (UINT i = 0; i < count; ++i) EXPECT_EQ(com::ansiFromBstr(names[i]), c.names[i]);
        // GetNames hands over ownership of the strings. Freeing all six places is fine, since
        // SysFreeString ignores the null ones.
        for (BSTR& name : names) SysFreeString(name);
    }

    // LPOLESTR points to characters that are not const, so the names live in strings of their own
    // rather than in literals.
    std::u16string method = u"GetItem";
    std::u16string argument = u"outData";
    LPOLESTR names[] = {method.data(), argument.data()};
    DISPID ids[2] = {};
    ASSERT_EQ(object->GetIDsOfNames(IID_NULL, names, 2, 0, ids), S_OK);
    EXPECT_EQ(ids[0], 17);
    // An argument's id is its position counted from 0: inNo 0, inBank 1, inCol 2, outData 3.
    EXPECT_EQ(ids[1], 3);
}

// QueryInterface adds a reference to the first object, while CoCreateInstance makes another one.
// Only when the references to both are gone may the main window close and the quit message be
// posted.
TEST_F(AutomationTest, TheLastObjectsReleaseEndsTheProgram) {
    IDispatch* second = nullptr;
    ASSERT_EQ(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&second)), S_OK);
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"Lumetra.Application", &clsid), S_OK);
    IDispatch* other = nullptr;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch, reinterpret_cast<void**>(&other)), S_OK);
    object->Release();
    second->Release();
    // TearDown releases object when it is not null, and both references to it have just been given
    // up.
    object = nullptr;
    EXPECT_NE(app->m_pMainWnd, nullptr) << "another object still holds the program";
    other->Release();
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    MSG msg;
    // The loop empties the queue, since WM_QUIT need not be the first message. PeekMessage returns
    // true for WM_QUIT, unlike GetMessage, so the loop can see it.
    bool quit = false;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) quit = quit || msg.message == WM_QUIT;
    EXPECT_TRUE(quit);
}

namespace {

// Chooses one file in every file dialog.
class ChoosingOperator : public ui::DefaultOperator {
public:
    // Returning true means the person confirmed the dialog. The request is ignored, so the same
    // path is given whatever the dialog asks for.
    bool fileDialog(const AfxFileDialogRequest&, CString& path) override {
        path = chosen;
        return true;
    }
    // Has to be set before a dialog opens, otherwise an empty path is confirmed.
    CString chosen;
};

}  // namespace

TEST_F(AutomationTest, FileOpenOpensTheChosenDocumentWithinTheLimit) {
    ASSERT_NE(NewDocument(), nullptr);
    const std::string path = (Home() / "chosen.lmd").string();
    // Produces a real document file for the dialog to choose, which is then closed so that no
    // document is active.
    ASSERT_EQ(IntCall("SaveFileAs", {Str(path.c_str())}), -1);
    ASSERT_EQ(IntCall("CloseFile"), -1);
    ASSERT_EQ(ActiveDocument(), nullptr);

    ChoosingOperator chooser;
    chooser.chosen = path.c_str();
    // Declared after chooser and therefore destroyed before it, so the operator in use never
    // refers to a dead object.
    const ui::ScopedOperator choosing(chooser);
    app->m_nOpenDocuments = CLumetraDoc::kMaxOpenDocuments;
    // The command takes the application's own route instead of the automation object, so the limit
    // has to hold there as well.
    app->OnCmdMsg(57601, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(ActiveDocument(), nullptr) << "no room for another document";

    app->m_nOpenDocuments = 0;
    app->OnCmdMsg(57601, CN_COMMAND, nullptr, nullptr);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetPathName(), CString(path.c_str()));
}

// SaveFileAs writes a document only under a name the program opens as a document again: an earlier
// product's file or a template of that name stays as it was, and the call fails. A name of a type the program
// does not know is kept, and OpenFile reads the document back by what it holds.
TEST_F(AutomationTest, SaveFileAsWritesNoDocumentUnderTheNameOfAnotherTypeTheProgramOpens) {
    ASSERT_NE(NewDocument(), nullptr);
    struct Case {
        const char* name;
        int result;
    };
    // The upper-case row shows that the extension is compared without regard to case.
    const Case cases[] = {
        {"run.lmt", 0},
        {"RUN.OKB", 0},
        {"form.ctp", 0},
        {"data.bak", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = Home() / c.name;
        const std::string earlier = "the person's own file";
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // SaveFileAs runs.
        std::ofstream(file) << earlier;
        EXPECT_EQ(IntCall("SaveFileAs", {Str(file.c_str())}), c.result);
        std::ifstream in(file);
        const std::string now((std::istreambuf_iterator<char>(in)), {});
        // Ties both outcomes together: the old text must survive exactly when the call answers 0,
        // and must be replaced when it answers -1.
        EXPECT_EQ(now == earlier, c.result == 0) << now.size() << " bytes";
    }
    ASSERT_EQ(IntCall("CloseFile"), -1);
    EXPECT_EQ(IntCall("OpenFile", {Str((Home() / "data.bak").c_str())}), -1);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetPathName(), CString((Home() / "data.bak").c_str()));
}

TEST_F(AutomationTest, OpenFileAnswersWhetherTheFileOpened) {
    ASSERT_NE(NewDocument(), nullptr);
    const std::string path = (Home() / "kept.lmd").string();
    ASSERT_EQ(IntCall("SaveFileAs", {Str(path.c_str())}), -1);
    ASSERT_EQ(IntCall("CloseFile"), -1);
    const std::string broken = (Home() / "broken.lmd").string();
    // Has the document extension but not the content, so opening must fail on what the file holds.
    std::ofstream(broken) << "no document";
    struct Case {
        std::string path;
        int result;
    };
    const Case cases[] = {
        {path, -1},
        {broken, 0},
        {(Home() / "missing.lmd").string(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IntCall("OpenFile", {Str(c.path.c_str())}), c.result);
        // A failed open must leave no document behind, not even an empty one.
        EXPECT_EQ(ActiveDocument() != nullptr, c.result == -1);
        if (ActiveDocument() != nullptr) {
            // Closes the document so that the next row starts without one. Otherwise the check
            // above would find the earlier document after a failed open.
            ASSERT_EQ(IntCall("CloseFile"), -1);
        }
    }
}

}  // namespace automation_test_file
