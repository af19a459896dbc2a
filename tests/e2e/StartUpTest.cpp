// From the first scene to the first screen, through the real host.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ErrorLinesOtherThan(const std::string& out, const std::vector<std::string>& known) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.find("error:") == std::string::npos) continue;
        if (std::none_of(known.begin(), known.end(), [&](const std::string& k) { return line.find(k) != std::string::npos; }))
            lines.push_back(line);
    }
    return lines;
}

ProcessResult Play(const fs::path& data, const std::string& script, std::vector<std::string> extra = {}) {
    return RunConsole(data, script, extra);
}

// The analytics lines of each run (a run's numbering starts at 1).
std::vector<std::vector<nlohmann::json>> AnalyticsRuns(const fs::path& data) {
    std::vector<std::vector<nlohmann::json>> runs;
    for (auto& j : AnalyticsLines(data)) {
        if (j["seq"] == 1 || runs.empty()) runs.emplace_back();
        runs.back().push_back(j);
    }
    return runs;
}

// "event:Name" or "property:name" for each line, to check order.
std::vector<std::string> Kinds(const std::vector<nlohmann::json>& run) {
    std::vector<std::string> out;
    for (const auto& j : run)
        out.push_back((j["type"] == "event" ? "event:" : "property:") + j["name"].get<std::string>());
    return out;
}

size_t IndexOf(const std::vector<std::string>& kinds, const std::string& kind) {
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == kind) return i;
    return kinds.size();
}

std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& run, const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& j : run)
        if (j["type"] == "event" && j["name"] == name) out.push_back(j["properties"]);
    return out;
}

// Long enough for the network poll, the loading bar and the remote answer.
constexpr const char* kToFirstScreen = "wait 8\nscreen\nquit\n";

TEST(StartUp, OfflineTheNoInternetPanelShowsAtTheFirstPollAndTheGameGoesOnOnceTheNetworkReturns) {
    const fs::path dir = FreshDir("zelta-e2e-startup-offline");
    // The scene loads in frame 1 and its first update is in frame 2; it polls every 150 updates
    // (3 s of 0.02 s physics steps): frames 151, 301, ... The loading bar then takes 101 passes of at
    // least a frame each before the main scene may activate.
    const auto run = Play(dir / "data",
                          "frames 150\nscreen\nframes 1\nscreen\nnetwork on\nframes 149\nscreen\nframes 1\nscreen\n"
                          "frames 120\nscreen\nquit\n",
                          {"--offline"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<std::string> screens;
    for (size_t at = run.out.find("> screen\n"); at != std::string::npos; at = run.out.find("> screen\n", at + 1))
        screens.push_back(run.out.substr(at, run.out.find("> ", at + 2) - at));
    ASSERT_EQ(screens.size(), 5u) << run.out;
    EXPECT_EQ(screens[0].find("NoInternetPanel"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("panel NoInternetPanel"), std::string::npos) << screens[1];
    EXPECT_NE(screens[2].find("panel NoInternetPanel"), std::string::npos) << screens[2];
    EXPECT_EQ(screens[3].find("NoInternetPanel"), std::string::npos) << screens[3];
    EXPECT_NE(screens[3].find("scenes: LoadingScene (active)"), std::string::npos) << screens[3];
    EXPECT_NE(screens[4].find("scenes: MainSceneNew (active)"), std::string::npos) << screens[4];
    // The shipped service addresses are left empty (not configured): a start logs no error at all.
    EXPECT_EQ(ErrorLinesOtherThan(run.out, {}), std::vector<std::string>{}) << run.out;
}

TEST(StartUp, ANewPlayerGetsTheCharacterSelectionAndEachStartIsCountedOnce) {
    const fs::path data = FreshDir("zelta-e2e-startup-new") / "data";
    for (int start = 1; start <= 2; ++start) {
        const auto run = Play(data, kToFirstScreen);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::string screen = LastScreen(run.out);
        EXPECT_NE(screen.find("panel CharacterSelection"), std::string::npos) << screen;
        EXPECT_NE(screen.find("Canvas/CharacterSelection/FemaleButton"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("SplashScreen"), std::string::npos) << screen;
        EXPECT_EQ(StoredInt(data, "TotalSessionCount"), start);
    }

    const auto runs = AnalyticsRuns(data);
    ASSERT_EQ(runs.size(), 2u);
    const auto first = Kinds(runs[0]);
    // The base properties once per install, before the running version and the first bootstrap step.
    const size_t install = IndexOf(first, "property:install_date");
    const size_t version = IndexOf(first, "property:app_version");
    const size_t config = IndexOf(first, "event:Bootstrap");
    const size_t session = IndexOf(first, "event:SessionStart");
    const size_t ftue = IndexOf(first, "event:FTUE");
    ASSERT_LT(ftue, first.size()) << ::testing::PrintToString(first);
    EXPECT_LT(install, version);
    EXPECT_LT(version, config);
    EXPECT_LT(config, session);
    EXPECT_LT(session, ftue);

    // Steps 2 and 3 come before analytics starts and are dropped; 4 follows the first screen.
    const auto bootstrap = Events(runs[0], "Bootstrap");
    ASSERT_EQ(bootstrap.size(), 2u);
    EXPECT_EQ(bootstrap[0]["bootstrap_step_nb"], 1);
    EXPECT_EQ(bootstrap[0]["bootstrap_step_name"], "get_sdk_config");
    EXPECT_EQ(bootstrap[1]["bootstrap_step_nb"], 4);
    EXPECT_EQ(bootstrap[1]["bootstrap_step_name"], "pass_menu_completed");
    const auto sessions = Events(runs[0], "SessionStart");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["first_daily_session"], true);
    const auto funnel = Events(runs[0], "FTUE");
    ASSERT_EQ(funnel.size(), 1u);
    EXPECT_EQ(funnel[0]["tutorial_step_name"], "character_select_screen");

    // The second start, the same day: no base properties, no first-of-day, no second funnel step.
    const auto second = Kinds(runs[1]);
    EXPECT_EQ(IndexOf(second, "property:install_date"), second.size());
    EXPECT_LT(IndexOf(second, "property:app_version"), second.size());
    EXPECT_EQ(Events(runs[1], "FTUE").size(), 0u);
    const auto again = Events(runs[1], "SessionStart");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["first_daily_session"], false);
}

TEST(StartUp, AReturningPlayerGetsTheMainPage) {
    const fs::path data = FreshDir("zelta-e2e-startup-returning") / "data";
    ASSERT_EQ(Play(data, "quit\n").exitCode, 0);  // a complete save to edit
    SetStored(data, "CurrentLevel", 3);
    SetStored(data, "CharacterSelectionEnded", 1);
    SetStored(data, "UpdatedUserPropertySet_2", 1);
    SetStored(data, "TotalSessionCount", 5);
    // Level 3 has the stadium list open: its first-time step went out at an earlier visit.
    StoreInt(data, "FtueShooterTutorial", 1);

    const auto run = Play(data, kToFirstScreen);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string screen = LastScreen(run.out);
    EXPECT_NE(screen.find("panel HomeLayout"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("panel CharacterSelection"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("SplashScreen"), std::string::npos) << screen;
    EXPECT_EQ(StoredInt(data, "TotalSessionCount"), 6);

    const auto runs = AnalyticsRuns(data);
    ASSERT_EQ(runs.size(), 1u);
    const auto kinds = Kinds(runs[0]);
    EXPECT_EQ(IndexOf(kinds, "property:install_date"), kinds.size());
    EXPECT_LT(IndexOf(kinds, "property:app_version"), IndexOf(kinds, "event:SessionStart"));
    EXPECT_EQ(Events(runs[0], "FTUE").size(), 0u);
    const auto bootstrap = Events(runs[0], "Bootstrap");
    ASSERT_FALSE(bootstrap.empty());
    EXPECT_EQ(bootstrap[0]["bootstrap_step_nb"], 1);
    for (const auto& step : bootstrap) EXPECT_NE(step["bootstrap_step_nb"], 2);
}

TEST(StartUp, AFailingRemoteConfigurationStillReachesTheFirstScreenWithoutAnalytics) {
    const fs::path dir = FreshDir("zelta-e2e-startup-fail");
    const fs::path fresh = dir / "new";
    const auto first = Play(fresh, kToFirstScreen, {"--remote-config-fail"});
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_NE(LastScreen(first.out).find("panel CharacterSelection"), std::string::npos) << first.out;
    EXPECT_EQ(StoredInt(fresh, "TotalSessionCount"), 1);
    // Analytics takes its key from the remote configuration: nothing reaches it in such a run.
    EXPECT_TRUE(AnalyticsRuns(fresh).empty());

    const fs::path returning = dir / "returning";
    ASSERT_EQ(Play(returning, "quit\n").exitCode, 0);
    SetStored(returning, "CurrentLevel", 2);
    const auto second = Play(returning, kToFirstScreen, {"--remote-config-fail"});
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    const std::string screen = LastScreen(second.out);
    EXPECT_NE(screen.find("panel HomeLayout"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("panel CharacterSelection"), std::string::npos) << screen;
    EXPECT_EQ(StoredInt(returning, "TotalSessionCount"), 1);
    EXPECT_TRUE(AnalyticsRuns(returning).empty());
}

}  // namespace
