// The item selection dialog worked by the scripted operator: the category buttons, adding, removing and
// moving chosen items, the decimals handed back, and the user formulas edited in it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CSelectColorSpaceItemDlg.h"
#include "CalculateColorControl.h"
#include "DialogTestSupport.h"
#include "ListItemIterator.h"
#include "gdi/CDC.h"
#include "gdi/Images.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Objects.h"
#include "gdi/Pictures.h"
#include "ui/ListBoxInput.h"
#include "ui/PersonInput.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"

namespace {

using ItemDlg = CSelectColorSpaceItemDlg;

// A chosen item's code is its base code plus ten thousand times a slot: 11101 is 1101 (L*) in slot
// 1, and 42501 is 2501 (Formula 1) in slot 4. The same codes stand inside the formula texts, as in
// [11101$0].
constexpr int kLStar = 11101;
constexpr int kAStar = 11102;
constexpr int kBStar = 11103;
constexpr int kCStar = 11104;
constexpr int kFormula1 = 42501;
constexpr int kFormula2 = 42502;

// The dialog's constructor receives the addresses of these three lists. At namespace scope they
// outlive every dialog the tests build.
const std::vector<ItemMap> kAttributes = {{1000, "Name"}, {1001, "Date"}};
const std::vector<ItemMap> kProperties = {{2001, "Time"}, {2010, "P2010"}};
// These are base codes without a slot. Negative ones are moved away from zero: -4000 is offered in
// the dialog as -44000.
const std::vector<ItemMap> kColorSpaces = {{1100, "L*a*b*"}, {1101, "L*"},        {1102, "a*"},
                                           {-4000, "Str"},   {2501, "Formula 1"}, {2502, "Formula 2"},
                                           {2503, "Formula 3"}};

// Item data is pointer-sized and signed here, so a negative code such as -44000 keeps its sign
// when narrowed to int.
int CodeAt(HWND list, int index) {
    return static_cast<int>(static_cast<LONG_PTR>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0)));
}

// Looks entries up by code because names can repeat: L*a*b* under two illuminants gives two
// entries with one text. The result is the first match, or -1 when the code is absent.
int IndexOfCode(HWND list, int code) {
    const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        if (CodeAt(list, i) == code) return i;
    }
    return -1;
}

// Keeps the order of the list, so a comparison with an expected vector checks positions as well as
// contents. An empty list gives an empty vector.
std::vector<int> Codes(HWND list) {
    std::vector<int> codes;
    const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) codes.push_back(CodeAt(list, i));
    return codes;
}

// LB_GETTEXT is told no buffer size, so entries must stay below 256 characters. With an index of
// -1 nothing is copied and the result is an empty string.
std::string TextAt(HWND list, int index) {
    char text[256] = {};
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

std::vector<int> CodesOf(const std::vector<ItemMap>& items) {
    std::vector<int> codes;
    for (const ItemMap& item : items) codes.push_back(item.id);
    return codes;
}

// What GetFormula hands back for the n-th formula.
struct Formula {
    // Follows the formula text, not the grid form: a formula whose column letters shift because
    // items moved or went still reports false.
    bool changed = false;
    int id = 0;
    // The formula by column letters, counted from A in the order of the chosen items, for example
    // =A@101-A@102 when L* comes first. It changes when the items are reordered.
    std::string grid;
    // The formula by item codes, for example [11101$101]-[11101$102]. It does not depend on where
    // the items stand in the list.
    std::string text;

    // Equality covers all four fields, so one EXPECT_EQ checks a whole formula; the stream
    // operator lets a failure print both sides in readable form.
    friend bool operator==(const Formula&, const Formula&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Formula& f) {
        return out << (f.changed ? "changed " : "unchanged ") << f.id << " " << f.grid << " " << f.text;
    }
};

// Gathers the return value and the three output arguments of GetFormula into one value. Formulas
// are counted from 1, so n runs from 1 to GetFormulaCount().
Formula FormulaOf(const CSelectColorSpaceItemDlg& dialog, int n) {
    Formula out;
    CString grid, text;
    out.changed = dialog.GetFormula(n, out.id, grid, text);
    out.grid = grid.GetString();
    out.text = text.GetString();
    return out;
}

class SelectColorSpaceItemDlgTest : public dialog_test::DialogTest {
protected:
    // Every click and choice of the scripts was one a person could make.
    void TearDown() override {
        // Comparing with an empty vector, rather than testing empty(), makes a failure print the
        // problems themselves. It runs ahead of the base class's TearDown, while the operator's
        // record is still as the script left it.
        EXPECT_EQ(op.problems(), std::vector<std::string>{});
        DialogTest::TearDown();
    }

    // A dialog as the document builds it, with the chosen items (code, name, decimals, second decimals).
    std::unique_ptr<ItemDlg> MakeDialog(const std::vector<ItemMap>& chosen, int illuminants = 1) {
        auto dialog = std::make_unique<ItemDlg>(&kAttributes, &kProperties, &kColorSpaces);
        dialog->SetColorControl(&m_calculator);
        dialog->SetMeasurementType(2);
        ListItemIterator named;
        const char* names[] = {"D65", "A", "F2"};
        // Illuminants are numbered from 1 in the order of the names. The array holds three, so
        // callers may ask for 3 at most.
        for (int k = 0; k < illuminants; ++k) named.AddItem(k + 1, names[k]);
        dialog->SetIlluminants(named);
        // With a step of 1 from 380 nm, the list index of a spectral value is its wavelength less
        // 380; the scripts that select index 160 rely on this to get 540 nm.
        dialog->SetWavelengthRange(true, 1, 380, 780);
        dialog->SetSelectedItems(chosen);
        return dialog;
    }

    // The person's choice of entries by their codes: a click and Ctrl+clicks.
    static ui::DialogScript::Action Choose(int listId, std::vector<int> codes) {
        // The codes are captured by value because the action runs later, inside DoModal, when the
        // caller's list is gone. They are turned into indexes only then, since the list's contents
        // depend on the steps before.
        return [listId, codes](HWND dialog) {
            const HWND list = GetDlgItem(dialog, listId);
            std::vector<int> indexes;
            for (const int code : codes) indexes.push_back(IndexOfCode(list, code));
            return ui::selectItems(list, indexes);
        };
    }
    static ui::DialogScript::Action Look(std::function<void(HWND)> look) {
        // Reports success whatever the callback sees, so a look cannot stop the script. Findings
        // go into captured variables and are checked after DoModal returns.
        return [look](HWND dialog) {
            look(dialog);
            return true;
        };
    }
    // IsWindowVisible also requires the parent windows to be visible, so the answer has a meaning
    // only while the dialog is on screen, that is, from within a script step.
    static bool Visible(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; }

    // Dialogs get its address through SetColorControl. As a member of the fixture it outlives the
    // dialogs, which are local to the test bodies.
    CalculateColorControl m_calculator;
};

const std::vector<ItemMap> kLab = {{kLStar, "L*"}, {kAStar, "a*"}};

TEST_F(SelectColorSpaceItemDlgTest, CategoryButtonsFollowTheIlluminants) {
    struct Case {
        int illuminants;
        std::vector<std::string> captions;  // buttons 4 to 8; "-" hidden
    };
    const Case cases[] = {
        {1, {"", "Other items", "User formulas", "-", "-"}},
        {2, {"D65", "A", "Other items", "User formulas", "-"}},
        {3, {"D65", "A", "F2", "Other items", "User formulas"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.illuminants);
        std::vector<std::string> captions;
        op.onDialog(ItemDlg::IDD).call("read the buttons", Look([&captions](HWND dialog) {
            // From the fourth button on, the row depends on the illuminants. With one, the fourth
            // has no caption and the other items sit at index 4; with three, the names fill
            // indexes 3 to 5 and the other items move to index 6. Scripts that click by index must
            // allow for this.
            for (std::size_t i = 3; i < ItemDlg::kCategoryButtons.size(); ++i) {
                const int id = ItemDlg::kCategoryButtons[i];
                captions.push_back(Visible(dialog, id) ? ControlText(dialog, id) : "-");
            }
        })).click(IDCANCEL);
        EXPECT_EQ(MakeDialog(kLab, c.illuminants)->DoModal(), IDCANCEL);
        EXPECT_EQ(captions, c.captions);
    }
}

// The background a category button paints, read from a corner of its drawing.
COLORREF ButtonFace(HWND dialog, int id) {
    auto* button = dynamic_cast<CSXButton*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, id)));
    // CLR_INVALID is neither the grey nor the face colour, so a button that is missing or of
    // another class shows up as a mismatch.
    if (button == nullptr) return CLR_INVALID;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    // A new memory DC holds a bitmap of a single monochrome pixel, so a colour bitmap must be
    // selected before the button draws, or the pixel read back would tell nothing about its
    // background.
    bitmap.CreateBitmap(40, 40, 1, 32, nullptr);
    CBitmap* previous = dc.SelectObject(&bitmap);
    DRAWITEMSTRUCT item;
    item.hDC = dc.m_hDC;
    item.rcItem = RECT{0, 0, 40, 40};
    item.itemAction = ODA_DRAWENTIRE;
    button->DrawItem(&item);
    const COLORREF corner = dc.GetPixel(2, 2);
    // The bitmap has to leave the DC before its destructor runs, because GDI does not delete a
    // bitmap that is still selected.
    dc.SelectObject(previous);
    return corner;
}

TEST_F(SelectColorSpaceItemDlgTest, TheClickedCategoryStandsOutOfTheGreyBand) {
    std::vector<COLORREF> faces;
    op.onDialog(ItemDlg::IDD)
        .click(ItemDlg::kCategoryButtons[4])
        .call("draw the buttons", Look([&faces](HWND dialog) {
            for (const int id : ItemDlg::kCategoryButtons) faces.push_back(ButtonFace(dialog, id));
        }))
        .click(IDCANCEL);
    EXPECT_EQ(MakeDialog(kLab, 3)->DoModal(), IDCANCEL);
    const COLORREF grey = RGB(128, 128, 128);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // If the system's face colour happened to be this grey, the clicked button could not be told
    // from the rest and the comparison below would prove nothing.
    ASSERT_NE(face, grey);
    // Index 4 is the clicked button, which is the second illuminant when three are set. The other
    // seven must be grey, including the first one, so the mark has to follow the click.
    EXPECT_EQ(faces, (std::vector<COLORREF>{grey, grey, grey, grey, face, grey, grey, grey}));
}

TEST_F(SelectColorSpaceItemDlgTest, EveryCategoryShowsItsCaptionUnderItsImageAndEveryTabWhole) {
    // Three illuminants: all eight buttons show. The captions the dialog gives them and the tabs each
    // category puts up are known only once it runs.
    std::vector<std::string> faults;
    // Counts the looks that really ran. Without it, a script that stopped early would leave the
    // list of faults empty and the test would pass having checked little.
    int looked = 0;
    auto& script = op.onDialog(ItemDlg::IDD);
    // Queues a click and a look for each button in one script, so a single run of the dialog goes
    // through the eight categories in turn.
    for (std::size_t k = 0; k < ItemDlg::kCategoryButtons.size(); ++k) {
        const int id = ItemDlg::kCategoryButtons[k];
        script.click(id).call("look at the tabs and the captions", Look([&, id](HWND dialog) {
            ++looked;
            const HWND tabs = GetDlgItem(dialog, ItemDlg::kTabs);
            RECT inside{};
            GetClientRect(tabs, &inside);
            const auto count = static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                RECT tab{};
                SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
                // Tab rectangles and the client rectangle share the tab control's coordinates, so
                // a tab whose right side lies beyond the client area is partly hidden.
                if (tab.right > inside.right) faults.push_back("category " + std::to_string(id) + ": tab " + std::to_string(i) + " cut");
            }
            // The buttons not chosen draw their captions white on the grey band: below the image, and
            // clear of the button's edges, which a caption cut short would reach.
            const QImage picture = gdi::renderWindow(dialog);
            for (const int button : ItemDlg::kCategoryButtons) {
                // The chosen button is left out because it does not stand on the grey band; its
                // turn comes when another category is clicked. Hidden buttons and those without a
                // caption have no white text to look for.
                if (button == id || !Visible(dialog, button) || ControlText(dialog, button).empty()) continue;
                RECT r{};
                GetWindowRect(GetDlgItem(dialog, button), &r);
                POINT corner{r.left, r.top};
                // GetWindowRect answers in screen coordinates, while the picture is read from the
                // dialog's client origin, so the corner must be converted before it can be used as
                // a pixel offset.
                ScreenToClient(dialog, &corner);
                const int width = static_cast<int>(r.right - r.left);
                const int height = static_cast<int>(r.bottom - r.top);
                int below = 0;
                int atEdges = 0;
                // The image takes 30 rows from row 2, so the caption can start at row 32. White
                // pixels higher up may belong to the image and would say nothing about the
                // caption. A change of image size must be carried over to this number.
                for (int y = 2 + 30; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        if (picture.pixel(corner.x + x, corner.y + y) != qRgb(255, 255, 255)) continue;
                        ++below;
                        // The two outermost columns on either side count as the edge: for a button
                        // 60 wide these are x = 0, 1, 58 and 59.
                        if (x < 2 || x >= width - 2) ++atEdges;
                    }
                if (below == 0 || atEdges != 0)
                    faults.push_back("button " + ControlText(dialog, button) + ": caption " +
                                     (below == 0 ? "not under the image" : "cut at the edge"));
            }
        }));
    }
    script.click(IDCANCEL);

    EXPECT_EQ(MakeDialog(kLab, 3)->DoModal(), IDCANCEL);

    EXPECT_EQ(looked, 8);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(SelectColorSpaceItemDlgTest, TheButtonImagesAreThirtyPixelsSquare) {
    // The caption scan in the test before this one starts 30 rows below the image's top, so it
    // holds good only while the bitmaps keep this size.
    for (const UINT id : {10820u, 10821u, 10822u, 10823u}) {
        SCOPED_TRACE(id);
        const HBITMAP image = ::LoadBitmap(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_BITMAP), MAKEINTRESOURCE(id));
        ASSERT_NE(image, nullptr);
        BITMAP info{};
        ASSERT_NE(::GetObject(image, sizeof info, &info), 0);
        EXPECT_EQ(info.bmWidth, 30);
        EXPECT_EQ(info.bmHeight, 30);
        ::DeleteObject(image);
    }
}

TEST_F(SelectColorSpaceItemDlgTest, TheCategoryButtonShowsItsTabsAndOffers) {
    std::vector<int> offered;
    int tabs = 0;
    op.onDialog(ItemDlg::IDD)
        .click(ItemDlg::kCategoryButtons[4])  // other items, with one illuminant
        .select(ItemDlg::kTabs, 1)
        .call("read the offers", Look([&](HWND dialog) {
            // Read after the second tab is selected, since the available list shows the offers of
            // the current tab. The expected answer is the wavelength item alone.
            offered = Codes(GetDlgItem(dialog, ItemDlg::kAvailableList));
            tabs = static_cast<int>(SendMessage(GetDlgItem(dialog, ItemDlg::kTabs), TCM_GETITEMCOUNT, 0, 0));
        }))
        .click(IDCANCEL);
    EXPECT_EQ(MakeDialog(kLab)->DoModal(), IDCANCEL);
    EXPECT_EQ(tabs, 2);
    EXPECT_EQ(offered, std::vector<int>{-44000});
}

TEST_F(SelectColorSpaceItemDlgTest, TheWavelengthItemIsAddedOncePerWavelength) {
    bool boxEnabled = false;
    op.onDialog(ItemDlg::IDD)
        .click(ItemDlg::kCategoryButtons[4])
        .select(ItemDlg::kTabs, 1)
        .call("choose the wavelength item", Choose(ItemDlg::kAvailableList, {-44000}))
        .call("the box is open", Look([&boxEnabled](HWND dialog) { boxEnabled = Enabled(dialog, ItemDlg::kWavelengthBox); }))
        .selectText(ItemDlg::kWavelengthBox, "430")
        .click(ItemDlg::kAddButton)
        .call("choose it again", Choose(ItemDlg::kAvailableList, {-44000}))
        .selectText(ItemDlg::kWavelengthBox, "430")
        .click(ItemDlg::kAddButton)
        .call("and once more", Choose(ItemDlg::kAvailableList, {-44000}))
        .selectText(ItemDlg::kWavelengthBox, "440")
        .click(ItemDlg::kAddButton)
        .click(IDOK);
    auto dialog = MakeDialog(kLab);
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_TRUE(boxEnabled);
    std::vector<ItemMap> items;
    EXPECT_EQ(dialog->GetSelectedItems(items), 1);
    // An added wavelength gets a code of its own, counting on from -44000 in the order of adding:
    // 430 becomes -44001 and 440 becomes -44002. The second 430 adds nothing, so four items are
    // left and not five.
    EXPECT_EQ(CodesOf(items), (std::vector<int>{kLStar, kAStar, -44001, -44002}));
}

TEST_F(SelectColorSpaceItemDlgTest, TheSameItemUnderTwoIlluminantsIsTwoEntriesOfOneName) {
    std::vector<std::string> texts;
    op.onDialog(ItemDlg::IDD)
        .click(ItemDlg::kCategoryButtons[3])  // first illuminant
        .call("choose L*a*b*", Choose(ItemDlg::kAvailableList, {11100}))
        .click(ItemDlg::kAddButton)
        .click(ItemDlg::kCategoryButtons[4])  // second illuminant
        .call("choose L*a*b*", Choose(ItemDlg::kAvailableList, {21100}))
        .click(ItemDlg::kAddButton)
        .call("read the names", Look([&texts](HWND dialog) {
            const HWND chosen = GetDlgItem(dialog, ItemDlg::kChosenList);
            // The entries are found by code and not by position or name, since the names are
            // expected to be equal. A missing code would give an empty text and fail the
            // comparison.
            texts = {TextAt(chosen, IndexOfCode(chosen, 11100)), TextAt(chosen, IndexOfCode(chosen, 21100))};
        }))
        .click(IDOK);
    auto dialog = MakeDialog({}, 2);
    EXPECT_EQ(dialog->DoModal(), IDOK);
    std::vector<ItemMap> items;
    dialog->GetSelectedItems(items);
    EXPECT_EQ(CodesOf(items), (std::vector<int>{11100, 21100}));
    // The short name of the item, without its slot (Vocabrix item 25100).
    EXPECT_EQ(texts, (std::vector<std::string>{"L*a*b*", "L*a*b*"}));
}

TEST_F(SelectColorSpaceItemDlgTest, AddingAtTheCaretAfterAChoiceInTheChosenList) {
    op.onDialog(ItemDlg::IDD)
        .click(ItemDlg::kCategoryButtons[3])
        .call("choose a* among the chosen", Choose(ItemDlg::kChosenList, {kAStar}))
        .call("choose L*a*b* to add", Choose(ItemDlg::kAvailableList, {11100}))
        .click(ItemDlg::kAddButton)
        .click(IDOK);
    auto dialog = MakeDialog({{kLStar, "L*"}, {kAStar, "a*"}, {kBStar, "b*"}});
    EXPECT_EQ(dialog->DoModal(), IDOK);
    std::vector<ItemMap> items;
    dialog->GetSelectedItems(items);
    // The new item goes in front of the selected one: with a* selected at index 1, L*a*b* takes
    // index 1, and a* and b* move down by one.
    EXPECT_EQ(CodesOf(items), (std::vector<int>{kLStar, 11100, kAStar, kBStar}));
}

TEST_F(SelectColorSpaceItemDlgTest, LightSourceItemsOfAnySlotOpenWithoutTheirSlot) {
    std::vector<int> shown;
    op.onDialog(ItemDlg::IDD).call("read the chosen codes", Look([&shown](HWND dialog) {
        shown = Codes(GetDlgItem(dialog, ItemDlg::kChosenList));
    })).click(IDOK);
    auto dialog = MakeDialog({{kLStar, "L*"}, {21702, "Munsell V"}, {31703, "Munsell C"}, {11701, "Munsell H"}});
    EXPECT_EQ(dialog->DoModal(), IDOK);
    // The slot digit of the 17xx items is replaced by 4, so 21702, 31703 and 11701 open as 41702,
    // 41703 and 41701. L* keeps its 11101, so the rule does not extend to the colour values.
    EXPECT_EQ(shown, (std::vector<int>{kLStar, 41702, 41703, 41701}));
    std::vector<ItemMap> items;
    EXPECT_EQ(dialog->GetSelectedItems(items), 1);  // the codes handed back are new to the document
}

TEST_F(SelectColorSpaceItemDlgTest, ChangeCodesOfOkWithoutChangeAMoveAndAnAddition) {
    struct Case {
        const char* what;
        std::function<void(ui::DialogScript&)> work;
        // The value GetSelectedItems returns: 0 when the list is as it was, 1 when items were
        // added, 2 when items changed places. Removing items also gives 2, as the formula tests
        // and the one for clearing show.
        int expected;
    };
    const Case cases[] = {
        {"nothing", [](ui::DialogScript&) {}, 0},
        {"already at the top", [](ui::DialogScript& s) { s.call("choose L*", Choose(ItemDlg::kChosenList, {kLStar})).click(ItemDlg::kUpButton); }, 0},
        {"a* to the top", [](ui::DialogScript& s) { s.call("choose a*", Choose(ItemDlg::kChosenList, {kAStar})).click(ItemDlg::kTopButton); }, 2},
        {"a 1-nm value added", [](ui::DialogScript& s) {
             // Index 160 of the 1-nm list is 380 + 160 = 540 nm.
             s.click(ItemDlg::kCategoryButtons[1]).select(ItemDlg::kAvailableList, 160).click(ItemDlg::kAddButton);
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case adds its steps to the queued script through this reference. OK must be added
        // after them, as it closes the dialog.
        ui::DialogScript& script = op.onDialog(ItemDlg::IDD);
        c.work(script);
        script.click(IDOK);
        auto dialog = MakeDialog(kLab);
        EXPECT_EQ(dialog->DoModal(), IDOK);
        std::vector<ItemMap> items;
        EXPECT_EQ(dialog->GetSelectedItems(items), c.expected);
    }
}

TEST_F(SelectColorSpaceItemDlgTest, OkKeepsTheDecimalsItHadAndWorksOutNewOnes) {
    op.onDialog(ItemDlg::IDD)
        .click(ItemDlg::kCategoryButtons[1])
        .select(ItemDlg::kAvailableList, 160)  // 540 nm
        .click(ItemDlg::kAddButton)
        .click(ItemDlg::kCategoryButtons[2])
        .select(ItemDlg::kAvailableList, 0)  // property 2001
        .click(ItemDlg::kAddButton)
        .click(ItemDlg::kCategoryButtons[3])
        .call("choose a*", Choose(ItemDlg::kAvailableList, {kAStar}))
        .click(ItemDlg::kAddButton)
        .click(IDOK);
    // L* comes in with 3 and 5 decimals, which differ from the 2 and 4 that the dialog works out
    // for such a value. If OK recomputed existing items, the 3 and 5 would be lost.
    auto dialog = MakeDialog({{kLStar, "L*", 3, 5}});
    EXPECT_EQ(dialog->DoModal(), IDOK);
    std::vector<ItemMap> items;
    dialog->GetSelectedItems(items);
    // Stops here if the count is off, because the loop below indexes the four expected entries by
    // the position in items.
    ASSERT_EQ(items.size(), 4u);
    struct Expected {
        int code;
        int decimals;
        int second;
    };
    // Spectral values show 2 decimals, L*a*b* values 2 (Vocabrix table); the second decimals are twice those.
    const Expected expected[] = {{kLStar, 3, 5}, {540, 2, 4}, {2001, 0, 0}, {kAStar, 2, 4}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].id);
        EXPECT_EQ(items[i].id, expected[i].code);
        EXPECT_EQ(items[i].data1, expected[i].decimals);
        EXPECT_EQ(items[i].data2, expected[i].second);
    }
    // The name is made from the wavelength, as spectral values are not in the lists passed to the
    // constructor.
    EXPECT_EQ(items[1].name, "540nm");
}

// In this order the columns are A for L*, B for a*, C for b*, D for formula 1 and E for formula 2.
// The expected grid forms are worked out from these letters.
const std::vector<ItemMap> kTwoFormulas = {{kLStar, "L*"}, {kAStar, "a*"}, {kBStar, "b*"}, {kFormula1, "F1"}, {kFormula2, "F2"}};

// Formula 1 uses a*, formula 2 uses b* and L*.
std::unique_ptr<ItemDlg> WithTwoFormulas(std::unique_ptr<ItemDlg> dialog) {
    // A token is an item code and a condition number joined by $, in square brackets. Both
    // formulas must be set before DoModal, since the dialog reads from them which entries are in
    // use.
    dialog->SetFormula(kFormula1, "[11102$0]*2");
    dialog->SetFormula(kFormula2, "[11103$0]+[11101$0]");
    return dialog;
}

void ExpectOnlyFormula2Left(ItemDlg& dialog) {
    std::vector<ItemMap> items;
    EXPECT_EQ(dialog.GetSelectedItems(items), 2);
    // a* goes because formula 1 alone used it; L* and b* stay because formula 2 refers to them.
    EXPECT_EQ(CodesOf(items), (std::vector<int>{kLStar, kBStar, kFormula2}));
    ASSERT_EQ(dialog.GetFormulaCount(), 1);
    // b* moved up to the second column.
    EXPECT_EQ(FormulaOf(dialog, 1), (Formula{false, kFormula2, "=B@0+A@0", "[11103$0]+[11101$0]"}));
}

TEST_F(SelectColorSpaceItemDlgTest, RemovingAFormulaTakesAlongWhatOnlyItUses) {
    // Starts with the value the test does not want, so a look that never ran fails the check after
    // the dialog. The flags in the other tests are set up the same way.
    bool removeForUsedEntry = true;
    op.onDialog(ItemDlg::IDD)
        .call("choose b*, which formula 2 uses", Choose(ItemDlg::kChosenList, {kBStar}))
        .call("remove is off", Look([&removeForUsedEntry](HWND dialog) { removeForUsedEntry = Enabled(dialog, ItemDlg::kRemoveButton); }))
        .call("choose formula 1 with a*", Choose(ItemDlg::kChosenList, {kAStar, kFormula1}))
        .click(ItemDlg::kRemoveButton)
        .click(IDOK);
    // The selection joins a* with the formula that uses it, and nothing else refers to a*, so
    // remove is available. b* alone is refused because formula 2 would be left pointing at a
    // missing item.
    auto dialog = WithTwoFormulas(MakeDialog(kTwoFormulas));
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_FALSE(removeForUsedEntry);
    ExpectOnlyFormula2Left(*dialog);
}

// Finishing edit mode turns remove on whatever is selected; an entry that another formula uses still stays.
TEST_F(SelectColorSpaceItemDlgTest, AnEntryAnotherFormulaUsesStays) {
    op.onDialog(ItemDlg::IDD)
        .call("choose formula 1", Choose(ItemDlg::kChosenList, {kFormula1}))
        .click(ItemDlg::kEditFormulaButton)
        .call("choose a* and b* with it", Choose(ItemDlg::kChosenList, {kAStar, kBStar, kFormula1}))
        .click(ItemDlg::kEditFormulaButton)
        .click(ItemDlg::kRemoveButton)
        .click(IDOK);
    auto dialog = WithTwoFormulas(MakeDialog(kTwoFormulas));
    EXPECT_EQ(dialog->DoModal(), IDOK);
    // b* was selected for removal too, yet the outcome is the same as in the test above: the check
    // for use by other formulas is made at removal and not just when the button is enabled.
    ExpectOnlyFormula2Left(*dialog);
}

// The operator adds formula 1, starts editing it, types the formula and finishes.
ui::DialogScript& EditFormula1(ui::DialogScript& script, const std::string& typed) {
    return script.click(ItemDlg::kCategoryButtons[5])  // user formulas, with one illuminant
        .call("choose formula 1", [](HWND dialog) {
            // Choose is a protected member of the fixture and out of reach for this free function,
            // so the two selections are written out here.
            const HWND list = GetDlgItem(dialog, ItemDlg::kAvailableList);
            return ui::selectItems(list, {IndexOfCode(list, kFormula1)});
        })
        .click(ItemDlg::kAddButton)
        .call("choose it among the chosen", [](HWND dialog) {
            const HWND list = GetDlgItem(dialog, ItemDlg::kChosenList);
            return ui::selectItems(list, {IndexOfCode(list, kFormula1)});
        })
        .click(ItemDlg::kEditFormulaButton)
        .setText(ItemDlg::kFormulaEdit, typed)
        .click(ItemDlg::kEditFormulaButton);
}

TEST_F(SelectColorSpaceItemDlgTest, AFormulaTypedByTheOperatorIsHandedBackInItsForms) {
    std::string shown;
    bool editable = true;
    // The helper ends with the click that finishes editing, so the look that follows sees the
    // formula box after edit mode: same text, but disabled.
    EditFormula1(op.onDialog(ItemDlg::IDD), "[L*$SCI]-[L*$SCE]")
        .call("read the formula", Look([&](HWND dialog) {
            shown = ControlText(dialog, ItemDlg::kFormulaEdit);
            editable = Enabled(dialog, ItemDlg::kFormulaEdit);
        }))
        .click(IDOK);
    auto dialog = MakeDialog(kLab);
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(shown, "[L*$SCI]-[L*$SCE]");
    EXPECT_FALSE(editable);
    EXPECT_TRUE(MessageIds().empty());
    ASSERT_EQ(dialog->GetFormulaCount(), 1);
    // SCI is stored as condition 101 and SCE as 102. L* is the first chosen item, hence column A
    // in both terms. The formula was typed in this run, so it is reported as changed.
    EXPECT_EQ(FormulaOf(*dialog, 1), (Formula{true, kFormula1, "=A@101-A@102", "[11101$101]-[11101$102]"}));
}

TEST_F(SelectColorSpaceItemDlgTest, TokensWithoutAConditionAreRewrittenWhenEditingEnds) {
    for (const char* typed : {"[L*]", "[L*$XYZ]"}) {
        SCOPED_TRACE(typed);
        std::string shown;
        EditFormula1(op.onDialog(ItemDlg::IDD), typed)
            .call("read the formula", Look([&shown](HWND dialog) { shown = ControlText(dialog, ItemDlg::kFormulaEdit); }))
            .click(IDOK);
        auto dialog = MakeDialog(kLab);
        EXPECT_EQ(dialog->DoModal(), IDOK);
        // A missing condition and the unknown name XYZ are both turned into condition 0, and no
        // message is needed for it. The box shows the rewritten token, so the operator sees what
        // is stored.
        EXPECT_EQ(shown, "[L*$0]");
        EXPECT_EQ(FormulaOf(*dialog, 1).text, "[11101$0]");
    }
}

TEST_F(SelectColorSpaceItemDlgTest, ItemsAreInsertedAsTokensAtTheCaret) {
    std::string shown;
    bool insertForFormula = true;
    op.onDialog(ItemDlg::IDD)
        .call("choose formula 1", Choose(ItemDlg::kChosenList, {kFormula1}))
        .call("insert is off for a formula", Look([&](HWND dialog) { insertForFormula = Enabled(dialog, ItemDlg::kInsertItemButton); }))
        .click(ItemDlg::kEditFormulaButton)
        .setText(ItemDlg::kFormulaEdit, "-")
        .call("choose L*", Choose(ItemDlg::kChosenList, {kLStar}))
        .click(ItemDlg::kInsertItemButton)
        .call("a double-click on a*", [](HWND dialog) {
            const HWND list = GetDlgItem(dialog, ItemDlg::kChosenList);
            return ui::doubleClickItem(list, IndexOfCode(list, kAStar));
        })
        .call("read the formula", Look([&shown](HWND dialog) { shown = ControlText(dialog, ItemDlg::kFormulaEdit); }))
        .click(ItemDlg::kEditFormulaButton)
        .click(IDOK);
    auto dialog = MakeDialog({{kLStar, "L*"}, {kAStar, "a*"}, {kFormula1, "F1"}});
    // An empty text is the starting point, so whatever is typed makes the formula differ from it
    // and the changed flag must come back true.
    dialog->SetFormula(kFormula1, "");
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_FALSE(insertForFormula);
    // The button puts L* after the typed minus sign and the double-click puts a* after that, so
    // the caret moves past each token. No operator is set between them, and finishing accepts the
    // result as it stands.
    EXPECT_EQ(shown, "-[L*$0][a*$0]");
    EXPECT_EQ(FormulaOf(*dialog, 1), (Formula{true, kFormula1, "=-A@0B@0", "-[11101$0][11102$0]"}));
}

TEST_F(SelectColorSpaceItemDlgTest, AnUnbalancedFormulaIsRefusedAndEditingGoesOn) {
    std::string caption;
    bool clearShown = false;
    bool addEnabled = true;
    // The last bracket is left open, so the finishing click in the helper is refused and the
    // dialog remains in edit mode. The script then replaces the text and clicks the same button
    // again to get out.
    EditFormula1(op.onDialog(ItemDlg::IDD), "[L*$SCI]-[L*")
        .call("look at edit mode", Look([&](HWND dialog) {
            caption = ControlText(dialog, ItemDlg::kEditFormulaButton);
            clearShown = Visible(dialog, ItemDlg::kClearFormulaButton);
            addEnabled = Enabled(dialog, ItemDlg::kAddButton);
        }))
        .setText(ItemDlg::kFormulaEdit, "[L*$SCI]")
        .click(ItemDlg::kEditFormulaButton)
        .click(IDOK);
    auto dialog = MakeDialog(kLab);
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(caption, "Finish formula");
    EXPECT_TRUE(clearShown);
    // While a formula is being edited the list cannot be added to; the button's caption and the
    // clear button show the same state from the other side.
    EXPECT_FALSE(addEnabled);
    // Once as the finish button takes the focus from the edit, once for the finish itself: the platform's
    // click goes on after the message.
    EXPECT_EQ(MessageIds(), (std::vector<UINT>{ItemDlg::kInvalidFormulaMessage, ItemDlg::kInvalidFormulaMessage}));
    // The corrected text is what counts in the end; nothing of the refused one is left.
    EXPECT_EQ(FormulaOf(*dialog, 1).grid, "=A@101");
}

// Leaving the edit for the clear button checks nothing: the half-typed formula is about to go.
TEST_F(SelectColorSpaceItemDlgTest, ClearingEmptiesTheFormulaWithoutCheckingWhatWasTyped) {
    std::string shown = "x";
    op.onDialog(ItemDlg::IDD)
        .call("choose formula 1", Choose(ItemDlg::kChosenList, {kFormula1}))
        .click(ItemDlg::kEditFormulaButton)
        .setText(ItemDlg::kFormulaEdit, "[L*$SCI]-[")
        .click(ItemDlg::kClearFormulaButton)
        .call("read the formula", Look([&shown](HWND dialog) { shown = ControlText(dialog, ItemDlg::kFormulaEdit); }))
        .click(ItemDlg::kEditFormulaButton)
        .click(IDOK);
    auto dialog = MakeDialog({{kLStar, "L*"}, {kFormula1, "F1"}});
    dialog->SetFormula(kFormula1, "[11101$0]");
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(shown, "");
    EXPECT_TRUE(MessageIds().empty());
    // Clearing empties the formula but does not remove its entry: it is still handed back as
    // formula 1, with a bare = as grid form and an empty text, and counts as changed.
    EXPECT_EQ(FormulaOf(*dialog, 1), (Formula{true, kFormula1, "=", ""}));
}

TEST_F(SelectColorSpaceItemDlgTest, OkAndCancelInEditModeAskFirst) {
    struct Case {
        int answer;
        std::vector<UINT> questions;
    };
    const UINT q = ItemDlg::kLeaveEditModeQuestion;
    const Case cases[] = {
        {IDOK, {q}},          // Cancel closes at once
        {IDCANCEL, {q, q}},   // OK and Cancel both stay; Cancel after finishing closes without asking
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The message box records outlast a dialog, so they are emptied for each case; otherwise
        // the second would also count the question of the first.
        AfxClearMessageBoxRecords();
        ui::ScriptedOperator person;
        AfxSetOperator(&person);
        person.answerMessageBox(q, c.answer);
        ui::DialogScript& script = person.onDialog(ItemDlg::IDD)
            .call("choose formula 1", Choose(ItemDlg::kChosenList, {kFormula1}))
            .click(ItemDlg::kEditFormulaButton);
        // With Cancel as the answer, both OK and Cancel leave the dialog open in edit mode, which
        // makes two questions. The next click finishes the formula, so the closing Cancel below
        // asks nothing. With OK as the answer, that closing Cancel is the one that asks.
        if (c.answer == IDCANCEL) script.click(IDOK).click(IDCANCEL).click(ItemDlg::kEditFormulaButton);
        script.click(IDCANCEL);
        auto dialog = MakeDialog({{kLStar, "L*"}, {kFormula1, "F1"}});
        dialog->SetFormula(kFormula1, "[11101$0]");
        EXPECT_EQ(dialog->DoModal(), IDCANCEL);
        // The shared operator goes back in before the assertion that can leave the function early,
        // so the framework is not left with a pointer to person after it is destroyed.
        AfxSetOperator(&op);
        EXPECT_EQ(MessageIds(), c.questions);
        const std::vector<AfxMessageBoxRecord> records = AfxGetMessageBoxRecords();
        // Guards the front() call below, which is undefined on an empty vector.
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.front().type, static_cast<UINT>(MB_OKCANCEL | MB_ICONWARNING));
        EXPECT_TRUE(person.problems().empty());
    }
}

TEST_F(SelectColorSpaceItemDlgTest, AMovedItemChangesItsColumnButNotTheFormula) {
    std::string shown;
    op.onDialog(ItemDlg::IDD)
        .call("choose formula 1", Choose(ItemDlg::kChosenList, {kFormula1}))
        .call("read the formula", Look([&shown](HWND dialog) { shown = ControlText(dialog, ItemDlg::kFormulaEdit); }))
        .call("choose L*", Choose(ItemDlg::kChosenList, {kLStar}))
        .click(ItemDlg::kDownButton)
        .click(ItemDlg::kDownButton)
        .click(ItemDlg::kDownButton)
        .click(IDOK);
    auto dialog = MakeDialog({{kLStar, "L*"}, {kAStar, "a*"}, {kBStar, "b*"}, {kCStar, "C*"}, {kFormula1, "F1"}});
    dialog->SetFormula(kFormula1, "[11101$101]");
    EXPECT_EQ(dialog->DoModal(), IDOK);
    // Selecting a formula shows it in its readable form even outside edit mode: code 11101 appears
    // as L* and condition 101 as SCI.
    EXPECT_EQ(shown, "[L*$SCI]");
    // The formula text is what it was.
    EXPECT_EQ(FormulaOf(*dialog, 1), (Formula{false, kFormula1, "=D@101", "[11101$101]"}));
}

TEST_F(SelectColorSpaceItemDlgTest, ClearAllEmptiesTheListAndTheFormulas) {
    op.onDialog(ItemDlg::IDD).click(ItemDlg::kClearAllButton).click(IDOK);
    auto dialog = MakeDialog({{kLStar, "L*"}, {kFormula1, "F1"}});
    dialog->SetFormula(kFormula1, "[11101$0]");
    EXPECT_EQ(dialog->DoModal(), IDOK);
    std::vector<ItemMap> items;
    // Emptying the list counts as a change of what was there, so the answer is 2, as for removing
    // single items. OK is accepted with nothing chosen.
    EXPECT_EQ(dialog->GetSelectedItems(items), 2);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(dialog->GetFormulaCount(), 0);
}

}  // namespace
