// Templates: the order of a saved template, the pre-check's results, what applying one changes and what it
// keeps, and the sheet objects it replaces.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CDrawRect.h"
#include "CBaseData.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "ToleranceIds.h"
#include "grid/CGXGridWnd.h"
#include "mfc/CMemFile.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"

namespace {

using document_test::DocumentTest;
using model_test::Bytes;
using model_test::hex;
using model_test::operator+;

constexpr UINT kNoTemplateText = 11005;
constexpr UINT kUnreadableTemplate = 11009;
constexpr UINT kOtherConditions = 11036;

// Version string "1.50.0004", list panel record, marker, bitmap file header, information header and 150
// rows of 452 bytes: the header every document and template file starts with.
constexpr std::size_t kPreviewAt = 1 + 9 + 28 + 4;
constexpr std::size_t kHeaderBytes = kPreviewAt + 14 + 40 + 150 * 452;

class TemplateTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        app->m_strProductVersion = "1.50.0004";
    }
    std::filesystem::path FsPath(const std::string& name) const { return Home() / name; }
    // The document's conditions block with another observer code read back into it.
    static void SetObserver(CLumetraDoc* doc, int code) {
        Bytes block = model_test::stored([doc](CArchive& ar) { doc->WriteConditions(ar); });
        for (int i = 0; i < 4; ++i) block[static_cast<std::size_t>(i)] = static_cast<BYTE>(code >> (8 * i));
        model_test::load(block, [doc](CArchive& ar) { ASSERT_TRUE(doc->ReadConditions(ar, false)); });
    }
    int Check(CLumetraDoc* doc, const CString& path) {
        const Bytes bytes = model_test::fileBytes(path.GetString());
        int result = -1;
        model_test::load(bytes, [&](CArchive& ar) { result = doc->CheckTemplateFile(ar); });
        return result;
    }
    // A document of the type, saved as the template of the name.
    CString SavedTemplate(const std::string& name, int type, int multiPoint, int observer = 0) {
        CLumetraDoc* doc = NewDocument();
        doc->SetMeasurementType(type);
        doc->SetMultiPoint(multiPoint);
        if (observer != 0) SetObserver(doc, observer);
        const CString path = PathOf(name);
        EXPECT_TRUE(doc->SaveTemplateFile(path));
        return path;
    }
};

TEST_F(TemplateTest, TemplateHoldsSettingsConditionsBankCountAndSheetsInThatOrder) {
    CLumetraDoc* doc = NewDocument();
    doc->SetMeasurementType(3);
    doc->SetMultiPoint(25);
    doc->SetModifiedFlag(FALSE);
    const CString pathBefore = doc->GetPathName();
    ASSERT_TRUE(doc->SaveTemplateFile(PathOf("order.ctp")));

    const Bytes file = model_test::fileBytes(FsPath("order.ctp"));
    ASSERT_GT(file.size(), kHeaderBytes);
    // The settings block starts right after the preview with its title.
    const std::string title = "Environment Setting";
    EXPECT_EQ(Bytes(file.begin() + kHeaderBytes, file.begin() + kHeaderBytes + 20),
              hex("13") + Bytes(title.begin(), title.end()));
    const Bytes settings = model_test::stored([doc](CArchive& ar) { doc->GetSerializeData().Serialize(ar, doc->GetCalculator()); });
    const Bytes conditions = model_test::stored([doc](CArchive& ar) { doc->WriteConditions(ar); });
    const Bytes tail = hex(
        "01000000 03 00000000 00000000"  // one bank of measurement type 3 (reflectance), two reserved words
        "01000000"                       // a multi-point count follows
        "19000000"                       // 25 points
        "00000000"                       // reserved
        "0000"                           // no objects on sheet 0
        "0000");                         // nor on sheet 1; no records, no embedded items
    EXPECT_EQ(Bytes(file.begin() + kHeaderBytes, file.end()), settings + conditions + tail);
    // Saving a template leaves the document as it was.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), pathBefore);
}

TEST_F(TemplateTest, TemplatePathNeedsCtpInAnyCase) {
    struct Case {
        const char* path;
        bool isTemplate;
    };
    const std::vector<Case> cases = {
        {"/t/Normal.ctp", true}, {"/t/Normal.Ctp", true}, {"/t/NORMAL.CTP", true},
        {"/t/a.b/Normal", false}, {"/t/Normal.lmd", false}, {"/t/Normal", false}, {"/t/Normal.ct", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CLumetraDoc::IsTemplatePath(c.path), c.isTemplate);
    }
    CLumetraDoc* doc = NewDocument();
    EXPECT_FALSE(doc->SaveTemplateFile(PathOf("other.lmd")));
    EXPECT_EQ(person.shown, (std::vector<UINT>{kNoTemplateText}));
    EXPECT_FALSE(std::filesystem::exists(FsPath("other.lmd")));
}

TEST_F(TemplateTest, UnusableFilesChangeNothing) {
    const CString good = SavedTemplate("good.ctp", 1, 1, 10);
    const Bytes bytes = model_test::fileBytes(good.GetString());
    CLumetraDoc* saved = NewDocument();
    ASSERT_TRUE(saved->OnSaveDocument(PathOf("document.lmd")));
    std::filesystem::copy_file(FsPath("document.lmd"), FsPath("document.ctp"));
    Bytes noBitmap = bytes;
    noBitmap[kPreviewAt] = 'X';
    model_test::writeFileBytes(FsPath("nobitmap.ctp"), noBitmap);
    // Everything up to the last sheet's object count.
    model_test::writeFileBytes(FsPath("cut.ctp"), Bytes(bytes.begin(), bytes.end() - 1));

    struct Case {
        const char* name;
        int check;  // -1: not tried
    };
    const std::vector<Case> cases = {
        {"document.ctp", 3}, {"nobitmap.ctp", 4}, {"cut.ctp", -1}, {"missing.ctp", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLumetraDoc* doc = NewDocument();
        const int observer = doc->GetObserver();
        if (c.check >= 0) {
            EXPECT_EQ(Check(doc, PathOf(c.name)), c.check);
        }
        person.shown.clear();
        EXPECT_FALSE(doc->LoadTemplateDocument(PathOf(c.name)));
        EXPECT_EQ(person.shown, (std::vector<UINT>{kUnreadableTemplate}));
        EXPECT_EQ(doc->GetObserver(), observer);
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST_F(TemplateTest, ObserverIsTakenUnlessDataWithoutSpectraWouldNeedIt) {
    const CString path = SavedTemplate("observer10.ctp", 1, 1, 10);

    CLumetraDoc* empty = NewDocument();
    ASSERT_NE(empty->GetObserver(), 10);
    EXPECT_EQ(Check(empty, path), 0);
    person.shown.clear();
    EXPECT_TRUE(empty->LoadTemplateDocument(path));
    EXPECT_TRUE(person.shown.empty());
    EXPECT_EQ(empty->GetObserver(), 10);
    EXPECT_TRUE(empty->IsModified());

    CLumetraDoc* values = NewDocument();
    list_test::AddEntry(values->GetListManager(), &values->GetSerializeData(), CBaseData::kSample, "values", 1, 3);
    values->SetModifiedFlag(FALSE);
    const int observer = values->GetObserver();
    EXPECT_EQ(Check(values, path), 1);
    person.shown.clear();
    EXPECT_FALSE(values->LoadTemplateDocument(path));
    EXPECT_EQ(person.shown, (std::vector<UINT>{kOtherConditions}));
    EXPECT_EQ(values->GetObserver(), observer);
    EXPECT_FALSE(values->IsModified());
}

TEST_F(TemplateTest, DocumentKeepsItsTypeBankAndPointCount) {
    // Reflectance (one bank) and RGB with contrast (five banks), both saved with 25 points.
    for (const int type : {3, 6}) {
        SCOPED_TRACE(type);
        const CString path = SavedTemplate("points25.ctp", type, 25);
        CLumetraDoc* doc = NewDocument();
        doc->SetMeasurementType(1);
        list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "kept");
        ASSERT_TRUE(doc->LoadTemplateDocument(path));
        EXPECT_EQ(doc->GetMeasurementType(), 1);
        int bank = 0;
        doc->GetBank(bank);
        EXPECT_EQ(bank, 1);
        EXPECT_EQ(doc->GetMultiPoint(), 1);
        EXPECT_EQ(doc->GetListManager().GetEntryCount(CListManager::kAllSamples), 1);
    }
}

TEST_F(TemplateTest, TemplateObjectsReplaceTheSheets) {
    CLumetraDoc* source = NewDocument();
    source->AddDrawObject(new CDrawRect(CRect(0, 0, 100, -100)), 1);
    ASSERT_TRUE(source->SaveTemplateFile(PathOf("one.ctp")));
    const CString none = SavedTemplate("none.ctp", 1, 1);

    CLumetraDoc* doc = NewDocument();
    doc->AddDrawObject(new CDrawRect(CRect(0, 0, 10, -10)), 0);
    doc->AddDrawObject(new CDrawRect(CRect(0, 0, 20, -20)), 0);
    ASSERT_TRUE(doc->LoadTemplateDocument(PathOf("one.ctp")));
    EXPECT_EQ(doc->GetSheetObjects(0).GetCount(), 0);
    ASSERT_EQ(doc->GetSheetObjects(1).GetCount(), 1);
    EXPECT_EQ(doc->GetSheetObjects(1).GetHead()->GetPosition(), CRect(0, 0, 100, -100));

    ASSERT_TRUE(doc->LoadTemplateDocument(none));
    EXPECT_EQ(doc->GetSheetObjects(0).GetCount(), 0);
    EXPECT_EQ(doc->GetSheetObjects(1).GetCount(), 0);
}

// A template of landscape pages turns a portrait document's page at once: the layout shows the page the
// document prints on (Letter, 11 x 8.5 inches less what the printer cannot reach).
TEST_F(TemplateTest, ALandscapeTemplateTurnsThePage) {
    CLumetraDoc* source = NewDocument();
    source->GetSerializeData().SetPrintOption(true);
    ASSERT_TRUE(source->SaveTemplateFile(PathOf("landscape.ctp")));
    CLumetraDoc* doc = NewDocument();
    const CSize portrait = doc->GetPageSize();
    ASSERT_LT(portrait.cx, portrait.cy);
    ASSERT_TRUE(doc->LoadTemplateDocument(PathOf("landscape.ctp")));
    EXPECT_EQ(doc->GetPageSize(), CSize(portrait.cy, portrait.cx));
}

}  // namespace

namespace {

// The shipped templates, their measurement types and the banks of those.
struct ShippedTemplate {
    const char* name;
    int measurementType;
    int banks;
};
const ShippedTemplate kShippedTemplates[] = {
    {"Normal.ctp", 2, 1}, {"Ref.ctp", 3, 1}, {"Cont.ctp", 4, 2}, {"RGB.ctp", 5, 3}, {"RGBCont.ctp", 6, 5},
};

TEST_F(TemplateTest, EachDefaultTemplateApplies) {
    for (const ShippedTemplate& c : kShippedTemplates) {
        SCOPED_TRACE(c.name);
        const CString path = (std::filesystem::path(LUMETRA_TEMPLATE_FOLDER) / c.name).c_str();
        const Bytes bytes = model_test::fileBytes(path.GetString());
        ASSERT_GT(bytes.size(), kHeaderBytes);
        CLumetraDoc* doc = NewDocument();
        doc->SetMeasurementType(c.measurementType);
        EXPECT_EQ(Check(doc, path), 0);
        person.shown.clear();
        EXPECT_TRUE(doc->LoadTemplateDocument(path));
        EXPECT_TRUE(person.shown.empty());
        EXPECT_EQ(doc->GetMeasurementType(), c.measurementType);
        EXPECT_GT(doc->GetSheetObjects(0).GetCount(), 0) << "a first sheet with graphs";
        // The sheets read, written again, are the file's end; before them stand the bank block's type byte,
        // two reserved words, 1, the count and 0.
        const Bytes sheets = model_test::stored([doc](CArchive& ar) { doc->SerializeSheetObjects(ar); });
        ASSERT_GT(bytes.size(), kHeaderBytes + sheets.size() + 8 + 12);
        EXPECT_TRUE(std::equal(sheets.rbegin(), sheets.rend(), bytes.rbegin()));
        const std::size_t typeAt = bytes.size() - sheets.size() - (8 + 12) - 1;
        EXPECT_EQ(bytes[typeAt], c.measurementType);
    }
}

// The default tolerance dialog of a document made from a shipped template lists, for every bank, each
// colour item of the template's list (the columns of names, judgements, properties and the like have no
// tolerances), each with an unused tolerance, as the per-target dialog starts one.
TEST_F(TemplateTest, EachDefaultTemplateOffersADefaultToleranceForEachColourItem) {
    const auto colourItem = [](int code) { return code < 1000 || code > 2999; };
    for (const ShippedTemplate& c : kShippedTemplates) {
        SCOPED_TRACE(c.name);
        CLumetraDoc* doc = NewDocument();
        doc->SetMeasurementType(c.measurementType);
        ASSERT_TRUE(doc->LoadTemplateDocument((std::filesystem::path(LUMETRA_TEMPLATE_FOLDER) / c.name).c_str()));
        std::vector<std::string> expected;
        for (const ItemMap& item : doc->GetItemList())
            if (colourItem(item.id)) expected.push_back(item.name.str());
        ASSERT_FALSE(expected.empty());

        // The grid's item names and its "Use" boxes, bank by bank as the bank combo chooses them.
        std::vector<std::vector<std::string>> names;
        std::vector<std::vector<std::string>> uses;
        const auto read = [&](HWND dialog) {
            auto* grid =
                dynamic_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, ToleranceIds::kGridControl)));
            if (grid == nullptr) return false;
            names.emplace_back();
            uses.emplace_back();
            for (ROWCOL row = 1; row <= grid->GetRowCount(); ++row) {
                names.back().push_back(grid->GetValueRowCol(row, 0).str());
                uses.back().push_back(grid->GetValueRowCol(row, 1).str());
            }
            return true;
        };
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        auto& script = op.onDialog(ToleranceIds::kDefaultDialog).call("read bank 1", read);
        for (int bank = 1; bank < c.banks; ++bank)
            script.select(ToleranceIds::kRecordCombo, bank).call("read the bank", read);
        script.click(IDCANCEL);
        doc->OnDefaultTolerance();
        EXPECT_TRUE(op.problems().empty()) << testing::PrintToString(op.problems());
        ASSERT_EQ(names.size(), static_cast<std::size_t>(c.banks));
        for (int bank = 0; bank < c.banks; ++bank) {
            SCOPED_TRACE(bank);
            EXPECT_EQ(names[static_cast<std::size_t>(bank)], expected);
            EXPECT_EQ(uses[static_cast<std::size_t>(bank)], std::vector<std::string>(expected.size(), "0"));
        }
        doc->OnCloseDocument();
    }
}

// Every default tolerance of a shipped template lies within the bounds its cells take, so that a person
// can type the shipped limits again; a light source's luminance (cd/m²) and colour temperature (K) get
// bounds that hold what lamps and displays give: some thousands of cd/m², 1000 to 25000 K.
TEST_F(TemplateTest, EachDefaultTemplatesTolerancesLieWithinBoundsThatSuitTheirUnits) {
    constexpr int kLuminance = 11002;
    constexpr int kColourTemperature = 12161;
    for (const ShippedTemplate& c : kShippedTemplates) {
        SCOPED_TRACE(c.name);
        CLumetraDoc* doc = NewDocument();
        doc->SetMeasurementType(c.measurementType);
        ASSERT_TRUE(doc->LoadTemplateDocument((std::filesystem::path(LUMETRA_TEMPLATE_FOLDER) / c.name).c_str()));
        int checked = 0;
        for (int bank = 0; bank < c.banks; ++bank) {
            for (const ItemMap& item : doc->GetItemList()) {
                ToleranceEntry entry;
                if (!doc->GetSerializeData().GetDefaultTolerance(bank, item.id, entry)) continue;
                SCOPED_TRACE(item.id);
                ++checked;
                EXPECT_LE(entry.lower2, entry.lower);
                EXPECT_LE(entry.lower, entry.upper);
                EXPECT_LE(entry.upper, entry.upper2);
                if (item.id == kLuminance) {
                    EXPECT_GE(entry.upper2, 10000.0f);
                }
                if (item.id == kColourTemperature) {
                    EXPECT_LE(entry.lower2, 1000.0f);
                    EXPECT_GE(entry.upper2, 25000.0f);
                }
            }
        }
        EXPECT_GT(checked, 0);
        doc->OnCloseDocument();
    }
}

}  // namespace

namespace {

// Writes down what each file dialog proposed.
class DialogOperator : public document_test::AnswerOperator {
public:
    bool fileDialog(const AfxFileDialogRequest& request, CString& path) override {
        requests.push_back(request);
        return AnswerOperator::fileDialog(request, path);
    }
    std::vector<AfxFileDialogRequest> requests;
};

class TemplateCommandTest : public TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        AfxSetOperator(&dialogs);
    }
    DialogOperator dialogs;
};

TEST_F(TemplateCommandTest, SaveCommandProposesTheTitleAndGivesTheNameItsExtension) {
    CLumetraDoc* doc = NewDocument();
    doc->SetMultiPoint(13);
    doc->SetTitle("run.LMD");
    doc->SetModifiedFlag(FALSE);
    app->WriteProfileString(CLumetraApp::kSection, "OptionTemplatePath", PathOf(""));
    dialogs.filePath = PathOf("saved");
    doc->OnSaveTemplate();

    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_FALSE(dialogs.requests[0].open);
    EXPECT_EQ(dialogs.requests[0].fileName, PathOf("run"));
    EXPECT_EQ(dialogs.requests[0].defaultExt, "ctp");
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_TRUE(std::filesystem::exists(FsPath("saved.ctp")));
    CLumetraDoc* other = NewDocument();
    EXPECT_EQ(Check(other, PathOf("saved.ctp")), 0);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), "run.LMD");

    // Cancelled: nothing written.
    dialogs.filePath.Empty();
    doc->SetTitle("second");
    doc->OnSaveTemplate();
    EXPECT_FALSE(std::filesystem::exists(FsPath("second.ctp")));
}

// Save as Template proposes its name in the folder Apply Template starts in, so that a template saved where
// proposed is offered: without a template folder of the person's the default one beside the program, else
// the person's.
TEST_F(TemplateCommandTest, SaveCommandStartsWhereTheLoadCommandLooks) {
    CLumetraDoc* doc = NewDocument();
    doc->SetTitle("run.lmd");
    app->WriteProfileString(CLumetraApp::kSection, "OptionSavePath", PathOf("documents/"));
    app->m_strProgramFolder = PathOf("install/bin/");
    const CString defaultFolder = PathOf("install/Lumetra/Template/");
    ASSERT_EQ(CLumetraDoc::DefaultTemplateFolder(), defaultFolder);
    dialogs.filePath.Empty();
    doc->OnSaveTemplate();
    doc->OnLoadTemplate();
    app->WriteProfileString(CLumetraApp::kSection, "OptionTemplatePath", PathOf("templates/"));
    doc->OnSaveTemplate();
    doc->OnLoadTemplate();

    ASSERT_EQ(dialogs.requests.size(), 4u);
    // A name with a folder opens the dialog in that folder.
    EXPECT_EQ(dialogs.requests[0].fileName, defaultFolder + "run");
    EXPECT_EQ(dialogs.requests[0].initialFolder + "/", defaultFolder);
    EXPECT_EQ(dialogs.requests[1].initialFolder, dialogs.requests[0].initialFolder);
    EXPECT_EQ(dialogs.requests[2].fileName, PathOf("templates/run"));
    EXPECT_EQ(dialogs.requests[2].initialFolder, PathOf("templates"));
    EXPECT_EQ(dialogs.requests[3].initialFolder, dialogs.requests[2].initialFolder);
}

TEST_F(TemplateCommandTest, LoadCommandAppliesOnlyATemplateTheDialogChose) {
    const CString observer10 = SavedTemplate("observer10.ctp", 1, 1, 10);
    CLumetraDoc* document = NewDocument();
    ASSERT_TRUE(document->OnSaveDocument(PathOf("plain.lmd")));
    struct Case {
        const char* chosen;  // empty: cancelled
        int observer;
        std::vector<UINT> shown;
    };
    const std::vector<Case> cases = {
        {"", 2, {}},
        // The name keeps the extension typed: a document is no template.
        {"plain.lmd", 2, {kNoTemplateText}},
        // A name without one gets the template type's extension: there is no such template.
        {"plain", 2, {kUnreadableTemplate}},
        {"observer10.ctp", 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        CLumetraDoc* doc = NewDocument();
        ASSERT_EQ(doc->GetObserver(), 2);
        dialogs.shown.clear();
        dialogs.requests.clear();
        dialogs.filePath = *c.chosen != '\0' ? PathOf(c.chosen) : CString();
        doc->OnLoadTemplate();
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_TRUE(dialogs.requests[0].open);
        EXPECT_EQ(dialogs.requests[0].defaultExt, "ctp");
        EXPECT_EQ(dialogs.shown, c.shown);
        EXPECT_EQ(doc->GetObserver(), c.observer);
    }
}

TEST_F(TemplateCommandTest, TemplatesAreLookedForBesideTheProgramFolder) {
    struct Case {
        const char* programFolder;
        const char* templateFolder;
    };
    const std::vector<Case> cases = {
        {"C:\\Program Files\\Lumetra\\", "C:\\Program Files\\Lumetra\\Template\\"},
        // "Lumetra" beside the program's folder, whatever that is called, in the folder's own form.
        {"D:\\Tools\\bin\\", "D:\\Tools\\Lumetra\\Template\\"},
        {"/opt/lumetra/bin/", "/opt/lumetra/Lumetra/Template/"},
    };
    CLumetraDoc* doc = NewDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programFolder);
        app->m_strProgramFolder = c.programFolder;
        EXPECT_EQ(CLumetraDoc::DefaultTemplateFolder(), c.templateFolder);
        dialogs.requests.clear();
        doc->OnLoadTemplate();
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].fileName, CString(c.templateFolder) + "*.ctp");
    }
    // The option's folder comes first.
    app->WriteProfileString(CLumetraApp::kSection, "OptionTemplatePath", "E:\\Forms\\");
    dialogs.requests.clear();
    doc->OnLoadTemplate();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].fileName, "E:\\Forms\\*.ctp");
}

}  // namespace
