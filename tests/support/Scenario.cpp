/*
 * Prepares saves and command lines for host scenarios and runs them through RunHost. A save begins
 * as the product of a host run that quits at once, and its store is edited only after that run has
 * ended. RunConsole feeds the host through standard input, PlayScript through a script file. The
 * flight and rescue helpers chain these steps and return the data folder with the result, so a
 * test can also check what was stored.
 */
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/SaveFile.h"

namespace zelta::testsupport {

namespace fs = std::filesystem;

ProcessResult RunConsole(const fs::path& data, const std::string& input, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--fixed-step", "--now", kScenarioNow, "--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunHost(args, input);
}

void MakeSave(const fs::path& data) { EXPECT_EQ(RunConsole(data, "quit\n").exitCode, 0); }

fs::path ReturningSave(const fs::path& dir, const std::vector<std::pair<std::string, int>>& values) {
    const fs::path data = dir / "data";
    // Has to come first: SetStored only updates keys that the save already holds.
    MakeSave(data);
    SetStored(data, "CharacterSelectionEnded", 1);
    SetStored(data, "UpdatedUserPropertySet_2", 1);
    // The shipped tables' first roll: two standard quests, then the second table's first at position 2.
    StoreText(data, "SelectedQuestIDs", "18,29,15");
    StoreText(data, "QuestDatas", "0,0,0");
    StoreInt(data, "VipQuestID", 2);
    StoreInt(data, "StandartQuest_1", 2);
    StoreInt(data, "StandartQuest_2", 3);
    StoreInt(data, "VipQuest_1", 1);
    // Today's login-calendar day is claimed at kScenarioNow: the calendar does not open after a level.
    StoreText(data, "DailyRewardTimer", "3/10/2026 9:00:00 AM");
    // Applied last, so a given value replaces one set above: {"VipQuestID", 1} overrides the 2.
    for (const auto& [key, value] : values) SetStored(data, key, value);
    return data;
}

fs::path ScenarioScript(const std::string& name) { return SourceDir() / "tests" / "e2e" / "scripts" / name; }

ProcessResult PlayScript(const fs::path& data, const fs::path& script, int seed, const std::string& now,
                         const fs::path& remoteConfig) {
    std::vector<std::string> args = {"--fixed-step", "--seed", std::to_string(seed)};
    if (!now.empty()) {
        args.push_back("--now");
        args.push_back(now);
    }
    args.insert(args.end(), {"--data-dir", data.string(), "--script", script.string()});
    if (!remoteConfig.empty()) {
        args.push_back("--remote-config");
        args.push_back(remoteConfig.string());
    }
    return RunHost(args);
}

// Works on the raw text and changes only the first entry: an order starting "0,4,2" becomes
// "1,4,2". If the pattern is not found, the test fails but the file is still written, unchanged.
std::filesystem::path PullOverFirstConfig(const std::filesystem::path& dir) {
    std::string text = ReadFile(SourceDir() / "content" / "remote-config.json");
    const std::string from = "\"roadmap_level_arrange\": \"0,";
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the shipped level order has changed its form";
    if (at != std::string::npos) text.replace(at, from.size(), "\"roadmap_level_arrange\": \"1,");
    const std::filesystem::path file = dir / "remote-config.json";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // host reads it.
    std::ofstream(file) << text;
    return file;
}

ChaseFlight PlayPullOverFlight(const std::filesystem::path& dir, const std::string& scriptName) {
    const std::filesystem::path data =
        ReturningSave(dir, {{"CurrentLevel", 0}, {"PullOverLevel", 2}, {"ChaseLevelIndex", 2}});
    // Only this run gets the changed level order; the run that made the save had no such option.
    return {data, PlayScript(data, ScenarioScript(scriptName), 11, kScenarioNow, PullOverFirstConfig(dir))};
}

RescueRun PlayRescue(const std::string& dirName, const std::string& scriptName) {
    // Calling again with the same dirName wipes the earlier run's data.
    const fs::path dir = FreshDir(dirName);
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 5}});
    return {data, PlayScript(data, ScenarioScript(scriptName), 3, kScenarioNow)};
}

}  // namespace zelta::testsupport
