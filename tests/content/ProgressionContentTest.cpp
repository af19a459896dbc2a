// The shipped quest tables, wanted board and game items: sound, every quest on an action the game
// logs, and every text they name present in all languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "progression/GameItemTable.h"
#include "progression/QuestTable.h"
#include "progression/WantedBoardTable.h"
#include "support/TextFile.h"

namespace {

namespace fs = std::filesystem;
using ZeltaSDK::Quest;
using ZeltaSDK::QuestEnum;
using ZeltaSDK::QuestTable;

// The actions some part of the game logs (each call site of QuestSystem::LogQuest, present or to
// come with its level), and those no part logs, which a shipped quest must not use: it could never
// be completed.
const std::set<int32_t> kLogged = {1, 2, 3, 4, 5, 9, 10, 12, 13, 14, 15, 16, 18, 19, 20, 21, 23, 24, 26, 28, 29};
const std::set<int32_t> kInert = {0, 6, 7, 8, 11, 17, 22, 25, 27};

// The ids of every language file, by file.
std::vector<std::pair<std::string, std::set<int>>> LanguageIds() {
    std::vector<std::pair<std::string, std::set<int>>> out;
    for (const auto& language : Localizator::Languages()) {
        std::set<int> ids;
        if (auto parsed = Localizator::Parse(zelta::testsupport::ReadFile(fs::path(ZELTA_SOURCE_DIR) / "content" / (std::string(language.resource) + ".json"))); parsed && parsed->localizationEntries)
            for (const auto& e : *parsed->localizationEntries) ids.insert(e.id);
        out.emplace_back(std::string(language.resource), ids);
    }
    return out;
}

void ExpectInEveryLanguage(const std::set<int>& ids) {
    for (const auto& [language, has] : LanguageIds())
        for (int id : ids) EXPECT_TRUE(has.count(id)) << language << " lacks text " << id;
}

TEST(ProgressionContent, QuestTablesAreSoundOnLoggedActionsAndTitledInEveryLanguage) {
    const QuestTable table = QuestTable::Load();
    EXPECT_EQ(table.Problems(), std::vector<std::string>{});
    // Two standard quests per roll for three rolls before the pairs come round again.
    EXPECT_GE(table.stdQuests.size(), 6u);
    std::set<int> titles;
    for (const auto* list : {&table.stdQuests, &table.vipQuests, &table.WeeklyQuests})
        for (const Quest& quest : *list) {
            const auto action = static_cast<int32_t>(quest.questEnum);
            EXPECT_TRUE(kLogged.count(action)) << "quest " << quest.localID << " counts action " << action
                                               << (kInert.count(action) ? ", which nothing logs" : ", which is unknown");
            titles.insert(quest.localID);
        }
    ExpectInEveryLanguage(titles);
}

TEST(ProgressionContent, BrokenQuestTablesAreReported) {
    const Quest fine{"", 5100, 1, 50, QuestEnum::QuestID_18};
    const Quest camera{"", 5101, 5, 60, QuestEnum::QuestID_29};
    struct Case {
        const char* label;
        QuestTable table;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases = {
        {"sound", {24, 168, {fine, camera}, {{"", 5108, 2, 150, QuestEnum::QuestID_15}}, {fine}}, {}},
        {"one standard quest, no weekly quest", {24, 168, {fine}, {camera}, {}},
         {"fewer than two standard quests", "no weekly quest"}},
        {"a daily action twice", {24, 168, {fine, camera}, {fine}, {camera}},
         {"standard quest 0 and second-table quest 0 count the same action 18"}},
        {"no repetition, no action, no pay", {0, 168, {fine, {"", 5101, 0, 0, QuestEnum::QuestID_0}}, {camera}, {fine, fine}},
         {"a roll lifetime is not positive", "standard quest 1 counts no action", "standard quest 1 needs no repetition",
          "standard quest 1 pays nothing", "weekly quest 1 repeats the action of weekly quest 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.table.Problems(), c.problems);
    }
}

TEST(ProgressionContent, NineWantedPersonsInEnumOrderAndNineGameItemsWithTheirTexts) {
    const WantedBoardTable board = WantedBoardTable::Load();
    EXPECT_EQ(board.Problems(), std::vector<std::string>{});
    ASSERT_EQ(board.wantedPeoples.size(), 9u);
    for (size_t j = 0; j < board.wantedPeoples.size(); ++j) EXPECT_EQ(board.wantedPeoples[j].dataID, static_cast<int32_t>(j));

    const GameItemTable items = GameItemTable::Load();
    EXPECT_EQ(items.Problems(), std::vector<std::string>{});
    EXPECT_EQ(items.items.size(), 9u);
    std::set<int> ids = {62, 945, board.wantedLocalizedID, board.rewardLocalizedID};
    for (const GameItem& item : items.items) ids.insert(item.localizationID);
    ExpectInEveryLanguage(ids);
}

}  // namespace
