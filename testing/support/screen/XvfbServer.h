#pragma once
// An X server of a test program's own: Xvfb on the first free display of a few reserved numbers (waiting
// for one while all are taken), with one 1280 x 1024 screen of 24-bit colour (the size the platform
// reports for the screen). DISPLAY names it while the object lives; the server ends with the object.

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

class XvfbServer {
public:
    // The displays the tests and benchmarks of this project may use.
    static const std::vector<int>& reservedDisplays();

    XvfbServer();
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

    pid_t m_pid = -1;
    std::string m_display;
    std::string m_error;
    std::string m_previousDisplay;
    bool m_hadDisplay = false;
    // Xvfb itself could not be run: trying other displays is no use.
    bool m_missing = false;
};

}  // namespace testing_support
