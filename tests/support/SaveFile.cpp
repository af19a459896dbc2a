/*
 * Names temporary paths for host runs, and edits or reads the SQLite table and the analytics file
 * that a run leaves in its data folder. FreshDir and UnusedPath build on TempPath, which enters
 * each path in one process-wide register that cleans up at exit. Each store function opens a
 * connection of its own. The writers report problems as test failures, while the integer and text
 * readers fall back to a fixed value.
 */
#include "support/SaveFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>

namespace zelta::testsupport {

namespace fs = std::filesystem;

namespace {

// The folders this program made or named for its runs, removed when it ends (only by the process that
// made them: a forked child that exits normally leaves its parent's folders alone). A failed test's
// folders stay, named on stderr, for a look at what the host left there.
class MadeFolders {
public:
    void Add(const fs::path& path) { paths_.insert(path); }
    ~MadeFolders() {
        if (getpid() != owner_) return;
        // Failed() covers the whole program, so one failing test keeps the passing tests' folders
        // too.
        const bool failed = ::testing::UnitTest::GetInstance()->Failed();
        std::error_code ignored;
        for (const auto& path : paths_) {
            if (!fs::exists(path, ignored)) continue;
            if (failed) std::fprintf(stderr, "kept for the failed test: %s\n", path.c_str());
            else fs::remove_all(path, ignored);
        }
    }

private:
    pid_t owner_ = getpid();
    std::set<fs::path> paths_;
};

// Built on first use, so owner_ is the id of the process that first names a path.
MadeFolders& Made() {
    static MadeFolders made;
    return made;
}

}  // namespace

// Creates nothing: "run" in process 4321 gives run-4321 under the temporary directory, and the
// same path again on a second call.
fs::path TempPath(const std::string& name) {
    const fs::path path = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    Made().Add(path);
    return path;
}

fs::path FreshDir(const std::string& name) {
    const fs::path dir = TempPath(name);
    // A name used earlier in this process gives the same folder, and create_directories would keep
    // its old contents.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

fs::path UnusedPath(const std::string& name) {
    const fs::path path = TempPath(name);
    fs::remove_all(path);
    return path;
}

void SetStored(const fs::path& data, const std::string& key, int value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE prefs SET value = ?1 WHERE key = ?2", -1, &st, nullptr), SQLITE_OK);
    sqlite3_bind_int(st, 1, value);
    sqlite3_bind_text(st, 2, key.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    // An UPDATE that matches no row also ends in SQLITE_DONE, so only the row count shows that the
    // key was missing.
    EXPECT_EQ(sqlite3_changes(db), 1) << key;
    sqlite3_close(db);
}

namespace {

// Runs one statement on data/prefs.sqlite with the key as ?1 and `bind` setting the rest.
template <class Bind>
void Run(const fs::path& data, const char* sql, const std::string& key, Bind bind) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    bind(st);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << key;
    sqlite3_finalize(st);
    sqlite3_close(db);
}

}  // namespace

// Writes the kind along with the value, unlike SetStored, which leaves the kind as it was.
void StoreInt(const fs::path& data, const std::string& key, int value) {
    Run(data, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?1, 'int', ?2)", key,
        [value](sqlite3_stmt* st) { sqlite3_bind_int(st, 2, value); });
}

void StoreText(const fs::path& data, const std::string& key, const std::string& value) {
    Run(data, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?1, 'string', ?2)", key,
        [&value](sqlite3_stmt* st) { sqlite3_bind_text(st, 2, value.c_str(), -1, SQLITE_TRANSIENT); });
}

// Deleting a key that is not there passes too, since the number of rows changed is not checked.
void ForgetStored(const fs::path& data, const std::string& key) {
    Run(data, "DELETE FROM prefs WHERE key = ?1", key, [](sqlite3_stmt*) {});
}

// The kind is not looked at: SQLite converts a text by its leading digits, so "18,29,15" reads as
// 18. A stored -1 looks the same as a missing key.
int StoredInt(const fs::path& data, const std::string& key) {
    sqlite3* db = nullptr;
    int value = -1;
    // Opening read-only makes a missing file an error; sqlite3_open would create an empty database
    // there.
    if (sqlite3_open_v2((data / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    // SQLite can hand out a connection even when opening fails, so the close stands outside the
    // check.
    sqlite3_close(db);
    return value;
}

std::string StoredText(const fs::path& data, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value = "<none>";
    if (sqlite3_open_v2((data / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(st, 0);
                value = text ? reinterpret_cast<const char*>(text) : "";
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

std::vector<nlohmann::json> AnalyticsLines(const fs::path& data) {
    std::vector<nlohmann::json> lines;
    // A missing file gives an empty list, while a line that is not valid JSON makes parse throw.
    std::ifstream in(data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace zelta::testsupport
