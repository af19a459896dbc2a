// The ticket counters of the main page and the inventory page as a player sees them after setting
// the skip-ad tickets in the widget developer panel of a developer build, through the real host.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

TEST(DeveloperPanelsE2E, TheTicketCountersShowTheTicketsSetInTheDeveloperPanel) {
    const fs::path dir = FreshDir("zelta-e2e-ticket-counters");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 5}, {"OwnedSkipItCount", 3}});
    auto config = nlohmann::json::parse(ReadFile(SourceDir() / "content" / "remote-config.json"));
    config["cheat_password"] = "Test-Owl-1";
    const fs::path configFile = dir / "remote-config.json";
    std::ofstream(configFile) << config.dump(2);

    const auto run = PlayScript(data, ScenarioScript("cheat-tickets-counters.txt"), 1, kScenarioNow, configFile);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 2) << run.out;
    EXPECT_EQ(StoredInt(data, "OwnedSkipItCount"), 12);
    const std::string mainPage = Screen(run.out, 1);
    EXPECT_EQ(Section(mainPage, "TicketCounter"), "12") << mainPage;
    const std::string inventory = Screen(run.out, 2);
    ASSERT_TRUE(Has(inventory, "panel InventoryPage")) << inventory;
    EXPECT_EQ(Section(inventory, "TicketCounter"), "12") << inventory;
    fs::remove_all(dir);
}

}  // namespace
