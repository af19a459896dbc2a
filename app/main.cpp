#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/Host.h"
#include "app/HostOptions.h"

int main(int argc, char** argv) {
    zelta::host::HostOptions options;
    if (auto code = zelta::host::ParseHostOptions(argc, argv, options, std::cout, std::cerr)) return *code;
    int exitCode = 0;
    {
        zelta::host::Host host(options, std::cout);
        if (options.script) {
            std::ifstream script(*options.script);
            exitCode = host.Run(script, false);
        } else {
            exitCode = host.Run(std::cin, isatty(STDIN_FILENO) != 0);
        }
        if (exitCode == zelta::host::Host::kCrashExitCode) {
            // A crash stops the process where it stands: no destructors, no save.
            std::cout.flush();
            std::_Exit(exitCode);
        }
    }
    return exitCode;
}
