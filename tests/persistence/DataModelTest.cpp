// The player's state registry: what its first use writes, how it treats an older or damaged save,
// and its in-memory tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/runtime/Errors.h"
#include "persistence/CheatPasswordHash.h"
#include "persistence/DataModel.h"
#include "tests/persistence/PersistenceFixture.h"

namespace persistence_test {
namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using engine::PlayerPrefs;
using ZeltaSDK::DataModel;

// First use leaves these keys unwritten, so they must stay out of the golden table: a key in both
// lists would be required to be stored and to be absent.
const char* const kArrayKeys[] = {
    "VideoButtonFreeStates", "OwnedGameItems",    "RankXPs",        "InventoryAmounts",    "FrameCosts",
    "AvatarCosts",           "InventoryStates",   "UnlockedAvatars", "UnlockedFrames",      "RankGiftVerilenler",
    "FenceLevelDatas",       "CrimeBoardPayedCase", "IsCaptainShowedLevels", "QuestDatas",   "SelectedQuestIDs",
    "WantedPersonCaptured",  "IslandNames",       "IslandAreaPrices", "NotiMessageSequence",
};

// The device clock these tests run at: 3/15/2026 11:30:00 AM local time.
engine::testing::World::Options MarchMorning() {
    engine::testing::World::Options options;
    // The clock is given in UTC and moved by the offset below: 9:30 plus 2 hours is 11:30 local,
    // the time the LigLastEnter2 fallback is compared with.
    options.utcNow = DateTime(2026, 3, 15, 9, 30, 0, engine::DateTimeKind::Utc);
    options.utcOffset = engine::TimeSpan(2, 0, 0);
    return options;
}

// Fixes the clock for each test, so a default taken from the current time can be compared with a
// literal.
class DataModelTest : public PersistenceTest {
protected:
    DataModelTest() : PersistenceTest(MarchMorning()) {}

    // The checked-in table of the scalar keys, in key|kind|value lines.
    static std::map<std::string, Entry> Golden() {
        std::ifstream in(fs::path(ZELTA_SOURCE_DIR) / "tests/persistence/golden/DataModelScalars.txt");
        // ASSERT_TRUE cannot be used in a function that returns a value. With the file missing the
        // loop ends at once and the map comes back empty, which the caller's size check turns into
        // a stop.
        EXPECT_TRUE(in) << "golden table missing";
        std::map<std::string, Entry> out;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            // Only the first two bars split the line, so a value may hold bars itself. For
            // "Key|int|0" the kind is the text between a and b, "int", and the value is the rest,
            // "0".
            size_t a = line.find('|'), b = line.find('|', a + 1);
            std::string key = line.substr(0, a);
            // emplace refuses a key it already holds, so a key listed twice in the table fails
            // here instead of hiding its second line.
            EXPECT_TRUE(out.emplace(key, Entry{line.substr(a + 1, b - a - 1), line.substr(b + 1)}).second) << key;
        }
        return out;
    }
};

TEST_F(DataModelTest, FirstUseOnAnEmptyStoreWritesExactlyTheScalarKeysWithTheirDefaults) {
    auto golden = Golden();
    // A fatal check, because a short or empty table would leave the comparisons below with little
    // to compare.
    ASSERT_EQ(golden.size(), 186u);
    // Even an in-memory table makes the whole registry.
    EXPECT_EQ(DataModel::lastLevelType(), TransitionLoadType::Load);

    auto stored = StoreEntries();
    // The entries are taken by reference: a placeholder is replaced in golden itself, and the
    // comparison loop further down then treats it like any other value.
    for (auto& [key, entry] : golden) {
        if (entry.value == "<hash of setting>") {
            // The shipped password is its hash only, stored as shipped (no new salt at a start).
            const std::string hash = stored.count(key) ? stored[key].value : std::string();
            EXPECT_TRUE(ZeltaSDK::CheatPasswordHash::IsHash(hash)) << key;
            EXPECT_EQ(hash, ZeltaSDK::ContentSettings::Text("Developer.json", key)) << key;
            entry.value = hash;
            continue;
        }
        if (entry.value != "<setting>") continue;
        entry.value = ZeltaSDK::ContentSettings::Text("Links.json", key);
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(entry.value.rfind("https://", 0), 0u) << key;
    }
    // The comparison runs both ways: this loop finds keys that are missing or differ, the next one
    // finds keys the table does not know. Neither stops at the first failure, so one run lists
    // them all.
    for (const auto& [key, entry] : golden) {
        auto it = stored.find(key);
        if (it == stored.end())
            ADD_FAILURE() << "not stored: " << key;
        else
            EXPECT_EQ(it->second, entry) << key;
    }
    for (const auto& [key, entry] : stored)
        if (!golden.count(key)) ADD_FAILURE() << "stored but not in the table: " << key << " " << entry;
    for (const char* key : kArrayKeys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(world.logs().Texts(engine::LogLevel::Error).empty());

    EXPECT_EQ(DataModel::CurrentLevel().Value(), 0);
    // The array keys were just shown to be absent from the store, so these values come from the
    // defaults in memory.
    EXPECT_EQ(*DataModel::RankXPs().Value(),
              (std::vector<int32_t>{0, 40, 100, 180, 260, 400, 540, 720, 920, 1150, 1450, 1800, 2000}));
    EXPECT_EQ(*DataModel::QuestDatas().Value(), (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(*DataModel::SelectedQuestIDs().Value(), (std::vector<int32_t>{-1, -1, -1}));
}

TEST_F(DataModelTest, ArrayDefaultsHaveTheirDeclaredShapes) {
    // Generic, because it is used for rows of bools as well as rows of ints.
    auto rowLengths = [](const auto& rows) {
        std::vector<size_t> out;
        for (const auto& row : *rows) out.push_back(row->size());
        return out;
    };
    auto inventory = DataModel::InventoryStates().Value();
    EXPECT_EQ(rowLengths(inventory), (std::vector<size_t>{12, 10, 12, 12}));
    for (const auto& row : *inventory)
        EXPECT_EQ(std::count(row->begin(), row->end(), true), 1) << "only the first item is unlocked";
    EXPECT_EQ(rowLengths(DataModel::InventoryAmounts().Value()), (std::vector<size_t>{12, 10, 12, 12}));
    EXPECT_EQ(*(*DataModel::FenceLevelDatas().Value())[13], (std::vector<int32_t>{10000, 20000, 30000, 40000, 50000}));
    // The parentheses matter: vector(5, 200) is five elements of 200, while braces would make the
    // two elements 5 and 200.
    EXPECT_EQ(*(*DataModel::IslandAreaPrices().Value())[5], (std::vector<int32_t>(5, 200)));
    auto avatars = *DataModel::AvatarCosts().Value();
    ASSERT_EQ(avatars.size(), 35u);
    EXPECT_EQ(std::count(avatars.begin(), avatars.end(), 250), 25);
    EXPECT_EQ(avatars.back(), 1000);
    EXPECT_EQ(*DataModel::IsCaptainShowedLevels().Value(),
              (std::vector<bool>{false, false, true, true, false, true, true, false, false, false, false, false, false,
                                 false}));
    EXPECT_EQ(DataModel::IslandNames().Item(2), "Las Vegas");
}

// A save from a build with fewer items keeps every stored element and takes the rest from the defaults.
TEST_F(DataModelTest, ARestartWithShorterStoredArraysKeepsTheStoredElements) {
    UseFileStore();
    PlayerPrefs::SetInt("GoldCount", 480);
    PlayerPrefs::SetString("RankXPs", "0,50,120");
    // Bars separate rows and commas separate elements. This text has a short first row, a second
    // row of one element, a third row that starts with 0, and no fourth row.
    PlayerPrefs::SetString("InventoryStates", "1,1,0|1|0,1");
    PlayerPrefs::SetString("UnlockedAvatars", "0,0");
    Restart();

    // This first use after the restart builds the registry and completes the arrays, so it has to
    // come before the StoredText checks below.
    EXPECT_EQ(DataModel::GoldCount().Value(), 480);
    EXPECT_EQ(*DataModel::RankXPs().Value(),
              (std::vector<int32_t>{0, 50, 120, 180, 260, 400, 540, 720, 920, 1150, 1450, 1800, 2000}));
    // A completed array is written back to the store, unlike an array default on an empty store.
    // Elements 0 to 2 are the stored ones, and from 180 on they are defaults.
    EXPECT_EQ(StoredText("RankXPs"), "0,50,120,180,260,400,540,720,920,1150,1450,1800,2000");
    // Stored elements win even against an unlocked default: the third row keeps its leading 0. The
    // fourth row was not stored, so it is the whole default row with its first item unlocked.
    EXPECT_EQ(StoredText("InventoryStates"),
              "1,1,0,0,0,0,0,0,0,0,0,0|1,0,0,0,0,0,0,0,0,0|0,1,0,0,0,0,0,0,0,0,0,0|1,0,0,0,0,0,0,0,0,0,0,0");
    auto avatars = *DataModel::UnlockedAvatars().Value();
    // Both stored elements are 0, so all 28 unlocked avatars come from the defaults that follow
    // them.
    EXPECT_EQ(std::count(avatars.begin(), avatars.end(), true), 28);
    EXPECT_FALSE(avatars[0]);

    // Nothing of this run's state survives into the next: it all comes back from the file.
    DataModel::RankXPs().SetItem(1, 45);
    Restart();
    EXPECT_EQ(DataModel::RankXPs().Item(1), 45);
    EXPECT_EQ(DataModel::GoldCount().Value(), 480);
}

// One unreadable entry must not keep the game from starting.
TEST_F(DataModelTest, UnreadableEntriesFallBackToTheirDefaultsAndTheRestLoads) {
    PlayerPrefs::SetString("XP", "abc");
    // One bad element rejects the whole array: the result below is nine zeros, not the 1 and 3
    // that could be read.
    PlayerPrefs::SetString("OwnedGameItems", "1,x,3");
    PlayerPrefs::SetString("LigLastEnter2", "");
    PlayerPrefs::SetInt("DiamondCount", 12);
    DataModel::EnsureCreated();

    EXPECT_EQ(DataModel::XP().Value(), 0);
    // The default also replaces the unreadable text in the store.
    EXPECT_EQ(StoredText("XP"), "0");
    EXPECT_EQ(*DataModel::OwnedGameItems().Value(), std::vector<int32_t>(9, 0));
    EXPECT_EQ(DataModel::LigLastEnter2().Value(), DateTime(2026, 3, 15, 11, 30, 0));
    EXPECT_EQ(DataModel::DiamondCount().Value(), 12);
    auto errors = world.logs().Texts(engine::LogLevel::Error);
    // One error for each damaged entry and none for the good DiamondCount.
    ASSERT_EQ(errors.size(), 3u);
    for (const char* key : {"'XP'", "'OwnedGameItems'", "'LigLastEnter2'"}) EXPECT_TRUE(world.logs().Contains(key)) << key;
}

TEST_F(DataModelTest, ARestoredOrAFreshStoreBuildsTheRegistry) {
    UseFileStore();
    DataModel::GoldCount().SetValue(321);
    ASSERT_TRUE(PlayerPrefs::Backup());
    // Set after the backup, so reading 321 later shows that the value came from the backup and not
    // from the last save.
    DataModel::GoldCount().SetValue(999);
    // The store is closed before its file is overwritten, and opened again only after the damage
    // is done.
    PlayerPrefs::Close();
    auto damage = [&] { std::ofstream(StoreFile(), std::ios::binary | std::ios::trunc) << "not a database at all"; };

    damage();
    Restart();
    PlayerPrefs::Open(world.dataDir());
    EXPECT_TRUE(world.logs().Contains("restored from backup"));
    EXPECT_EQ(DataModel::GoldCount().Value(), 321);
    EXPECT_EQ(StoreEntries().size(), 186u);

    PlayerPrefs::Close();
    // += appends to the file name itself, where /= would add a path component. With the backup
    // gone there is nothing to restore from, so the second round must start empty.
    fs::remove(fs::path(StoreFile()) += ".bak");
    damage();
    Restart();
    PlayerPrefs::Open(world.dataDir());
    EXPECT_TRUE(world.logs().Contains("starting from an empty store"));
    EXPECT_EQ(DataModel::GoldCount().Value(), 0);
    // The empty store is filled with the full set of scalar defaults, just as on a first use.
    EXPECT_EQ(StoreEntries().size(), 186u);
}

TEST_F(DataModelTest, InMemoryTablesStartFromTheirDefaultsAtEveryRun) {
    const auto& prices = *DataModel::RvButtonChangeVals().rvMoneyChangeValues;
    // Fatal, because the loop below indexes expected by the size of prices.
    ASSERT_EQ(prices.size(), 11u);
    const std::pair<const char*, int32_t> expected[] = {
        {"catch_moto_n_car", 50},      {"arrest_tazer", 150},     {"arrest_pepper_spray", 250},
        {"talk_vip", 150},             {"pull_over_spike", 250},  {"search_tool_detector", 250},
        {"read_plate_ram_car", 250},   {"tow_car", 250},          {"street_patrol_vip_talk", 250},
        {"street_patrol_tazer", 250},  {"dog_search", 250}};
    for (size_t i = 0; i < prices.size(); ++i) {
        EXPECT_EQ(prices[i].buttonID, expected[i].first);
        EXPECT_EQ(prices[i].amount, expected[i].second);
    }

    auto& fences = DataModel::FenceRewardsList();
    ASSERT_EQ(fences.size(), 14u);
    // Flattens one level into pairs, which compare by value and in order, so a swapped reward
    // fails as well as a wrong amount.
    auto level = [&](size_t i) {
        std::vector<std::pair<FenceRewardType, int32_t>> out;
        for (const auto& r : *fences[i].fenceRewards) out.emplace_back(r.rewardType, r.amount);
        return out;
    };
    using enum FenceRewardType;
    EXPECT_EQ(level(0), (std::vector<std::pair<FenceRewardType, int32_t>>{
                            {Dia, 1}, {Gold, 20}, {Badge, 5}, {Gold, 25}, {Dia, 1}}));
    EXPECT_EQ(level(5), (std::vector<std::pair<FenceRewardType, int32_t>>{
                            {Badge, 18}, {Dia, 4}, {Gold, 100}, {Badge, 20}, {Dia, 5}}));
    EXPECT_EQ(level(13), (std::vector<std::pair<FenceRewardType, int32_t>>{
                             {Badge, 20}, {Gold, 100}, {Dia, 5}, {Badge, 20}, {Dia, 5}}));

    // All three tables are changed in memory before the restart, so finding the defaults again
    // shows that nothing carried over. The checks afterwards fetch each table anew instead of
    // using the references taken before the restart.
    DataModel::lastLevelType() = TransitionLoadType::OperationBomb;
    DataModel::RvButtonChangeVals().rvMoneyChangeValues->clear();
    fences.clear();
    Restart();
    EXPECT_EQ(DataModel::lastLevelType(), TransitionLoadType::Load);
    EXPECT_EQ(DataModel::RvButtonChangeVals().rvMoneyChangeValues->size(), 11u);
    EXPECT_EQ(DataModel::FenceRewardsList().size(), 14u);
}

TEST(DataModelRewards, CreateRewardsKeepsTheOrderOfItsPairs) {
    // Each pair is a reward type number and an amount: {2, 8} becomes a Badge of 8 and {1, 40} a
    // Gold of 40.
    auto rewards = DataModel::CreateRewards({{2, 8}, {0, 1}, {1, 40}});
    ASSERT_EQ(rewards->size(), 3u);
    EXPECT_EQ((*rewards)[0].rewardType, FenceRewardType::Badge);
    EXPECT_EQ((*rewards)[0].amount, 8);
    EXPECT_EQ((*rewards)[2].rewardType, FenceRewardType::Gold);
    EXPECT_EQ((*rewards)[2].amount, 40);
    EXPECT_TRUE(DataModel::CreateRewards({})->empty());
}

// The developer-panel password is a shipped setting: whatever the content says, never the code,
// and never written to the log.
TEST_F(DataModelTest, ThePasswordAndLinksComeFromTheSettingsAndThePasswordIsNeverLogged) {
    const fs::path content = world.dataDir() / "content";
    // An ofstream does not create folders, so both levels must exist before the file is written.
    fs::create_directories(content / "Settings");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the registry reads it.
    std::ofstream(content / "Settings/Developer.json") << R"({"CheatPassword": "Quartz-Heron-17"})";
    setenv("ZELTA_CONTENT_DIR", content.c_str(), 1);
    DataModel::EnsureCreated();
    // The variable belongs to the whole process, so it is removed right after the registry is
    // built. Doing it before the checks keeps it from leaking into later tests.
    unsetenv("ZELTA_CONTENT_DIR");

    // The setting holds plain text here, and the registry must hand out a hash that matches it.
    EXPECT_TRUE(ZeltaSDK::CheatPasswordHash::Matches("Quartz-Heron-17", DataModel::CheatPassword().Value()));
    EXPECT_EQ(DataModel::CheatPassword().Value().find("Quartz-Heron-17"), std::string::npos);
    EXPECT_EQ(DataModel::DiscordLink().Value(), "");  // no Links.json there
    // The log names the missing file and the key that needed it.
    EXPECT_TRUE(world.logs().Contains("Links.json"));
    EXPECT_TRUE(world.logs().Contains("'DiscordLink'"));
    EXPECT_FALSE(world.logs().Contains("Quartz-Heron-17"));
}

}  // namespace
}  // namespace persistence_test
