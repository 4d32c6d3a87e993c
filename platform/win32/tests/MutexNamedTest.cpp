// A named mutex seen from a second process: the test program starts itself again as the other process,
// which does one thing with the name and reports through its exit code.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ScopedVariable.h"
#include "TempFolder.h"
#include "win32/LastError.h"
#include "win32/Sync.h"

extern char** environ;

namespace {

constexpr const char* kProbeVariable = "LUMETRA_MUTEX_PROBE";
constexpr int kSawExisting = 10;
constexpr int kCreated = 11;
constexpr int kFailed = 12;

// "probe:<name>" creates the mutex and exits with what it found; "hold:<name>" creates it, says "ready"
// on standard output and stays until it is killed.
const bool g_isProbeProcess = [] {
    const char* spec = std::getenv(kProbeVariable);
    if (!spec)
        return false;
    const std::string text(spec);
    const auto colon = text.find(':');
    const std::string mode = text.substr(0, colon);
    const std::string name = text.substr(colon + 1);
    HANDLE mutex = CreateMutex(nullptr, FALSE, name.c_str());
    const DWORD error = GetLastError();
    if (!mutex)
        std::_Exit(kFailed);
    if (mode == "hold") {
        (void)!write(STDOUT_FILENO, "ready\n", 6);
        for (;;)
            pause();
    }
    std::_Exit(error == ERROR_ALREADY_EXISTS ? kSawExisting : kCreated);
}();

class MutexNamed : public ::testing::Test {
protected:

    std::string uniqueName(const std::string& tail) const {
        return "Lumetra/Mutex\\Test." + std::to_string(getpid()) + "." + tail;
    }

    // Starts the probe process; its standard output comes to *output when asked for.
    pid_t spawnProbe(const std::string& mode, const std::string& name, int* output = nullptr) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        env.push_back(std::string(kProbeVariable) + "=" + mode + ":" + name);
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string self = std::filesystem::read_symlink("/proc/self/exe");
        char* argv[] = {self.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int pipeFds[2] = {-1, -1};
        if (output) {
            EXPECT_EQ(pipe(pipeFds), 0);
            posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        }
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        if (output) {
            close(pipeFds[1]);
            *output = pipeFds[0];
        }
        return pid;
    }

    int probe(const std::string& name) {
        const pid_t pid = spawnProbe("probe", name);
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testing_support::TempFolder m_temp{"mutex-test"};
    const std::string m_folder = m_temp.path().string();
    testing_support::ScopedVariable m_runtime{"XDG_RUNTIME_DIR", m_folder};
};

}  // namespace

TEST_F(MutexNamed, ASecondProcessSeesTheNameWhileAHandleIsOpen) {
    const std::string name = uniqueName("single-instance");
    EXPECT_EQ(probe(name), kCreated);  // nobody holds it: the probe made it and let it go
    HANDLE mutex = CreateMutex(nullptr, FALSE, name.c_str());
    ASSERT_TRUE(mutex);
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(probe(name), kSawExisting);
    EXPECT_EQ(probe(uniqueName("another")), kCreated);
    CloseHandle(mutex);
    EXPECT_EQ(probe(name), kCreated);
}

TEST_F(MutexNamed, TheNameFromAnotherProcessIsReportedHere) {
    const std::string name = uniqueName("held-elsewhere");
    int output = -1;
    const pid_t holder = spawnProbe("hold", name, &output);
    char ready[6] = {};
    ASSERT_EQ(read(output, ready, sizeof ready), 6);
    close(output);

    HANDLE mutex = CreateMutex(nullptr, TRUE, name.c_str());
    ASSERT_TRUE(mutex);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(ReleaseMutex(mutex));  // not created here, so not owned
    CloseHandle(mutex);

    // A holder that dies without cleaning up leaves the name free.
    kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    mutex = CreateMutex(nullptr, TRUE, name.c_str());
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_TRUE(ReleaseMutex(mutex));
    CloseHandle(mutex);
}

TEST_F(MutexNamed, WithinTheProcessTheSecondCreateOpensTheSameMutex) {
    const std::string name = uniqueName("in-process");
    HANDLE first = CreateMutex(nullptr, TRUE, name.c_str());
    EXPECT_EQ(GetLastError(), 0u);
    HANDLE second = CreateMutex(nullptr, TRUE, name.c_str());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    ASSERT_NE(first, second);
    EXPECT_TRUE(ReleaseMutex(second));  // owned once, through either handle
    EXPECT_FALSE(ReleaseMutex(first));
    CloseHandle(first);
    EXPECT_EQ(probe(name), kSawExisting);  // the second handle still holds the name
    CloseHandle(second);
    EXPECT_EQ(probe(name), kCreated);
}
