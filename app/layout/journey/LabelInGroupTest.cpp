// The value label of a layout in a group's list, as a person makes it: a target measured in All targets, a
// group created, linked to the target and measured into, the label inserted from the component list. A
// selected sample's value is drawn after the label's item name; with no sample selected, and in All
// targets, the name stands alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QImage>

#include "CDrawOleLabelObj.h"
#include "CListManager.h"
#include "CSelectTargetDataDlg.h"
#include "ItemComposite.h"
#include "LayoutPicture.h"
#include "Varo30Session.h"
#include "gdi/TextRecording.h"

// The file's own names stay inside this namespace.
namespace label_in_group_test_file {

namespace {

constexpr UINT kFileNew = 57600;
constexpr UINT kMeasureTarget = 10305;
constexpr UINT kMeasureSample = 10306;
constexpr UINT kCreateGroup = 10413;
constexpr UINT kSelectTarget = 10501;
constexpr UINT kGroupNameDialog = 6200;
constexpr int kGroupNameEdit = 6201;
constexpr int kSheet = 0;
constexpr int kDotsPerInch = 96;
// Below the Normal template's graphs, 1/100 inch with y up: 480 x 48 pixels from (48, 384).
const CRect kLabelPosition(50, -400, 550, -450);

class LabelInGroup : public layout_journey::Varo30Session {};

// What the picture shows of the label: the texts drawn inside its box and the columns of its part of the
// picture that hold dark (text) pixels.
struct Drawn {
    std::vector<std::string> texts;
    int firstDark = -1;
    int lastDark = -1;
};

Drawn DrawnLabel(CLumetraDoc& doc, const std::string& name) {
    const std::string path = ::testing::TempDir() + name + ".png";
    Drawn drawn;
    const CRect box(kLabelPosition.left * kDotsPerInch / 100, -kLabelPosition.top * kDotsPerInch / 100,
                    kLabelPosition.right * kDotsPerInch / 100, -kLabelPosition.bottom * kDotsPerInch / 100);
    {
        gdi::TextRecording recording;
        EXPECT_TRUE(LayoutPicture(doc, kSheet, kDotsPerInch, path));
        for (const gdi::DrawnText& text : recording.texts()) {
            CRect at(text.box);
            CRect inside;
            if (inside.IntersectRect(at, box)) drawn.texts.push_back(text.text);
        }
    }
    const QImage sheet(QString::fromStdString(path));
    EXPECT_FALSE(sheet.isNull());
    for (int x = box.left; x < box.right && !sheet.isNull(); ++x) {
        for (int y = box.top; y < box.bottom; ++y) {
            if (qGray(sheet.pixel(x, y)) >= 96) continue;
            if (drawn.firstDark < 0) drawn.firstDark = x;
            drawn.lastDark = x;
            break;
        }
    }
    return drawn;
}

}  // namespace

TEST_F(LabelInGroup, ASelectedSampleOfTheGroupShowsItsValue) {
    CWnd* main = app->m_pMainWnd;
    main->SendMessage(WM_COMMAND, kFileNew, 0);
    CLumetraDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->SelectListByName(CListManager::kAllTargets));
    main->SendMessage(WM_COMMAND, kMeasureTarget, 0);
    m_person.onDialog(kGroupNameDialog).setText(kGroupNameEdit, "lamps").click(IDOK);
    main->SendMessage(WM_COMMAND, kCreateGroup, 0);
    m_person.onDialog(CSelectTargetDataDlg::IDD).click(IDOK);
    main->SendMessage(WM_COMMAND, kSelectTarget, 0);
    for (int i = 0; i < 2; ++i) main->SendMessage(WM_COMMAND, kMeasureSample, 0);
    ASSERT_EQ(m_person.problems(), std::vector<std::string>{});
    CListManager::EntryList* group = doc->GetCurrentSampleList();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2u);

    doc->GetSerializeData().SetEditMode(true);
    CLumetraView* view = SheetView(*doc, kSheet);
    ASSERT_NE(view, nullptr);
    InsertComponent(*view, "Label", kLabelPosition);
    if (HasFatalFailure()) return;
    auto* label = dynamic_cast<CDrawOleLabelObj*>(doc->GetSheetObjects(kSheet).GetTail());
    ASSERT_NE(label, nullptr);
    doc->GetSerializeData().SetEditMode(false);

    // The item's name with its bank, and the second sample's value as the lists show it.
    CString name;
    doc->GetItemName(label->GetItemId(), name);
    ItemComposite* second = *std::next(group->begin());
    second->First();
    ASSERT_FALSE(second->IsDone());
    CString value;
    second->CurrentItem()->GetItemText(label->GetItemId(), value, false);
    ASSERT_FALSE(value.IsEmpty());

    doc->SelectRows({}, false);
    const Drawn alone = DrawnLabel(*doc, "label-in-group-no-sample");
    doc->SelectRows({2}, false);
    ASSERT_TRUE(second->IsFirstSelected());
    const Drawn withValue = DrawnLabel(*doc, "label-in-group-second-sample");

    ASSERT_EQ(alone.texts.size(), 1u);
    EXPECT_EQ(alone.texts.front().rfind(name.GetString(), 0), 0u) << alone.texts.front();
    ASSERT_EQ(withValue.texts.size(), 1u);
    EXPECT_EQ(withValue.texts.front(), alone.texts.front() + " = " + value.GetString());
    // The value is drawn: the label's text reaches further on both sides of its centred name.
    ASSERT_GE(alone.firstDark, 0) << "the name is not drawn";
    EXPECT_LT(withValue.firstDark, alone.firstDark);
    EXPECT_GT(withValue.lastDark, alone.lastDark);

    // All targets is a list of targets and no samples: a label of samples shows its name alone there, its
    // target selected or not.
    ASSERT_TRUE(doc->SelectListByName(CListManager::kAllTargets));
    doc->SelectRows({1}, true);
    const Drawn inAllTargets = DrawnLabel(*doc, "label-in-all-targets");
    EXPECT_EQ(inAllTargets.texts, alone.texts);
    EXPECT_EQ(inAllTargets.firstDark, alone.firstDark);
    EXPECT_EQ(inAllTargets.lastDark, alone.lastDark);
}

}  // namespace label_in_group_test_file
