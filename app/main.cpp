#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/ConsoleText.h"
#include "app/Host.h"
#include "app/HostOptions.h"

// Exit codes: 0 a clean quit, 1 an error that stopped the game, 2 bad options or a place the game
// cannot start in, 3 the `crash` command.
int main(int argc, char** argv) {
    zelta::host::HostOptions options;
    try {
        if (auto code = zelta::host::ParseHostOptions(argc, argv, options, std::cout, std::cerr)) return *code;
        if (auto code = zelta::host::PrepareHostFiles(options, std::cerr)) return *code;
    } catch (const std::exception& e) {
        std::cerr << "zelta: cannot start: " << zelta::host::ConsoleText::Escape(e.what()) << "\n";
        return 2;
    }
    std::unique_ptr<zelta::host::Host> host;
    try {
        host = std::make_unique<zelta::host::Host>(options, std::cout);
    } catch (const std::exception& e) {
        // Half a host stands: leave without running its pieces' destructors.
        std::cout.flush();
        std::cerr << "zelta: cannot start: " << zelta::host::ConsoleText::Escape(e.what()) << "\n";
        std::_Exit(2);
    }
    int exitCode = 0;
    try {
        if (options.script) {
            std::ifstream script(*options.script);
            exitCode = host->Run(script, false);
        } else {
            exitCode = host->Run(std::cin, isatty(STDIN_FILENO) != 0);
        }
        if (exitCode == zelta::host::Host::kCrashExitCode) {
            // A crash stops the process where it stands: no destructors, no save.
            std::cout.flush();
            std::_Exit(exitCode);
        }
        host.reset();
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "zelta: stopped by an error: " << zelta::host::ConsoleText::Escape(e.what()) << "\n";
        std::_Exit(1);
    } catch (...) {
        std::cout.flush();
        std::cerr << "zelta: stopped by an unknown error\n";
        std::_Exit(1);
    }
    return exitCode;
}
