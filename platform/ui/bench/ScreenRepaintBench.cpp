// Repainting a 1280 x 1024 frame full of controls on the screen (an X server of the benchmark's own):
// invalidated, painted through the message loop's WM_PAINT and put on the screen. The whole frame, and
// one control of it, to show that only what changed is painted.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "XvfbServer.h"
#include "mfc/CFrameWnd.h"
#include "ui/Screen.h"
#include "ui/ScreenSession.h"
#include "ui/ScreenWindow.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"
#include "win32/Dialogs.h"
#include "win32/Messages.h"
#include "win32/Paint.h"

namespace {

// The size serves both the frame's rectangle and the pixel count reported by the full repaint.
constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// Handles every message waiting, the WM_PAINTs the loop hands out included, then puts what was painted on
// the screen.
void paintAndShow() {
    MSG msg;
    // PeekMessage returns FALSE on an empty queue instead of blocking, so the loop ends once
    // nothing more is waiting. An invalidated window gets its WM_PAINT from this loop, which is
    // why callers only need to invalidate.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    ui::detail::ScreenSession::current()->flush();
}

// One set-up shared by both benchmarks. A non-empty error means that the set-up stopped early or
// the frame was not shown; frame and list may then still be null, so callers test error before
// touching them.
struct Screen {
    std::unique_ptr<testing_support::XvfbServer> server;
    CFrameWnd* frame = nullptr;
    HWND list = nullptr;
    std::string error;

    Screen() {
        server = std::make_unique<testing_support::XvfbServer>();
        if (!server->running()) {
            error = server->error();
            return;
        }
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (!ui::startScreen("platform_ui_bench")) {
            error = "no screen on " + server->display();
            return;
        }
        InitCommonControls();
        // There is no matching delete: an MFC frame deletes itself when its window is destroyed,
        // which the destructor below brings about.
        frame = new CFrameWnd;
        frame->Create(nullptr, "Repainted", WS_POPUP, CRect(0, 0, kWidth, kHeight));
        // Rows of labels, edits and buttons, and a list of samples down the right.
        for (int row = 0; row < 40; ++row) {
            for (int column = 0; column < 4; ++column) {
                // Columns start at x = 10, 240, 470 and 700, so the last button ends at 700 + 160
                // + 50 = 910, left of the list at 940. The last row starts at y = 10 + 39 * 25 =
                // 985 and still fits the height of 1024.
                const int x = 10 + column * 230;
                const int y = 10 + row * 25;
                // Numbers run along the rows: row 2, column 1 gives 2 * 4 + 1 + 1, "Value 10".
                const std::string label = "Value " + std::to_string(row * 4 + column + 1);
                CreateWindowEx(0, WC_STATIC, label.c_str(), WS_CHILD | WS_VISIBLE, x, y + 3, 70, 16, frame->m_hWnd,
                               nullptr, nullptr, nullptr);
                CreateWindowEx(0, WC_EDIT, "0.3127", WS_CHILD | WS_VISIBLE | WS_BORDER, x + 75, y, 80, 20,
                               frame->m_hWnd, nullptr, nullptr, nullptr);
                CreateWindowEx(0, WC_BUTTON, "Set", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x + 160, y, 50, 20,
                               frame->m_hWnd, nullptr, nullptr, nullptr);
            }
        }
        list = CreateWindowEx(WS_EX_CLIENTEDGE, WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 940, 10, 330,
                              1000, frame->m_hWnd, nullptr, nullptr, nullptr);
        LVCOLUMN column;
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 300;
        // The structure's text pointer is not const because the same structure also serves to read
        // texts back; an insertion only reads from it.
        column.pszText = const_cast<char*>("Sample");
        SendMessage(list, LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&column));
        for (int i = 0; i < 60; ++i) {
            const std::string text = "Sample " + std::to_string(i + 1);
            LVITEM item;
            item.mask = LVIF_TEXT;
            item.iItem = i;
            item.pszText = const_cast<char*>(text.c_str());
            SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
        }
        frame->ShowWindow(SW_SHOW);
        // Exposure is reported by the X server some time after ShowWindow, so messages are handled
        // until it arrives. The limit counts passes, not time.
        for (int tries = 0; tries < 1000 && !shown(); ++tries) paintAndShow();
        if (!shown()) error = "the frame did not come on the screen";
    }

    bool shown() const {
        // A frame without a screen window yet counts as not shown, as does one whose window is not
        // exposed.
        ui::detail::ScreenWindow* window = ui::detail::ScreenSession::current()->windowOf(frame->m_hWnd);
        return window && window->isExposed();
    }

    // The frame goes before the screen, the screen before its server.
    ~Screen() {
        if (frame) frame->DestroyWindow();
        ui::stopScreen();
    }
};

std::unique_ptr<Screen> g_screen;

Screen& screen() {
    // Made at the first use, so a run that merely lists the benchmarks starts no server.
    if (!g_screen) g_screen = std::make_unique<Screen>();
    return *g_screen;
}

void BM_FullRepaintOfAFrame(benchmark::State& state) {
    Screen& s = screen();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    for (auto _ : state) {
        // This only marks the frame and its controls as needing paint; without RDW_UPDATENOW the
        // painting itself happens in paintAndShow.
        RedrawWindow(s.frame->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        paintAndShow();
    }
    // An item is a pixel, 1280 * 1024 = 1310720 for one iteration. The 64-bit iteration count
    // comes first in the product, so the multiplication does not overflow an int after some 1638
    // iterations.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FullRepaintOfAFrame)->Unit(benchmark::kMillisecond);

void BM_RepaintOfOneList(benchmark::State& state) {
    Screen& s = screen();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    for (auto _ : state) {
        // Only the list is invalidated, so the difference from the full repaint shows what leaving
        // the other controls alone saves.
        InvalidateRect(s.list, nullptr, TRUE);
        paintAndShow();
    }
}
BENCHMARK(BM_RepaintOfOneList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Taken down here, while main still runs, so that the window and the screen do not outlive it
    // into the destruction of static objects.
    g_screen.reset();
    return 0;
}
