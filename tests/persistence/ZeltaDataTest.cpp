// Persisted scalars: construction writes the entry back, reads go through the cache, ToString
// shows the object's own copy.
#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "persistence/ZeltaData.h"
#include "tests/persistence/PersistenceFixture.h"

namespace persistence_test {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;
using namespace ZeltaSDK;

using ZeltaDataTest = PersistenceTest;

// Checks what persisted scalars do with empty, valid, older and unreadable entries: the value read
// and the entry left behind. Making an object is what reads and settles the entry, so the tests
// seed the store first. Int and bool are kept as int entries, float as a float entry, and the
// other types as text; an entry of a different kind counts as unreadable. Assignments go to the
// entry at once and are seen through Value() by other objects on the same key.
TEST_F(ZeltaDataTest, FirstConstructionStoresTheDefaultAndToStringShowsIt) {
    ZeltaInt gold(150, "Gold");
    ZeltaFloat health(100.5f, "Health");
    ZeltaLong xp(int64_t{-42}, "XP");
    ZeltaBool sound(true, "Sound");
    ZeltaString name(std::string("Ruiz"), "Name");
    ZeltaDateTime boost(DateTime(2026, 12, 21, 16, 5, 0), "Boost");
    ZeltaTimeSpan left(TimeSpan(1, 2, 3, 4), "Left");
    // The whole store is compared, so an extra entry would fail as well. The forms can differ from
    // ToString: true is stored as the int 1 but shown as "True".
    EXPECT_EQ(StoreEntries(), (std::map<std::string, Entry>{{"Boost", {"string", "12/21/2026 4:05:00 PM"}},
                                                            {"Gold", {"int", "150"}},
                                                            {"Health", {"float", "100.5"}},
                                                            {"Left", {"string", "1.02:03:04"}},
                                                            {"Name", {"string", "Ruiz"}},
                                                            {"Sound", {"int", "1"}},
                                                            {"XP", {"string", "-42"}}}));
    EXPECT_EQ(gold.Value(), 150);
    EXPECT_EQ(std::string(name), "Ruiz");
    const std::string texts[] = {gold.ToString(),  health.ToString(), xp.ToString(), sound.ToString(),
                                 name.ToString(), boost.ToString(),  left.ToString()};
    EXPECT_EQ(std::vector<std::string>(std::begin(texts), std::end(texts)),
              (std::vector<std::string>{"150", "100.5", "-42", "True", "Ruiz", "12/21/2026 4:05:00 PM", "1.02:03:04"}));
}

TEST_F(ZeltaDataTest, ALaterRunKeepsTheStoredValueAndRewritesOlderDateTexts) {
    PlayerPrefs::SetInt("Gold", 320);
    PlayerPrefs::SetString("Boost", "12/21/2026 4:30 AM");
    ZeltaInt gold(0, "Gold");
    // The text above has no seconds; making the object reads it and writes it back with them. The
    // default is a different date, so the value can only come from the entry.
    ZeltaDateTime boost(DateTime::MinValue(), "Boost");
    EXPECT_EQ(gold.Value(), 320);
    EXPECT_EQ(boost.Value(), DateTime(2026, 12, 21, 4, 30, 0));
    EXPECT_EQ(StoredText("Boost"), "12/21/2026 4:30:00 AM");
}

TEST_F(ZeltaDataTest, AssignmentsAreStoredAndReadBackAfterARestart) {
    UseFileStore();
    {
        ZeltaInt gold(0, "Gold");
        ZeltaDateTime boost(DateTime::MinValue(), "Boost");
        gold.SetValue(75);
        // The stored text stops at whole seconds, so the 999 ms live only in memory and are gone
        // after the restart.
        boost.SetValue(DateTime(2026, 5, 1, 9, 0, 0, 999));
        EXPECT_EQ(gold.Value(), 75);
        EXPECT_EQ(boost.Value().Millisecond(), 999);  // the cache holds the value itself
        // Reads the file itself: an assignment is committed without the test asking for a save.
        EXPECT_EQ(CommittedEntries(StoreFile()).at("Gold"), "75");
    }
    Restart();
    ZeltaInt gold(0, "Gold");
    ZeltaDateTime boost(DateTime::MinValue(), "Boost");
    EXPECT_EQ(gold.Value(), 75);
    EXPECT_EQ(boost.Value(), DateTime(2026, 5, 1, 9, 0, 0));
}

TEST_F(ZeltaDataTest, ObjectsOnOneKeyShareTheEntryButKeepTheirOwnCopy) {
    ZeltaInt a(1, "Shared");
    ZeltaInt b(2, "Shared");
    EXPECT_EQ(b.Value(), 1);  // b found a's entry
    a.SetValue(9);
    EXPECT_EQ(b.Value(), 9);
    EXPECT_EQ(static_cast<int32_t>(b), 9);
    // a's assignment changed the shared value but not b's copy, which still holds the 1 that b
    // read when it was made.
    EXPECT_EQ(b.ToString(), "1");
    EXPECT_EQ(a.ToString(), "9");
}

TEST_F(ZeltaDataTest, AfterItsEntryIsDeletedAValueReadsItsOwnCopyUntilTheNextAssignment) {
    ZeltaInt level(0, "Level");
    level.SetValue(4);
    PlayerPrefs::DeleteKey("Level");
    EXPECT_EQ(level.Value(), 4);
    // Reading falls back to the copy and does not bring the entry back; an assignment does.
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    level.SetValue(5);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 5);
}

// One bad entry must not stop the game from starting.
TEST_F(ZeltaDataTest, AnEntryThatDoesNotDecodeIsLoggedAndReplacedByTheDefault) {
    PlayerPrefs::SetString("XP", "abc");
    PlayerPrefs::SetString("Left", "soon");
    ZeltaLong xp(int64_t{10}, "XP");
    ZeltaTimeSpan left(TimeSpan(0, 5, 0), "Left");
    EXPECT_EQ(xp.Value(), 10);
    EXPECT_EQ(StoredText("XP"), "10");
    EXPECT_EQ(StoredText("Left"), "00:05:00");
    // Errors come in the order the objects were made, XP before Left, which the index checks below
    // rely on.
    auto errors = world.logs().Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'XP'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("'Left'"), std::string::npos) << errors[1];
}

// An entry of another kind is the wrong form too, never a silent zero.
TEST_F(ZeltaDataTest, AnEntryOfAnotherKindIsLoggedAndReplacedByTheDefault) {
    // The lambdas in the table capture nothing and so convert to these function pointers. Each
    // call of load makes a new object, which is what reads and repairs the entry.
    struct Case {
        const char* key;
        void (*store)(const char* key);
        std::string (*load)(const char* key);  // the value a new object reads
        std::string expected;
    };
    // The kind is checked, not whether the content could be converted: the text "1" is refused for
    // a bool, and the int 12 for a long, which is stored as text.
    const Case cases[] = {
        {"Gold", [](const char* k) { PlayerPrefs::SetString(k, "garbage"); },
         [](const char* k) { return std::to_string(ZeltaInt(150, k).Value()); }, "150"},
        {"Sound", [](const char* k) { PlayerPrefs::SetString(k, "1"); },
         [](const char* k) { return std::string(ZeltaBool(true, k).Value() ? "true" : "false"); }, "true"},
        {"Volume", [](const char* k) { PlayerPrefs::SetInt(k, 3); },
         [](const char* k) { return std::to_string(ZeltaFloat(0.5f, k).Value()); }, std::to_string(0.5f)},
        {"City", [](const char* k) { PlayerPrefs::SetInt(k, 5); },
         [](const char* k) { return ZeltaString("Las Vegas", k).Value(); }, "Las Vegas"},
        {"Score", [](const char* k) { PlayerPrefs::SetInt(k, 12); },
         [](const char* k) { return std::to_string(ZeltaLong(int64_t{1250}, k).Value()); }, "1250"},
        {"Since", [](const char* k) { PlayerPrefs::SetFloat(k, 2.0f); },
         [](const char* k) { return ZeltaDateTime(DateTime(2026, 12, 21, 4, 30, 0), k).Value().ToString("o"); },
         DateTime(2026, 12, 21, 4, 30, 0).ToString("o")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        world.logs().Clear();
        c.store(c.key);
        EXPECT_EQ(c.load(c.key), c.expected);
        auto errors = world.logs().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(std::string("'") + c.key + "'"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("entry where a"), std::string::npos) << errors[0];
        // The default took the entry's place in its own kind: the next start reads it quietly.
        Restart();
        world.logs().Clear();
        EXPECT_EQ(c.load(c.key), c.expected);
        EXPECT_TRUE(world.logs().Texts(engine::LogLevel::Error).empty());
    }
}

TEST_F(ZeltaDataTest, WithoutAKeyTheMakingFunctionNamesIt) {
    ZeltaInt counter(3);
    // With no key given, the key is the name of the function that makes the object, and GoogleTest
    // runs a test in a method called TestBody. Two such objects in one function would share an
    // entry.
    EXPECT_EQ(counter.Key(), "TestBody");
    EXPECT_EQ(PlayerPrefs::GetInt("TestBody"), 3);
}

}  // namespace
}  // namespace persistence_test
