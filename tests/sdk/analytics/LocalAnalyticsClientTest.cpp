/*
 * Points the local analytics client at the test world's data folder, makes calls on it and
 * compares the file it appends to with the record it keeps in memory. Init is the dividing line:
 * earlier calls are remembered as calls but reach neither the file nor the event record. The file
 * is secondary, so when it cannot be written, or no folder is set, events are still recorded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/testing/World.h"
#include "sdk/analytics/LocalAnalyticsClient.h"

using sdk::analytics::EventProperties;
using sdk::analytics::LocalAnalyticsClient;
using engine::testing::World;

namespace {

// Uses ordered_json so that keys keep their written order and dump() can be compared as text. A
// half-written line makes parse throw and fails the test, while a file that cannot be opened gives
// an empty list.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) lines.push_back(nlohmann::ordered_json::parse(line));  // throws if not JSON
    return lines;
}

// The data path is global to the process, so the destructor clears it for the next test. The
// members are built before the constructor body runs, so the client exists before the path is set
// and has to look it up later.
struct LocalAnalytics : ::testing::Test {
    LocalAnalytics() { engine::Application::SetPersistentDataPath(world.dataDir()); }
    ~LocalAnalytics() override { engine::Application::SetPersistentDataPath({}); }
    World world;
    LocalAnalyticsClient client;
};

TEST_F(LocalAnalytics, EveryEventAndPropertyAfterInitIsAppendedAsOneJsonLineWithItsTypes) {
    client.LogEvent("Before", {});
    client.SetUserProperty("early", 1);
    client.Init("key");
    client.LogEvent("LevelEnd", EventProperties{{"level_id", "3"}, {"level_number", 1}, {"average_fps", 30.0f},
                                                {"lowest_fps", 0.1f}, {"first", true}});
    client.SetUserProperty("skins_owned", std::vector<std::string>{"base_male_police"});
    client.SetUserProperty("ftue_status", false);

    const auto lines = ReadLines(world.dataDir() / LocalAnalyticsClient::kFileName);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["seq"], 1);
    EXPECT_EQ(lines[0]["type"], "event");
    EXPECT_EQ(lines[0]["name"], "LevelEnd");
    // Comparing text checks order and number format as well: 30.0f keeps its decimal, 0.1f is not
    // widened to 0.10000000149011612, and "3" stays a string.
    EXPECT_EQ(lines[0]["properties"].dump(),
              R"({"level_id":"3","level_number":1,"average_fps":30.0,"lowest_fps":0.1,"first":true})");
    EXPECT_EQ(lines[1]["type"], "user_property");
    EXPECT_EQ(lines[1]["value"].dump(), R"(["base_male_police"])");
    EXPECT_EQ(lines[2]["name"], "ftue_status");
    EXPECT_EQ(lines[2]["value"], false);
    EXPECT_EQ(lines[2]["time"], "2026-01-01T12:00:00.0000000Z");

    // The record keeps what reached the service, and every call.
    EXPECT_EQ(client.EventNames(), std::vector<std::string>{"LevelEnd"});
    EXPECT_EQ(client.UserProperties().size(), 2u);
    // Two calls before Init, Init itself and three after it make six.
    EXPECT_EQ(client.Calls().size(), 6u);
    EXPECT_EQ(client.InitKey(), "key");
}

// A file that takes no more bytes (a full disk, here /dev/full) or cannot be opened: one error line
// naming the file and why, however many events follow; the service still records them.
TEST_F(LocalAnalytics, AFailedAppendIsReportedOnceWithItsReason) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& file);
        const char* why;
    };
    const Case cases[] = {
        {"a full disk", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/full", file); },
         "No space left on device"},
        {"a folder in its place", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "a full disk" && !std::filesystem::exists("/dev/full")) continue;
        const std::filesystem::path file = world.dataDir() / LocalAnalyticsClient::kFileName;
        // Both cases use the same path. For a symlink, remove_all deletes the link and leaves its
        // target alone.
        std::filesystem::remove_all(file);
        c.make(file);
        // Each case needs a client that has not yet reported a failure.
        LocalAnalyticsClient fresh;
        // Drops the previous case's error, which would otherwise be counted here.
        world.logs().Clear();
        fresh.Init("key");
        fresh.LogEvent("LevelEnd", {});
        fresh.SetUserProperty("ftue_status", false);
        fresh.LogEvent("LevelStart", {});
        const auto errors = world.logs().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find("Analytics: cannot append to " + file.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
        EXPECT_EQ(fresh.Events().size(), 2u);
        std::filesystem::remove_all(file);
    }
}

TEST_F(LocalAnalytics, NothingIsWrittenWithoutADataFolder) {
    // Undoes the path set by the fixture. It has to come before Init and the event.
    engine::Application::SetPersistentDataPath({});
    client.Init("key");
    client.LogEvent("E", {});
    EXPECT_EQ(client.Events().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(world.dataDir() / LocalAnalyticsClient::kFileName));
}

}  // namespace
