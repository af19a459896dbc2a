#pragma once
// Kills the real host at every commit of the save from the moment a player action starts, then
// restarts it: the save must hold the action whole or not at all, never paid twice and never paid
// for without its reward.
//
// The kill comes from the developer command crash-after-commits N: N commits land, then the host
// sends itself SIGKILL as the next one begins, which is where a kill leaves the most (SQLite makes
// each commit itself atomic). Counting N up until the run ends cleanly reaches every point.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zelta::testsupport {

// A player action: the save it starts from, the remote configuration (empty: the shipped one), the
// script up to the tap that starts it, the script from that tap to the end, and the stored keys
// that the action moves (its prices, rewards and markers; keys a restart itself writes stay out).
struct KilledAction {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& dir)> save;  // makes dir/data
    std::function<std::filesystem::path(const std::filesystem::path& dir)> config;
    std::string before;
    std::string action;
    std::vector<std::string> keys;
    int seed = 3;
    // A third whole state, for actions the game finishes at the next start: a crash after this part
    // of `action` (a won level's panel on screen) leaves what that start grants.
    std::string settledAfter = {};
    // What a restart plays; an island area paid to its last badge is closed when the island opens.
    std::string restart = "wait 8\nquit\n";
};

void KillAtEveryCommit(const KilledAction& action);

// The currencies, followed by the action's own keys.
std::vector<std::string> PurseAnd(std::vector<std::string> more);
// The shipped remote configuration as changed, written to dir.
std::filesystem::path WriteConfig(const std::filesystem::path& dir, const std::function<void(nlohmann::json&)>& change);
inline std::filesystem::path ShippedConfig(const std::filesystem::path&) { return {}; }

// For a parameterised test's names and messages.
std::string TestName(const KilledAction& action);
void PrintTo(const KilledAction& action, std::ostream* out);

}  // namespace zelta::testsupport
