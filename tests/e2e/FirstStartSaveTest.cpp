/*
 * Starts the host on a data folder that does not exist yet, quits at once, and compares the keys
 * and kinds in the saved database with a hand-written table. Both sides are read into the same
 * kind of map, so one comparison catches a missing key, an extra one such as an array, and a wrong
 * kind.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/Process.h"
#include "support/SaveFile.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// key -> kind of every scalar of the player's state, from the hand-written table.
std::map<std::string, std::string> ScalarKinds() {
    std::ifstream in(SourceDir() / "tests/persistence/golden/DataModelScalars.txt");
    std::map<std::string, std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // For a row "A|int|0" the bars are at 1 and 5, so the key is "A" and the kind is the 3
        // characters from 2, "int".
        size_t a = line.find('|'), b = line.find('|', a + 1);
        out[line.substr(0, a)] = line.substr(a + 1, b - a - 1);
    }
    return out;
}

std::map<std::string, std::string> StoredKinds(const fs::path& file) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    // Read-only opening does not create a missing file, so a host that saved nothing fails here.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

TEST(FirstStartSave, QuittingAtOnceLeavesEveryScalarKeyOfThePlayersStateAndNoArray) {
    const fs::path dir = FreshDir("zelta-e2e-first-start");
    const fs::path script = dir / "quit.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the host reads it.
    std::ofstream(script) << "quit\n";
    const fs::path data = dir / "data";

    auto run = RunHost({"--fixed-step", "--data-dir", data.string(), "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto expected = ScalarKinds();
    // An unreadable table would give an empty map; the fixed size stops the test before comparing
    // against it.
    ASSERT_EQ(expected.size(), 186u);
    EXPECT_EQ(StoredKinds(data / "prefs.sqlite"), expected);
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
    fs::remove_all(dir);
}

}  // namespace
