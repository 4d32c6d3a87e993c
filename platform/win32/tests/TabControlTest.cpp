// The tab control worked by a person: a click on a tab takes the focus and turns to the tab; with the focus,
// Left and Right turn to the tab beside the current one and Home and End to the first and the last, the row
// ending at both ends. Each turn asks the parent first (TCN_SELCHANGING, which may refuse it) and then tells
// it (TCN_SELCHANGE), and the tab the control reports as focused is the current one.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/CommonControls.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"

namespace {

constexpr int kTabsId = 20;

// A parent that writes down the tab control's notifications and refuses a change while told to.
struct Parent {
    Parent() : hwnd(testsupport::createWindow(&handler, nullptr, WS_POPUP | WS_VISIBLE, 0, "", RECT{0, 0, 300, 200})) {
        InitCommonControls();
        tabs = CreateWindowEx(0, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 300, 200, hwnd,
                              reinterpret_cast<HMENU>(kTabsId), nullptr, nullptr);
        for (const char* title : {"Data", "Instrument", "Picture"}) {
            TCITEM item;
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<LPSTR>(title);
            SendMessage(tabs, TCM_INSERTITEM, SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0), reinterpret_cast<LPARAM>(&item));
        }
    }
    ~Parent() { DestroyWindow(hwnd); }
    int current() const { return static_cast<int>(SendMessage(tabs, TCM_GETCURSEL, 0, 0)); }
    int focused() const { return static_cast<int>(SendMessage(tabs, TCM_GETCURFOCUS, 0, 0)); }
    LPARAM centreOf(int tab) const {
        RECT r{};
        SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&r));
        return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    std::vector<UINT> codes;
    int currentWhenAsked = -1;  // the current tab when TCN_SELCHANGING came: the change has not happened yet
    bool refuse = false;
    testsupport::Handler handler = [this](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_NOTIFY) return std::nullopt;
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->hwndFrom != tabs || static_cast<int>(header->idFrom) != kTabsId) return std::nullopt;
        codes.push_back(header->code);
        if (header->code != TCN_SELCHANGING) return 0;
        currentWhenAsked = current();
        return refuse ? TRUE : FALSE;
    };
    HWND hwnd;
    HWND tabs = nullptr;
};

const std::vector<UINT> kTurned{TCN_SELCHANGING, TCN_SELCHANGE};
const std::vector<UINT> kRefused{TCN_SELCHANGING};
const std::vector<UINT> kNone{};

TEST(TabControlKeys, ArrowsHomeAndEndTurnTheTabsAskingAndTellingTheParent) {
    struct Case {
        const char* what;
        UINT key;
        bool refuse;
        int from;
        int reached;
        std::vector<UINT> codes;
    };
    const Case cases[] = {
        {"Right to the next tab", VK_RIGHT, false, 0, 1, kTurned},
        {"Left to the tab before", VK_LEFT, false, 2, 1, kTurned},
        {"End to the last", VK_END, false, 0, 2, kTurned},
        {"Home to the first", VK_HOME, false, 2, 0, kTurned},
        {"Right on the last tab: the row ends", VK_RIGHT, false, 2, 2, kNone},
        {"Left on the first tab: the row ends", VK_LEFT, false, 0, 0, kNone},
        {"Home on the first tab", VK_HOME, false, 0, 0, kNone},
        {"Right refused by the parent", VK_RIGHT, true, 0, 0, kRefused},
        {"End refused by the parent", VK_END, true, 1, 1, kRefused},
        {"Down is no turn", VK_DOWN, false, 1, 1, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Parent parent;
        SendMessage(parent.tabs, TCM_SETCURSEL, static_cast<WPARAM>(c.from), 0);
        SetFocus(parent.tabs);
        parent.refuse = c.refuse;

        SendMessage(parent.tabs, WM_KEYDOWN, c.key, 0);

        EXPECT_EQ(parent.current(), c.reached);
        EXPECT_EQ(parent.focused(), c.reached);
        EXPECT_EQ(parent.codes, c.codes);
        if (!c.codes.empty()) {
            EXPECT_EQ(parent.currentWhenAsked, c.from) << "asked after the change";
        }
    }
}

TEST(TabControlKeys, AClickTakesTheFocusAndTurnsToTheTabUnlessRefused) {
    struct Case {
        const char* what;
        int clicked;
        bool refuse;
        int reached;
        std::vector<UINT> codes;
    };
    const Case cases[] = {
        {"another tab", 1, false, 1, kTurned},
        {"the current tab", 0, false, 0, kNone},
        {"another tab, refused", 2, true, 0, kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Parent parent;
        SetFocus(parent.hwnd);
        parent.refuse = c.refuse;

        SendMessage(parent.tabs, WM_LBUTTONDOWN, MK_LBUTTON, parent.centreOf(c.clicked));

        EXPECT_EQ(GetFocus(), parent.tabs) << "the click left the focus elsewhere";
        EXPECT_EQ(parent.current(), c.reached);
        EXPECT_EQ(parent.codes, c.codes);
        // With the focus taken, the arrows turn on from the tab reached.
        parent.codes.clear();
        parent.refuse = false;
        SendMessage(parent.tabs, WM_KEYDOWN, VK_RIGHT, 0);
        EXPECT_EQ(parent.current(), c.reached + 1);
    }
}

}  // namespace
