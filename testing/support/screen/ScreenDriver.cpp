/*
 * Starts outside programs as child processes and turns what they do on the display into results a
 * test can check. runTool, pumpUntil and waitForPicture work in short turns on the calling thread
 * and dispatch its messages in between, so the windows under test go on answering while a tool
 * types or takes a picture. RunningTool keeps a process across several test steps and reaps it
 * once, through ended(), wait() or its destructor. For pictures, waitForPicture grabs the window
 * again and again, and differingPixels saves both images and has runTool count what differs.
 */
#include "ScreenDriver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "XScreen.h"
#include "mfc/CWnd.h"
#include "win32/Messages.h"

extern char** environ;

namespace testing_support {

namespace {

// How often a waiting test looks again (milliseconds).
constexpr int kPollInterval = 10;
// How long a hand put away is let finish what it does.
constexpr std::chrono::seconds kHandFinishes{10};

// Handles every message waiting; false when WM_QUIT came (it stays queued for the loop that wants it).
bool dispatchWaiting() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // PM_REMOVE has already taken the message out, so it is posted again with the same
            // exit code.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        AfxDispatchMessage(&msg);
    }
    return true;
}

// argv must not be empty, which both callers check first. The pointers in args refer to argv's own
// strings, so argv has to stay unchanged until the spawn call returns.
pid_t spawn(const std::vector<std::string>& argv, int outputFd) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) {
        // The copies on 1 and 2 do not inherit close-on-exec, so they stay open in the tool while
        // the pipe's original descriptors close there.
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, args.front(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns an error number instead of setting errno; any but 0 becomes -1.
    return spawned == 0 ? pid : -1;
}

std::string buildFolder() {
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    return folder && *folder ? folder : std::filesystem::current_path().string();
}

}  // namespace

ToolResult runTool(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
    ToolResult result;
    int pipeFds[2];
    if (argv.empty() || ::pipe2(pipeFds, O_CLOEXEC) != 0) return result;
    // The parent's copy of the write end has to go right after the start: while it is open, read
    // would never report the end of the output.
    const pid_t pid = spawn(argv, pipeFds[1]);
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        result.output = argv.front() + " cannot be started";
        return result;
    }
    const auto end = std::chrono::steady_clock::now() + limit;
    bool open = true;
    int status = 0;
    bool ended = false;
    while (!ended) {
        dispatchWaiting();
        // The output is read while the tool runs, since a tool that fills the pipe would block and
        // never end. The poll is also the loop's pause; once the pipe is closed, usleep takes
        // over.
        if (open) {
            pollfd wait{pipeFds[0], POLLIN, 0};
            if (::poll(&wait, 1, kPollInterval) > 0) {
                char buffer[4096];
                const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
                if (n > 0) result.output.append(buffer, static_cast<std::size_t>(n));
                else open = false;
            }
        } else {
            ::usleep(kPollInterval * 1000);
        }
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
        // Checked only when the tool has not ended, so one that ends in the very last turn still
        // gives its real status.
        if (!ended && std::chrono::steady_clock::now() >= end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ::close(pipeFds[0]);
            result.output += "\n(" + argv.front() + " stopped: it did not end in time)";
            return result;
        }
    }
    // What is left in the pipe; a tool that leaves a process of its own behind (xclip serving its text)
    // keeps the pipe open, so only what is there already is read.
    char buffer[4096];
    pollfd left{pipeFds[0], POLLIN, 0};
    while (open && ::poll(&left, 1, 0) > 0) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    // A tool ended by a signal has no exit status and gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

RunningTool::RunningTool(const std::vector<std::string>& argv, int outputFd)
    : m_pid(argv.empty() ? -1 : spawn(argv, outputFd)), m_hand(!argv.empty() && argv.front() == "xdotool") {}

RunningTool::~RunningTool() {
    if (m_pid <= 0) return;
    // A tap, a click or a drag ends with its release, as a person's does; a hand that waits for a window
    // that never comes is stopped all the same.
    if (m_hand) {
        // After these ten seconds wait() kills the process itself, so nothing is left to reap
        // here.
        wait(kHandFinishes);
        return;
    }
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
}

bool RunningTool::ended() {
    if (m_pid <= 0) return true;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
    // The process is reaped, and the system may give its number to another one, so the number must
    // not be used for kill or waitpid again.
    m_pid = -1;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

int RunningTool::wait(std::chrono::milliseconds limit) {
    // After ended() saw an exit with 3, this answers 3; the initial -2, as when nothing was
    // started, becomes -1.
    if (m_pid <= 0) return m_status == -2 ? -1 : m_status;
    int status = 0;
    bool ended = false;
    const auto end = std::chrono::steady_clock::now() + limit;
    // Unlike runTool, this loop dispatches no messages: they stay queued until it returns.
    while (!(ended = ::waitpid(m_pid, &status, WNOHANG) == m_pid)) {
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
            break;
        }
        ::usleep(kPollInterval * 1000);
    }
    m_pid = -1;
    // After a kill `ended` is still false, so the result is -1 whatever status the second waitpid
    // filled in.
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> personKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> command = {"xdotool", "key", "--clearmodifiers"};
    command.insert(command.end(), keys.begin(), keys.end());
    return command;
}

std::vector<std::string> personTyping(const std::string& text) {
    // A person's pace: a busy program still takes each character in its turn. "--" lets a text begin with a
    // minus sign.
    return {"xdotool", "type", "--clearmodifiers", "--delay", "30", "--", text};
}

ToolResult pressKeys(const std::vector<std::string>& keys) { return runTool(personKeys(keys)); }

ToolResult typeText(const std::string& text) { return runTool(personTyping(text)); }

// done() can run twice in a turn, so it must bear repeated calls. It is asked before the clock, so
// even a limit of zero gives it one chance. A WM_QUIT does not cut the wait short.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        dispatchWaiting();
        if (!done()) ::usleep(kPollInterval * 1000);
    }
    return true;
}

std::string screenAtFailure(const std::string& step) {
    std::string file;
    // "menu: open" becomes "menu--open"; steps that differ only in such characters share one file.
    for (char c : step) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    const std::string path = buildFolder() + "/failed-" + file + ".png";
    const ToolResult shot = runTool({"import", "-window", "root", path});
    return "waited in vain for: " + step +
           (shot.status == 0 ? "; the screen then: " + path : "; no picture of the screen could be taken");
}

std::string waitForStep(const std::string& step, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return pumpUntil(done, limit) ? std::string() : screenAtFailure(step);
}

QImage screenshot(unsigned long windowId) {
    // Handles what is queued first, so that waiting paint messages are not missed in the picture.
    dispatchWaiting();
    return screenPicture(windowId);
}

long differingPixels(const QImage& expected, const QImage& shown, const std::string& name) {
    if (expected.isNull() || shown.isNull()) return -1;
    const std::string folder = buildFolder();
    const std::string expectedPath = folder + "/" + name + "-expected.png";
    const std::string shownPath = folder + "/" + name + "-shown.png";
    if (!expected.save(QString::fromStdString(expectedPath), "PNG") || !shown.save(QString::fromStdString(shownPath), "PNG"))
        return -1;
    // Pictures of different sizes count as wholly different: 100x50 against 80x60 gives 100 * 60 =
    // 6000. This comes after saving, so both files are there to look at.
    if (expected.size() != shown.size()) return static_cast<long>(std::max(expected.width(), shown.width())) * std::max(expected.height(), shown.height());
    // compare writes the count on standard error and exits 1 when the pictures differ.
    const ToolResult compared = runTool({"compare", "-metric", "AE", expectedPath, shownPath, "null:"});
    if (compared.status < 0 || compared.status > 1) return -1;
    try {
        // Reads the number at the start of the output; stol throws when there is none, which ends
        // in -1.
        return std::stol(compared.output);
    } catch (...) {
        return -1;
    }
}

long waitForPicture(unsigned long windowId, const QImage& expected, const std::string& name, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    long difference = -1;
    // At least one picture is taken, even with a limit of zero. A result of -1 does not end the
    // loop, so a window that cannot be pictured yet is tried again. The limit is looked at only
    // between rounds.
    do {
        dispatchWaiting();
        difference = differingPixels(expected, screenshot(windowId), name);
        if (difference == 0) break;
    } while (std::chrono::steady_clock::now() < end);
    return difference;
}

}  // namespace testing_support
