// pavex-host end to end: the program started on a free port with its own PAVEX_HOME, a PyVISA client
// (tests/pavex_client.py, run with /usr/bin/python3) talking SCPI to it over TCP, SIGTERM ending it.
// Skipped only when PyVISA with its Python backend is not installed.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "PavexHostProcess.h"
#include "ProgramOutput.h"
#include "TempHome.h"
#include "generator/board/EdidBlocks.h"

namespace {

using pavexhosttest::HostProcess;
using pavexhosttest::ProgramFolder;

constexpr const char* kPython = "/usr/bin/python3";

bool pyvisaInstalled() {
    const std::string command = std::string(kPython) + " -c 'import pyvisa, pyvisa_py' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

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

// The settings that once set the host spinning: each must leave it answering (within the client's
// time-out) and idle after.
TEST_F(PavexHostEndToEnd, OutputSettingsWithTheGeneratorCurrentLeaveTheHostAnsweringAndIdle) {
    constexpr auto kQuietWindow = std::chrono::seconds(3);
    constexpr double kIdleShare = 0.05;  // of one processor
    HostProcess host;
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    const QJsonObject answers = runClient(host.Port(), "outputs");
    ASSERT_FALSE(answers.isEmpty());
    EXPECT_EQ(answers.value(QLatin1String("selected")).toString().toStdString(), "AVG");
    const QJsonArray settings = answers.value(QLatin1String("settings")).toArray();
    EXPECT_EQ(settings.size(), 7);  // every output setting of the generator
    for (const QJsonValue& value : settings) {
        const QJsonObject setting = value.toObject();
        SCOPED_TRACE(setting.value(QLatin1String("setting")).toString().toStdString());
        EXPECT_EQ(setting.value(QLatin1String("error")).toString().toStdString(), "0,\"No error\"");
        const QJsonArray further = setting.value(QLatin1String("further_errors")).toArray();
        EXPECT_EQ(further.size(), 20);
        for (const QJsonValue& furtherError : further)
            EXPECT_EQ(furtherError.toString().toStdString(), "0,\"No error\"");
    }

    // Measured in processor time, which a busy machine does not stretch.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::chrono::milliseconds before = host.CpuTime();
    std::this_thread::sleep_for(kQuietWindow);
    const std::chrono::milliseconds used = host.CpuTime() - before;
    EXPECT_LT(used.count(), std::chrono::milliseconds(kQuietWindow).count() * kIdleShare) << used.count() << " ms";

    EXPECT_EQ(host.Terminate(std::chrono::seconds(5)), 0);
}

TEST_F(PavexHostEndToEnd, ANinthClientIsRefusedInWordsAndIdleSessionsAreClosed) {
    const std::string identification = "Brantel,PavexFSoft,0,02.00.00.00";
    const std::string refusal = "-310,\"System error;refused: 8 clients are connected\"";
    HostProcess host;
    std::string error;
    ASSERT_TRUE(host.Start(error, {"--idle-timeout", "2"})) << error;
    const QJsonObject answers = runClient(host.Port(), "sessions 2");
    ASSERT_FALSE(answers.isEmpty());

    // Eight are served; the ninth is served or told that it is not.
    int served = 0;
    for (const QJsonValue& answer : answers.value(QLatin1String("first")).toArray()) {
        if (answer.toString().toStdString() == identification) {
            ++served;
        } else {
            EXPECT_EQ(answer.toString().toStdString(), refusal);
        }
    }
    EXPECT_GE(served, 8);
    for (const QJsonValue& closed : answers.value(QLatin1String("refused_closed")).toArray())
        EXPECT_TRUE(closed.toBool());

    // The client that keeps asking is served all along; the silent ones are closed, and their places free.
    const QJsonArray busy = answers.value(QLatin1String("busy")).toArray();
    EXPECT_GE(busy.size(), 8);
    for (const QJsonValue& answer : busy)
        EXPECT_EQ(answer.toObject().value(QLatin1String("answer")).toString().toStdString(), identification);
    const QJsonArray silent = answers.value(QLatin1String("silent_closed")).toArray();
    EXPECT_EQ(silent.size(), served - 1);
    for (const QJsonValue& closed : silent)
        EXPECT_TRUE(closed.toBool());
    EXPECT_EQ(answers.value(QLatin1String("later")).toString().toStdString(), identification);

    EXPECT_EQ(host.Terminate(), 0);
}

// What a user of the standard meets, from the first client after the start on: the README's example as
// written, answers of one line each, every answer accepted back, a number beyond a double, decimal numbers
// for integers, *RST and plays that cannot start, each with its error in the queue.
TEST_F(PavexHostEndToEnd, AUserOfTheStandardMeetsWhatTheReadmeAndTheStandardSay) {
    const std::string identification = "Brantel,PavexFSoft,0,02.00.00.00";
    const std::string noError = "0,\"No error\"";
    // A 64 x 32 AV file, which no output carries, and a stream of null packets, which holds no stream tables.
    std::filesystem::create_directories(m_home / "media");
    const std::string make = std::string(kPython) + " " + PAVEX_MAKE_AVFILE + " " + (m_home / "media/small.avf").string() +
                             " --width 64 --height 32 --frames 3 --rate 25/1";
    ASSERT_EQ(std::system(make.c_str()), 0);
    {
        std::string nullPackets;
        for (int i = 0; i < 2000; ++i) nullPackets += std::string("\x47\x1F\xFF\x10", 4) + std::string(184, '\xFF');
        std::ofstream(m_home / "media/null.ts", std::ios::binary) << nullPackets;
    }
    HostProcess host;
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;

    const QJsonObject readme = runClient(host.Port(), std::string("readme ") + PAVEX_README);
    ASSERT_FALSE(readme.isEmpty());
    const QJsonArray printed = readme.value(QLatin1String("printed")).toArray();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].toString().toStdString(), identification);
    EXPECT_EQ(printed[1].toString().toStdString(), "\"" + OrlixBoard::GetSinkEdidText(OrlixBoard::Sink::Hdmi) + "\"");
    const EdidBlock& sink = MonitorEdid(OrlixBoard::Sink::Hdmi);
    EXPECT_EQ(QByteArray::fromHex(readme.value(QLatin1String("edid")).toString().toUtf8()),
              QByteArray(reinterpret_cast<const char*>(sink.data()), static_cast<qsizetype>(sink.size())));

    const QJsonObject answers = runClient(host.Port(), "user small.avf null.ts");
    ASSERT_FALSE(answers.isEmpty());
    const auto text = [](const QJsonObject& object, const char* key) {
        return object.value(QLatin1String(key)).toString().toStdString();
    };

    // The EDID as text is one line of fields in quotes; the identification that follows is its own answer.
    const QJsonArray texts = answers.value(QLatin1String("edid_texts")).toArray();
    EXPECT_EQ(texts.size(), 4);
    for (const QJsonValue& value : texts) {
        const QJsonObject entry = value.toObject();
        SCOPED_TRACE(text(entry, "query"));
        const std::string answer = text(entry, "answer");
        EXPECT_TRUE(answer.starts_with("\"Manufacturer: BTL; Product code: ")) << answer;
        EXPECT_TRUE(answer.ends_with(" @ 60 Hz\"")) << answer;
        EXPECT_EQ(text(entry, "idn"), identification);
    }

    // Every enumerated answer is taken back as the value it stands for.
    std::set<std::string> shortened;
    const QJsonArray sentBack = answers.value(QLatin1String("sent_back")).toArray();
    EXPECT_GE(sentBack.size(), 60);
    for (const QJsonValue& value : sentBack) {
        const QJsonObject entry = value.toObject();
        SCOPED_TRACE(text(entry, "setting"));
        EXPECT_EQ(text(entry, "set_error"), "0");
        EXPECT_EQ(text(entry, "sent_back_error"), noError);
        EXPECT_EQ(text(entry, "again"), text(entry, "answer"));
        shortened.insert(text(entry, "answer"));
    }
    for (const char* answer : {"R16_", "I108", "I480", "IRE7", "F16_"})
        EXPECT_EQ(shortened.count(answer), 1u) << answer;
    const QJsonArray selections = answers.value(QLatin1String("selections")).toArray();
    EXPECT_EQ(selections.size(), 3);
    for (const QJsonValue& value : selections) {
        const QJsonObject entry = value.toObject();
        EXPECT_EQ(text(entry, "answer"), text(entry, "selected"));
        EXPECT_EQ(text(entry, "sent_back_error"), noError);
    }

    // Numbers beyond the largest double (1.8E308) are out of range like any number too large; the level
    // keeps its value.
    struct Number {
        const char* number;
        const char* error;
    };
    const Number numbers[] = {{"1E309", "-222"}, {"-1E400", "-222"}, {"1E308", "-222"}};
    const QJsonArray numberAnswers = answers.value(QLatin1String("numbers")).toArray();
    ASSERT_EQ(numberAnswers.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        const QJsonObject entry = numberAnswers[i].toObject();
        SCOPED_TRACE(numbers[i].number);
        EXPECT_EQ(text(entry, "number"), numbers[i].number);
        EXPECT_EQ(text(entry, "error"), numbers[i].error);
        EXPECT_EQ(text(entry, "level"), "-6.0");
    }

    // The generator's reset changes nothing, and says so.
    const QJsonObject reset = answers.value(QLatin1String("reset")).toObject();
    EXPECT_EQ(text(reset, "error"),
              "-200,\"Execution error;*RST: the generator resets none of its settings; set each one\"");
    const QJsonObject before = reset.value(QLatin1String("before")).toObject();
    EXPECT_EQ(before.value(QLatin1String("INST:SEL?")).toString().toStdString(), "AVG");
    EXPECT_EQ(before.value(QLatin1String("AVG:CONF:PIX?")).toString().toStdString(), "1");
    EXPECT_EQ(before.value(QLatin1String("AVG:OUTP:HDMI:DVI?")).toString().toStdString(), "1");
    EXPECT_EQ(before.value(QLatin1String("AVG:CONF:AUD:LEV?")).toString().toStdString(), "-12.0");
    EXPECT_EQ(reset.value(QLatin1String("after")).toObject(), before);

    // IEEE 488.2 rounds a decimal number sent for an integer (halves away from zero), for the generator's
    // settings as for *ESE.
    struct Integer {
        const char* setting;
        const char* value;
    };
    const Integer integers[] = {
        {"AVG:CONF:PIX:HOR 3.7", "4"}, {"AVG:CONF:PIX:HOR -2.5", "-3"}, {"AVG:CONF:AUD:CALL 2.5", "3"}, {"*ESE .5", "1"}};
    const QJsonArray integerAnswers = answers.value(QLatin1String("integers")).toArray();
    ASSERT_EQ(integerAnswers.size(), static_cast<qsizetype>(std::size(integers)));
    for (qsizetype i = 0; i < integerAnswers.size(); ++i) {
        const QJsonObject entry = integerAnswers[i].toObject();
        SCOPED_TRACE(integers[i].setting);
        EXPECT_EQ(text(entry, "setting"), integers[i].setting);
        EXPECT_EQ(text(entry, "error"), noError);
        EXPECT_EQ(text(entry, "value"), integers[i].value);
    }

    // A play that cannot start, without a file or with one that fails, stays stopped and tells why.
    struct Play {
        const char* application;
        const char* chooseError;  // null: whatever the file's checks say of it
        const char* error;
    };
    const Play plays[] = {
        {"AVG", "-256,\"File name not found;AVG:CONF:PLAY\"",
         "-200,\"Execution error;303750 a file cannot be opened or written\""},
        {"AVPL", "-256,\"File name not found;AVPL:CONF:PLAY\"",
         "-200,\"Execution error;303510 the transport-stream file cannot be opened\""},
        {"AVG", nullptr, "-200,\"Execution error;303754 the outputs cannot carry the video format\""},
        {"AVPL", nullptr, "-200,\"Execution error;303512 the file holds no transport stream with stream tables\""},
    };
    const QJsonArray playAnswers = answers.value(QLatin1String("plays")).toArray();
    ASSERT_EQ(playAnswers.size(), static_cast<qsizetype>(std::size(plays)));
    for (qsizetype i = 0; i < playAnswers.size(); ++i) {
        const QJsonObject entry = playAnswers[i].toObject();
        SCOPED_TRACE(text(entry, "file"));
        EXPECT_EQ(text(entry, "application"), plays[i].application);
        if (plays[i].chooseError != nullptr) {
            EXPECT_EQ(text(entry, "choose_error"), plays[i].chooseError);
        }
        EXPECT_EQ(text(entry, "play_error"), plays[i].error);
        EXPECT_EQ(text(entry, "state"), "STOP");
    }

    EXPECT_EQ(host.Terminate(), 0);
}

// The settings store after a start: how long the start took, for the next start's progress bar, and no
// trace of the host's own choice to drive the simulated board, even when it was killed.
TEST_F(PavexHostEndToEnd, TheSettingsStoreKeepsTheStartupTimeAndNoSimulationFlagAfterAKill) {
    const auto settingsLine = [this](const std::string& key) {
        std::ifstream file(m_home / "Settings.ini");
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with(key + "="))
                return line.substr(key.size() + 1);
        }
        return std::string("(none)");
    };
    const auto started = std::chrono::steady_clock::now();
    HostProcess host;
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    const auto startSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Once it listens the start is over and its seconds are kept: whole seconds, never more than it took.
    const std::string startupTime = settingsLine("SoftwarePlatform\\Pavex\\General\\StartupTime");
    ASSERT_NE(startupTime, "(none)");
    EXPECT_LE(std::stoi(startupTime), static_cast<int>(startSeconds) + 1) << startSeconds << " s";
    const QJsonObject again = runClient(host.Port(), "select");  // the host serves meanwhile
    EXPECT_EQ(again.value(QLatin1String("error")).toString().toStdString(), "0");
    host.Kill();
    EXPECT_EQ(settingsLine("Hardware\\Simulation"), "(none)");
    EXPECT_EQ(settingsLine("SoftwarePlatform\\Pavex\\General\\StartupTime"), startupTime);
}

// Every file of a folder and below: its bytes and when it was last written.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> filesBelow(
    const std::filesystem::path& folder) {
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), folder).string()] = {
            std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()),
            entry.last_write_time()};
    }
    return files;
}

// A second host on a data folder that a host works on ends at once, in words, and leaves every file there
// as it was; the first goes on serving.
TEST_F(PavexHostEndToEnd, ASecondHostOnTheSameDataFolderEndsAndWritesNothing) {
    HostProcess first;
    std::string error;
    ASSERT_TRUE(first.Start(error)) << error;
    const auto before = filesBelow(m_home.path());
    for (const char* written : {"Settings.ini", "BoardEeprom300.bin"})
        EXPECT_EQ(before.count(written), 1u) << written;

    // On a free port of its own, so that only the data folder stands in its way. A second host that starts
    // after all is ended after a minute.
    std::string output;
    const int exitCode =
        testing_support::RunProgram("timeout --kill-after=10 60 " + ProgramFolder() + "/pavex-host --port 0", output);
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(output, "pavex-host did not start: another pavex-host works on " + m_home.path().string() +
                          "/ (PAVEX_HOME)\n");
    EXPECT_EQ(filesBelow(m_home.path()), before);

    const QJsonObject answers = runClient(first.Port(), "select");
    EXPECT_EQ(answers.value(QLatin1String("error")).toString().toStdString(), "0");
    EXPECT_EQ(first.Terminate(), 0);
}

// The program's command line, without a client.
TEST(PavexHostCommandLine, HelpListsEveryOptionAndAnUnknownOptionIsRefused) {
    testing_support::TempHome home{"pavex-host-help"};
    struct Case {
        const char* arguments;
        int exitCode;
        bool bUsageOnStandardOutput;
    };
    const Case cases[] = {
        {"--help", 0, true},
        {"--verbose", 2, false},
        {"--idle-timeout soon", 2, false},
    };
    const std::string output = (home / "help.out").string();
    const std::string errors = (home / "help.err").string();
    const auto read = [](const std::string& path) {
        std::ifstream file(path);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string command =
            ProgramFolder() + "/pavex-host " + c.arguments + " >" + output + " 2>" + errors;
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        const std::string usage = read(c.bUsageOnStandardOutput ? output : errors);
        EXPECT_TRUE(usage.starts_with("usage: pavex-host") || usage.starts_with("pavex-host: ")) << usage;
        for (const char* option : {"--port N", "--bind ADDRESS", "--idle-timeout SECONDS", "--front-panel", "--help"})
            EXPECT_NE(usage.find(option), std::string::npos) << option;
        if (c.bUsageOnStandardOutput) {
            EXPECT_EQ(read(errors), "");
        }
    }
}

}  // namespace
