// The same seed, clock and script give the same run, network replies included: they land on frames
// fixed by the simulated time, however long the real network takes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"
#include "tests/engine/net/TestServers.h"

using namespace zelta::testsupport;
using net_tests::LoopbackServer;

namespace {

namespace fs = std::filesystem;

// The country lookup and the experiment service on loopback, answering after `delayMs` of real time.
LoopbackServer::Routes Services(const std::atomic<int>& delayMs) {
    // The handlers hold a reference to the counter and read it on each request, so a new delay
    // takes effect without restarting the server. The atomic must outlive the server that keeps
    // these routes.
    return [&delayMs](httplib::Server& s, LoopbackServer&) {
        s.Get("/trace", [&delayMs](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
            // The country goes out in lower case, while the test expects the log to name it as CA.
            res.set_content("ip=203.0.113.7\nloc=ca\n", "text/plain");
        });
        s.Post("/v1/vardata", [&delayMs](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
            res.set_content(R"({"shop_layout": {"key": "grid", "expKey": "exp-7"}})", "application/json");
        });
    };
}

void SetField(const fs::path& file, const std::string& field, const std::string& value) {
    // The whole file is parsed before the stream below truncates it. Only a top-level field can be
    // set: it is added if absent and replaced if present, and the other fields keep their values.
    nlohmann::json settings = nlohmann::json::parse(ReadFile(file));
    settings[field] = value;
    std::ofstream(file) << settings.dump(2);
}

// The shipped content with the service addresses pointed at the server, for the host's runs.
class ServedContent {
public:
    ServedContent(const fs::path& root, const LoopbackServer& server) {
        // Working on a copy keeps the source tree's settings unchanged. The server has to exist
        // first, because its addresses are written into the copied files here.
        fs::copy(SourceDir() / "content", root, fs::copy_options::recursive);
        SetField(root / "Settings" / "Consent.json", "GeoIpUrl", server.Url("/trace"));
        SetField(root / "Settings" / "Services.json", "ExperimentEndpoint", server.Url("/v1/vardata"));
    }
};

// key -> "kind|value" of every stored value.
std::map<std::string, std::string> StoredRows(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // Opened read-only and without the create flag, so a missing store fails the expectation
    // instead of becoming a new empty one.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
    sqlite3_stmt* st = nullptr;
    // quote() gives each value as an SQL literal, so the text '5' and the number 5 stay distinct
    // and a NULL arrives as readable text.
    if (sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) + "|" +
                reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    }
    // The statement goes first, since sqlite3_close refuses to close while one is open. Finalizing
    // null after a failed prepare does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// What a run leaves in its data folder: other files byte for byte, the store row by row.
std::map<std::string, std::string> SavedState(const fs::path& data) {
    std::map<std::string, std::string> state;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            // Rows are compared because two SQLite files with equal contents can still differ in
            // their bytes. The file name in front keeps keys of different files apart.
            for (auto& [key, row] : StoredRows(entry.path()))
                state[name + ":" + key] = row;
        } else {
            state[name] = ReadFile(entry.path());
        }
    }
    return state;
}

TEST(Replay, ThreeRunsWithNetworkRepliesOfDifferentRealDelaysGiveTheSameOutputAndSave) {
    const fs::path dir = FreshDir("zelta-e2e-replay");
    std::atomic<int> delayMs{0};
    LoopbackServer server(Services(delayMs));
    const fs::path served = dir / "content";
    ServedContent content(served, server);
    const fs::path save = dir / "save";
    // Made once and copied for each run, so all three start from the same state.
    MakeSave(save);

    const std::string script = "wait 8\nscreen\nquit\n";
    std::vector<ProcessResult> runs;
    std::vector<std::map<std::string, std::string>> saves;
    for (int delay : {0, 300, 800}) {
        delayMs = delay;
        const fs::path data = dir / ("run-" + std::to_string(delay));
        fs::copy(save, data, fs::copy_options::recursive);
        // The counter keeps growing across the runs, so only the difference belongs to this one.
        const int hitsBefore = server.hits.load();
        // Each run has its own data folder, so the equality checked below also requires that
        // neither the output nor the saved state contains that path.
        runs.push_back(RunConsole(data, script, {"--seed", "7", "--content", served.string()}));
        ASSERT_EQ(runs.back().exitCode, 0) << runs.back().out << runs.back().err;
        EXPECT_EQ(server.hits.load() - hitsBefore, 2) << "the lookup and the experiments each ask once";
        saves.push_back(SavedState(data));
    }
    // The replies reached the game.
    EXPECT_NE(runs[0].out.find("LGPD GeoIP: Country resolved as CA"), std::string::npos) << runs[0].out;
    // Without these two checks, runs that all ignored the replies would also match. The single
    // experiment is shop_layout from the served JSON.
    EXPECT_NE(runs[0].out.find("[ExperimentManager] Fetch complete - 1 experiment(s) loaded"), std::string::npos)
        << runs[0].out;
    // A failed ASSERT in the loop above ends the test, so here both vectors hold three entries
    // with matching indexes. The run without delay is the reference.
    for (size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].out, runs[0].out) << "run " << i;
        EXPECT_EQ(saves[i], saves[0]) << "run " << i;
    }
}

TEST(Replay, TheShippedSettingsSendNothingAndSayOnceWhatIsNotConfigured) {
    const fs::path data = FreshDir("zelta-e2e-replay-unconfigured") / "data";
    const auto run = RunConsole(data, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* line : {"log: LGPD GeoIP: No lookup address is configured; the device region decides.\n",
                             "log: [ExperimentManager] No experiment address is configured - every experiment keeps "
                             "its default.\n"}) {
        // If the line is missing, npos + 1 wraps to 0 and the second search finds nothing either,
        // so only the first expectation fails.
        const size_t at = run.out.find(line);
        EXPECT_NE(at, std::string::npos) << line << run.out;
        EXPECT_EQ(run.out.find(line, at + 1), std::string::npos) << line;
    }
    // No server counts requests here, so the output has to show that none was tried and failed.
    EXPECT_EQ(run.out.find("Request failed"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Fetch error"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
}

}  // namespace
