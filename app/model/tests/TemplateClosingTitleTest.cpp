// A template whose settings block does not close with its title again was not written by this block's
// writer, or not in step with it: the check refuses it and loading it changes nothing.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"

namespace {

using document_test::DocumentTest;
using model_test::Bytes;

// The one message expected in person.shown when a template is refused.
constexpr UINT kUnreadableTemplate = 11009;

class TemplateClosingTitleTest : public DocumentTest {
protected:
    // Runs the check alone, on the file's bytes through a loading archive. The result starts at
    // -1, so a check that never ran cannot pass for the 0 of a good file or the 3 of a bad title.
    int Check(CLumetraDoc* doc, const CString& path) {
        const Bytes bytes = model_test::fileBytes(path.GetString());
        int result = -1;
        model_test::load(bytes, [&](CArchive& ar) { result = doc->CheckTemplateFile(ar); });
        return result;
    }
};

// Saves a real template, overwrites its second title and runs check and load on a new document.
// The row "as written" goes through the same steps, which shows that the rewriting itself does not
// cause the refusals.
TEST_F(TemplateClosingTitleTest, SecondSettingsTitleMustBeWrittenAsTheFirst) {
    CLumetraDoc* source = NewDocument();
    source->SetMeasurementType(1);
    const CString saved = PathOf("saved.ctp");
    ASSERT_TRUE(source->SaveTemplateFile(saved));
    const Bytes bytes = model_test::fileBytes(saved.GetString());
    const std::string title = "Environment Setting";
    const auto first = std::search(bytes.begin(), bytes.end(), title.begin(), title.end());
    ASSERT_NE(first, bytes.end());
    // Starting one byte past the first match keeps the search from finding that match again.
    const auto second = std::search(first + 1, bytes.end(), title.begin(), title.end());
    ASSERT_NE(second, bytes.end()) << "the block closes its measurement settings with the title";
    // Kept as an offset because every row patches its own copy of the bytes.
    const std::size_t at = static_cast<std::size_t>(second - bytes.begin());

    struct Case {
        const char* name;
        std::string closing;  // same length as the title: the rest of the block stays readable
        int check;
    };
    const std::vector<Case> cases = {
        {"as written", title, 0},
        {"one letter changed", "Environment Settinx", 3},
        {"other words", "Reserved text here.", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy overwrites in place, so a longer text would run into the bytes after the title
        // and a shorter one would leave some of its letters. All three texts have 19 characters.
        ASSERT_EQ(c.closing.size(), title.size());
        Bytes changed = bytes;
        std::copy(c.closing.begin(), c.closing.end(), changed.begin() + static_cast<std::ptrdiff_t>(at));
        const std::string file = std::string("closing-") + std::to_string(&c - cases.data()) + ".ctp";
        model_test::writeFileBytes(Home() / file, changed);

        CLumetraDoc* doc = NewDocument();
        // The marker is gone after a successful load and survives a refused one. The modified flag
        // is cleared after setting it, so that IsModified below tells of the load alone.
        doc->GetSerializeData().SetPassText("kept");
        doc->SetModifiedFlag(FALSE);
        EXPECT_EQ(Check(doc, PathOf(file)), c.check);
        person.shown.clear();
        const bool loaded = doc->LoadTemplateDocument(PathOf(file));
        EXPECT_EQ(loaded, c.check == 0);
        if (c.check != 0) {
            EXPECT_EQ(person.shown, (std::vector<UINT>{kUnreadableTemplate}));
            EXPECT_EQ(doc->GetSerializeData().GetPassText(), "kept") << "nothing of the template is taken";
            EXPECT_FALSE(doc->IsModified());
        } else {
            EXPECT_NE(doc->GetSerializeData().GetPassText(), "kept") << "the template's settings are taken";
        }
    }
}

}  // namespace
