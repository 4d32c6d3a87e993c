#pragma once
// A window of the test thread that writes down the application messages (WM_USER and above) it gets: the
// progress window of a driver's measurement, or the application's main window that a remote thread
// announces its results to. The test program links the platform's window libraries.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <vector>

#include "win32/Clock.h"
// Declares the module handle before the static locals below make the compiler refer to it.
#include "win32/Module.h"
#include "win32/Messages.h"
#include "win32/Window.h"

namespace testing_support {

class MessageProbe {
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    MessageProbe() {
        static const bool registered = [] {
            WNDCLASS probe;
            probe.lpfnWndProc = &MessageProbe::procedure;
            probe.lpszClassName = kClassName;
            return RegisterClass(&probe) != 0;
        }();
        EXPECT_TRUE(registered);
        m_hwnd = CreateWindowEx(0, kClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        probes()[m_hwnd] = this;
    }
    ~MessageProbe() {
        probes().erase(m_hwnd);
        DestroyWindow(m_hwnd);
    }
    MessageProbe(const MessageProbe&) = delete;
    MessageProbe& operator=(const MessageProbe&) = delete;

    HWND hwnd() const { return m_hwnd; }
    // Every message written down, in the order received.
    const std::vector<Message>& messages() const { return m_messages; }
    std::vector<Message> received(UINT message) const {
        std::vector<Message> found;
        for (const Message& m : m_messages)
            if (m.message == message)
                found.push_back(m);
        return found;
    }
    // Called for each message after it was written down.
    std::function<void(const Message&)> onMessage;

    // Dispatches the test thread's messages until `done` holds (true) or the real time is up (false).
    static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            MSG message;
            if (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessage(&message);
            } else {
                Sleep(2);
            }
        }
        return true;
    }

private:
    static constexpr const char* kClassName = "TestingMessageProbe";

    static std::map<HWND, MessageProbe*>& probes() {
        static std::map<HWND, MessageProbe*> all;
        return all;
    }
    static LRESULT procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        const auto probe = probes().find(hwnd);
        if (message < WM_USER || probe == probes().end())
            return DefWindowProc(hwnd, message, wParam, lParam);
        probe->second->m_messages.push_back({message, wParam, lParam});
        if (probe->second->onMessage)
            probe->second->onMessage({message, wParam, lParam});
        return 0;
    }

    HWND m_hwnd = nullptr;
    std::vector<Message> m_messages;
};

}  // namespace testing_support
