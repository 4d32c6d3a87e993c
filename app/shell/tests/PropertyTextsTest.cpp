// The property columns of the lists show the instrument control's texts of the coded values, once the
// application has started as lumetra starts it: a typed target's colour-space row shows what the control
// says of its colour space, not the name of the illuminant that the empty property list starts it with.

#include <vector>

#include "AutomatedAppTestSupport.h"
#include "Devolux.h"
#include "ItemMap.h"
#include "PropertyMap.h"
#include "com/BstrCodePage.h"
#include "com/Variant.h"
#include "ui/ScriptedOperator.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace property_texts_test_file {

namespace {

using namespace shell_test;

// The target value input and the name prompt.
constexpr UINT kValueInputDialog = 1201;
constexpr UINT kNameDialog = 1001;
constexpr int kNameEdit = 1002;
constexpr int kColourSpaceRow = 2050;
constexpr UINT kDefaultText = 11515;

using PropertyTexts = AutomatedAppTest;

CString TextOfRow(const std::vector<PropertyMap>& rows, int id) {
    for (const PropertyMap& row : rows)
        if (row.id == id) return row.text;
    return CString();
}

}  // namespace

TEST_F(PropertyTexts, ATypedTargetsColourSpaceRowShowsTheInstrumentControlsText) {
    ASSERT_EQ(IntCall("ConnectInstrument", {Int(0)}), -1);
    ASSERT_EQ(IntCall("OpenFile", {Str("")}), -1);
    CLumetraDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(app->m_pDevolux, nullptr);
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    op.onDialog(kValueInputDialog).click(IDOK);
    op.onDialog(kNameDialog).setText(kNameEdit, "Typed").click(IDOK);

    app->GetMainFrame()->SendMessage(WM_COMMAND, 10405, 0);

    EXPECT_TRUE(op.problems().empty());
    CListManager& lists = doc->GetListManager();
    ASSERT_TRUE(doc->SelectListByName(CListManager::kAllTargets));
    ASSERT_EQ(lists.GetEntryCount(CListManager::kAllTargets), 1);
    const int space = static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, "InputTargetColor", -1));
    ASSERT_GT(space, 0);
    // What the instrument control says of the colour space (the default text when it has nothing to say),
    // and the text the empty property list starts the row with: the illuminant list's name of id 0.
    CString expected;
    app->m_pDevolux->getPropertyStatusString(kColourSpaceRow, space, expected);
    if (expected.IsEmpty()) expected.LoadString(kDefaultText);
    std::vector<PropertyMap> empty;
    app->m_pDevolux->getPropertyEmpty(empty);
    const CString startText = TextOfRow(empty, kColourSpaceRow);
    ASSERT_NE(startText, expected) << "the case cannot tell the two texts apart";

    CString shown;
    ASSERT_TRUE(lists.GetItemText(1, kColourSpaceRow, 0, shown));

    EXPECT_EQ(shown, expected) << "the row shows \"" << shown.GetString() << "\"";
}

// The demonstration instrument measures on calibration channel 0. The measurement's own row says "00"; the
// instrument control writes a channel as "CH" and two digits. The column of the list, and the cell an
// automation client reads from it, show the control's text.
TEST_F(PropertyTexts, AMeasuredCalibrationChannelReadsAsTheInstrumentControlWritesIt) {
    constexpr int kCalibrationChannelRow = 2020;
    ASSERT_EQ(IntCall("ConnectInstrument", {Int(0)}), -1);
    ASSERT_EQ(IntCall("OpenFile", {Str("")}), -1);
    CLumetraDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    doc->GetSerializeData().SetSampleAutoName(true);
    std::vector<ItemMap> items = doc->GetSerializeData().GetItemList();
    ItemMap channel;
    channel.id = kCalibrationChannelRow;
    items.push_back(channel);
    doc->GetSerializeData().SetItemList(items);
    const int column = static_cast<int>(items.size());

    ASSERT_EQ(IntCall("Measure"), -1);
    ASSERT_EQ(IntCall("SelectSampleList", {Str("TREE_ALLSAMPLE")}), -1);
    VARIANT cell;
    VariantInit(&cell);
    ASSERT_EQ(IntCall("GetItem", {Int(1), Int(0), Int(column), RefTo(&cell)}), -1);

    ASSERT_EQ(cell.vt, VT_BSTR);
    EXPECT_EQ(com::ansiFromBstr(cell.bstrVal), "CH00");
    VariantClear(&cell);
}

}  // namespace property_texts_test_file
