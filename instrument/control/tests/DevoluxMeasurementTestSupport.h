#pragma once
// What the measurement tests share: a main window that fetches each finished measurement as the
// application's main window does, an operator that remembers the measurement dialog, and a look at the
// dialog's controls.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConcreteSensor.h"
#include "Devolux.h"
#include "TestSupport.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"
#include "win32/Dialogs.h"
#include "win32/Window.h"

namespace measurement_test {

constexpr UINT kMeasurementDialog = 5301;
constexpr UINT kMeasurementFinished = 1526;
constexpr int kStatusText = 1703;
constexpr int kIntervalText = 1702;
constexpr int kRestText = 1710;

inline std::string controlText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// Remembers the measurement dialog, so that a test can look at it and act on it while it runs.
class MeasurementOperator : public ui::ScriptedOperator {
public:
    void dialogOpened(HWND dialog, UINT dialogId, bool modal) override {
        if (dialogId == kMeasurementDialog) {
            measurementDialog = dialog;
        }
        ScriptedOperator::dialogOpened(dialog, dialogId, modal);
    }

    HWND measurementDialog = nullptr;
};

// What the main window fetched when it was told that a measurement had finished.
struct FinishedMeasurement {
    int count = -1;
    std::vector<MeasData> data;
    // The dialog's status line, interval and remaining time at that moment.
    std::string status;
    std::string interval;
    std::string rest;
};

// The application's main window as the drivers and the measurement know it. On message 1526 it fetches
// the measurement with getIntervalMesurementData, as the application does.
class MainWindow {
public:
    MainWindow(Devolux& control, const MeasurementOperator& op) : m_control(control), m_operator(op) {
        static const bool registered = [] {
            WNDCLASS windowClass;
            windowClass.lpfnWndProc = &MainWindow::procedure;
            windowClass.lpszClassName = "DevoluxMeasurementMain";
            return RegisterClass(&windowClass) != 0;
        }();
        if (registered) {
            m_hwnd = CreateWindow("DevoluxMeasurementMain", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
            SetWindowLongPtr(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        }
        ConcreteSensor::setMainWindow(m_hwnd);
    }
    ~MainWindow() {
        ConcreteSensor::setMainWindow(nullptr);
        if (m_hwnd != nullptr) {
            DestroyWindow(m_hwnd);
        }
    }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    std::vector<FinishedMeasurement> finished;
    // Called after each fetch (a test's own doing while the dialog is open).
    std::function<void()> afterFetch;

private:
    static LRESULT procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
        if (message == kMeasurementFinished && self != nullptr) {
            FinishedMeasurement fetched;
            self->m_control.getIntervalMesurementData(fetched.data, fetched.count);
            const HWND dialog = self->m_operator.measurementDialog;
            fetched.status = controlText(dialog, kStatusText);
            fetched.interval = controlText(dialog, kIntervalText);
            fetched.rest = controlText(dialog, kRestText);
            self->finished.push_back(std::move(fetched));
            if (self->afterFetch) {
                self->afterFetch();
            }
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }

    Devolux& m_control;
    const MeasurementOperator& m_operator;
    HWND m_hwnd = nullptr;
};

// What every measurement test runs on: a temporary home, the manual clock from `start`, the operator,
// and the instrument control with its main window once the test makes them.
class MeasurementTest : public ::testing::Test {
protected:
    explicit MeasurementTest(ULONGLONG start) : clock(start) {}

    void TearDown() override {
        mainWindow.reset();
        control.reset();
    }

    TemporaryHome home;
    win32::ManualClock clock;
    win32::ScopedClock useClock{clock};
    MeasurementOperator op;
    ui::ScopedOperator useOperator{op};
    std::unique_ptr<Devolux> control;
    std::unique_ptr<MainWindow> mainWindow;
};

inline std::vector<int> countsOf(const std::vector<FinishedMeasurement>& finished) {
    std::vector<int> counts;
    for (const FinishedMeasurement& f : finished) {
        counts.push_back(f.count);
    }
    return counts;
}

}  // namespace measurement_test
