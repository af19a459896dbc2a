/*
 * Keeps typed preferences in a map and mirrors changes into an open SQLite transaction, so getters
 * answer from the map alone and Save is one commit. Open works through the file, its backup and an
 * empty store; when the file cannot be used it returns a store without a connection, and Save then
 * tries to reattach it. A failed write sets needsRewrite_: later writes go only to the map, and
 * the next Save rebuilds the table from it. Backup saves first, then copies the database and
 * renames the copy over the old backup.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.sqlite";
// The kinds are the names StepRow writes and LoadValues reads, and the column order is the one
// CheckDatabase demands, so they change together. value has no declared type, so each kind is
// stored as it was bound.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value)";

// Appends to the whole name instead of replacing the extension: prefs.sqlite becomes
// prefs.sqlite-wal.
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path out = path;
    out += std::string(suffix);
    return out;
}

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

void RemoveDatabaseFiles(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    for (const char* suffix : kCompanions) fs::remove(WithSuffix(file, suffix), ec);
}

// SQLite gives the -wal and -shm files it makes the mode of their database, so a read-only open of
// a read-only save leaves them read-only, and they would keep the save unwritable after the file
// itself can be written again. Before a writing open they take the file's mode back.
void MatchCompanionModes(const fs::path& file) {
    struct stat database {};
    // A database that is missing or unwritable itself has no writable mode to pass on.
    if (::stat(file.c_str(), &database) != 0 || ::access(file.c_str(), W_OK) != 0) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = WithSuffix(file, suffix);
        if (::access(companion.c_str(), F_OK) != 0 || ::access(companion.c_str(), W_OK) == 0) continue;
        // A failure shows in the writing open that follows, which says why.
        ::chmod(companion.c_str(), database.st_mode & 07777);
    }
}

// fsync on a file makes its contents durable, and on a directory the renames inside it. A safe
// replacement needs the first before the rename and the second after it.
bool SyncPath(const fs::path& path, bool directory) {
    int fd = ::open(path.c_str(), directory ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// error is set only on failure, so a caller can test it for emptiness afterwards, as Backup does.
// Several statements in one string run in order and stop at the first that fails.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// Runs the integrity check and checks the table's shape. Returns SQLITE_OK or the code that
// stopped it (SQLITE_CORRUPT for a failed check or a wrong schema), with the reason in words.
int CheckDatabase(sqlite3* db, std::string& reason) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        return rc;
    }
    std::vector<std::string> problems;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string line = text ? text : "";
        if (line != "ok") problems.push_back(std::move(line));
    }
    // A step that stops early returns its own code, so that IsDamage can tell an I/O error or a
    // lock from corruption.
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        return rc;
    }
    sqlite3_finalize(st);
    if (!problems.empty()) {
        reason = "integrity check failed: " + problems.front();
        // With three problems the reason holds the first one's text and " (and 2 more)".
        if (problems.size() > 1) reason += fmt::format(" (and {} more)", problems.size() - 1);
        return SQLITE_CORRUPT;
    }

    // A table that does not exist yields no rows here instead of an error, which is why empty
    // columns are tested below. The order by cid makes the comparison with the expected list
    // reliable.
    rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        return rc;
    }
    std::vector<std::string> columns;
    bool keyIsPrimary = false;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        columns.emplace_back(text ? text : "");
        // pk is the column's place in the primary key, counted from 1, and 0 for a column outside
        // it.
        if (columns.back() == "key" && sqlite3_column_int(st, 1) == 1) keyIsPrimary = true;
    }
    // The message is taken before the finalize, which may replace it.
    if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return rc;
    if (columns.empty()) {
        // A zero-length file opens as a valid database without pages and passes the integrity
        // check; the page count only tells it from a database that lacks the table. Both count as
        // damage.
        int pages = 0;
        if (sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            pages = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        reason = pages == 0 ? "the file is empty" : "it has no prefs table";
        return SQLITE_CORRUPT;
    }
    if (columns != std::vector<std::string>{"key", "kind", "value"} || !keyIsPrimary) {
        reason = "its prefs table has the wrong columns";
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

// Damage is what the file holds; anything else (permission, read-only, disk full, a lock, an I/O
// error) is about reaching it now, and never a reason to move a save aside.
bool IsDamage(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff = 11, which is SQLITE_CORRUPT.
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// After a failed open db can be null, when not even the connection could be allocated; the code is
// then all there is to report.
std::string ErrorOf(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

// Opens and checks a database. Read-write connections also switch to WAL and must really be
// writable. Null on failure, with the reason and whether it is damage.
sqlite3* OpenChecked(const std::string& name, int flags, int busyMs, std::string& reason, bool& damaged) {
    damaged = false;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        reason = ErrorOf(db, rc);
        damaged = IsDamage(rc);
        if (int error = db ? sqlite3_system_errno(db) : 0; error != 0)
            reason += fmt::format(": {}", std::generic_category().message(error));
        // A failed open can still hand back a connection that has to be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // Gives another connection up to busyMs to let go of the file while the checks run.
    sqlite3_busy_timeout(db, busyMs);
    rc = CheckDatabase(db, reason);
    const bool writing = (flags & SQLITE_OPEN_READWRITE) != 0;
    // When a read-write open is refused, SQLite can fall back to a read-only connection and report
    // success; without this test the trouble would first show at a write.
    if (rc == SQLITE_OK && writing && sqlite3_db_readonly(db, "main") == 1) {
        reason = "the file is read-only";
        rc = SQLITE_READONLY;
    }
    // The WAL mode is stored in the file, but synchronous belongs to the connection and has to be
    // set at each open.
    if (rc == SQLITE_OK && writing && !Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", reason))
        rc = sqlite3_errcode(db);
    if (rc != SQLITE_OK) {
        damaged = IsDamage(rc);
        // SQLite's words for a failed open are vague; the system's say what stood in the way.
        if (int error = sqlite3_system_errno(db); error != 0 && !damaged)
            reason += fmt::format(": {}", std::generic_category().message(error));
        sqlite3_close(db);
        return nullptr;
    }
    // From here a locked database fails a write at once instead of blocking the caller; the store
    // notes the failure and a later Save tries again.
    sqlite3_busy_timeout(db, 0);
    return db;
}

// A read-only URI for a file whose folder cannot even take the WAL's shared-memory file.
std::string ImmutableUri(const fs::path& file) {
    // The escaped characters are those that would change how the URI is read: '%' starts an
    // escape, '?' the parameters and '#' the fragment. A folder named a#b becomes a%23b.
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else uri += c;
    }
    // immutable=1 promises SQLite that the file does not change, so it takes no locks and needs no
    // shared memory.
    return uri + "?immutable=1";
}

// Puts a finished database file in place. Companion files left at the destination belong to some
// other database and would be replayed into this one, so they go first.
bool Install(const fs::path& from, const fs::path& file, std::string& reason) {
    for (const char* suffix : kCompanions) {
        std::error_code ec;
        fs::path stale = WithSuffix(file, suffix);
        if (fs::remove(stale, ec)) Debug::LogWarning(fmt::format("PlayerPrefs: removed {} left without its database", stale.string()));
    }
    // The contents must be on disk before the rename; otherwise a crash could leave the final name
    // on a file with missing data.
    if (!SyncPath(from, false)) {
        reason = "cannot flush it to disk";
        return false;
    }
    std::error_code ec;
    // On POSIX a rename replaces an existing file in one step, so the name stands for the old file
    // or the new one, not for a part of either.
    fs::rename(from, file, ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    // Makes the rename itself durable. Its result is not used, because the file is already in
    // place.
    SyncPath(file.parent_path(), true);
    return true;
}

// Builds an empty store beside the file and renames it in, so an existing prefs.sqlite always has
// its table: one without is damaged, never half-created.
bool CreateFresh(const fs::path& file, std::string& reason) {
    fs::path staging = WithSuffix(file, ".new");
    // The staging name is fixed, so an attempt that was cut off may have left files there; CREATE
    // TABLE would fail on a table that already exists.
    RemoveDatabaseFiles(staging);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(staging.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = rc == SQLITE_OK && Exec(db, kCreateTable, reason);
    if (rc != SQLITE_OK) reason = ErrorOf(db, rc);
    // Closed before Install, so SQLite is done with the file when it is flushed and renamed.
    sqlite3_close(db);
    ok = ok && Install(staging, file, reason);
    if (!ok) RemoveDatabaseFiles(staging);
    return ok;
}

// Copies the backup beside the file and renames it in.
bool Restore(const fs::path& backup, const fs::path& file, std::string& reason) {
    fs::path staging = WithSuffix(file, ".restore");
    RemoveDatabaseFiles(staging);
    std::error_code ec;
    // Copying the single file is enough because Backup leaves it in rollback-journal mode, with no
    // -wal holding part of its data.
    fs::copy_file(backup, staging, fs::copy_options::overwrite_existing, ec);
    bool ok = !ec;
    if (ec) reason = ec.message();
    ok = ok && Install(staging, file, reason);
    // Only the staging copy is removed; the backup is untouched on success and on failure, so a
    // restore can be tried again.
    if (!ok) RemoveDatabaseFiles(staging);
    return ok;
}

// Renames a damaged file (and its companions) to the first free prefs.sqlite.corrupt-<n>. When any
// rename fails, what was moved goes back: both names stay as they were.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& reason) {
    // With corrupt-1 and corrupt-2 taken, the file becomes prefs.sqlite.corrupt-3. The test is
    // needed because a rename would replace an earlier copy, and a lone -wal blocks its number
    // too, since it would be taken for part of the file moved there.
    for (int n = 1;; ++n) {
        aside = WithSuffix(file, fmt::format(".corrupt-{}", n));
        if (!fs::exists(aside) && !fs::exists(WithSuffix(aside, "-wal"))) break;
    }
    std::error_code ec;
    // The database goes first: if it cannot move, nothing has changed yet and there is nothing to
    // undo.
    fs::rename(file, aside, ec);
    if (ec) {
        reason = ec.message();
        return false;
    }
    std::vector<const char*> moved;
    for (const char* suffix : kCompanions) {
        fs::path companion = WithSuffix(file, suffix);
        if (!fs::exists(companion)) continue;
        fs::rename(companion, WithSuffix(aside, suffix), ec);
        if (ec) {
            reason = ec.message();
            std::error_code back;
            // The undo is best effort: its own errors are not read, and reason keeps naming the
            // rename that failed.
            for (const char* done : moved) fs::rename(WithSuffix(aside, done), WithSuffix(file, done), back);
            fs::rename(aside, file, back);
            return false;
        }
        moved.push_back(suffix);
    }
    return true;
}

// Built on first use, so it does not depend on the order of static initialisation. Empty means
// that the steady clock is used.
std::function<double()>& ErrorClock() {
    static std::function<double()> clock;
    return clock;
}

// Only differences between two readings matter to ReportWriteError, and a steady clock does not
// jump when the system time is set.
double ErrorClockNow() {
    if (const auto& clock = ErrorClock()) return clock();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// While writes keep failing, ReportWriteError logs the first failure at once and then at most one
// line in this many seconds.
constexpr double kErrorReportSeconds = 60.0;

std::string ColumnString(sqlite3_stmt* st, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    // The byte count keeps zero bytes inside a string, where the pointer alone would end it at the
    // first one. It is asked for after the text, because fetching the text may convert the value
    // and change its size.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, column))) : std::string();
}

// Lets Write skip an unchanged value. An int 1 and a float 1 differ by index, so a change of kind
// alone is still written.
bool SameValue(const auto& a, const auto& b) {
    if (a.index() != b.index()) return false;
    // Bitwise for floats: -0 and 0 differ, and NaN equals itself here.
    if (auto fa = std::get_if<float>(&a)) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

// Takes ownership of db, which is null for a detached store.
PreferenceStore::PreferenceStore(sqlite3* db, fs::path file) : db_(db), file_(std::move(file)) {}

PreferenceStore::~PreferenceStore() {
    // Statements go before the connection, because sqlite3_close refuses while one of them
    // remains. Both calls accept null, which is what a detached store passes.
    for (sqlite3_stmt* st : {begin_, commit_, rollback_, insert_, update_, delete_, deleteAll_}) sqlite3_finalize(st);
    // An open transaction is rolled back here: unsaved writes are dropped, as in a crash.
    sqlite3_close(db_);
}

// Decides what the session runs on. A missing file is restored from the backup or made fresh; the
// file is then opened for writing or, failing that, read into memory; a damaged one is moved aside
// and replaced from the backup or by an empty store. An unusable data folder, or a directory in
// the file's place, throws, while a file that cannot be used is logged and yields a store in
// memory.
std::unique_ptr<PreferenceStore> PreferenceStore::Open(const fs::path& dataFolder) {
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    if (ec || !fs::is_directory(dataFolder))
        throw InvalidOperation(fmt::format("PlayerPrefs: cannot create the data folder {}: {}", dataFolder.string(),
                                           ec ? ec.message() : std::string("a file stands there")));
    const fs::path file = dataFolder / kFileName;
    if (fs::is_directory(file))
        throw InvalidOperation(fmt::format("PlayerPrefs: {} is a directory, not a preference file", file.string()));
    const fs::path backup = WithSuffix(file, ".bak");
    const std::string backupName = backup.filename().string();
    std::string reason;
    bool damaged = false;

    // What the backup holds, read only when it is needed; unread means it could not be opened.
    ValueMap fromBackup;
    // Stays Absent until readBackup runs, so noteBackup sets neither flag when the file opens
    // without trouble.
    enum class BackupState { Absent, Usable, Damaged, Unread } backupState = BackupState::Absent;
    std::string backupReason;
    auto readBackup = [&] {
        if (!fs::exists(backup)) return;
        bool backupDamaged = false;
        // A damaged backup and one that cannot be reached now are kept apart: the first may be
        // replaced later, the second may still hold progress.
        if (ReadCopy(backup, fromBackup, backupReason, backupDamaged)) backupState = BackupState::Usable;
        else backupState = backupDamaged ? BackupState::Damaged : BackupState::Unread;
    };
    // Hands the backup's state to Backup and BackupMayBeReplaced, which run later and go by it
    // before and after replacing the backup.
    auto noteBackup = [&](PreferenceStore& store) {
        store.backupDamagedAtOpen_ = backupState == BackupState::Damaged;
        store.backupUnreadAtOpen_ = backupState == BackupState::Unread;
    };

    if (!fs::exists(file)) {
        // A save that vanished (deleted, or lost between a move and a restore) comes back from
        // the backup, so the next backup cannot replace the player's progress with an empty store.
        readBackup();
        if (backupState == BackupState::Usable) {
            if (!Restore(backup, file, reason)) {
                Debug::LogError(fmt::format(
                    "PlayerPrefs: {} is missing and the backup {} cannot be put in its place ({}); the game runs on "
                    "a copy of the backup in memory and writes it when it can",
                    file.string(), backupName, reason));
                // Write-back is allowed here: the values are the backup's own and there is no file
                // whose contents they could overwrite.
                return Detached(file, std::move(fromBackup), true);
            }
            Debug::LogError(fmt::format("PlayerPrefs: {} is missing; restored from backup {}", file.string(), backupName));
        } else {
            if (backupState != BackupState::Absent)
                Debug::LogError(fmt::format("PlayerPrefs: {} is missing and the backup {} is unusable ({}); starting "
                                            "from an empty store",
                                            file.string(), backupName, backupReason));
            if (!CreateFresh(file, reason)) {
                Debug::LogError(fmt::format("PlayerPrefs: cannot create {} ({}); the game runs on an empty store in "
                                            "memory and writes it when it can",
                                            file.string(), reason));
                auto store = Detached(file, {}, true);
                noteBackup(*store);
                return store;
            }
        }
    }

    MatchCompanionModes(file);
    // The file exists by now, whether found, restored or created. No CREATE flag is passed, so if
    // it vanishes in between, the open fails instead of making a database without its table.
    if (sqlite3* db = OpenChecked(file.string(), SQLITE_OPEN_READWRITE, 2000, reason, damaged)) {
        if (auto store = Attached(db, file, reason)) {
            noteBackup(*store);
            return store;
        }
        // The file passed its checks and only preparing or loading failed; that alone does not
        // count as damage, and the read below decides.
        damaged = false;
    }
    // Failing to write does not mean broken: a read-only or locked file can still be read, and its
    // values are kept for a later write-back.
    if (!damaged) {
        ValueMap copy;
        std::string readReason;
        bool readDamaged = false;
        if (ReadCopy(file, copy, readReason, readDamaged)) {
            Debug::LogError(fmt::format("PlayerPrefs: cannot write {} ({}); the game runs on a copy of it in memory, "
                                        "tries again at each save and writes it back when it can",
                                        file.string(), reason));
            return Detached(file, std::move(copy), true);
        }
        if (!readDamaged) {
            Debug::LogError(fmt::format("PlayerPrefs: cannot read {} ({}); it is left as it is, and the game runs "
                                        "on an empty store in memory that is never written over it",
                                        file.string(), reason));
            // Write-back is off because the file may hold progress that could not be read, and
            // saving this empty store over it would destroy that.
            auto store = Detached(file, {}, false);
            // readBackup has not run on this path, so a backup that exists counts as unread and
            // BackupMayBeReplaced guards it.
            store->backupUnreadAtOpen_ = fs::exists(backup);
            return store;
        }
        // The read found damage that the writing open did not name, so its reason is the one to
        // report.
        reason = readReason;
    }

    // Damaged: keep it for whoever looks into it, then fall back to the backup.
    fs::path aside;
    std::string moveReason;
    // This comes before any restore, whose rename would replace the damaged file and lose it.
    const bool moved = MoveAside(file, aside, moveReason);
    std::string story = moved ? fmt::format("PlayerPrefs: {} is damaged ({}); moved it to {}", file.string(), reason,
                                            aside.filename().string())
                              : fmt::format("PlayerPrefs: {} is damaged ({}) and cannot be moved aside ({}); left it "
                                            "in place",
                                            file.string(), reason, moveReason);
    readBackup();
    if (backupState == BackupState::Absent) story += "; there is no backup";
    else if (backupState != BackupState::Usable)
        story += fmt::format("; the backup {} is unusable too ({})", backupName, backupReason);

    if (moved) {
        if (backupState == BackupState::Usable) {
            // The restored file goes through the same checks as any other, since a finished copy
            // does not prove that it can be opened for writing.
            if (Restore(backup, file, reason)) {
                if (sqlite3* db = OpenChecked(file.string(), SQLITE_OPEN_READWRITE, 2000, reason, damaged)) {
                    if (auto store = Attached(db, file, reason)) {
                        Debug::LogError(story + "; restored from backup " + backupName);
                        return store;
                    }
                }
            }
            Debug::LogError(story + fmt::format("; cannot put the backup {} in its place ({}); the game runs on a copy "
                                                "of the backup in memory and writes it when it can",
                                                backupName, reason));
            // fromBackup already holds the values, so the progress is kept even though the file
            // could not be put back.
            return Detached(file, std::move(fromBackup), true);
        }
        if (CreateFresh(file, reason)) {
            if (sqlite3* db = OpenChecked(file.string(), SQLITE_OPEN_READWRITE, 2000, reason, damaged)) {
                if (auto store = Attached(db, file, reason)) {
                    Debug::LogError(story + "; starting from an empty store");
                    noteBackup(*store);
                    return store;
                }
            }
        }
        Debug::LogError(story + fmt::format("; cannot create a new file ({}); starting from an empty store in memory "
                                            "that is written when it can",
                                            reason));
        auto store = Detached(file, {}, true);
        noteBackup(*store);
        return store;
    }
    const bool usable = backupState == BackupState::Usable;
    Debug::LogError(story + (usable ? "; the game runs on a copy of the backup in memory"
                                    : "; starting from an empty store in memory") +
                    " until the damaged file can be moved");
    auto store = Detached(file, usable ? std::move(fromBackup) : ValueMap{}, true);
    // Makes Reattach move the file aside before it writes; as long as that fails, nothing is
    // written over it.
    store->fileDamaged_ = true;
    noteBackup(*store);
    return store;
}

// The store owns db from its first line: on failure its destructor finalizes the statements and
// closes the connection, so the caller must not close db after a null result.
std::unique_ptr<PreferenceStore> PreferenceStore::Attached(sqlite3* db, const fs::path& file, std::string& reason) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, file));
    if (!store->Prepare(reason) || !LoadValues(db, store->values_, reason)) return nullptr;
    return store;
}

// Makes a store whose db_ is null. needsRewrite_ must be set with it, because that is what stops
// Write, DeleteKey and DeleteAll at the map before they use the connection. writeBack tells
// Reattach whether these values may go to the file at all.
std::unique_ptr<PreferenceStore> PreferenceStore::Detached(const fs::path& file, ValueMap values, bool writeBack) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(nullptr, file));
    store->values_ = std::move(values);
    store->needsRewrite_ = true;
    store->writeBack_ = writeBack;
    // The line that said so at open is the first report of the failing writes.
    store->failures_ = 1;
    // Starts the wait between reports: if this is second 100, failed writes stay silent until
    // second 160.
    store->lastReport_ = ErrorClockNow();
    return store;
}

// Tries a plain read-only open, which respects locks and the WAL, and then the immutable one.
// Damage ends the search, since the second open reads the same file. A busy time of 0 means that a
// locked file is not waited for.
bool PreferenceStore::ReadCopy(const fs::path& file, ValueMap& values, std::string& reason, bool& damaged) {
    sqlite3* db = OpenChecked(file.string(), SQLITE_OPEN_READONLY, 0, reason, damaged);
    // A folder that cannot take the WAL's shared memory still lets the file itself be read.
    std::string plainReason = reason;
    if (!db && !damaged)
        db = OpenChecked(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, 0, reason, damaged);
    if (!db) {
        // The first attempt's reason names the obstacle met on the normal way in, so it wins over
        // the fallback's, unless the fallback found damage.
        if (!damaged) reason = plainReason;
        return false;
    }
    values.clear();
    const bool ok = LoadValues(db, values, reason);
    sqlite3_close(db);
    // If loading fails, damaged is still false, so callers treat the file as unreadable, not as
    // broken.
    return ok;
}

// Uses the same table and statements as a store on disk, so writes take the same path. file_ stays
// empty, which is how Step and Backup know that there is no file.
std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string error;
    if (rc != SQLITE_OK || !Exec(db, kCreateTable, error)) {
        // After a failed open Exec has not run and left no message, so the code supplies the
        // words.
        if (error.empty()) error = sqlite3_errstr(rc);
        sqlite3_close(db);
        throw InvalidOperation("PlayerPrefs: cannot create an in-memory store: " + error);
    }
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, {}));
    // The store owns db by now, so the throw closes the connection as the store is destroyed.
    if (!store->Prepare(error)) throw InvalidOperation("PlayerPrefs: cannot create an in-memory store: " + error);
    return store;
}

// Compiles the statements once for the life of the connection. On failure those already made stay
// set, and the caller clears them: Attached by dropping the store, Reattach by hand.
bool PreferenceStore::Prepare(std::string& reason) {
    struct Sql {
        sqlite3_stmt** statement;
        const char* text;
    };
    const Sql all[] = {
        {&begin_, "BEGIN"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        // Separate statements instead of one upsert: an upsert needs a statement journal, a
        // 64 KiB allocation on every write.
        {&insert_, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
        {&update_, "UPDATE prefs SET kind = ?2, value = ?3 WHERE key = ?1"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const Sql& sql : all) {
        if (sqlite3_prepare_v3(db_, sql.text, -1, SQLITE_PREPARE_PERSISTENT, sql.statement, nullptr) != SQLITE_OK) {
            reason = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

// Fills values from the table. A failure part-way leaves the rows read so far in it, so the map
// must not be used after a false result.
bool PreferenceStore::LoadValues(sqlite3* db, ValueMap& values, std::string& reason) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key = ColumnString(st, 0);
        std::string kind = ColumnString(st, 1);
        if (kind == "int") {
            int64_t v = sqlite3_column_int64(st, 2);
            // Out-of-range numbers are clamped, not cut to their low 32 bits: 3000000000 loads as
            // 2147483647 instead of -1294967296.
            values.emplace(std::move(key), static_cast<int32_t>(std::clamp<int64_t>(
                                                v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
        } else if (kind == "float") {
            // SQLite stores NaN as NULL.
            float v = sqlite3_column_type(st, 2) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                                 : static_cast<float>(sqlite3_column_double(st, 2));
            values.emplace(std::move(key), v);
        } else if (kind == "string") {
            values.emplace(std::move(key), ColumnString(st, 2));
        } else {
            // Such a row stays in the table without being visible to the getters, until a Rewrite
            // or DeleteAll clears the table.
            Debug::LogWarning(fmt::format("PlayerPrefs: skipped key '{}' of unknown kind '{}'", key, kind));
        }
    }
    if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

// Runs one statement and reports a failure itself, so callers only act on the result. The reset at
// the end makes the statement ready for its next use, also after an error.
bool PreferenceStore::Step(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    int rc = sqlite3_step(statement);
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) {
        std::string where = file_.empty() ? std::string("the in-memory store") : file_.string();
        // A key that was left out has a null data() and is not mentioned; an empty key with a real
        // pointer still prints as ''.
        std::string subject = key.data() ? fmt::format("{} '{}'", what, key) : std::string(what);
        ReportWriteError(fmt::format("PlayerPrefs: {} failed in {}: {}", subject, where, sqlite3_errmsg(db_)));
    }
    sqlite3_reset(statement);
    return ok;
}

// SQLite's autocommit is off exactly while a transaction is open. The first change after a save
// therefore begins one, and later changes join it until Save commits.
bool PreferenceStore::EnsureTransaction() {
    return !sqlite3_get_autocommit(db_) || Step(begin_, "starting a transaction");
}

// Asks SQLite instead of keeping a flag, because some errors, such as a full disk, can make it
// roll back by itself, and a second ROLLBACK would fail.
void PreferenceStore::RollbackIfOpen() {
    if (!sqlite3_get_autocommit(db_)) Step(rollback_, "rolling back");
}

// insert_ and update_ number their parameters alike, so either can be passed. SQLITE_STATIC means
// that SQLite keeps the pointers without copying: key and value must stay alive and unchanged
// until Step returns, which holds because the callers pass the map's own entries. Bindings survive
// a reset, but each call sets all three again.
bool PreferenceStore::StepRow(sqlite3_stmt* statement, const std::string& key, const Value& value) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_text(statement, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int(statement, 3, *i);
    } else if (auto f = std::get_if<float>(&value)) {
        sqlite3_bind_text(statement, 2, "float", 5, SQLITE_STATIC);
        // NaN goes in as NULL, which the value column allows and LoadValues turns back into NaN.
        sqlite3_bind_double(statement, 3, *f);
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(statement, 2, "string", 6, SQLITE_STATIC);
        sqlite3_bind_text64(statement, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return Step(statement, "writing key", key);
}

// The map changes first, so readers see the new value even if the database refuses it. An
// unchanged value returns before a transaction is opened, so it gives a later Save nothing to do.
void PreferenceStore::Write(std::string_view key, Value value) {
    auto it = values_.find(key);
    const bool existed = it != values_.end();
    if (existed) {
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        it = values_.emplace(std::string(key), std::move(value)).first;
    }
    // With a rewrite due, the whole map is written later anyway; this also keeps a detached store
    // away from its null db_.
    if (needsRewrite_) return;
    bool ok = EnsureTransaction();
    if (ok && existed) {
        ok = StepRow(update_, it->first, it->second);
        // The mirror said the row is there; if it was not, insert it rather than lose the write.
        if (ok && sqlite3_changes(db_) == 0) ok = StepRow(insert_, it->first, it->second);
    } else if (ok) {
        ok = StepRow(insert_, it->first, it->second);
    }
    // The map is now ahead of the table, and the next Save rebuilds the table from it.
    if (!ok) needsRewrite_ = true;
}

// The default is for a missing key only: a key that holds the string "abc", read with default 5,
// gives 0.
int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto v = std::get_if<int32_t>(&it->second);
    return v ? *v : 0;
}

// Kinds are not converted: a key set to the int 3 reads as 0 here.
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto v = std::get_if<float>(&it->second);
    return v ? *v : 0.0f;
}

// Returns a copy, so the result outlives later writes. A key of another kind gives an empty
// string, not the default.
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    auto v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// The names are the same as those StepRow stores in the kind column.
std::optional<std::string> PreferenceStore::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (std::holds_alternative<int32_t>(it->second)) return "int";
    if (std::holds_alternative<float>(it->second)) return "float";
    return "string";
}

// The type passed on decides the kind, so SetFloat on a key that held an int replaces both value
// and kind.
void PreferenceStore::SetInt(std::string_view key, int32_t value) { Write(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

// The key leaves the map at once, but its row leaves the file only when Save commits. A missing
// key opens no transaction.
void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (needsRewrite_) return;
    bool ok = EnsureTransaction();
    if (ok) {
        sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        ok = Step(delete_, "deleting key", key);
    }
    if (!ok) needsRewrite_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    if (needsRewrite_) return;
    // The deletion waits in the open transaction: a crash before the next Save brings the keys
    // back.
    if (!EnsureTransaction() || !Step(deleteAll_, "deleting all keys")) needsRewrite_ = true;
}

namespace {
// Empty unless SetCommitHookForTests fills it. It runs when the writes are in the transaction but
// not yet committed, so it sees the moment at which a crash would lose them.
std::function<void()>& CommitHook() {
    static std::function<void()> hook;
    return hook;
}
void BeforeCommit() {
    if (auto& hook = CommitHook()) hook();
}
}  // namespace

void PreferenceStore::SetCommitHookForTests(std::function<void()> hook) { CommitHook() = std::move(hook); }

// Only the outermost call acts: at depth 2 the first call lowers it to 1 and returns, and the
// second reaches 0 and runs what was put off. Without an open batch the call does nothing.
void PreferenceStore::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // Both flags are cleared before the work starts, so the next batch begins with none.
    const bool save = std::exchange(saveDeferred_, false);
    const bool backup = std::exchange(backupDeferred_, false);
    // Backup saves first, so it covers a deferred Save as well.
    if (backup)
        Backup();
    else if (save)
        Save();
}

// Inside a batch, true means only that the save was noted. Outside one the order of the tests
// matters: autocommit can be asked only of a real connection, and a due rewrite must come before
// the test for nothing pending, since a failed write may have left no transaction open.
bool PreferenceStore::Save() {
    if (batchDepth_ > 0) {
        saveDeferred_ = true;
        return true;
    }
    if (!db_) return Reattach();
    if (needsRewrite_) return Rewrite();
    if (sqlite3_get_autocommit(db_)) return true;  // nothing pending
    if (Commit()) {
        ReportRecovered();
        return true;
    }
    // The transaction may be gone with the failed commit; rebuild it on the next try.
    needsRewrite_ = true;
    return false;
}

// Shared by Save and Rewrite, so the hook runs ahead of either one's COMMIT.
bool PreferenceStore::Commit() {
    BeforeCommit();
    return Step(commit_, "saving");
}

// Rebuilds the table from the map in one transaction, so a crash part-way leaves the file's
// earlier rows in place. The first rollback loses nothing, because the map already holds those
// changes. needsRewrite_ is cleared only after the commit, so a failed attempt is repeated by the
// next Save.
bool PreferenceStore::Rewrite() {
    RollbackIfOpen();
    bool ok = Step(begin_, "starting a transaction") && Step(deleteAll_, "rewriting all keys");
    for (auto it = values_.begin(); ok && it != values_.end(); ++it) ok = StepRow(insert_, it->first, it->second);
    ok = ok && Commit();
    if (!ok) {
        // Drops the half-written rows now, which also frees the write lock until the next try.
        RollbackIfOpen();
        return false;
    }
    needsRewrite_ = false;
    ReportRecovered();
    return true;
}

// Gives a detached store its file back and replaces the file's rows with the map. A failure before
// the connection is ready leaves the store detached, and the next Save starts here again; if only
// the Rewrite fails, the connection stays and Save goes straight to Rewrite.
bool PreferenceStore::Reattach() {
    if (!writeBack_) {
        ReportWriteError(fmt::format("PlayerPrefs: not saved: {} could not be read at start and is never written over "
                                     "in this run",
                                     file_.string()));
        return false;
    }
    std::string reason;
    if (fileDamaged_) {
        fs::path aside;
        if (!MoveAside(file_, aside, reason)) {
            ReportWriteError(fmt::format("PlayerPrefs: not saved: the damaged {} still cannot be moved aside ({})",
                                         file_.string(), reason));
            return false;
        }
        // Cleared as soon as the move is done, so a failure further down does not make the next
        // try move the new file aside.
        fileDamaged_ = false;
        Debug::LogError(fmt::format("PlayerPrefs: moved the damaged {} to {}", file_.string(), aside.filename().string()));
    }
    bool damaged = false;
    sqlite3* db = nullptr;
    // The file is missing after a move aside, or when it could not be created at open.
    if (!fs::exists(file_) && !CreateFresh(file_, reason)) {
        ReportWriteError(fmt::format("PlayerPrefs: not saved: cannot create {} ({}); the changes stay in memory",
                                     file_.string(), reason));
        return false;
    }
    MatchCompanionModes(file_);
    // No waiting for a lock: a detached store comes through here at each Save, so the next one is
    // another try.
    db = OpenChecked(file_.string(), SQLITE_OPEN_READWRITE, 0, reason, damaged);
    if (!db) {
        // Damaged since the start: moved aside at the next try, never read over the copy.
        fileDamaged_ = damaged;
        ReportWriteError(fmt::format("PlayerPrefs: not saved: cannot write {} ({}); the changes stay in memory",
                                     file_.string(), reason));
        return false;
    }
    db_ = db;
    if (!Prepare(reason)) {
        // The pointers are set to null because the store lives on: the destructor finalizes them
        // again, and a later Reattach prepares into them.
        for (sqlite3_stmt** st : {&begin_, &commit_, &rollback_, &insert_, &update_, &delete_, &deleteAll_}) {
            sqlite3_finalize(*st);
            *st = nullptr;
        }
        sqlite3_close(db_);
        db_ = nullptr;
        ReportWriteError(fmt::format("PlayerPrefs: not saved: cannot use {} ({})", file_.string(), reason));
        return false;
    }
    needsRewrite_ = true;
    if (!Rewrite()) return false;
    Debug::Log(fmt::format("PlayerPrefs: {} can be written again; saved the copy kept in memory", file_.string()));
    return true;
}

// Failures at seconds 0, 10, 30 and 70 log a line at 0 and another at 70, which counts 3: those at
// 10, 30 and 70. failures_ counts the whole run since the last good save, unreported_ only those
// since the last line.
void PreferenceStore::ReportWriteError(const std::string& text) {
    const double now = ErrorClockNow();
    if (failures_ == 0) {
        Debug::LogError(text);
        lastReport_ = now;
    } else if (now - lastReport_ >= kErrorReportSeconds) {
        Debug::LogError(fmt::format("{} ({} failed writes since the last such line)", text, unreported_ + 1));
        lastReport_ = now;
        unreported_ = 0;
        ++failures_;
        return;
    } else {
        ++unreported_;
    }
    ++failures_;
}

// Ends a run of failures after a successful commit. With failures_ back at 0, the next failure is
// logged at once.
void PreferenceStore::ReportRecovered() {
    if (failures_ == 0) return;
    Debug::Log(fmt::format("PlayerPrefs: saved after {} failed writes", failures_));
    failures_ = 0;
    unreported_ = 0;
}

// Passing an empty function brings the steady clock back.
void PreferenceStore::SetErrorClockForTests(std::function<double()> now) { ErrorClock() = std::move(now); }

// Empty for an in-memory store, which has no file to stand beside.
fs::path PreferenceStore::BackupPath() const { return file_.empty() ? fs::path() : WithSuffix(file_, ".bak"); }

// True means that a new backup is in place. The order is fixed: save, ask whether the old backup
// may go, copy to a staging file, check and flush it, then rename. An error before the rename
// leaves the old backup as it was.
bool PreferenceStore::Backup() {
    if (batchDepth_ > 0) {
        // A copy taken now would hold half an action: the connection sees its own open writes.
        backupDeferred_ = true;
        return false;
    }
    if (file_.empty()) {
        // The in-memory store still commits its open transaction; the result is false because no
        // backup was made.
        Save();
        return false;
    }
    const fs::path backup = BackupPath();
    // Once Save has succeeded here, db_ is set and no transaction is open, and the copy below
    // relies on both.
    if (!Save()) {
        ReportWriteError(fmt::format("PlayerPrefs: backup {} not written: the pending changes could not be saved",
                                     backup.string()));
        return false;
    }
    if (!BackupMayBeReplaced(backup)) return false;
    // Written beside and renamed over, so a crash mid-backup leaves the previous one intact.
    const fs::path staging = WithSuffix(backup, ".tmp");
    RemoveDatabaseFiles(staging);
    sqlite3* dest = nullptr;
    std::string error;
    int rc = sqlite3_open_v2(staging.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* copy = sqlite3_backup_init(dest, "main", db_, "main");
        if (copy) {
            // -1 copies all pages in one step. Only SQLITE_DONE means complete, so other codes, a
            // busy source among them, count as failure.
            rc = sqlite3_backup_step(copy, -1);
            sqlite3_backup_finish(copy);
            if (rc != SQLITE_DONE) error = sqlite3_errstr(rc);
        } else {
            // A failed init leaves its error on the destination connection, not on the source.
            error = sqlite3_errmsg(dest);
        }
        // The copy carries the WAL flag; a plain rollback-journal file stands alone and copies cleanly.
        if (error.empty()) Exec(dest, "PRAGMA journal_mode=DELETE", error);
        // The returned code is not needed: CheckDatabase fills the reason whenever it fails, and a
        // non-empty error keeps the copy from being renamed.
        if (error.empty()) CheckDatabase(dest, error);
    } else {
        error = dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc);
    }
    // Closed before the flush, so SQLite has finished with the file; null is accepted when the
    // open gave no connection.
    sqlite3_close(dest);
    if (error.empty() && !SyncPath(staging, false)) error = "cannot flush the copy to disk";
    std::error_code ec;
    if (error.empty()) {
        fs::rename(staging, backup, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) {
        RemoveDatabaseFiles(staging);
        ReportWriteError(fmt::format("PlayerPrefs: backup {} not written: {}", backup.string(), error));
        return false;
    }
    SyncPath(backup.parent_path(), true);
    // Cleared after the first replacement, so the warning appears once.
    if (backupDamagedAtOpen_) {
        Debug::LogWarning(fmt::format("PlayerPrefs: replaced the backup {}, which was damaged at start", backup.string()));
        backupDamagedAtOpen_ = false;
    }
    return true;
}

// Guards a backup that could not be read at open by reading it once more. If it proves damaged it
// may go; otherwise it stays, even if it can be read by now, because this run's values did not
// come from it.
bool PreferenceStore::BackupMayBeReplaced(const fs::path& backup) {
    if (!backupUnreadAtOpen_) return true;
    // This run did not start from that backup: it may hold the progress of an earlier save.
    ValueMap held;
    std::string reason;
    bool damaged = false;
    if (!ReadCopy(backup, held, reason, damaged) && damaged) {
        backupUnreadAtOpen_ = false;
        // The state moves from unread to damaged, so Backup logs that it replaced a damaged file.
        backupDamagedAtOpen_ = true;
        return true;
    }
    ReportWriteError(fmt::format("PlayerPrefs: backup {} not replaced: it could not be read at start and may hold an "
                                 "earlier save",
                                 backup.string()));
    return false;
}

// Returns copies in the map's order, with the values as text. Floats take the shortest form that
// reads back to the same value, so 0.1f gives 0.1.
std::vector<PreferenceStore::Entry> PreferenceStore::Entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        if (auto i = std::get_if<int32_t>(&value))
            out.push_back({key, "int", std::to_string(*i)});
        else if (auto f = std::get_if<float>(&value))
            out.push_back({key, "float", fmt::format("{}", *f)});
        else
            out.push_back({key, "string", std::get<std::string>(value)});
    }
    return out;
}

}  // namespace engine
