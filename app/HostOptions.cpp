/*
 * Turns the command line into HostOptions and then checks that the files the host needs can be
 * used. ParseHostOptions fills the options, and PrepareHostFiles expects them filled, because it
 * creates the data folder they name. Both return an exit code to stop with, or nothing to go on,
 * and write their errors as escaped text.
 */
#include "app/HostOptions.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>

#include "app/ConsoleText.h"
#include "app/ContentLocation.h"
#include "engine/resources/ContentPath.h"
#include "engine/time/DateTime.h"

namespace zelta::host {

namespace {
// Options and paths come from whoever started the host: shown escaped, as every other text.
std::string Shown(std::string_view text) { return ConsoleText::Escape(text); }
}  // namespace

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/srv/data the result is
// /srv/data/zelta; with neither variable it is .zelta, relative to the working directory.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zelta";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/zelta";
    return std::filesystem::path(".zelta");
}

std::optional<int> ParseHostOptions(int argc, const char* const* argv, HostOptions& options, std::ostream& out,
                                    std::ostream& err) {
    CLI::App app{"zelta: the police game, played in the terminal", "zelta"};
    // These strings hold values that need a further step after parsing, and an empty one means the
    // option was not given. Options bound straight to a field, such as the seed, keep the caller's
    // value when absent.
    std::string dataDir;
    std::string script;
    std::string now;
    std::string logFile;
    std::string remoteConfig;
    std::string content;
    app.add_option("--data-dir", dataDir, "Folder of the save and other player files");
    app.add_option("--script", script, "Read commands from FILE instead of the terminal")->check(CLI::ExistingFile);
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_flag("--fixed-step", options.fixedStep, "Run 1/60 s frames in simulated time (deterministic)");
    app.add_option("--now", now, "Start the device clock at this ISO 8601 time");
    app.add_option("--log", logFile, "Also write every log line to FILE");
    app.add_option("--remote-config", remoteConfig, "Serve FILE as the remote configuration")->check(CLI::ExistingFile);
    app.add_flag("--remote-config-fail", options.remoteConfigFail, "Make every remote-configuration fetch fail");
    app.add_flag("--offline", options.offline, "Start with the device's network off (network on|off switches it)");
    app.add_flag("--sounds", options.sounds, "Print 'sound: NAME' as each sound starts");
    app.add_option("--content", content, "Play from the content folder DIR");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "zelta: " << Shown(e.what()) << "\n"
            << "usage: zelta [--data-dir DIR] [--script FILE] [--seed N] [--fixed-step] [--now ISO8601] [--log FILE] [--offline] [--remote-config FILE] [--remote-config-fail] [--sounds] [--content DIR] [--help]\n";
        return 2;
    }
    options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    if (!script.empty()) options.script = script;
    if (!now.empty()) {
        engine::DateTime parsed;
        // Parsed only to refuse a bad time at startup: the parsed value is dropped and options.now
        // keeps the text as typed.
        if (!engine::DateTime::TryParseIso8601(now, parsed, engine::TimeSpan::Zero())) {
            err << "zelta: --now: '" << Shown(now) << "' is not an ISO 8601 date and time\n"
                << "usage: zelta [--data-dir DIR] [--script FILE] [--seed N] [--fixed-step] [--now ISO8601] [--log FILE] [--offline] [--remote-config FILE] [--remote-config-fail] [--sounds] [--content DIR] [--help]\n";
            return 2;
        }
        options.now = now;
    }
    if (!logFile.empty()) options.logFile = logFile;
    if (!remoteConfig.empty()) options.remoteConfigFile = remoteConfig;
    std::string error;
    // An empty --content is passed on as not given. When no folder is found the result is empty,
    // and the text in error becomes the message.
    options.contentDir = FindContentRoot(content.empty() ? std::nullopt : std::optional<std::filesystem::path>(content),
                                         RunningExecutable(), engine::SourceTreeContentRoot(), error);
    if (!options.contentDir) {
        err << "zelta: " << Shown(error) << "\n";
        return 2;
    }
    return std::nullopt;
}

std::optional<int> PrepareHostFiles(const HostOptions& options, std::ostream& err) {
    namespace fs = std::filesystem;
    const fs::path& data = options.dataDir;
    std::error_code ec;
    // Checked before the folder is made, so that a file in its place gets a message of its own.
    if (fs::exists(data, ec) && !fs::is_directory(data, ec)) {
        err << "zelta: the data folder " << Shown(data.string()) << " is a file, not a folder\n";
        return 2;
    }
    // Creates missing parents too, and a folder that already exists is not an error, so later
    // starts pass through here unchanged.
    fs::create_directories(data, ec);
    if (ec || !fs::is_directory(data)) {
        err << "zelta: cannot make the data folder " << Shown(data.string()) << ": " << ec.message() << "\n";
        return 2;
    }
    // Only a folder in the save's place is refused; a missing file passes, as on a first start.
    if (fs::is_directory(data / "prefs.sqlite")) {
        err << "zelta: " << Shown((data / "prefs.sqlite").string()) << " is a folder, not the save file\n";
        return 2;
    }
    if (options.logFile) {
        // Cleared so that a failed open does not report an error left by an earlier call; if it is
        // still 0 afterwards, the general text is used.
        errno = 0;
        // Append mode creates a missing file and keeps the lines of earlier runs. The stream is
        // only a probe and closes at the end of this block.
        std::ofstream log(*options.logFile, std::ios::app);
        if (!log) {
            err << "zelta: cannot open the log file " << Shown(options.logFile->string()) << ": "
                << (errno ? std::strerror(errno) : "cannot be written") << "\n";
            return 2;
        }
    }
    // The folder checked is the engine's current content root, not options.contentDir.
    const fs::path content = engine::ContentRoot();
    if (!fs::is_directory(content, ec)) {
        err << "zelta: the content folder " << Shown(content.string()) << " is missing\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace zelta::host
