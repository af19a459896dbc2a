#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace zelta::host {

struct HostOptions {
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> script;
    int32_t seed = 0;
    bool fixedStep = false;
    std::optional<std::string> now;  // ISO 8601
    std::optional<std::filesystem::path> logFile;
    std::optional<std::filesystem::path> remoteConfigFile;  // served instead of content/remote-config.json
    bool remoteConfigFail = false;                         // every remote-configuration fetch fails
    bool offline = false;                                  // the device starts without a network
    bool sounds = false;                                   // print each sound as it starts
    std::optional<std::filesystem::path> contentDir;       // --content, then the one found (ContentLocation.h)
};

// Parses the command line. Returns the exit code to stop with (0 after --help, 2 for bad options,
// with a usage line on `err`), or nothing to go on.
std::optional<int> ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::ostream& out,
                                    std::ostream& err);

// Makes the data folder and opens the log file (in that order, so a log inside a new data folder
// works) and checks the save's place and the content folder. Returns 2, with one line on `err`,
// when the game cannot start there; nothing to go on.
std::optional<int> PrepareHostFiles(const HostOptions& options, std::ostream& err);

// $XDG_DATA_HOME/zelta, else ~/.local/share/zelta.
std::filesystem::path DefaultDataDir();

}  // namespace zelta::host
