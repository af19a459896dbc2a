#pragma once
// What the benchmarks of the whole game share: a child process per run (the game keeps process-wide
// state), the host's options for a fixed-step run, and a returning player's save made by starting the
// game once and editing its prefs.sqlite.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/Host.h"
#include "app/HostOptions.h"

namespace bench_host {

inline zelta::host::HostOptions Options(const std::filesystem::path& data, const std::filesystem::path& config = {},
                                        int seed = 1) {
    zelta::host::HostOptions o;
    o.dataDir = data;
    o.fixedStep = true;
    o.seed = seed;
    o.now = "2026-03-10T09:00:00Z";
    if (!config.empty()) o.remoteConfigFile = config;
    return o;
}

// Runs `body` in a child process; true when it exited cleanly.
template <class Body>
bool InChild(Body body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 1;
        try {
            code = body() ? 0 : 1;
        } catch (...) {
        }
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs one statement with the value as ?1 (`text` when given, else `value`) and the key as ?2.
inline bool RunSql(const std::filesystem::path& data, const char* sql, const std::string& key, int value,
                   const char* text = nullptr) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open((data / "prefs.sqlite").c_str(), &db) == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    ok = ok && sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        if (text)
            sqlite3_bind_text(st, 1, text, -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_int(st, 1, value);
        sqlite3_bind_text(st, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(db) == 1;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

// A stored value the game already wrote.
inline bool SetStored(const std::filesystem::path& data, const std::string& key, int value) {
    return RunSql(data, "UPDATE prefs SET value = ?1 WHERE key = ?2", key, value);
}

// A returning player with ads off, in a fresh data folder.
inline bool MakeReturningSave(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const bool quit = InChild([&] {
        std::ostringstream out;
        zelta::host::Host host(Options(data), out);
        return host.Execute("quit") == zelta::host::Host::Outcome::Quit;
    });
    return quit && SetStored(data, "CharacterSelectionEnded", 1) && SetStored(data, "UpdatedUserPropertySet_2", 1) &&
           SetStored(data, "IsAdActive", 0);
}

}  // namespace bench_host
