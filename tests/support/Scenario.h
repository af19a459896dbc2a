#pragma once
// How host scenarios run the game: typed at its console or from a script, on a save made for the
// player the scenario needs.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/Process.h"

namespace zelta::testsupport {

// The device's "now" of the scenarios that freeze it.
inline constexpr const char* kScenarioNow = "2026-03-10T09:00:00Z";

// Runs the host in fixed steps at kScenarioNow on the data folder, typing `input` at its console;
// `extra` adds options.
ProcessResult RunConsole(const std::filesystem::path& data, const std::string& input,
                         const std::vector<std::string>& extra = {});

// The quest keys of a returning save's rolled quests, so that its start-up restores them rather
// than rolling (a roll draws from the seeded random source, which the level scripts rely on).
inline const std::vector<std::string> kReturningQuests = {"SelectedQuestIDs", "QuestDatas", "VipQuestID",
                                                          "StandartQuest_1",  "StandartQuest_2", "VipQuest_1"};

// Runs the host once to quit at kScenarioNow, so that data holds a complete save to edit.
void MakeSave(const std::filesystem::path& data);
// A returning player's save in dir/data: the character chosen, the user properties already sent
// the first daily quests rolled (kReturningQuests) and the day of kScenarioNow claimed on the login
// calendar, then the given stored values in order.
std::filesystem::path ReturningSave(const std::filesystem::path& dir,
                                    const std::vector<std::pair<std::string, int>>& values = {});

// The shipped remote configuration with the pull-over (level type 1) first in the level order,
// written to dir, for scenarios that start from a pull-over at level 0.
std::filesystem::path PullOverFirstConfig(const std::filesystem::path& dir);

// The chase scenarios' flight: level 0 (a pull-over by PullOverFirstConfig) on pull-over day 2, the
// night shift, whose only driver over 70 is the drunk runner; seed 11 stops him. Plays the script
// from that save in dir/data.
struct ChaseFlight {
    std::filesystem::path data;
    ProcessResult result;
};
ChaseFlight PlayPullOverFlight(const std::filesystem::path& dir, const std::string& scriptName);

// The rescue shooter's scenarios (entered with `play`): a returning player at level 5 with the first
// pistol (id 1: 12 rounds, 10 a hit, 0.4 s between shots), as the inventory starts, in the fresh
// folder dirName; plays the script from seed 3. The caller removes data's parent folder.
struct RescueRun {
    std::filesystem::path data;
    ProcessResult result;
};
RescueRun PlayRescue(const std::string& dirName, const std::string& scriptName);

// A script checked in under tests/e2e/scripts.
std::filesystem::path ScenarioScript(const std::string& name);
// Runs the host in fixed steps from the seed on the data folder, from the script file. An empty
// `now` keeps the real clock, an empty `remoteConfig` the shipped remote configuration.
ProcessResult PlayScript(const std::filesystem::path& data, const std::filesystem::path& script, int seed,
                         const std::string& now, const std::filesystem::path& remoteConfig = {});

}  // namespace zelta::testsupport
