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
    std::optional<std::filesystem::path> contentDir;       // --content, then the one found (ContentLocation.h)
};

// Parses the command line. Returns the exit code to stop with (0 after --help, 2 for bad options,
// with a usage line on `err`), or nothing to go on.
std::optional<int> ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::ostream& out,
                                    std::ostream& err);

// $XDG_DATA_HOME/zelta, else ~/.local/share/zelta.
std::filesystem::path DefaultDataDir();

}  // namespace zelta::host
