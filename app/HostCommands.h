#pragma once
// The console's commands, one row each: the word that starts it, its usage line, its entry in `help`
// and its handler. `help` lists the rows in table order and the console plays only what a row names,
// so no command can be played without being listed, nor listed without being played.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelta::host {

class Host;

struct HostCommand {
    enum class Result {
        Done,     // played, or refused with its own message
        Misused,  // the words do not fit: the console prints the row's usage line
        Quit,
        Crash,
    };
    using Words = std::vector<std::string>;
    using Handler = Result (Host::*)(const Words& words);

    std::string_view name;
    std::string_view usage;  // after "usage: " on a misuse; empty for a command that takes no words
    // Its lines in `help`, the left column included; empty when it shares another row's entry
    // (`resume` under `pause`) or is not listed (`help`).
    std::string_view help;
    bool foregroundOnly;  // a finger or a key: refused while the game is in the background
    Handler handler;

    // Every command, in the order `help` lists them; the developer commands only in a developer build.
    static std::span<const HostCommand> All();
    static const HostCommand* Find(std::string_view name);
};

}  // namespace zelta::host
