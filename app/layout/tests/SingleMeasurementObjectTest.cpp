// The picture, label and pseudo-colour objects: which one measurement they push and what reaches the control,
// and their records.

#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "CDrawOleImageObj.h"
#include "CDrawOleLabelObj.h"
#include "CDrawOlePseudoColorObj.h"
#include "DataPushTestSupport.h"

namespace {

using archive_bytes::Bytes;
using archive_bytes::hex;
using layout_test::CLSID_PointRecorder;
using layout_test::DataPushTest;
using layout_test::Measurement;
using layout_test::Names;
using layout_test::RoundTrip;
using layout_test::Stored;
using EntryList = CListManager::EntryList;

// One entry's picture data. In the cases below an empty path stands for no picture, and FLT_MAX in
// x for no measuring position.
struct Picture {
    const char* path;
    float x;
    float y;
};

// Runs the picture object once per case and compares the full, ordered list of calls. Source 0
// takes the entries from the targets, source 1 takes the selected sample. With the flag set, the
// first target and the unlinked one are both pushed; without it, only the first.
TEST_F(DataPushTest, PictureShowsTheChosenMeasurement) {
    struct Case {
        const char* what;
        int source;
        bool unlinkedFlag;
        std::vector<Picture> targets;   // the second target is unlinked
        Picture sample;
        // All calls expected at the control, in order, including the two clears that open every
        // push.
        Names expected;
        // The argument of each expected setPath call, because the names alone cannot tell which
        // entry was shown.
        std::vector<std::string> paths;
    };
    const Picture marked{"a.jpg", 10, 20};
    const Picture second{"b.jpg", 30, 40};
    // Path and position are independent: without a path the position and mark colour are still
    // pushed.
    const Picture noPath{"", 10, 20};
    // Only x is out of range here while y is an ordinary 20, so x alone is enough to suppress
    // setMesPosition and setMarkColor.
    const Picture noMark{"c.jpg", FLT_MAX, 20};
    const Names clears = {"clearFile", "clearMark"};
    // Puts the two clears before the calls of a case; the first case thus expects 2 + 6 = 8 names.
    auto with = [&](Names tail) {
        Names all = clears;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const std::vector<Case> cases = {
        {"targets with the unlinked one preferred", 0, true, {marked, second}, marked,
         with({"setPath", "setMesPosition", "setMarkColor", "setPath", "setMesPosition", "setMarkColor"}),
         {"a.jpg", "b.jpg"}},
        {"targets without the preference", 0, false, {marked, second}, marked,
         with({"setPath", "setMesPosition", "setMarkColor"}), {"a.jpg"}},
        {"the selected sample", 1, false, {marked}, second, with({"setPath", "setMesPosition", "setMarkColor"}),
         {"b.jpg"}},
        {"no picture path", 1, false, {}, noPath, with({"setMesPosition", "setMarkColor"}), {}},
        {"no measuring position", 1, false, {}, noMark, with({"setPath"}), {"c.jpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* object = AddPushObject<CDrawOleImageObj>(CLSID_PointRecorder);
        object->SetSource(c.source);
        object->SetUseUnlinkedTarget(c.unlinkedFlag);
        EntryList targets;
        for (std::size_t i = 0; i < c.targets.size(); ++i) {
            // Only the second target, index 1, is unlinked. The setters that follow work on the
            // record just added, so they must come before the next Add.
            targets.push_back(entries->Add({{.unlinked = i == 1}}));
            entries->LastRecord().SetPicturePath(c.targets[i].path);
            entries->LastRecord().SetPicturePosition(c.targets[i].x, c.targets[i].y);
        }
        // A selected sample is present in every case, also those with source 0, where the targets
        // are to be shown. From here on LastRecord means the sample.
        EntryList samples{entries->Add({{.selected = true}})};
        entries->LastRecord().SetPicturePath(c.sample.path);
        entries->LastRecord().SetPicturePosition(c.sample.x, c.sample.y);
        entries->LastRecord().SetMarkColor(RGB(9, 8, 7));
        object->SetData(&targets, &samples, {}, 0);
        EXPECT_EQ(PushedNames(), c.expected);
        std::vector<std::string> paths;
        for (const auto* call : Calls("setPath")) paths.push_back(call->texts.at(0));
        EXPECT_EQ(paths, c.paths);
    }
}

// The only sample has a picture but is not selected, and there are no targets, so the two clears
// must be all that arrives.
TEST_F(DataPushTest, PictureWithoutASelectedSampleStaysCleared) {
    auto* object = AddPushObject<CDrawOleImageObj>(CLSID_PointRecorder);
    EntryList samples{entries->Add({{.selected = false}})};
    entries->LastRecord().SetPicturePath("a.jpg");
    object->SetData(nullptr, &samples, {}, 0);
    EXPECT_EQ(PushedNames(), (Names{"clearFile", "clearMark"}));
}

// The pushed colour belongs to item (value set + 1) * 10000 + 2110, which for set 1 is 22110. The
// object itself keeps the base id 2110.
TEST_F(DataPushTest, PseudoColourShowsTheColourItemOfItsValueSet) {
    auto* object = AddPushObject<CDrawOlePseudoColorObj>(CLSID_PointRecorder, 2110);
    object->SetValueSet(1);
    EntryList samples{entries->Add({{.selected = true}})};
    entries->LastRecord().GetColorValues().push_back({double(RGB(40, 50, 60)), 22110});
    // A decoy from value set 0: if the set were ignored, this colour could be pushed instead.
    entries->LastRecord().GetColorValues().push_back({double(RGB(1, 1, 1)), 12110});
    object->SetData(nullptr, &samples, {}, 0);
    const auto colours = Calls("setColor");
    ASSERT_EQ(colours.size(), 1u);
    // The colour is stored as a double but must arrive as an unsigned 32-bit integer. RGB(40, 50,
    // 60) is 40 + 50 * 256 + 60 * 65536 = 3945000.
    EXPECT_EQ(colours[0]->types, std::vector<VARTYPE>{VT_UI4});
    EXPECT_EQ(colours[0]->values, std::vector<double>{RGB(40, 50, 60)});
    EXPECT_EQ(object->GetItemId(), 2110);
    // The caption names item 22110, as the document does.
    CString name;
    doc->GetItemName(22110, name);
    // The caption is checked only when the document has a name for the item. A result of 0 from
    // rfind at position 0 means the caption starts with that name; more text may follow it.
    if (!name.IsEmpty()) {
        ASSERT_EQ(Calls("setLabel").size(), 1u);
        EXPECT_EQ(Calls("setLabel")[0]->texts.at(0).rfind(name.GetString(), 0), 0u);
    }
    EXPECT_TRUE(Calls("Invalidate").empty());
}

// Starts from the old item id 1007 and pushes twice. The first push already shows the right colour
// and changes the id to 2110, but sets no caption; the second push finds the name and sets it.
TEST_F(DataPushTest, PseudoColourCaptionNamesTheColourItemOfItsValueSet) {
    struct Case {
        int valueSet;
        int item;   // the colour item of the set
        const char* name;
    };
    // The last case repeats item 22110 with an empty name, to cover a known item that has nothing
    // to show as a caption.
    const Case cases[] = {{0, 12110, "Colour 0"}, {1, 22110, "Colour 1"}, {2, 32110, "Colour 2"}, {1, 22110, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.valueSet << " '" << c.name << "'");
        doc->GetSerializeData().SetItemList({{.id = c.item, .name = c.name}});
        auto* object = AddPushObject<CDrawOlePseudoColorObj>(CLSID_PointRecorder, 1007);
        object->SetValueSet(c.valueSet);
        EntryList samples{entries->Add({{.selected = true}})};
        for (int item : {12110, 22110, 32110}) {
            // The remainder gives each item its own red part, 78 for 12110, 94 for 22110 and 110
            // for 32110, so the pushed colour shows which item was picked.
            entries->LastRecord().GetColorValues().push_back({double(RGB(item % 256, 1, 2)), item});
        }
        // The first push names the item of the old id, which the document does not know.
        object->SetData(nullptr, &samples, {}, 0);
        EXPECT_EQ(object->GetItemId(), 2110);
        EXPECT_TRUE(Calls("setLabel").empty());
        ASSERT_EQ(Calls("setColor").size(), 1u);
        EXPECT_EQ(Calls("setColor")[0]->values, std::vector<double>{static_cast<double>(RGB(c.item % 256, 1, 2))});

        // Drops the calls of the first push, so that the counts below cover the second one alone.
        layout_test::CPushRecorder::s_calls.clear();
        object->SetData(nullptr, &samples, {}, 0);
        const auto labels = Calls("setLabel");
        if (*c.name == '\0') {
            EXPECT_TRUE(labels.empty());   // an unnamed item leaves the caption alone
            continue;
        }
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->texts.at(0).rfind(c.name, 0), 0u) << labels[0]->texts.at(0);
    }
}

TEST_F(DataPushTest, PictureRecordKeepsSourceAndFlagFromVersionOnePointOne) {
    auto* object = AddPushObject<CDrawOleImageObj>(CLSID_PointRecorder);
    // Source 0 and flag TRUE are the opposite of the class defaults, 1 and FALSE, so a load that
    // skipped them would be noticed.
    object->SetSource(0);
    object->SetUseUnlinkedTarget(TRUE);
    const Bytes bytes = Stored(*object, doc);
    // The header is two little-endian 16-bit words, major then minor.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), hex("0100 0100"));   // version 1.1
    EXPECT_EQ(Bytes(bytes.end() - 8, bytes.end()), hex("00000000 01000000"));   // source 0, flag 1
    auto* loaded = RoundTrip<CDrawOleImageObj>(bytes, doc);
    EXPECT_EQ(loaded->GetSource(), 0);
    EXPECT_TRUE(loaded->GetUseUnlinkedTarget());

    // A 1.0 record ends with the item and keeps the class defaults.
    Bytes older(bytes.begin(), bytes.end() - 8);
    // Byte 2 is the low byte of the minor version. With it at 0 and the last eight bytes cut off,
    // the record reads as a complete 1.0 one.
    older[2] = 0;
    auto* old = RoundTrip<CDrawOleImageObj>(older, doc);
    EXPECT_EQ(old->GetSource(), 1);
    EXPECT_FALSE(old->GetUseUnlinkedTarget());
}

TEST_F(DataPushTest, PseudoColourRecordIsWrittenAsOnePointThree) {
    auto* object = AddPushObject<CDrawOlePseudoColorObj>(CLSID_PointRecorder, 2110);
    object->SetValueSet(2);
    object->SetSource(0);
    object->SetUseUnlinkedTarget(TRUE);
    const Bytes bytes = Stored(*object, doc);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), hex("0100 0300"));   // version 1.3
    // Three little-endian 32-bit values close the record, so the flag is the last four bytes and
    // can be cut off alone.
    EXPECT_EQ(Bytes(bytes.end() - 12, bytes.end()), hex("02000000 00000000 01000000"));   // set, source, flag
    auto* loaded = RoundTrip<CDrawOlePseudoColorObj>(bytes, doc);
    EXPECT_EQ(loaded->GetValueSet(), 2);
    EXPECT_EQ(loaded->GetSource(), 0);
    EXPECT_TRUE(loaded->GetUseUnlinkedTarget());

    // A 1.0 record has no flag.
    Bytes older(bytes.begin(), bytes.end() - 4);
    // Lowers the minor version from 3 to 0. The value set stays in the shortened record and must
    // still load as 2.
    older[2] = 0;
    auto* old = RoundTrip<CDrawOlePseudoColorObj>(older, doc);
    EXPECT_EQ(old->GetValueSet(), 2);
    EXPECT_FALSE(old->GetUseUnlinkedTarget());
}

// Checks which calls follow the three clears. Display colour and colour items give a text plus a
// patch, other items a text only. With source 0 and an empty target list the label stays cleared:
// it does not fall back to the selected sample.
TEST_F(DataPushTest, LabelShowsTheItemOfTheChosenSample) {
    struct Case {
        const char* what;
        int itemId;
        int source;
        bool selected;
        Names expected;
    };
    const Names clears = {"setNumericalMode", "setDataString", "setItemString"};
    auto with = [&](Names tail) {
        Names all = clears;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const std::vector<Case> cases = {
        {"display colour: a patch", 1007, 1, true, with({"setDataString", "setLabelColors"})},
        {"a colour item: a patch of its value", 22110, 1, true, with({"setDataString", "setLabelColors"})},
        {"source 2 acts as 1", 1007, 2, true, with({"setDataString", "setLabelColors"})},
        {"another item: its text", 11101, 1, true, with({"setDataString"})},
        {"no sample selected: stays cleared", 1007, 1, false, clears},
        {"source targets without targets", 1007, 0, true, clears},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* object = AddPushObject<CDrawOleLabelObj>(CLSID_PointRecorder, c.itemId);
        object->SetSource(c.source);
        EntryList targets;
        EntryList samples{entries->Add({{.selected = c.selected, .colour = RGB(40, 50, 60)}})};
        // The record holds a different colour from the entry's own, so the test can tell which of
        // the two the patch was taken from.
        entries->LastRecord().GetColorValues().push_back({double(RGB(70, 80, 90)), 22110});
        object->SetData(&targets, &samples, {}, 0);
        EXPECT_EQ(PushedNames(), c.expected);
        const auto colours = Calls("setLabelColors");
        if (colours.empty()) continue;
        // Item 1007 takes the entry's display colour, 3945000 as a number; item 22110 takes the
        // stored value, RGB(70, 80, 90) or 5918790. Both arguments must carry the same colour.
        const double expected = c.itemId == 1007 ? RGB(40, 50, 60) : RGB(70, 80, 90);
        EXPECT_EQ(colours[0]->values, (std::vector<double>{expected, expected}));
        EXPECT_EQ(colours[0]->types, (std::vector<VARTYPE>{VT_UI4, VT_UI4}));
    }
}

TEST_F(DataPushTest, LabelRecordOfVersionOnePointTwoLoadsWithoutFlag) {
    auto* object = AddPushObject<CDrawOleLabelObj>(CLSID_PointRecorder, 11101);
    object->SetTextMode(1);
    object->SetSource(2);
    object->SetUseUnlinkedTarget(TRUE);
    const Bytes bytes = Stored(*object, doc);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), hex("0100 0300"));   // version 1.3
    EXPECT_EQ(Bytes(bytes.end() - 12, bytes.end()), hex("01000000 02000000 01000000"));   // mode, source, flag
    auto* loaded = RoundTrip<CDrawOleLabelObj>(bytes, doc);
    EXPECT_EQ(loaded->GetTextMode(), 1);
    EXPECT_EQ(loaded->GetSource(), 2);
    EXPECT_TRUE(loaded->GetUseUnlinkedTarget());

    // Removes only the flag; text mode and source remain, so the source must still load as 2.
    Bytes older(bytes.begin(), bytes.end() - 4);
    older[2] = 2;   // version 1.2
    // The callback sets the flag on the new object before it loads. The FALSE expected below
    // therefore has to come from the loading itself, not from a fresh object's default.
    auto* old = RoundTrip<CDrawOleLabelObj>(older, doc, [](CDrawOleLabelObj& o) { o.SetUseUnlinkedTarget(TRUE); });
    EXPECT_EQ(old->GetSource(), 2);
    EXPECT_FALSE(old->GetUseUnlinkedTarget());
}

}  // namespace
