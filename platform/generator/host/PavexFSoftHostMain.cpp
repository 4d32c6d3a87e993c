// The generator's host program for PavexFSoft: starts the component on the databases of the folder given
// and runs until its input ends.
//
//   PavexFSoftHost <folder of the database descriptions>

#include <cstdio>
#include <iostream>
#include <string>

#include "CPavexFSoftHost.h"
#include "win32/Module.h"

int main(int argc, char** argv) {
    // The registry and INI files without a folder live in PAVEX_HOME.
    setProgramFamily(ProgramFamily::Pavex);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder of the database descriptions>\n", argv[0]);
        return 2;
    }
    pavexhost::CPavexFSoftHost host;
    std::string error;
    if (!host.Start(pavexhost::HostOptions{argv[1], true}, error)) {
        std::fprintf(stderr, "PavexFSoft did not start: %s\n", error.c_str());
        return 1;
    }
    std::printf("PavexFSoft runs; end the input to stop it.\n");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
    }
    host.Stop();
    return 0;
}
