#pragma once
// The player's save: typed key-value preferences in an SQLite file (prefs.sqlite in the data
// folder), readable with the sqlite3 tool. Writes go into an open transaction; Save() commits it,
// and only committed changes survive a crash. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
public:
    struct Entry {
        std::string key;
        std::string kind;   // "int", "float" or "string"
        std::string value;  // the value as text
    };

    // Opens <dataFolder>/prefs.sqlite, creating the folder and the file if needed. A damaged file
    // (one that opens and fails its check, or is no database) is moved aside and the backup
    // restored (or, with none usable, an empty store started); a missing file next to a usable
    // backup is restored from it. A file that cannot be written for now (read-only, disk full,
    // locked) is never moved or replaced: the store runs on a copy in memory, says so once and
    // writes the copy back at the first save that can. Throws InvalidOperation only when the
    // folder cannot be used at all (it cannot be made, or a directory stands where the file goes).
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& dataFolder);
    // A store that lives only in memory; for tests and for a game started without a data folder.
    static std::unique_ptr<PreferenceStore> OpenInMemory();

    // Closing without Save() drops the pending writes, exactly as a crash would.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key gives the default; a key holding another type gives 0, 0.0f or "".
    // KindOf tells which: "int", "float", "string", or nothing for a missing key.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;
    std::optional<std::string> KindOf(std::string_view key) const;

    // Setting a key of another type replaces it with the new type.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the pending writes. False when they could not be written; they stay pending and the
    // next Save() tries again. The first failure is logged, then at most one line a minute with
    // the count, until a save succeeds.
    // Inside a batch it commits nothing and only notes that the batch's end must.
    bool Save();
    // A batch: while one is open, Save() and Backup() wait for the outermost batch's end, so the
    // values one player action writes (a grant and its marker) become durable together or not at
    // all. Batches nest; the end of one that was never begun does nothing.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool InBatch() const { return batchDepth_ > 0; }
    // Called right before each commit that would change the file; tests and the developer host
    // stop the process there to see what a crash between two commits leaves. Null removes it.
    static void SetCommitHookForTests(std::function<void()> hook);
    // Saves, then writes a checked copy to prefs.sqlite.bak beside the file, replacing the old
    // backup only once the new one is complete. False when nothing was written (in-memory store,
    // or an error, which is logged).
    bool Backup();

    // Every entry, sorted by key; for tests and the console.
    std::vector<Entry> Entries() const;
    // Empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return file_; }
    std::filesystem::path BackupPath() const;
    // False while the store runs on a copy in memory because its file cannot be written.
    bool WritesToFile() const { return db_ != nullptr && !file_.empty(); }

    // The clock (seconds) that spaces the repeated write-error lines; tests set their own, null
    // restores the steady clock.
    static void SetErrorClockForTests(std::function<double()> now);

private:
    using Value = std::variant<int32_t, float, std::string>;
    using ValueMap = std::map<std::string, Value, std::less<>>;

    PreferenceStore(sqlite3* db, std::filesystem::path file);
    // A store on its open file, or (db null) one on a copy in memory.
    static std::unique_ptr<PreferenceStore> Attached(sqlite3* db, const std::filesystem::path& file,
                                                     std::string& reason);
    static std::unique_ptr<PreferenceStore> Detached(const std::filesystem::path& file, ValueMap values,
                                                     bool writeBack);
    static bool LoadValues(sqlite3* db, ValueMap& values, std::string& reason);
    static bool ReadCopy(const std::filesystem::path& file, ValueMap& values, std::string& reason, bool& damaged);

    void Write(std::string_view key, Value value);
    bool Prepare(std::string& reason);
    bool Reattach();
    bool BackupMayBeReplaced(const std::filesystem::path& backup);
    void ReportWriteError(const std::string& text);
    void ReportRecovered();
    bool Step(sqlite3_stmt* statement, std::string_view what, std::string_view key = {});
    bool StepRow(sqlite3_stmt* statement, const std::string& key, const Value& value);
    bool EnsureTransaction();
    bool Rewrite();
    bool Commit();
    void RollbackIfOpen();

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    // Mirrors the table including unflushed writes, so reads never touch SQLite.
    ValueMap values_;
    // Set when a write failed or a transaction was lost: the table no longer matches values_ and
    // the next Save() rewrites it from values_.
    bool needsRewrite_ = false;
    // Detached stores: whether the copy may be written over the file (false when the file could
    // not even be read), and whether the file at the path is damaged and goes aside first.
    bool writeBack_ = true;
    bool fileDamaged_ = false;
    // The backup found at open that this store did not start from: a damaged one is replaced
    // with a log line, one that could not be read is never replaced in this run.
    bool backupDamagedAtOpen_ = false;
    bool backupUnreadAtOpen_ = false;
    // Write errors since the last good save, and those not yet reported.
    int64_t failures_ = 0;
    int64_t unreported_ = 0;
    double lastReport_ = 0.0;
    // Open batches, and what their end owes: a commit, a backup.
    int batchDepth_ = 0;
    bool saveDeferred_ = false;
    bool backupDeferred_ = false;

    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
