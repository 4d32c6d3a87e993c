// The item lists of a document: its default items, the catalogue of colour items per illuminant slot,
// the names of item codes and column captions, and the item choices of the layout objects.

#include <set>
#include <vector>

#include "BankListSource.h"
#include "CDrawObj.h"
#include "CalculateColorControl.h"
#include "DocumentTestSupport.h"
#include "ToleranceEntry.h"

namespace {

using document_test::DocumentTest;
using model_test::Bytes;
using model_test::hex;
using model_test::operator+;

// The order of the entries and any duplicates are kept, so a comparison with the result checks the
// sequence as well as the content.
std::vector<int> Codes(const std::vector<ItemMap>& items) {
    std::vector<int> codes;
    for (const ItemMap& item : items) codes.push_back(item.id);
    return codes;
}

// A conditions block: observer 2, then the illuminant codes of three slots, every name empty.
Bytes ConditionsBlock(int slot1, int slot2, int slot3) {
    // Each code goes out as a four-byte int followed by its name, and an empty name is the single
    // length byte 0, so the block is 4 x 5 = 20 bytes. A slot code of 0 stands for a slot not in
    // use.
    return model_test::stored([&](CArchive& ar) { ar << 2 << CString() << slot1 << CString() << slot2 << CString() << slot3 << CString(); });
}

// The 25 colour items of one illuminant slot that the catalogue offers, as the document file's readers
// list them.
const std::vector<int> kSlotItems = {1001, 1002, 1003, 1301, 1302, 1303, -1301, -1302, -1303, 1501, 1502, 1503, -1502,
                                     -1503, 2161, 2162, 1101, 1102, 1103, -1101, -1102, -1103, 1601, 1602, 1603};

// Counts the refreshes the document asks for. The override does not call the base class, so no
// caption is worked out here.
class CaptionCounter : public CDrawObj {
public:
    void RefreshCaption() override { ++refreshed; }
    int refreshed = 0;
};

// The lists are compared in order: the number and name columns come first, the colour items
// follow, and 1005 closes each list.
TEST_F(DocumentTest, DefaultItemListsOfTheMeasurementTypes) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    struct Case {
        int type;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {1, {1000, 1004, 11002, 11302, 11303, 12161, 12162, 1005}},
        {2, {1000, 1004, 11002, 11302, 11303, 12161, 12162, 1005}},
        {3, {1000, 1004, 11101, 11102, 11103, -11101, -11102, -11103, -16000, 1005}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<ItemMap> list;
        doc->MakeDefaultItemList(c.type, list);
        EXPECT_EQ(Codes(list), c.codes);
        EXPECT_EQ(list.front().name, text(11400));
        EXPECT_EQ(list[1].name, text(11404));
        EXPECT_EQ(list.back().name, text(11405));
        EXPECT_EQ(list.back().data1, -1);
        // Index 2 is the first colour item in each case: 11002 for types 1 and 2, 11101 for type
        // 3.
        const ItemMap& colour = list[2];
        EXPECT_FALSE(colour.name.IsEmpty());
        EXPECT_EQ(colour.data2, 2 * colour.data1);
    }
    // MakeDefaultItemList fills only the list it is handed. The document's own list is still the
    // first one after the call for type 3.
    EXPECT_EQ(Codes(doc->GetItemList()), cases[0].codes) << "a new document has the type-1 list";
}

TEST_F(DocumentTest, CatalogueOffersTwentyFiveItemsForEachIlluminantSlotInUse) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetItemCatalogue().size(), 25u) << "a new document has one illuminant";

    // Slot 2 gets code 0 between two used slots, so the catalogue has to keep slot 3's own number
    // instead of closing the gap. A failed ASSERT inside the lambda leaves only the lambda; the
    // test goes on after it.
    model_test::load(ConditionsBlock(4, 0, 1), [doc](CArchive& ar) { ASSERT_TRUE(doc->ReadConditions(ar, false)); });
    doc->RebuildItemCatalogue();
    std::vector<int> expected;
    for (int slot : {1, 3}) {
        // The slot number is put in front of the code away from zero, so the sign survives: 1001
        // in slot 3 becomes 31001, and -1301 in slot 1 becomes -11301.
        for (int item : kSlotItems) expected.push_back(item > 0 ? item + slot * 10000 : item - slot * 10000);
    }
    EXPECT_EQ(Codes(doc->GetItemCatalogue()), expected);

    // The list manager offers what the item list lacks first, then the item list.
    std::vector<ItemMap> choices = doc->GetListManager().GetItemManager().GetItems();
    // Two slots in use give 2 x 25 = 50 catalogue items. The five already in the item list are not
    // offered twice, so with the eight default items the sum is 50 - 5 + 8 = 53.
    ASSERT_EQ(choices.size(), 50u - 5u + doc->GetItemList().size()) << "11002, 11302, 11303, 12161, 12162 are chosen";
    // 11001 leads because it is the first catalogue item the default list lacks; 1005 is last
    // because it ends the item list.
    EXPECT_EQ(choices.front().id, 11001);
    EXPECT_EQ(choices.back().id, 1005);
}

TEST_F(DocumentTest, ConditionsBlockKeepsThreeSlotsAndTheCalculatorsNames) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // One illuminant: slots 2 and 3 are written with code 0.
    const Bytes written = model_test::stored([doc](CArchive& ar) { doc->WriteConditions(ar); });
    const ItemMap observer = doc->GetObserverSelection().GetItems().at(0);
    const ItemMap illuminant = doc->GetIlluminantSelection().GetItems().at(0);
    // The expected bytes stop after slot 2's code, so slot 2's name and the whole of slot 3 are
    // not compared here.
    const Bytes start = model_test::stored([&](CArchive& ar) { ar << 2 << observer.name << 2 << illuminant.name << 0; });
    // The prefix is cut out of the written bytes below, so they must be at least that long before
    // the iterator is moved.
    ASSERT_GT(written.size(), start.size());
    EXPECT_EQ(Bytes(written.begin(), written.begin() + static_cast<long>(start.size())), start);

    // Names read are replaced by the calculator's; a code it does not list keeps the stored name.
    const Bytes block = hex("0a000000") + hex("01 78") +  // observer 10, "x"
                        hex("04000000") + hex("01 79") +  // D65, "y"
                        hex("00000000") + hex("00") +     // empty slot
                        hex("63000000") + hex("02 7a7a"); // 99, "zz"
    model_test::load(block, [doc](CArchive& ar) { ASSERT_TRUE(doc->ReadConditions(ar, false)); });
    EXPECT_EQ(doc->GetObserver(), 10);
    const std::vector<ItemMap>& slots = doc->GetIlluminantSelection().GetItems();
    // The empty slot keeps its place in the list, which is why index 2 below is slot 3. The check
    // is fatal because those indexes need all three entries.
    ASSERT_EQ(Codes(slots), (std::vector<int>{4, 0, 99}));
    EXPECT_NE(slots[0].name, "y");
    EXPECT_EQ(slots[2].name, "zz");
    EXPECT_NE(doc->GetObserverSelection().GetItems().at(0).name, "x");
}

TEST_F(DocumentTest, NamesOfItemCodes) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CalculateColorControl& calculator = *doc->GetCalculator();
    std::vector<ItemMap> items = doc->GetItemList();
    // The default list of a new document has neither of these codes, and the limit names below are
    // built from item list entries.
    items.push_back({11101, "L*", 2, 4});
    items.push_back({-11101, "dL*", 2, 4});
    doc->GetSerializeData().SetItemList(items);
    // GetItemName leaves its argument alone when it finds no name. A marker text tells that apart
    // from a name set to empty.
    const CString untouched = "<untouched>";
    struct Case {
        int code;
        CString expected;
    };
    // A limit is the item's code moved away from zero, by 100000 for the upper and 200000 for the
    // lower: -11101 gives -111101 and -211101. The catalogue offers 11102, yet 111102 stays
    // unnamed, so limit names come from the item list alone.
    const Case cases[] = {
        {100000 + 11101, "L*" + text(11417)},
        {-11101 - 200000, "dL*" + text(11418)},
        {-11101 - 100000, "dL*" + text(11417)},
        {11101 + 200000, "L*" + text(11418)},
        {11101, "L*"},
        {11102 + 100000, untouched},                      // no such entry in the item list
        {1300, calculator.getColorSpaceShortName(1300)},
        {-1100, calculator.getColorSpaceShortName(-1100)},
        {-1300, untouched},                               // not named as a group
        {50000 + 1101, calculator.getColorSpaceShortName(1101)},   // an entry of the colour-space list
        {-50000 - 1101, calculator.getColorSpaceShortName(-1101)},
        {50000 + 7, untouched},                           // no such colour space
        {11603, doc->GetItemCatalogue().back().name},     // from the catalogue
        {1004, text(11404)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Set again for each code, or a name from the case before would pass for an untouched one.
        CString name = untouched;
        doc->GetItemName(c.code, name);
        EXPECT_EQ(name, c.expected);
    }
    // The expected names come from the same calculator, so two empty texts would compare equal;
    // these checks rule that out.
    EXPECT_FALSE(calculator.getColorSpaceShortName(1300).IsEmpty());
    EXPECT_FALSE(calculator.getColorSpaceShortName(-1100).IsEmpty());
}

TEST_F(DocumentTest, ColumnCaptions) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CalculateColorControl& calculator = *doc->GetCalculator();
    struct Case {
        int code;
        CString expected;
    };
    // Colour codes lose their slot digit and keep their sign: 11101 is looked up as 1101 and
    // -31102 as -1102. Codes outside the special ranges are captioned as wavelengths, even 0, -5
    // and the round 10000.
    const Case cases[] = {
        {550, "550nm"},
        {11101, calculator.getColorSpaceShortName(1101)},
        {-31102, calculator.getColorSpaceShortName(-1102)},
        {0, "0nm"},
        {-5, "-5nm"},
        {1000, text(11400)},
        {1015, text(11444)},
        {1999, ""},
        {2005, ""},  // no instrument control
        {3000, "3000nm"},
        {10000, "10000nm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(doc->GetColumnCaption(c.code), c.expected);
    }
    EXPECT_FALSE(calculator.getColorSpaceShortName(1101).IsEmpty());
}

TEST_F(DocumentTest, GraphChoicesLeaveOutItemsWhoseValueIsAText) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    std::vector<ItemMap> items;
    for (int code : {1000, 11002, 11701, 12110, 43941, 11302}) items.push_back({code, "", 0, 0});
    doc->GetSerializeData().SetItemList(items);
    doc->RebuildItemCatalogue();
    const std::vector<int>& ids = doc->GetItemIds();
    // 11701 has to be among the document's ids first; otherwise its absence from the choices would
    // prove nothing about the filter.
    ASSERT_TRUE(std::set<int>(ids.begin(), ids.end()).count(11701));
    std::vector<ItemMap> choices;
    doc->GetItemChoices(choices);
    EXPECT_EQ(Codes(choices), (std::vector<int>{11002, 11302}));
}

TEST_F(DocumentTest, LabelChoicesWithTheLimitsOfJudgedItems) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    std::vector<ItemMap> items;
    for (int code : {1000, 1002, 1012, 11302, 12110, 42501, -16000, -11651}) items.push_back({code, "n", 0, 0});
    doc->GetSerializeData().SetItemList(items);

    std::vector<ItemMap> choices;
    doc->GetLabelItemChoices(0, choices);
    // Items left out of kind 0 include the differences -16000 and -11651, which kind 1 does offer
    // further down.
    EXPECT_EQ(Codes(choices), (std::vector<int>{1000, 11302, 42501})) << "without a bank no limits";

    doc->SetMeasurementType(3);
    ToleranceEntry judged;
    judged.enabled = true;
    doc->GetSerializeData().SetDefaultTolerance(0, 11302, judged);
    // The difference is judged too, so its limit can be offered although -16000 itself is not a
    // choice of kind 0.
    doc->GetSerializeData().SetDefaultTolerance(0, -16000, judged);
    doc->GetLabelItemChoices(0, choices);
    // Every item with a default tolerance gets its limits; -16000 only the upper one, and the unjudged
    // difference -11651 none.
    EXPECT_EQ(Codes(choices), (std::vector<int>{1000, 11302, 42501, 111302, 211302, 142501, 242501, -116000}));
    // Indexes 3 and 4 are 111302 and 211302: the limits follow all the plain items, upper before
    // lower, in item list order.
    EXPECT_EQ(choices[3].name, "n" + text(11417));
    EXPECT_EQ(choices[4].name, "n" + text(11418));

    // Kind 1 offers no limits even with the tolerances set. The vector is reused on purpose: each
    // call replaces what it held, and an unknown kind such as 2 leaves it empty.
    doc->GetLabelItemChoices(1, choices);
    EXPECT_EQ(Codes(choices), (std::vector<int>{1000, 1002, 1012, 11302, 42501, -16000, -11651}));
    doc->GetLabelItemChoices(2, choices);
    EXPECT_TRUE(choices.empty());
}

TEST_F(DocumentTest, GroupChoicesAreTheBanksOfTheMeasurementType) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // The source is shared beyond this document. It names only two banks for type 5, one fewer
    // than that type has.
    SetBankListSource([](int type) {
        return type == 5 ? std::vector<ItemMap>{{503, "R", 0, 0}, {504, "G", 0, 0}} : std::vector<ItemMap>{};
    });
    doc->SetMeasurementType(5);
    std::vector<ItemMap> choices;
    doc->GetGroupChoices(choices);
    // Taken out before the first ASSERT, since a failing one returns at once and would leave the
    // source in place for later tests.
    SetBankListSource(nullptr);
    ASSERT_EQ(choices.size(), 3u);
    // The ids are one bit per bank, not the 503 and 504 of the source, which gives only the names.
    // A bank without a name gets its number counted from 1.
    EXPECT_EQ(Codes(choices), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(choices[0].name, "R");
    EXPECT_EQ(choices[2].name, "<3>") << "the list is shorter than the banks";
}

TEST_F(DocumentTest, MeasurementTypeSetsTheBanksAndRefreshesTheCaptions) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    auto* object = new CaptionCounter;
    doc->AddDrawObject(object, 1);
    doc->SetMeasurementType(5);
    int bank = 0;
    doc->GetBank(bank);
    EXPECT_EQ(bank, 3);
    EXPECT_EQ(doc->GetMeasurementType(), 5);
    // The count covers AddDrawObject as well, so adding the object and setting the type make one
    // refresh together.
    EXPECT_EQ(object->refreshed, 1);

    // A conflicting type is refused by the bank; the captions and the catalogue still follow.
    doc->SetMeasurementType(3);
    // Both messages come from the refused change; the calls before it showed none, as the record
    // has not been cleared in this test.
    EXPECT_EQ(person.shown, (std::vector<UINT>{11180, 11181}));
    EXPECT_EQ(doc->GetMeasurementType(), 5);
    EXPECT_EQ(object->refreshed, 2);
}

TEST_F(DocumentTest, ConditionCaptionShowsTheIlluminantOfObjectColourDocuments) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->SetMeasurementType(3);
    doc->UpdateConditionText(true);
    const CString observer = doc->GetObserverSelection().GetItems().at(0).name;
    const CString illuminant = doc->GetIlluminantSelection().GetItems().at(0).name;
    // The two spaces between the brackets and the one at the end belong to the text, and the
    // comparison is exact.
    const CString expected = "[" + text(11762) + " : " + observer + "]  [" + text(11421) + " : " + illuminant + "] ";
    EXPECT_EQ(doc->GetConditionText(), expected);
    CChildFrame* frame = CChildFrame::GetActive();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTreeList().GetTitleText(), expected) << "shown as the list panel's title";
}

}  // namespace
