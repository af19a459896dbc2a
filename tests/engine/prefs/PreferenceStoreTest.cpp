/*
 * Checks how a preference store keeps typed values, what it logs and what it leaves on disk. The
 * tests mostly write through one store, close it by leaving a block or calling reset, and open the
 * same folder again to see what lasted. Query and raw SQLite handles go to the file directly, to
 * inspect it or to hold its write lock. The damage tests spoil a closed file and then check what
 * the next opening restores, logs and moves aside. An error line fails a test in TearDown unless
 * the test has set expectErrors_ first.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <variant>

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"
#include "support/LoggedTempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

// Reads a database the way the sqlite3 tool would, apart from the engine.
Rows Query(const fs::path& file, const std::string& sql) {
    // Opened for writing because one test tries an INSERT. Without the CREATE flag a missing file
    // is reported as a failure instead of appearing as a new empty database.
    sqlite3* db = nullptr;
    Rows rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite normally hands back a handle even when opening fails. It carries the error text
        // and still has to be closed.
        ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    } else {
        // The loop ends on any result other than a row, errors included, and reports none of them.
        // A refused INSERT therefore simply gives no rows, which the CHECK test relies on.
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // SQLite converts numbers to text here, so a test that cares about the stored type
                // asks for typeof in its SQL. The pointer is good until the next step, hence the
                // copy into the row.
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                row.emplace_back(text ? text : "NULL");
            }
            rows.push_back(std::move(row));
        }
    }
    // The statement must go before the connection, or sqlite3_close refuses with a busy error.
    // After a failed prepare st is null, and finalizing null does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

class PreferenceStoreTest : public zelta::testsupport::LoggedTempFolder {
protected:
    PreferenceStoreTest() : LoggedTempFolder("zelta-prefs") {}
    void TearDown() override {
        // Makes a quiet log part of every test in this fixture, even those that do not look at the
        // log themselves.
        if (!expectErrors_) {
            EXPECT_TRUE(log_->Texts(LogLevel::Error).empty()) << log_->Texts(LogLevel::Error).front();
        }
        LoggedTempFolder::TearDown();
    }
    fs::path File() const { return folder_ / "prefs.sqlite"; }
    std::unique_ptr<PreferenceStore> Open() { return PreferenceStore::Open(folder_); }

    // Set at the top of a test that provokes errors. gtest builds a new fixture object for each
    // test, so it starts out false again.
    bool expectErrors_ = false;
};

using Value = std::variant<int32_t, float, std::string>;

// The fallbacks 12345 and "default" occur in none of the expected values, so a lost value cannot
// pass by way of its fallback. The ASSERT leaves just this helper, and the caller goes on to its
// next key.
void ExpectHolds(const PreferenceStore& store, const std::string& key, const Value& expected) {
    SCOPED_TRACE("key " + key);
    ASSERT_TRUE(store.HasKey(key));
    if (auto i = std::get_if<int32_t>(&expected)) {
        EXPECT_EQ(store.GetInt(key, 12345), *i);
    } else if (auto f = std::get_if<float>(&expected)) {
        // Bitwise, so -0 and NaN count.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(key, 12345.0f)), std::bit_cast<uint32_t>(*f))
            << store.GetFloat(key) << " vs " << *f;
    } else {
        EXPECT_EQ(store.GetString(key, "default"), std::get<std::string>(expected));
    }
}

TEST_F(PreferenceStoreTest, TypedValuesRoundTripThroughTheFile) {
    // Edge values of each kind. The two strings with a NUL inside are given their length of 12,
    // because without it the constructor would stop at the NUL. The empty string also serves as a
    // key.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"int.zero", int32_t{0}},
        {"int.negative", int32_t{-1}},
        {"int.min", std::numeric_limits<int32_t>::min()},
        {"int.max", std::numeric_limits<int32_t>::max()},
        {"float.half", 1.5f},
        {"float.negative-zero", -0.0f},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.tenth", 0.1f},
        {"float.inf", std::numeric_limits<float>::infinity()},
        {"float.-inf", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"string.empty", std::string()},
        {"string.unicode", std::string("Ünïcødé 警察 🚓")},
        {"string.nul", std::string("before\0after", 12)},
        {"string.quotes", std::string("it's \"quoted\"; DROP TABLE prefs;")},
        {"string.large", std::string(200000, 'x')},
        {"", std::string("empty key")},
        {std::string("key\0with nul", 12), int32_t{7}},
    };
    {
        auto store = Open();
        for (const auto& [key, value] : cases)
            std::visit([&, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The branch is chosen at compile time. With a plain if, all three calls would
                // have to compile for each type, and SetInt does not take a string.
                if constexpr (std::is_same_v<T, int32_t>) store->SetInt(key, v);
                else if constexpr (std::is_same_v<T, float>) store->SetFloat(key, v);
                else store->SetString(key, v);
            }, value);
        // Checked twice: here before the Save, where the values are still pending, and below from
        // a fresh store that has read them from the file.
        for (const auto& [key, value] : cases) ExpectHolds(*store, key, value);
        EXPECT_TRUE(store->Save());
    }
    auto store = Open();
    for (const auto& [key, value] : cases) ExpectHolds(*store, key, value);
    // An equal count shows that no two keys were merged and none was added, for instance by
    // cutting a key at its NUL.
    EXPECT_EQ(store->Entries().size(), cases.size());
}

TEST_F(PreferenceStoreTest, OtherTypeGivesEmptyValueAndMissingKeyGivesDefault) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetInt("int", 5);
    store->SetFloat("float", 2.5f);
    store->SetString("string", "7");

    // A key that exists with another kind gives the empty value of the kind asked for, not the
    // caller's fallback: 0.0 here, although 9.0 was passed. The fallback is for missing keys.
    EXPECT_EQ(store->GetFloat("int", 9.0f), 0.0f);
    EXPECT_EQ(store->GetString("int", "default"), "");
    EXPECT_EQ(store->GetInt("float", 9), 0);
    EXPECT_EQ(store->GetString("float", "default"), "");
    EXPECT_EQ(store->GetInt("string", 9), 0);  // no parsing of text
    EXPECT_EQ(store->GetFloat("string", 9.0f), 0.0f);
    // HasKey looks at the key alone, so reading with the wrong type neither hides nor removes it.
    for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(store->HasKey(key)) << key;

    EXPECT_EQ(store->GetInt("missing", 42), 42);
    EXPECT_EQ(store->GetFloat("missing", 1.25f), 1.25f);
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(store->HasKey("missing"));
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheKind) {
    {
        auto store = Open();
        store->SetInt("rank", 3);
        // Saving in between makes the string replace a row that is already committed, not just a
        // pending write.
        store->Save();
        store->SetString("rank", "sergeant");
        EXPECT_EQ(store->GetInt("rank", 9), 0);
        store->Save();
    }
    auto store = Open();
    EXPECT_EQ(store->GetString("rank"), "sergeant");
    EXPECT_EQ(store->GetInt("rank", 9), 0);
    // Kind and value must change together. A row marked "string" that still held an integer would
    // show up here.
    EXPECT_EQ(Query(File(), "SELECT kind, typeof(value) FROM prefs WHERE key = 'rank'"),
              (Rows{{"string", "text"}}));
}

TEST_F(PreferenceStoreTest, UnsavedWritesAreReadableButDroppedWhenClosedWithoutSave) {
    {
        auto store = Open();
        store->SetInt("kept", 1);
        store->SetString("name", "Adams");
        ASSERT_TRUE(store->Save());

        // One change of each sort, an overwrite, a new key and a delete, all left without a Save
        // when the block closes the store.
        store->SetInt("kept", 2);
        store->SetInt("new", 3);
        store->DeleteKey("name");
        EXPECT_EQ(store->GetInt("kept"), 2);
        EXPECT_EQ(store->GetInt("new"), 3);
        EXPECT_FALSE(store->HasKey("name"));
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("kept"), 1);
        EXPECT_FALSE(store->HasKey("new"));
        EXPECT_EQ(store->GetString("name"), "Adams");

        // DeleteAll follows the same rule: the store looks empty at once, but without a Save the
        // next opening finds both keys again.
        store->DeleteAll();
        EXPECT_TRUE(store->Entries().empty());
    }
    auto store = Open();
    EXPECT_EQ(store->Entries().size(), 2u);
}

TEST_F(PreferenceStoreTest, DeletesPersistOnceSaved) {
    {
        auto store = Open();
        for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
        store->Save();
        store->DeleteKey("b");
        // Deleting a key that does not exist must not make the following Save fail.
        store->DeleteKey("never-set");
        EXPECT_TRUE(store->Save());
    }
    {
        auto store = Open();
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetInt("b", -1), -1);
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        // Set after DeleteAll within the same save, so the order has to be kept: the old keys go
        // and this one stays.
        store->SetFloat("after", 0.5f);
        EXPECT_TRUE(store->Save());
    }
    auto store = Open();
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetFloat("after"), 0.5f);
}

TEST_F(PreferenceStoreTest, FileIsAPlainSqliteDatabaseWithThePrefsTable) {
    // Neither of the two folder levels exists yet, so Open has to create both.
    const fs::path nested = folder_ / "data" / "Zelta";
    auto store = PreferenceStore::Open(nested);
    EXPECT_EQ(store->FilePath(), nested / "prefs.sqlite");
    store->SetInt("level", 12);
    store->SetFloat("volume", 0.75f);
    store->SetString("officer", "Ruiz");
    store->Save();

    // Read while the game still has it open, as a developer would with the sqlite3 tool.
    const fs::path file = store->FilePath();
    // The table definition is compared as text, so even a change of spacing fails. The filter on
    // tables leaves out the index that SQLite makes for the text primary key.
    EXPECT_EQ(Query(file, "SELECT type, name, sql FROM sqlite_master WHERE type = 'table'"),
              (Rows{{"table", "prefs",
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
                     "('int','float','string')), value)"}}));
    // The value column has no declared type, so SQLite keeps each value as it was bound: integer,
    // text or real.
    EXPECT_EQ(Query(file, "SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
              (Rows{{"level", "int", "integer", "12"},
                    {"officer", "string", "text", "Ruiz"},
                    {"volume", "float", "real", "0.75"}}));
    // WAL mode is recorded in the database file, so a second connection sees it too. It also lets
    // this reader work while the store has the file open.
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), (Rows{{"wal"}}));
    // The CHECK constraint holds for anyone editing the file.
    EXPECT_TRUE(Query(file, "INSERT INTO prefs VALUES('x', 'bool', 1) RETURNING key").empty());
}

TEST_F(PreferenceStoreTest, EntriesAreSortedByKeyWithKindAndText) {
    auto store = PreferenceStore::OpenInMemory();
    EXPECT_TRUE(store->FilePath().empty());
    // Set in the order b, a, c, so a result in insertion order would fail the checks below.
    store->SetInt("b", -3);
    store->SetString("a", "x");
    store->SetFloat("c", 0.5f);
    auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    // Turns an entry into a list of strings, so that one comparison covers key, kind and text and
    // a failure prints all three.
    auto tuple = [](const PreferenceStore::Entry& e) { return std::vector<std::string>{e.key, e.kind, e.value}; };
    EXPECT_EQ(tuple(entries[0]), (std::vector<std::string>{"a", "string", "x"}));
    EXPECT_EQ(tuple(entries[1]), (std::vector<std::string>{"b", "int", "-3"}));
    EXPECT_EQ(tuple(entries[2]), (std::vector<std::string>{"c", "float", "0.5"}));
}

TEST_F(PreferenceStoreTest, UnusablePathsThrowAClearError) {
    // A directory takes the place of the save file. The message is checked as well as the type,
    // since it has to tell the user what is wrong.
    fs::create_directory(File());
    try {
        Open();
        FAIL() << "expected InvalidOperation";
    } catch (const InvalidOperation& e) {
        EXPECT_NE(std::string(e.what()).find("is a directory"), std::string::npos) << e.what();
    }
    fs::remove(File());

    std::ofstream(folder_ / "plain-file") << "x";
    // Here the folder itself is the obstacle: a regular file stands at its path, so no save can be
    // created below it.
    EXPECT_THROW(PreferenceStore::Open(folder_ / "plain-file"), InvalidOperation);
}

TEST_F(PreferenceStoreTest, FailedWritesAreLoggedAndSaveReportsFailureUntilItSucceeds) {
    expectErrors_ = true;
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing. check
        // runs twice, on the live store and again on a reopened one.
        void (*write)(PreferenceStore&);
        const char* logged;  // names the key where there is one
        void (*check)(const PreferenceStore&);
    };
    const Case cases[] = {
        {"SetInt", [](PreferenceStore& s) { s.SetInt("score", 10); }, "'score'",
         [](const PreferenceStore& s) { EXPECT_EQ(s.GetInt("score"), 10); }},
        {"SetString", [](PreferenceStore& s) { s.SetString("kept", "new"); }, "'kept'",
         [](const PreferenceStore& s) { EXPECT_EQ(s.GetString("kept"), "new"); }},
        {"DeleteKey", [](PreferenceStore& s) { s.DeleteKey("kept"); }, "'kept'",
         [](const PreferenceStore& s) { EXPECT_FALSE(s.HasKey("kept")); }},
        {"DeleteAll", [](PreferenceStore& s) { s.DeleteAll(); }, "deleting all keys",
         [](const PreferenceStore& s) { EXPECT_TRUE(s.Entries().empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh store. Otherwise the lines and keys of the case before would
        // count in this one.
        fs::remove_all(folder_);
        log_->Clear();
        auto store = Open();
        // Committed before the lock is taken, so that SetString, DeleteKey and DeleteAll have a
        // stored row to change.
        store->SetString("kept", "old");
        ASSERT_TRUE(store->Save());

        // Another process holding the write lock makes the write fail.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, and
        // holds it until the COMMIT below.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

        c.write(*store);
        c.check(*store);  // the game reads its own write at once
        auto errors = log_->Texts(LogLevel::Error);
        // One line for the one failed write, naming both SQLite's reason and the key or action
        // concerned.
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find("database is locked"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        EXPECT_FALSE(store->Save());
        // A backup made now would lack the failed write, so it has to be refused and leave no file
        // behind.
        EXPECT_FALSE(store->Backup());
        EXPECT_FALSE(fs::exists(store->BackupPath()));

        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // With the lock released, the same store must write what it kept in memory. The caller
        // does not set the value a second time.
        EXPECT_TRUE(store->Save());
        store.reset();
        // Read from the file by a new store, which shows that the late Save really reached the
        // disk.
        c.check(*Open());
    }
}

TEST_F(PreferenceStoreTest, BackupSavesThenWritesAStandaloneCheckedCopy) {
    auto store = Open();
    store->SetInt("a", 1);
    store->Save();
    store->SetInt("b", 2);  // pending until Backup
    ASSERT_TRUE(store->Backup());
    const fs::path backup = folder_ / "prefs.sqlite.bak";
    EXPECT_EQ(store->BackupPath(), backup);
    EXPECT_EQ(Query(backup, "PRAGMA integrity_check"), (Rows{{"ok"}}));
    // Journal mode "delete" means the copy does not depend on a -wal file beside it and can be
    // moved or restored by itself.
    EXPECT_EQ(Query(backup, "PRAGMA journal_mode"), (Rows{{"delete"}}));
    EXPECT_EQ(Query(backup, "SELECT key, value FROM prefs ORDER BY key"), (Rows{{"a", "1"}, {"b", "2"}}));

    // The second backup has to replace the first one's content, so the copy must now show 5 and
    // not 1.
    store->SetInt("a", 5);
    ASSERT_TRUE(store->Backup());
    EXPECT_EQ(Query(backup, "SELECT value FROM prefs WHERE key = 'a'"), (Rows{{"5"}}));
    // No file with .tmp in its name may be left in the folder once a backup is done.
    for (const auto& item : fs::directory_iterator(folder_))
        EXPECT_EQ(item.path().filename().string().find(".tmp"), std::string::npos) << item.path();
    store.reset();

    EXPECT_EQ(Open()->GetInt("b"), 2);  // Backup committed it
    // A store in memory has no file to copy, so it reports failure. It must do so without an error
    // line, or TearDown fails the test.
    EXPECT_FALSE(PreferenceStore::OpenInMemory()->Backup());
}

// --- Damaged files ---------------------------------------------------------------------------

void Garble(const fs::path& file) {
    // Read before the stream below truncates the file. The noise then has the same length as the
    // save, so the damage lies in the content alone.
    auto size = fs::file_size(file);
    std::mt19937 rng(7);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (uintmax_t i = 0; i < size; ++i) out.put(static_cast<char>(rng()));
}

// Leaves a valid SQLite file whose tables are not the store's. The old file is removed first, as
// creating a second prefs table in it would fail.
void MakeOtherDatabase(const fs::path& file, const char* sql) {
    fs::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// One way to spoil a save. apply works on the path of a file that no store has open.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

// The first four spoil the file itself, while the last two are sound databases with the wrong
// tables. SQLite accepts a zero-length file as an empty new database, so that case needs a check
// beyond opening it.
const Damage kDamages[] = {
    {"truncated to half", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
    {"garbage bytes", Garble},
    {"zero length", [](const fs::path& f) { fs::resize_file(f, 0); }},
    {"garbage header", [](const fs::path& f) {
         // Opening for both reading and writing keeps the rest of the file. Just the first 32
         // bytes change, among them the signature by which SQLite knows its files.
         std::fstream out(f, std::ios::binary | std::ios::in | std::ios::out);
         out.write("not a database at all, just junk", 32);
     }},
    {"no prefs table", [](const fs::path& f) { MakeOtherDatabase(f, "CREATE TABLE scores(x)"); }},
    {"wrong columns", [](const fs::path& f) { MakeOtherDatabase(f, "CREATE TABLE prefs(k TEXT, v)"); }},
};

// Enough keys for several pages, so cutting the file loses real data.
void Fill(PreferenceStore& store, int count) {
    // With 240 keys, as the damage tests use, this is 240 * (7 + 40) = 11280 bytes of keys and
    // values.
    for (int i = 0; i < count; ++i) store.SetString(fmt::format("key-{:03}", i), std::string(40, char('a' + i % 26)));
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndRestoredFromBackup) {
    expectErrors_ = true;
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(folder_);
        log_->Clear();
        {
            auto store = Open();
            Fill(*store, 240);
            ASSERT_TRUE(store->Backup());
            // Saved after the backup, so it exists in the file alone. Its absence later proves
            // that the data came from the backup.
            store->SetInt("after-backup", 1);
            ASSERT_TRUE(store->Save());
        }
        // A leftover -wal could hold pages that SQLite reads in place of the spoiled ones, and the
        // damage might not show.
        ASSERT_FALSE(fs::exists(folder_ / "prefs.sqlite-wal"));  // checkpointed on close
        damage.apply(File());
        // Measured before Open, which moves the file away. The size is compared below with the
        // file that was set aside.
        const auto damagedSize = fs::file_size(File());

        auto store = Open();
        EXPECT_EQ(store->Entries().size(), 240u);
        EXPECT_EQ(store->GetString("key-123"), std::string(40, char('a' + 123 % 26)));
        EXPECT_FALSE(store->HasKey("after-backup"));

        auto errors = log_->Texts(LogLevel::Error);
        // The whole event takes a single line, which carries the path, the damage and the outcome
        // together.
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(File().string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("damaged ("), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("restored from backup"), std::string::npos) << errors[0];
        const fs::path aside = folder_ / "prefs.sqlite.corrupt-1";
        // The folder was emptied for this round, so the numbering starts at 1 for each kind of
        // damage.
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(fs::file_size(aside), damagedSize);

        // The restored store is a working one.
        store->SetInt("after-restore", 2);
        ASSERT_TRUE(store->Save());
        store.reset();
        // Drops the line about the damage, so the last check sees just what the reopening logs. A
        // restored file must open without another complaint.
        log_->Clear();
        EXPECT_EQ(Open()->GetInt("after-restore"), 2);
        EXPECT_TRUE(log_->Texts(LogLevel::Error).empty());
    }
}

TEST_F(PreferenceStoreTest, DamagedFileWithoutUsableBackupStartsEmpty) {
    expectErrors_ = true;
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(folder_);
        log_->Clear();
        {
            auto store = Open();
            Fill(*store, 240);
            // Saved without a call to Backup, so the damaged file is the sole copy.
            store->Save();
        }
        damage.apply(File());
        auto store = Open();
        EXPECT_TRUE(store->Entries().empty());
        auto errors = log_->Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(File().string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("no backup"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("starting from an empty store"), std::string::npos) << errors[0];
        EXPECT_TRUE(fs::exists(folder_ / "prefs.sqlite.corrupt-1"));
        // Starting empty must still give a store that writes to disk, not one that merely answers
        // reads.
        store->SetInt("fresh", 1);
        EXPECT_TRUE(store->Save());
    }
}

TEST_F(PreferenceStoreTest, DamagedBackupIsNotRestoredAndEvidenceIsNeverOverwritten) {
    expectErrors_ = true;
    {
        auto store = Open();
        Fill(*store, 240);
        ASSERT_TRUE(store->Backup());
    }
    Garble(File());
    // Both copies are spoiled, so the store must check the backup before restoring it and then
    // fall back to an empty start.
    Garble(folder_ / "prefs.sqlite.bak");
    auto store = Open();
    EXPECT_TRUE(store->Entries().empty());
    auto errors = log_->Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("prefs.sqlite.bak is unusable too"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("starting from an empty store"), std::string::npos) << errors[0];
    // The empty store replaces the damaged backup, with a line saying so.
    ASSERT_TRUE(store->Backup());
    auto warnings = log_->Texts(LogLevel::Warning);
    // Replacing a backup that was damaged at the start is a warning, not an error, and is logged
    // once.
    ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find("replaced the backup"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("damaged at start"), std::string::npos) << warnings[0];

    store->SetInt("second", 1);
    store->Save();
    store.reset();
    // Damages the save a second time, now by emptying it. The folder already holds a .corrupt-1
    // from the first round, so this one must take the next number.
    fs::resize_file(File(), 0);
    store = Open();
    EXPECT_TRUE(fs::exists(folder_ / "prefs.sqlite.corrupt-1"));
    EXPECT_TRUE(fs::exists(folder_ / "prefs.sqlite.corrupt-2"));
    // The first damaged file had content and the second has none. A size above zero shows that the
    // earlier evidence was not overwritten.
    EXPECT_GT(fs::file_size(folder_ / "prefs.sqlite.corrupt-1"), 0u);
}

}  // namespace
}  // namespace engine
