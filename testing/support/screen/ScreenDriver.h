#pragma once
// A person's hands and eyes for tests on a screen: X tools (xdotool for the mouse and keys, ImageMagick's
// import and compare for pictures) run while the test thread goes on handling its messages and the
// screen's events, as the program does while a person works it.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <QImage>

namespace testing_support {

struct ToolResult {
    // The exit status; -1 when the tool could not run, was stopped or did not end in time.
    int status = -1;
    // Standard output and standard error together.
    std::string output;
};

// Runs the tool to its end, dispatching the thread's messages meanwhile as the program's own loop does
// (with its windows' keyboard handling); stops it after `limit`.
ToolResult runTool(const std::vector<std::string>& argv,
                   std::chrono::milliseconds limit = std::chrono::seconds(60));

// A program started now and left to run while the test goes back to its loop (another program's window
// over ours; keys meant for a loop of the program's own, such as a menu's); stopped with the object unless
// it was waited for. The person's hands (xdotool) are let finish what they do first, for a while: a hand
// stopped between a key's press and its release would leave the key held down on the display.
class RunningTool {
public:
    // Its output goes to outputFd when one is given, else nowhere.
    explicit RunningTool(const std::vector<std::string>& argv, int outputFd = -1);
    ~RunningTool();
    RunningTool(const RunningTool&) = delete;
    RunningTool& operator=(const RunningTool&) = delete;
    bool running() const { return m_pid > 0; }
    // Its process id while it runs; -1 once it ended or when it did not start.
    pid_t pid() const { return m_pid; }
    // Whether it has ended, without waiting; wait() then answers its status at once.
    bool ended();
    // Waits for its end: its exit status, -1 when it did not run or end normally or was stopped because it
    // had not ended within `limit`.
    int wait(std::chrono::milliseconds limit = std::chrono::seconds(120));

private:
    pid_t m_pid = -1;
    // xdotool: the person's hand.
    bool m_hand = false;
    // The exit status once ended() saw the end; -2 before.
    int m_status = -2;
};

// xdotool's command for keys a person presses (xdotool's key names, one stroke each) or text a person types:
// they go where the display sends keys, to the window that has the keyboard focus, as a person's keys do.
// Nothing gives a window the focus first, so a focus the program lost shows: a test forces the focus only
// where it means to put it somewhere (right after starting a program; a click does so itself).
std::vector<std::string> personKeys(const std::vector<std::string>& keys);
std::vector<std::string> personTyping(const std::string& text);
// The keys pressed now, or the text typed now, by runTool.
ToolResult pressKeys(const std::vector<std::string>& keys);
ToolResult typeText(const std::string& text);

// Dispatches the thread's messages until done() holds (true) or the time is up (false).
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

// What a test waited for in vain: the step's name and where the picture of the whole screen at that
// moment was kept (<build folder>/failed-<step>.png).
std::string screenAtFailure(const std::string& step);

// pumpUntil for a named step of a test: empty when done() came to hold in time, else what
// screenAtFailure says. Used as ASSERT_EQ(waitForStep(...), "").
std::string waitForStep(const std::string& step, const std::function<bool()>& done,
                        std::chrono::milliseconds limit = std::chrono::seconds(90));

// What the screen shows of the X window; a null image when it cannot be taken.
QImage screenshot(unsigned long windowId);

// How many pixels of the two pictures differ, as ImageMagick's compare counts them; -1 when they cannot be
// compared. Both are kept in the test's build folder as <name>-expected.png and <name>-shown.png.
long differingPixels(const QImage& expected, const QImage& shown, const std::string& name);

// Takes pictures of the window until one equals `expected` or the time is up; returns the difference of
// the last one (-1 when none could be taken).
long waitForPicture(unsigned long windowId, const QImage& expected, const std::string& name,
                    std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace testing_support
