// pavex-host end to end: the program started on a free port with its own PAVEX_HOME, a PyVISA client
// (tests/pavex_client.py, run with /usr/bin/python3) talking SCPI to it over TCP, SIGTERM ending it.
// Skipped only when PyVISA with its Python backend is not installed.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempHome.h"
#include "generator/board/EdidBlocks.h"

namespace {

constexpr const char* kPython = "/usr/bin/python3";

// The program's folder, where pavex-host is built beside this test.
std::string programFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

bool pyvisaInstalled() {
    const std::string command = std::string(kPython) + " -c 'import pyvisa, pyvisa_py' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// One running pavex-host: its process and the port it printed.
class HostProcess {
public:
    // Starts the host and reads its first line; an empty port when it did not say where it listens.
    bool Start(std::string& error) {
        int output[2];
        if (::pipe(output) != 0)
            return false;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            ::close(output[0]);
            ::close(output[1]);
            const std::string program = programFolder() + "/pavex-host";
            ::execl(program.c_str(), program.c_str(), "--port", "0", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(output[1]);
        // The start takes a few seconds under the sanitizers; a host that never speaks fails here.
        std::string line;
        pollfd wait{output[0], POLLIN, 0};
        char byte = 0;
        while (line.find('\n') == std::string::npos && ::poll(&wait, 1, 60000) == 1 &&
               ::read(output[0], &byte, 1) == 1) {
            line += byte;
        }
        ::close(output[0]);
        const std::string prefix = "listening on 127.0.0.1:";
        if (!line.starts_with(prefix) || line.back() != '\n') {
            error = "the host said \"" + line + "\"";
            return false;
        }
        m_port = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        return true;
    }
    // SIGTERM; the exit code, or -1 when the host did not exit normally.
    int Terminate() {
        if (m_pid <= 0)
            return -1;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ~HostProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& Port() const { return m_port; }

private:
    pid_t m_pid = -1;
    std::string m_port;
};

// The client's answers; an empty object when it failed.
QJsonObject runClient(const std::string& port, const std::string& arguments) {
    const std::string command = std::string(kPython) + " " + PAVEX_HOST_CLIENT + " " + port + " " + arguments;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {};
    QByteArray output;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, static_cast<qsizetype>(read));
    ::pclose(pipe);
    return QJsonDocument::fromJson(output).object();
}

// An EDID: the fixed 8-byte header and blocks of 128 bytes that each sum to 0 modulo 256 (VESA E-EDID).
bool IsEdid(const QByteArray& bytes) {
    if (bytes.size() < 128 || bytes.size() % 128 != 0)
        return false;
    if (bytes.left(8) != QByteArray::fromHex("00ffffffffffff00"))
        return false;
    for (qsizetype block = 0; block < bytes.size(); block += 128) {
        unsigned sum = 0;
        for (qsizetype i = block; i < block + 128; ++i)
            sum += static_cast<unsigned char>(bytes[i]);
        if (sum % 256 != 0)
            return false;
    }
    return true;
}

class PavexHostEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!pyvisaInstalled())
            GTEST_SKIP() << "python3-pyvisa and python3-pyvisa-py are not installed";
    }
    testing_support::TempHome m_home{"pavex-host"};
};

TEST_F(PavexHostEndToEnd, AClientSessionOverTcpWithPyvisaAndARestart) {
    char computerName[256] = {};
    ASSERT_EQ(::gethostname(computerName, sizeof computerName - 1), 0);
    HostProcess host;
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    const QJsonObject answers = runClient(host.Port(), "session");
    ASSERT_FALSE(answers.isEmpty());
    const auto text = [&](const char* key) { return answers.value(QLatin1String(key)).toString().toStdString(); };

    // The device name is the generator control component's project name.
    EXPECT_EQ(text("idn"), "Brantel,PavexFSoft,0,02.00.00.00");
    EXPECT_EQ(text("short"), "0.0");  // the audio level's default 0 dB, with the one decimal of its 0.1 dB step
    EXPECT_EQ(text("long"), text("short"));
    EXPECT_EQ(text("rate_error"), "0");
    EXPECT_EQ(text("rate"), "44100");
    EXPECT_EQ(text("ch9_error"), "-114");  // channels 1 to 8 only
    EXPECT_EQ(text("joined"), "44100;24");
    EXPECT_EQ(text("quoted_error"), "-256");  // the quoted name reached the file check, and no such file exists
    EXPECT_EQ(text("quoted"), "\"OpenFile\"");
    // The default computer name goes to the simulated instrument's name, never to this computer.
    EXPECT_EQ(text("rename_error"), "0");
    char nameAfter[256] = {};
    ASSERT_EQ(::gethostname(nameAfter, sizeof nameAfter - 1), 0);
    EXPECT_STREQ(nameAfter, computerName);
    EXPECT_EQ(text("selected_avg"), "AVG");
    // Levels of 100 % leave room for an amplification of 200 / 100.
    EXPECT_EQ(text("amplification_error"), "0");
    EXPECT_EQ(text("amplification"), "2.000");
    // The simulated board's HDMI sink, byte for byte; a well-formed EDID by the standard's own checks too.
    const QByteArray edid = QByteArray::fromHex(QByteArray::fromStdString(text("edid")));
    const EdidBlock& sink = MonitorEdid(OrlixBoard::Sink::Hdmi);
    EXPECT_EQ(edid, QByteArray(reinterpret_cast<const char*>(sink.data()), static_cast<qsizetype>(sink.size())));
    EXPECT_TRUE(IsEdid(edid)) << text("edid");
    EXPECT_EQ(text("edid_error"), "0");

    EXPECT_EQ(host.Terminate(), 0);  // an exit code other than 0 also tells of threads left behind

    // The session ended with the player selected; a new start makes it current again.
    HostProcess restarted;
    ASSERT_TRUE(restarted.Start(error)) << error;
    const QJsonObject again = runClient(restarted.Port(), "select");
    EXPECT_EQ(again.value(QLatin1String("selected")).toString().toStdString(), "AVPL");
    EXPECT_EQ(again.value(QLatin1String("error")).toString().toStdString(), "0");
    EXPECT_EQ(restarted.Terminate(), 0);
}

}  // namespace
