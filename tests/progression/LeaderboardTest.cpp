// The leaderboard page as the main scene builds it: the place formulas, the rows around the
// player's place, the bot files (made, read, repaired, a broken one made anew), the league time and
// its reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/MainPageFixture.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/scenes/LeaderboardContent.h"
#include "progression/GlobalDataHandler.h"
#include "progression/LeadBotFile.h"
#include "progression/LeadItem.h"
#include "progression/LeadManager.h"
#include "progression/LeadSetter.h"
#include "progression/RewardPopup.h"

namespace {

using ZeltaSDK::DataModel;
namespace fs = std::filesystem;

// `count` records "frame#avatar#Bot<i>#rank#value" joined by ",", with `replace` put in at its index.
std::string BotText(int count, int value, const std::vector<std::pair<int, std::string>>& replace = {}) {
    // Record i carries the name Bot(i+1) and rank i+1, so a replacement at index 4 stands in for
    // Bot5 with rank 5. The frame is 1 and the avatar 2 in every generated record, which lets a
    // test tell the two fields apart.
    std::vector<std::string> records;
    for (int i = 0; i < count; ++i)
        records.push_back("1#2#Bot" + std::to_string(i + 1) + "#" + std::to_string(i + 1) + "#" + std::to_string(value));
    // The index is not checked, so it must be below `count`. The replacement goes in as raw text,
    // which lets a test put in a record that is short or malformed.
    for (const auto& [at, record] : replace) records[static_cast<size_t>(at)] = record;
    std::string out;
    for (size_t i = 0; i < records.size(); ++i) out += (i ? "," : "") + records[i];
    return out;
}

// The constructor makes the objects the page hangs on, but not the page itself. A test first sets
// the DataModel values it needs, then calls Place, and only after that may it use `manager` and
// `setter`. OnGameINIT is a separate step that each test calls itself, so the state between
// building and starting can be tested too.
class LeaderboardTest : public main_page_test::MainPageTest {
protected:
    LeaderboardTest() {
        DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        Build();
        auto& gameObject = world.CreateObject("Game");
        game = gameObject.AddComponent<GameManager>();
        engine::GameObject& home = *PageObject().parent();
        engine::GameObject& tabObject = world.CreateObject("Tabs");
        tabObject.SetActive(false);
        tabs = tabObject.AddComponent<HomeLayoutManager>();
        // ShowPage indexes this vector by kLeaderboardTab without a check, so the slots must exist
        // before it is used.
        tabs->bottomItems.resize(5);
        pageObject = &engine::UIBuilder::CreateStretched(home, "LeaderboardPage");
        managers = &world.CreateObject("Managers");
    }

    // The page and its components; `files` are written into the data folder first.
    void Place(const std::vector<std::pair<std::string, std::string>>& files = {}) {
        // The files have to be there before BuildLeaderboard runs, because the global bots are
        // read while the page is built. The league bots are read later, in OnGameINIT.
        for (const auto& [name, text] : files) Write(name, text);
        manager = MainSceneNew::BuildLeaderboard(*managers, *pageObject, *tabs, *page, *game);
        setter = manager->leadSetter.Get();
        world.Step(2);
    }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before anything reads it. Opening it this way also drops whatever the file held
        // before.
        std::ofstream(world.dataDir() / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(world.dataDir() / name, std::ios::binary);
        // A file that can't be opened gives an empty string, which Records counts as 0.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Counts separators, not valid records: an empty slot between two commas counts as well.
    static size_t Records(const std::string& text) { return text.empty() ? 0 : static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1; }
    // The page shows, as the tab bar shows it.
    void ShowPage() {
        // Goes through the tab's event instead of calling the manager, so the wiring done by
        // BuildLeaderboard is tested along with the view.
        tabs->bottomItems[HomeLayoutManager::kLeaderboardTab].onPageShowing.Invoke();
        world.Step(2);
    }
    LeadItem& Row(size_t i) const { return *setter->leadPool[i]; }
    std::vector<int32_t> Lines() const {
        std::vector<int32_t> lines;
        for (const auto& row : setter->leadPool) lines.push_back(row->LineNum());
        return lines;
    }
    // Nine consecutive places. Comparing Lines() with this also checks that the pool has nine
    // rows.
    static std::vector<int32_t> Range(int32_t first) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < 9; ++i) out.push_back(first + i);
        return out;
    }

    engine::Ref<GameManager> game;
    engine::Ref<HomeLayoutManager> tabs;
    engine::GameObject* pageObject = nullptr;
    engine::GameObject* managers = nullptr;
    engine::Ref<LeadManager> manager;
    // Not owned here. It points at the manager's setter and stays null until Place has run.
    LeadSetter* setter = nullptr;
};

// The league place is 2000 less one for every `perBuilding` cups, and never better than 1: 12 cups
// at 5 give 2000 - 2 = 1998, while 10000 cups would give 0 and are held at 1. A negative divisor
// is treated like 0, hence 1970 for 30 cups in both cases.
TEST(LeaderboardPlaces, FollowTheCupsAndTheScore) {
    struct League {
        int32_t cups, perBuilding, place;
    };
    // A cups-per-building of 0 counts as 1 rather than dividing by it.
    for (const League& c : {League{0, 5, 2000}, League{12, 5, 1998}, League{10000, 5, 1}, League{30, 0, 1970},
                            League{30, -3, 1970}})
        EXPECT_EQ(LeadManager::LeaguePlace(c.cups, c.perBuilding), c.place) << c.cups << " / " << c.perBuilding;
    struct Global {
        int32_t score, place;
    };
    // 15000 less a tenth of the score: 1234 gives 15000 - 123 = 14877. The division cuts towards
    // zero, so -25 counts as -2 and gives 15002. The place stops at 1 but has no limit at the
    // other end.
    for (const Global& c : {Global{0, 15000}, Global{1234, 14877}, Global{149999, 1}, Global{150000, 1}, Global{-25, 15002}})
        EXPECT_EQ(GlobalDataHandler::GlobalPlace(c.score), c.place) << c.score;
}

TEST(LeaderboardBotFile, ReadsNumbersAsWrittenAndStopsAtTheFirstThatIsNone) {
    struct Case {
        const char* text;
        size_t records;   // slots read
        bool complete;    // no field refused
        int32_t lastValue;
    };
    // Spaces around a number and a leading plus are accepted, an empty name is kept and a sixth
    // field is ignored. A short record or a trailing comma makes an empty slot without an error. A
    // bad number, such as 1e3 or one too large for 32 bits, ends the reading: the records before
    // it stay and those after it are not read.
    for (const Case& c : {Case{"1#2#Ann#1#0,3#4#Bo#2#-5", 2, true, -5}, Case{" 1 #+2#Ann# 1#7 ", 1, true, 7},
                          Case{"1#2#Ann#1#0,1#2#Cy#2", 2, true, 0}, Case{"1#2#A#1#0,", 2, true, 0},
                          Case{"1#2#Ann#1#0,1#2#Bo#2#1e3,1#2#Cy#3#0", 1, false, 0},
                          Case{"1#2#Ann#1#99999999999", 0, false, 0}, Case{"1#2##1#0#extra", 1, true, 0}}) {
        SCOPED_TRACE(c.text);
        const auto parsed = LeadBotFile::Parse(c.text);
        EXPECT_EQ(parsed.records.size(), c.records);
        EXPECT_EQ(parsed.error.empty(), c.complete);
        // The last slot read holds a record unless it had fewer than five fields.
        for (auto it = parsed.records.rbegin(); it != parsed.records.rend(); ++it)
            if (*it) {
                EXPECT_EQ((*it)->value, c.lastValue);
                break;
            }
    }
    // What is written reads back the same, empty slots included.
    const auto parsed = LeadBotFile::Parse("1#2#Ann#1#0,1#2#Cy#2,5#6#Di#3#30");
    // The short record loses its fields but keeps its place between the commas. Slots are found by
    // rank - 1, so dropping it would move every later bot up by one.
    EXPECT_EQ(LeadBotFile::Write(parsed.records), "1#2#Ann#1#0,,5#6#Di#3#30");
    EXPECT_EQ(LeadBotFile::Parse(LeadBotFile::Write(parsed.records)).records, parsed.records);
}

TEST_F(LeaderboardTest, TheFirstStartMakesBothFilesAndALaterStartReadsThem) {
    Place();
    manager->OnGameINIT();
    EXPECT_TRUE(world.logs().Contains("LeadManager: Generating new bots (Reset Condition)"));
    const std::string league = Read("LeadData.txt");
    const std::string global = Read("GlobalLeadData.txt");
    EXPECT_EQ(Records(league), 100u);
    EXPECT_EQ(Records(global), 200u);
    // This place is set by the reset and not worked out from the cups: 0 cups would give 2000,
    // which is what the next OnShow puts here.
    EXPECT_EQ(DataModel::LigSiram().Value(), 101);
    EXPECT_TRUE(DataModel::IsLeaderboardSet().Value());
    // Four-field league records are the names of the shuffled list, in order; global scores fall by 10.
    const auto parsedGlobal = LeadBotFile::Parse(global);
    ASSERT_EQ(parsedGlobal.records.size(), 200u);
    // The score at index i is 150000 - 10 * i, so the last one, at index 199, is 150000 - 1990 =
    // 148010.
    EXPECT_EQ(parsedGlobal.records[0]->value, 150000);
    EXPECT_EQ(parsedGlobal.records[199]->value, 148010);
    EXPECT_EQ(parsedGlobal.records[199]->rank, 200);
    const auto parsedLeague = LeadBotFile::Parse(league);
    EXPECT_EQ(parsedLeague.records[6]->nickName, manager->GetNicknames()[6]);
    EXPECT_EQ(parsedLeague.records[6]->value, 0);
    EXPECT_LT(parsedLeague.records[6]->avatarIndex, 35);
    EXPECT_LT(parsedLeague.records[6]->frameIndex, 11);

    // The quit writes back what was made; the next run reads the files: cups earned meanwhile stay.
    DataModel::CurrentCupsAmount().SetValue(40);
    manager->OnApplicationQuit();
    // The cups changed just before the quit, yet the file is the same: the player's cups are no
    // part of it.
    EXPECT_EQ(Read("LeadData.txt"), league);
    world.logs().Clear();
    // A second manager in the same world plays the next run. It shares the data folder and the
    // DataModel values with the first, but starts with no bots in memory.
    auto& nextRun = world.CreateObject("NextRun").AddComponent<LeadManager>();
    nextRun.OnGameINIT();
    EXPECT_FALSE(world.logs().Contains("Generating new bots"));
    EXPECT_EQ(nextRun.leadScores.size(), 100u);
    // A reset would have set the cups to 0, so this also shows that the files were read and not
    // made anew.
    EXPECT_EQ(DataModel::CurrentCupsAmount().Value(), 40);
    GlobalDataHandler nextGlobal;
    nextGlobal.Initialize(&nextRun, nullptr);
    EXPECT_EQ(nextGlobal.botDatas.size(), 200u);
    EXPECT_EQ(Read("LeadData.txt"), league);
    EXPECT_EQ(Read("GlobalLeadData.txt"), global);
}

TEST_F(LeaderboardTest, TheRowsStandAroundThePlaceAndThePlayersRowCoversItsOwn) {
    Place();
    manager->OnGameINIT();
    DataModel::Nickname().SetValue("Vera");
    struct Case {
        int32_t cups;
        int32_t place;
        int32_t first;
    };
    // The window starts four places above the player, but not above place 1. Place 1998 gives
    // 1994, while place 3 would give -1 and starts at 1, so the covered row is then the third and
    // not the fifth. There is no stop at the other end: place 2000 shows rows up to 2004.
    for (const Case& c : {Case{12, 1998, 1994}, Case{9985, 3, 1}, Case{0, 2000, 1996}}) {
        SCOPED_TRACE(c.place);
        DataModel::CurrentCupsAmount().SetValue(c.cups);
        manager->OnShow();
        world.Step(2);
        EXPECT_EQ(DataModel::LigSiram().Value(), c.place);
        EXPECT_EQ(Lines(), Range(c.first));
        const size_t covered = static_cast<size_t>(c.place - c.first);
        // The covered row is made transparent, not removed, so it keeps its position and the
        // player's row can lie exactly on it.
        for (size_t i = 0; i < 9; ++i) EXPECT_EQ(Row(i).Group().alpha, i == covered ? 0.0f : 1.0f) << "row " << i;
        LeadItem& you = *setter->youLeadItem;
        EXPECT_TRUE(you.IsYou());
        EXPECT_EQ(you.LineNum(), c.place);
        EXPECT_EQ(you.nickTxt->text(), "Vera");
        EXPECT_EQ(you.cupsTxt->text(), std::to_string(c.cups));
        EXPECT_EQ(you.gameObject().transform().position(), Row(covered).gameObject().transform().position());
        EXPECT_EQ(setter->leaderboardText->text(), Localizator::Localize(1381, ""));
    }
    // Bots above have more cups by a step of 20 to 44 a place, the same step for the same rank every
    // time; far below, none.
    DataModel::CurrentCupsAmount().SetValue(12);
    manager->OnShow();
    world.Step(2);
    // The gap is two places times one step, so it must be even, and half of it is the step:
    // between 40 and 88 cups above the player's 12.
    const int32_t twoUp = Row(2).Cups() - 12;  // rank 1996, two above 1998
    EXPECT_EQ(twoUp % 2, 0);
    EXPECT_GE(twoUp / 2, 20);
    EXPECT_LT(twoUp / 2, 45);
    // Calling the formula again gives what the row shows, so the cups depend on rank, place and
    // the player's cups alone and don't jump between views.
    EXPECT_EQ(LeadManager::BotCups(1996, 1998, 12), Row(2).Cups());
    EXPECT_EQ(LeadManager::BotCups(2098, 1998, 12), 0);
    EXPECT_LT(Row(5).Cups(), 12);  // rank 1999
}

TEST_F(LeaderboardTest, AShortRecordLeavesItsSlotEmptyAndABrokenFileIsMadeAnew) {
    // Without this flag OnGameINIT would take the reset path and overwrite the file under test.
    DataModel::IsLeaderboardSet().SetValue(true);
    DataModel::CurrentCupsAmount().SetValue(9985);  // place 3: ranks 1 to 9
    const std::string text = BotText(100, 0, {{4, "1#2#Short#5"}});
    Place({{"LeadData.txt", text}});
    manager->OnGameINIT();
    EXPECT_FALSE(world.logs().Contains("Generating new bots"));
    EXPECT_FALSE(manager->leadScores[4].has_value());
    manager->OnShow();
    world.Step(2);
    LeadItem& fifth = Row(4);
    // An empty slot still fills its row: the name is made from the rank, and avatar and frame fall
    // back to index 0. The cups are unaffected because they come from BotCups and not from the
    // record.
    EXPECT_EQ(fifth.nickTxt->text(), "Player 5");
    EXPECT_EQ(fifth.avatarImg->sprite, "avatar_0");
    EXPECT_EQ(fifth.frameImg->sprite, "frame_0");
    EXPECT_EQ(fifth.Cups(), LeadManager::BotCups(5, 3, 9985));
    EXPECT_EQ(Row(3).nickTxt->text(), "Bot4");
    EXPECT_EQ(Row(3).avatarImg->sprite, "avatar_2");
    EXPECT_EQ(Read("LeadData.txt"), text);

    // A field that is no number: new bots, no cups, place 101.
    for (const std::string& broken : {BotText(100, 0, {{2, "x#2#Bad#3#0"}}), std::string("")}) {
        SCOPED_TRACE(broken.substr(0, 20));
        // Both values are set again in each round, since the load before has changed them. With
        // the flag on, the new bots can only be due to the file, and the 500 cups make the drop to
        // 0 visible.
        DataModel::IsLeaderboardSet().SetValue(true);
        DataModel::CurrentCupsAmount().SetValue(500);
        Write("LeadData.txt", broken);
        world.logs().Clear();
        manager->LoadBotsFromFile();
        EXPECT_TRUE(world.logs().Contains("Generating new bots"));
        EXPECT_EQ(DataModel::CurrentCupsAmount().Value(), 0);
        EXPECT_EQ(DataModel::LigSiram().Value(), 101);
        EXPECT_TRUE(DataModel::IsLeaderboardSet().Value());
        EXPECT_EQ(Records(Read("LeadData.txt")), 100u);
        EXPECT_TRUE(LeadBotFile::Parse(Read("LeadData.txt")).error.empty());
    }
}

TEST_F(LeaderboardTest, AQuitBeforeTheBotsWereReadLeavesTheFileAlone) {
    DataModel::IsLeaderboardSet().SetValue(true);
    const std::string text = BotText(100, 0);
    Place({{"LeadData.txt", text}});
    // Building the page must leave the league bots unread, or the quit below would test nothing.
    // Writing this empty list would wipe the 100 records.
    ASSERT_TRUE(manager->ligData.empty());
    manager->OnApplicationQuit();
    EXPECT_EQ(Read("LeadData.txt"), text);
}

TEST_F(LeaderboardTest, TheGlobalBoardRepairsPlaceholderNamesAndFallsBackPastItsRecords) {
    DataModel::XP().SetValue(1234);
    // Record 7 still has its placeholder name; record 150 is broken: what came before it is kept.
    const std::string text = BotText(200, 5, {{6, "3#4#Player 7#7#149940"}, {149, "3#4#Broken#x#0"}});
    Place({{"GlobalLeadData.txt", text}});
    EXPECT_TRUE(world.logs().Contains("GlobalDataHandler: Error loading data. "));
    EXPECT_EQ(setter->globalDataHandler->botDatas.size(), 149u);
    manager->OnGameINIT();
    const auto& names = manager->GetNicknames();
    ASSERT_GT(names.size(), 7u);

    // Ranks count from 1, so rank 7 is record 6, and the new name is taken from the same index of
    // the nickname list. The score is 150000 - 10 * 7 = 149930 and not the 149940 in the record.
    const GlobalDataHandler::GlobalBotData seventh = setter->globalDataHandler->GetBotData(7, manager.Get());
    EXPECT_EQ(seventh.nickName, names[6]);
    EXPECT_EQ(seventh.value, 149930);
    const std::string saved = Read("GlobalLeadData.txt");
    // The repaired name is saved at once, without waiting for the quit, and frame, avatar and rank
    // stay as they were.
    EXPECT_NE(saved.find("3#4#" + names[6] + "#7#"), std::string::npos);
    // Past the records read: the placeholder name and the score the player's score gives.
    const GlobalDataHandler::GlobalBotData past = setter->globalDataHandler->GetBotData(160, manager.Get());
    EXPECT_EQ(past.nickName, "Player 160");
    EXPECT_EQ(past.value, 0);

    // The global mode: place 14877, the rows from 14873, scores from the formula.
    setter->OnChangeLocalGlobalPressed(1);
    world.Step(2);
    EXPECT_EQ(Lines(), Range(14873));
    EXPECT_EQ(setter->youLeadItem->LineNum(), 14877);
    EXPECT_EQ(setter->youLeadItem->Cups(), 1234);
    EXPECT_EQ(Row(0).Cups(), 150000 - 148730);
    // Ranks beyond 200 go round the 200 records again: 14872 is 74 * 200 + 72.
    EXPECT_EQ(Row(0).nickTxt->text(), "Bot73");  // record (14873 - 1) mod 200 = 72
    EXPECT_EQ(setter->leaderboardText->text(), Localizator::Localize(1380, ""));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GlobalPlayerRank", 0), 14877);
    EXPECT_EQ(setter->globalButtonImage->color.a, 1.0f);
    EXPECT_EQ(setter->leaugeButtonImage->color.a, 0.0f);
    // From rank 15000 a bot's score comes from the player's, with a step of 10 to 24 per place.
    DataModel::XP().SetValue(0);
    // Pressing the mode that is already on still works out the place and rows again, which is how
    // the changed XP gets in.
    setter->OnChangeLocalGlobalPressed(1);
    world.Step(2);
    EXPECT_EQ(Lines(), Range(14996));
    EXPECT_EQ(Row(8).Cups(), 0);  // rank 15004, four places below 15000
    // Rank 14996 lies past the records read: four places above, four steps of 10 to 24.
    EXPECT_EQ(Row(0).nickTxt->text(), "Player 14996");
    EXPECT_EQ(Row(0).Cups(), GlobalDataHandler::FallbackScore(14996, 0));
    EXPECT_GE(Row(0).Cups(), 40);
    EXPECT_LE(Row(0).Cups(), 96);
}

TEST_F(LeaderboardTest, TheLeagueTimeCountsFromItsStart) {
    Place();
    manager->OnGameINIT();
    struct Case {
        int32_t league;
        int64_t elapsedSeconds;
        int32_t hours, minutes, seconds;
        bool ended;
    };
    // The expected times give each league's length: 24 hours for league 0, 48 for league 1 and 168
    // for league 4. For league 1, 48:00:00 less 30:01:01 leaves 17:58:59. Hours are not split into
    // days, and once the time is over all three parts stay at 0 instead of going negative.
    for (const Case& c : {Case{0, 10 * 3600, 14, 0, 0, false}, Case{1, 30 * 3600 + 61, 17, 58, 59, false},
                          Case{0, 25 * 3600, 0, 0, 0, true}, Case{4, 0, 168, 0, 0, false}}) {
        SCOPED_TRACE(c.elapsedSeconds);
        DataModel::WhichLig().SetValue(c.league);
        DataModel::LigLastEnter2().SetValue(engine::DateTime::Now().AddSeconds(-static_cast<double>(c.elapsedSeconds)));
        manager->SetLeagueTime();
        EXPECT_EQ(manager->KalanHours(), c.hours);
        EXPECT_EQ(manager->KalanMinutes(), c.minutes);
        EXPECT_EQ(manager->KalanSeconds(), c.seconds);
        EXPECT_EQ(manager->LigBitti(), c.ended);
    }
}

TEST_F(LeaderboardTest, AnEndedLeagueInTheTopHundredPaysOnceAtTheNextView) {
    Place();
    manager->OnGameINIT();
    DataModel::GoldCount().SetValue(0);
    DataModel::WhichLig().SetValue(0);
    // League 0 lasts 24 hours, so it is over by one hour.
    DataModel::LigLastEnter2().SetValue(engine::DateTime::Now().AddHours(-25));
    // Place 101: no reward.
    DataModel::CurrentCupsAmount().SetValue(9495);
    // 9495 cups at 5 a place are 1899 places, giving 2000 - 1899 = 101, just outside the reward.
    // Five cups more give 100. This view must leave the ended league unpaid and unchanged, or the
    // next one could not pay.
    ShowPage();
    EXPECT_EQ(DataModel::LigSiram().Value(), 101);
    EXPECT_EQ(DataModel::GoldCount().Value(), 0);
    // Place 100.
    DataModel::CurrentCupsAmount().SetValue(9500);
    ShowPage();
    EXPECT_EQ(DataModel::LigSiram().Value(), 100);
    EXPECT_EQ(DataModel::GoldCount().Value(), 500);
    EXPECT_EQ(DataModel::WhichLig().Value(), 1);
    // Clearing the flag is what makes the next OnGameINIT take the reset path. The view itself
    // does not open the new league.
    EXPECT_FALSE(DataModel::IsLeaderboardSet().Value());
    RewardPopup& popup = *manager->rewardPopup;
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.goldTxt->text(), "500");
    EXPECT_EQ(popup.rankTxt->text(), Localizator::Localize(6059, ""));
    world.StepSeconds(2.2f);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    // Further views of the same run pay nothing more; the next start opens the next league.
    DataModel::LigLastEnter2().SetValue(engine::DateTime::Now().AddHours(-60));
    ShowPage();
    ShowPage();
    EXPECT_EQ(DataModel::GoldCount().Value(), 500);
    // The same manager is started again to stand for the next start. The cleared flag leads to new
    // bots, 0 cups and place 101, and the flag is set again.
    manager->OnGameINIT();
    EXPECT_EQ(DataModel::CurrentCupsAmount().Value(), 0);
    EXPECT_EQ(DataModel::LigSiram().Value(), 101);
    EXPECT_TRUE(DataModel::IsLeaderboardSet().Value());
}

}  // namespace
