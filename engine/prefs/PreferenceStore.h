#pragma once
// The player's save: typed key-value preferences in an SQLite file (prefs.sqlite in the data
// folder), readable with the sqlite3 tool. Writes go into an open transaction; Save() commits it,
// and only committed changes survive a crash. Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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
    // is moved aside and the backup restored (or, with none usable, an empty store started), with
    // an error log. Throws InvalidOperation only when the folder or file cannot be used at all
    // (a directory where the file should be, no permission to create or move files).
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& dataFolder);
    // A store that lives only in memory; for tests and for a game started without a data folder.
    static std::unique_ptr<PreferenceStore> OpenInMemory();

    // Closing without Save() drops the pending writes, exactly as a crash would.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key gives the default; a key holding another type gives 0, 0.0f or "".
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;

    // Setting a key of another type replaces it with the new type.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the pending writes. False (with an error log) when they could not be written; they
    // stay pending and the next Save() tries again.
    bool Save();
    // Saves, then writes a checked copy to prefs.sqlite.bak beside the file, replacing the old
    // backup only once the new one is complete. False when nothing was written (in-memory store,
    // or an error, which is logged).
    bool Backup();

    // Every entry, sorted by key; for tests and the console.
    std::vector<Entry> Entries() const;
    // Empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return file_; }
    std::filesystem::path BackupPath() const;

private:
    using Value = std::variant<int32_t, float, std::string>;
    using ValueMap = std::map<std::string, Value, std::less<>>;

    PreferenceStore(sqlite3* db, std::filesystem::path file);
    // Null when the file is unusable; reason says why, busy that another process holds it.
    static std::unique_ptr<PreferenceStore> TryOpen(const std::filesystem::path& file, std::string& reason,
                                                    bool& busy);

    void Write(std::string_view key, Value value);
    bool Prepare(std::string& reason);
    bool Load(std::string& reason);
    bool Step(sqlite3_stmt* statement, std::string_view what, std::string_view key = {});
    bool StepRow(sqlite3_stmt* statement, const std::string& key, const Value& value);
    bool EnsureTransaction();
    bool Rewrite();
    void RollbackIfOpen();

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    // Mirrors the table including unflushed writes, so reads never touch SQLite.
    ValueMap values_;
    // Set when a write failed or a transaction was lost: the table no longer matches values_ and
    // the next Save() rewrites it from values_.
    bool needsRewrite_ = false;

    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
