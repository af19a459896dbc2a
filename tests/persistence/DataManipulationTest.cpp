// The store facade's cache: what it returns, when it parses, and what survives a Clear.
#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "tests/persistence/PersistenceFixture.h"

namespace persistence_test {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using ZeltaSDK::Array;
using ZeltaSDK::MakeArray;

using DataManipulationTest = PersistenceTest;

TEST_F(DataManipulationTest, AMissingKeyCachesTheFirstDefaultButReturnsEachCallersOwn) {
    auto first = MakeArray<int32_t>({1, 2, 3});
    auto second = MakeArray<int32_t>({7, 8, 9});
    EXPECT_EQ(Facade::GetData("Costs", first), first);
    EXPECT_FALSE(PlayerPrefs::HasKey("Costs"));
    EXPECT_EQ(Facade::GetData("Costs", second), second);
    // The cache kept the first default: an edit at an index goes to that array.
    Facade::SaveAtIndex("Costs", 5, 1);
    EXPECT_EQ(StoredText("Costs"), "1,5,3");
    EXPECT_EQ(*first, (std::vector<int32_t>{1, 5, 3}));
    EXPECT_EQ(*second, (std::vector<int32_t>{7, 8, 9}));
}

TEST_F(DataManipulationTest, AStoredKeyIsParsedAtEveryReadUntilItIsSaved) {
    PlayerPrefs::SetString("Costs", "1,2");
    auto a = Facade::GetData<Array<int32_t>>("Costs", nullptr);
    auto b = Facade::GetData<Array<int32_t>>("Costs", nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(*a, *b);
    Facade::SaveAtIndex("Costs", 9, 0);  // nothing cached yet: nothing happens
    EXPECT_EQ(StoredText("Costs"), "1,2");

    Facade::Save("Costs", a);
    EXPECT_EQ(Facade::GetData<Array<int32_t>>("Costs", nullptr), a);
    // Cached: an in-place change is seen at once, while the store keeps the text of the last save,
    // and a change made behind the facade's back is not seen.
    (*a)[0] = 4;
    EXPECT_EQ((*Facade::GetData<Array<int32_t>>("Costs", nullptr))[0], 4);
    EXPECT_EQ(StoredText("Costs"), "1,2");
    PlayerPrefs::SetString("Costs", "6,6");
    EXPECT_EQ(*Facade::GetData<Array<int32_t>>("Costs", nullptr), (std::vector<int32_t>{4, 2}));
}

TEST_F(DataManipulationTest, ClearLeavesTheCacheSoIndexEditsStillRewriteTheOldArray) {
    auto costs = MakeArray<int32_t>({1, 2, 3});
    Facade::Save("Costs", costs);
    Facade::Save("Gold", 40);
    ZeltaSDK::DataManipulation::Clear("Costs");
    ZeltaSDK::DataManipulation::Clear("Gold");
    EXPECT_FALSE(PlayerPrefs::HasKey("Costs"));
    EXPECT_EQ(Facade::GetData("Gold", 7), 7);
    EXPECT_EQ(*Facade::GetData("Costs", MakeArray<int32_t>({0})), (std::vector<int32_t>{0}));
    Facade::SaveAtIndex("Costs", 9, 2);
    EXPECT_EQ(StoredText("Costs"), "1,2,9");

    ZeltaSDK::DataManipulation::ClearAll();
    EXPECT_TRUE(StoreEntries().empty());
    Facade::SaveAtIndex("Costs", 5, 0);  // the cache is empty too
    EXPECT_FALSE(PlayerPrefs::HasKey("Costs"));
    PlayerPrefs::SetInt("Gold", 12);
    EXPECT_EQ(Facade::GetData("Gold", 0), 12);
}

// A reset that reports done must have reached the file.
TEST_F(DataManipulationTest, ClearAndClearAllAreFlushedWhenTheyReturn) {
    UseFileStore();
    Facade::Save("Gold", 40);
    Facade::Save("Level", 3);
    EXPECT_EQ(CommittedEntries(StoreFile()).size(), 2u);
    ZeltaSDK::DataManipulation::Clear("Gold");
    EXPECT_EQ(CommittedEntries(StoreFile()), (std::map<std::string, std::string>{{"Level", "3"}}));
    ZeltaSDK::DataManipulation::ClearAll();
    EXPECT_TRUE(CommittedEntries(StoreFile()).empty());
}

TEST_F(DataManipulationTest, SavesAreFlushedAndCacheWhatTheStoreReadsBack) {
    UseFileStore();
    const DateTime precise = DateTime(2026, 12, 21, 4, 30, 0, 250, engine::DateTimeKind::Utc);
    Facade::Save("Boost", precise);
    Facade::Save("XP", int64_t{1250});
    EXPECT_EQ(CommittedEntries(StoreFile()),
              (std::map<std::string, std::string>{{"Boost", "12/21/2026 4:30:00 AM"}, {"XP", "1250"}}));
    DateTime cached = Facade::GetData("Boost", DateTime());
    EXPECT_EQ(cached.Ticks(), precise.Ticks());
    EXPECT_EQ(cached.Kind(), engine::DateTimeKind::Utc);
    Restart();
    DateTime reread = Facade::GetData("Boost", DateTime());
    EXPECT_EQ(reread, DateTime(2026, 12, 21, 4, 30, 0));
    EXPECT_EQ(reread.Kind(), engine::DateTimeKind::Unspecified);
}

TEST_F(DataManipulationTest, IncrementAddsToTheStoredValueAndDefaultSavesSkipTheCache) {
    Facade::Save("Gold", 5, /*isIncrement=*/true);
    Facade::Save("Gold", 10, /*isIncrement=*/true);
    Facade::Save("XP", int64_t{3}, true);
    Facade::Save("XP", int64_t{4}, true);
    Facade::Save("Time", 1.5f, true);
    Facade::Save("Time", 1.0f, true);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 15);
    EXPECT_EQ(StoredText("XP"), "7");
    EXPECT_EQ(PlayerPrefs::GetFloat("Time"), 2.5f);
    EXPECT_EQ(Facade::GetData("Gold", 0), 15);

    Facade::Save("Gold", 99, false, /*isDefault=*/true);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 99);
    EXPECT_EQ(Facade::GetData("Gold", 0), 15);
    Facade::Save("Name", std::string("Ruiz"), /*isDefault=*/true);
    EXPECT_EQ(Facade::GetData<std::string>("Name", ""), "Ruiz");  // parsed: nothing cached
}

// An increment over an entry of another kind (text where a count belongs) counts from 0 and says
// so once, naming the key and both kinds; the entry is then of its own kind.
TEST_F(DataManipulationTest, AnIncrementOverAnEntryOfAnotherKindCountsFromZeroWithOneLine) {
    struct Case {
        const char* key;
        void (*store)(const char* key);
        void (*add)(const char* key);
        const char* kinds;  // the line's "'found' entry where a 'expected' one"
        const char* after;  // the entry after two increments
    };
    const Case cases[] = {
        {"Gold", [](const char* k) { PlayerPrefs::SetString(k, "12"); }, [](const char* k) { Facade::Save(k, 5, true); },
         "'string' entry where a 'int' one", "int 10"},
        {"Time", [](const char* k) { PlayerPrefs::SetInt(k, 3); }, [](const char* k) { Facade::Save(k, 1.5f, true); },
         "'int' entry where a 'float' one", "float 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.store(c.key);
        world.logs().Clear();
        c.add(c.key);
        c.add(c.key);
        const auto errors = world.logs().Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(std::string("Persisted key '") + c.key + "' holds a " + c.kinds), std::string::npos) << errors[0];
        const Entry entry = StoreEntries().at(c.key);
        EXPECT_EQ(entry.kind + " " + entry.value, c.after);
    }
}

TEST_F(DataManipulationTest, SaveAtIndexOutsideTheCachedArrayDoesNothing) {
    Facade::Save("Flags", MakeArray<bool>({false, false}));
    Facade::Save("Names", MakeArray<std::string>({"a", "b"}));
    for (int32_t index : {-1, 2, 10}) Facade::SaveAtIndex("Flags", true, index);
    Facade::SaveAtIndex("Flags", 1, 0);  // cached as bools, not ints
    EXPECT_EQ(StoredText("Flags"), "0,0");
    Facade::SaveAtIndex("Flags", true, 1);
    Facade::SaveAtIndex("Names", "z");
    EXPECT_EQ(StoredText("Flags"), "0,1");
    EXPECT_EQ(StoredText("Names"), "z,b");
}

TEST_F(DataManipulationTest, AKeyCachedAsAnotherTypeIsAnInvalidCast) {
    Facade::Save("Gold", 5);
    EXPECT_THROW(Facade::GetData<float>("Gold", 0.0f), engine::InvalidCast);
}

void OnResetPressed(std::string& name) { name = Facade::GetName(); }

TEST(DataManipulationName, IsTheArgumentOrTheCallingFunction) {
    EXPECT_EQ(Facade::GetName("RankXPs"), "RankXPs");
    std::string name;
    OnResetPressed(name);
    EXPECT_EQ(name, "OnResetPressed");
}

}  // namespace
}  // namespace persistence_test
