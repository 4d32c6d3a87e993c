// Connecting the simulation through its model dialog, answered by the scripted operator and by the
// batch runs' default operator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InstrumentId.h"
#include "ZeltDemoTestAccess.h"
#include "mfc/ResourceHandle.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"
#include "win32/Window.h"

namespace {

// Both numbers must match the ids in the driver's dialog resource, or the script finds neither
// dialog nor list.
constexpr UINT kConnectionDialog = 4000;
constexpr int kModelList = 4001;

// What the dialog shows when it opens.
struct DialogView {
    std::string caption;
    std::vector<std::string> entries;
    // An empty selection reads as -1, so -2 shows that the dialog was never read.
    int selected = -2;
    // Starts as true because the test expects false: a step that did not run cannot pass.
    bool hasCancel = true;
};

// The returned action keeps a reference, so the view must live until the dialog has been answered.
ui::DialogScript::Action readInto(DialogView& view) {
    return [&view](HWND dialog) {
        char text[64] = {};
        GetWindowText(dialog, text, static_cast<int>(sizeof text));
        view.caption = text;
        HWND list = GetDlgItem(dialog, kModelList);
        const int count = static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
        view.entries.clear();
        for (int i = 0; i < count; ++i) {
            char entry[64] = {};
            // CB_GETLBTEXT takes no buffer length, so an entry must fit into 63 characters and the
            // terminator.
            SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
            view.entries.emplace_back(entry);
        }
        view.selected = static_cast<int>(SendMessage(list, CB_GETCURSEL, 0, 0));
        view.hasCancel = GetDlgItem(dialog, IDCANCEL) != nullptr;
        return true;
    };
}

class ZeltDemoConnection : public ZeltDemoFixture {
protected:
    CString name() const { return strategy->getInstrumentId()->getName(); }

    // Declared before the object that installs it, so it is destroyed after it and the installed
    // operator stays valid throughout.
    ui::ScriptedOperator op;
    ui::ScopedOperator installed{op};
};

}  // namespace

TEST_F(ZeltDemoConnection, TheOperatorsChoiceIsTheSimulatedModel) {
    struct Case {
        // The position in the list, counted from 0; the model number is one higher.
        int entry;
        int model;
        const char* name;
        std::size_t values;  // X, Y, Z or a spectrum
    };
    const Case cases[] = {
        {0, 1, "Varo-20", 3},
        {1, 2, "Varo-10A", 3},
        {2, 3, "Varo-30", 401},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        strategy->disconnect();
        // The answer has to be queued first, because connect does not return until the dialog has
        // closed.
        op.onDialog(kConnectionDialog).select(kModelList, c.entry).click(IDOK);

        EXPECT_EQ(strategy->connect(), 0);

        EXPECT_EQ(ZeltDemoTestAccess::model(*demo), c.model);
        EXPECT_EQ(name(), c.name);
        EXPECT_EQ(strategy->checkInstrumentEnable(), 0);
        std::vector<MeasuringData> results;
        ASSERT_EQ(strategy->doMeasurement(results, nullptr), 0);
        ASSERT_EQ(results.size(), 1U);
        // The count shows which path measured: three values from the colour meters, 401 from the
        // spectral model.
        EXPECT_EQ(results[0].values.size(), c.values);
    }
    // One OK for each case shows that every connect really went through the dialog.
    EXPECT_EQ(op.results(kConnectionDialog), (std::vector<INT_PTR>{IDOK, IDOK, IDOK}));
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(ZeltDemoConnection, TheListKeepsItsOrderAndShowsTheCurrentModel) {
    struct Case {
        int current;
        int selected;
    };
    // Model 0 (not connected) shows the first entry.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        connectAs(c.current);
        DialogView seen;
        // The view is filled while connect runs. Closing without OK then ends it with -10, so the
        // current model survives the look.
        op.onDialog(kConnectionDialog).call("read the dialog", readInto(seen)).close();
        EXPECT_EQ(strategy->connect(), -10);
        EXPECT_EQ(seen.caption, "Connection(Demo)");
        // The list has the sorted style, yet the models stay in the order they are offered.
        EXPECT_EQ(seen.entries, (std::vector<std::string>{"Varo-20", "Varo-10A", "Varo-30"}));
        EXPECT_EQ(seen.selected, c.selected);
        EXPECT_FALSE(seen.hasCancel);
    }
}

TEST_F(ZeltDemoConnection, ClosingTheDialogChangesNothing) {
    connectAs(3);
    const HINSTANCE callersResources = AfxGetResourceHandle();
    // Picks another model before closing, to show that a choice in the list counts only with OK.
    op.onDialog(kConnectionDialog).select(kModelList, 0).close();

    EXPECT_EQ(strategy->connect(), -10);

    EXPECT_EQ(ZeltDemoTestAccess::model(*demo), 3);
    EXPECT_EQ(name(), "Varo-30");
    EXPECT_EQ(op.results(kConnectionDialog), std::vector<INT_PTR>{IDCANCEL});
    // The resource scope in connect must also restore the caller's handle when the dialog is
    // dismissed.
    EXPECT_EQ(AfxGetResourceHandle(), callersResources);
}

TEST_F(ZeltDemoConnection, BatchRunsConnectTheModelTheDialogProposes) {
    ui::DefaultOperator batch;
    // Takes over from the fixture's operator until the end of this test, so no script is needed.
    const ui::ScopedOperator batchInstalled{batch};
    const HINSTANCE callersResources = AfxGetResourceHandle();

    // Never connected: the first entry.
    EXPECT_EQ(strategy->connect(), 0);
    EXPECT_EQ(name(), "Varo-20");
    // Once connected, the model stays what it was.
    connectAs(3);
    // The dialog opens on the model passed to it, so accepting it unchanged connects entry 2,
    // model 3, again.
    EXPECT_EQ(strategy->connect(), 0);
    EXPECT_EQ(name(), "Varo-30");

    // Two entries show that batch runs pass through the dialog too, rather than around it.
    EXPECT_EQ(batch.log(), (std::vector<std::string>{"dialog 4000: IDOK", "dialog 4000: IDOK"}));
    EXPECT_EQ(AfxGetResourceHandle(), callersResources);
}
