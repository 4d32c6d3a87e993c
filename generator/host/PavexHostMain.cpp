// pavex-host: the generator on this computer, serving SCPI on TCP. See CPavexHost.h for what it starts
// and PavexHostOptions.h for its options; PAVEX_HOME holds its settings and logs.

#include <QApplication>
#include <QMainWindow>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CPavexHost.h"
#include "CSignalPipe.h"
#include "PavexHostOptions.h"
#include "QELApplication.h"
#include "win32/DataFolderLock.h"
#include "win32/Module.h"

namespace {

// The descriptions are installed beside the program.
constexpr const char* kDatabaseFolder = "/pavex-database";
// Held in PAVEX_HOME while a host works on it.
constexpr const char* kLockFileName = "PavexHost.lock";

// The threads of this process, from /proc.
int threadCount() {
    std::error_code error;
    int count = 0;
    for (std::filesystem::directory_iterator entry("/proc/self/task", error), end; !error && entry != end;
         entry.increment(error)) {
        ++count;
    }
    return count;
}

bool hasDisplay() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

}  // namespace

int main(int argc, char** argv) {
    // The registry and INI files without a folder live in PAVEX_HOME.
    setProgramFamily(ProgramFamily::Pavex);
    PavexHostOptions options;
    std::string error;
    if (!ParsePavexHostOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "pavex-host: %s\n%s", error.c_str(), PavexHostUsage().c_str());
        return 2;
    }
    if (options.bHelp) {
        std::fputs(PavexHostUsage().c_str(), stdout);
        return 0;
    }
    // One host works on a data folder; a second one would write the first one's settings and board files.
    // It ends before it has written anything.
    DataFolderLock dataFolder;
    const std::string home = pavexHome();
    const DataFolderLock::Result locked = dataFolder.Take(home, kLockFileName);
    if (locked != DataFolderLock::Result::Taken) {
        if (locked == DataFolderLock::Result::HeldElsewhere) {
            std::fprintf(stderr, "pavex-host did not start: another pavex-host works on %s (PAVEX_HOME)\n",
                         home.c_str());
        } else {
            std::fprintf(stderr, "pavex-host did not start: cannot lock %s%s: %s\n", home.c_str(), kLockFileName,
                         std::strerror(errno));
        }
        return 1;
    }
    const bool bShowFrontPanel = options.bFrontPanel && hasDisplay();
    if (!bShowFrontPanel)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    int exitCode = 0;
    {
        QApplication application(argc, argv);
        QMainWindow window;
        QELApplication::setMainWidget(&window);
        if (bShowFrontPanel)
            window.show();

        CSignalPipe signalPipe;
        QObject::connect(&signalPipe, &CSignalPipe::stopRequested, &application, &QCoreApplication::quit);

        pavexhost::CPavexHost host;
        const std::string folder = QCoreApplication::applicationDirPath().toStdString() + kDatabaseFolder;
        if (host.Start(options, folder, error)) {
            std::printf("listening on %s\n", host.ListeningAddress().c_str());
            std::fflush(stdout);
            // A stop asked for while the host started, when no event loop ran to end, ends it now.
            QCoreApplication::processEvents();
            if (!signalPipe.IsStopRequested())
                application.exec();
        } else {
            std::fprintf(stderr, "pavex-host did not start: %s\n", error.c_str());
            exitCode = 1;
        }
        host.Stop();
    }
    // Every thread of the components, the databases and the server has ended with the stop.
    const int threads = threadCount();
    if (threads > 1) {
        std::fprintf(stderr, "pavex-host: %d threads left after the stop\n", threads - 1);
        if (exitCode == 0)
            exitCode = 3;
    }
    return exitCode;
}
