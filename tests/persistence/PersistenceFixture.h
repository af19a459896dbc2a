#pragma once
// A booted engine whose persisted state starts as a new process finds it: no registry made yet and
// an empty value cache. Restart() ends the "process" and starts the next one on the same store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "persistence/BombUIDataModel.h"
#include "persistence/ContentSettings.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"
#include "persistence/IslandDataModel.h"
#include "persistence/RaceEventDataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "persistence/TribuneUIDataModel.h"
#include "support/ProcessReset.h"

namespace persistence_test {

// Opens the protected store operations to the tests.
struct Facade : ZeltaSDK::DataManipulation {
    using DataManipulation::GetData;
    using DataManipulation::GetName;
    using DataManipulation::Save;
    using DataManipulation::SaveAtIndex;
};

inline void ForgetProcessState() {
    zelta::testsupport::ForgetSavedState();
}

struct Entry {
    std::string kind;
    std::string value;
    bool operator==(const Entry&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Entry& e) { return out << e.kind << " '" << e.value << "'"; }

// What the current store holds, including writes not yet flushed.
inline std::map<std::string, Entry> StoreEntries() {
    std::map<std::string, Entry> out;
    for (const auto& e : engine::PlayerPrefs::Store().Entries()) out[e.key] = {e.kind, e.value};
    return out;
}

inline std::string StoredText(const std::string& key) { return engine::PlayerPrefs::GetString(key, "<none>"); }

// The keys a second connection sees in the file: only what has been flushed.
inline std::map<std::string, std::string> CommittedEntries(const std::filesystem::path& file) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = text ? text : "";
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

class PersistenceTest : public ::testing::Test {
protected:
    explicit PersistenceTest(engine::testing::World::Options options = {}) : world(options) { ForgetProcessState(); }
    ~PersistenceTest() override { ForgetProcessState(); }

    // Puts the save in the world's data folder instead of memory.
    void UseFileStore() { engine::PlayerPrefs::Open(world.dataDir()); }
    std::filesystem::path StoreFile() const { return world.dataDir() / "prefs.sqlite"; }

    // The next run of the game on the same save. A file store is closed and opened again.
    void Restart() {
        ForgetProcessState();
        if (!engine::PlayerPrefs::Store().FilePath().empty()) engine::PlayerPrefs::Open(world.dataDir());
    }

    engine::testing::World world;
};

}  // namespace persistence_test
