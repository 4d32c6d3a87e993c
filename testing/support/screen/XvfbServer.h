#pragma once
// An X server of a test program's own: Xvfb on the first free display of a few reserved numbers (waiting
// for one while all are taken; a test program may name its own numbers so that it never waits for another's), with one 1280 x 1024 screen of 24-bit colour (the size the platform
// reports for the screen). DISPLAY names it while the object lives; the server ends with the object.
// LUMETRA_TEST_DISPLAY_BASE, when set, is added to every display number tried.

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

class XvfbServer {
public:
    // The displays the platform's tests and benchmarks use unless they name others.
    static const std::vector<int>& reservedDisplays();

    // What LUMETRA_TEST_DISPLAY_BASE adds to the numbers (0 without it).
    static int displayOffset();

    explicit XvfbServer(const std::vector<int>& displays = reservedDisplays());
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return m_pid > 0; }
    // ":91"; empty when no server runs.
    const std::string& display() const { return m_display; }
    // Why no server runs.
    const std::string& error() const { return m_error; }

private:
    bool startOn(int number);
    std::string rangeText() const;

    pid_t m_pid = -1;
    std::string m_display;
    std::string m_error;
    std::string m_previousDisplay;
    std::vector<int> m_displays;
    bool m_hadDisplay = false;
    // Xvfb itself could not be run: trying other displays is no use.
    bool m_missing = false;
};

}  // namespace testing_support
