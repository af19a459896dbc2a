// Texts in every language through the real host: what the save holds is logical text, right-to-left
// screens turn each whole composed text around once, and every shipped screen shows texts of the
// language's own table (or numbers) only.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Utf8.h"
#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

constexpr int kArabic = 14;
constexpr int kDefaultNickname = 345;
constexpr int kPlayCaption = 947;
constexpr int kCalendarDay = 911;

std::map<int, std::string> Texts(int language) {
    std::map<int, std::string> texts;
    const std::string file = std::string(Localizator::Languages()[language].resource) + ".json";
    if (auto parsed = Localizator::Parse(ReadFile(fs::path(ZELTA_SOURCE_DIR) / "content" / file)); parsed && parsed->localizationEntries)
        for (const auto& entry : *parsed->localizationEntries) texts[entry.id] = entry.value;
    return texts;
}

fs::path ReturningPlayer(const std::string& name, int language) {
    const fs::path data = FreshDir(name) / "data";
    MakeSave(data);
    SetStored(data, "CurrentLevel", 3);
    SetStored(data, "CharacterSelectionEnded", 1);
    SetStored(data, "TotalSessionCount", 5);
    SetStored(data, "Language", language);
    return data;
}

// The shipped screens a returning player reaches from the main page, each printed.
const std::string kTour =
    "wait 8\nscreen\n"
    "tap Canvas/HomeLayout/MainPage/AvatarButton\nframes 3\nscreen\n"
    "tap Canvas/HomeLayout/MainPage/AvatarScreen/CloseButton\nframes 3\n"
    "tap Canvas/HomeLayout/MainPage/DailyRewardButton\nwait 1\nscreen\n"
    "tap Canvas/DailyAttendance/Popup/Content/CloseButton\nwait 2\n"
    "tap Canvas/HomeLayout/MainPage/SettingsButton\nframes 2\nscreen\n"
    "tap Canvas/SettingsScreen/SettingsPanel/CloseButton\nframes 3\n"
    "tap Canvas/HomeLayout/BottomBar/TabButton1\nwait 1\nscreen\n"
    "tap Canvas/HomeLayout/BottomBar/TabButton3\nwait 2\nscreen\n"
    "tap Canvas/HomeLayout/BottomBar/TabButton4\nwait 2\nscreen\n"
    "quit\n";

// Every quoted text of the printed screens, with the path of its line.
std::vector<std::pair<std::string, std::string>> QuotedTexts(const std::string& out) {
    std::vector<std::pair<std::string, std::string>> texts;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        size_t at = 0;
        while ((at = line.find('"', at)) != std::string::npos) {
            const size_t end = line.find('"', at + 1);
            if (end == std::string::npos) break;
            texts.emplace_back(line, line.substr(at + 1, end - at - 1));
            at = end + 1;
        }
    }
    return texts;
}

// The words of a text: runs of characters that are neither digits, spaces nor ASCII punctuation.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::u32string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(engine::Utf8::Encode(word));
        word.clear();
    };
    for (char32_t c : engine::Utf8::Decode(text)) {
        const bool separator = c < 0x80 ? !std::isalpha(static_cast<int>(c)) : (c == 0x061F || c == 0x060C || c == 0xFF01 || c == 0xFF1F);
        if (separator) flush();
        else word.push_back(c);
    }
    flush();
    return words;
}

}  // namespace

TEST(LanguageTexts, ArabicSavesTheDefaultNameInLogicalOrderAndPutsNumbersOnOneSideEverywhere) {
    const auto arabic = Texts(kArabic);
    const fs::path data = ReturningPlayer("zelta-e2e-arabic-texts", kArabic);
    const auto run = RunConsole(data, kTour);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    // The save holds the table's text as written; only the screen shows it joined and turned.
    EXPECT_EQ(StoredText(data, "Nickname"), arabic.at(kDefaultNickname));
    EXPECT_TRUE(Has(run.out, "\"" + engine::ArabicShaper::Shape(arabic.at(kDefaultNickname)) + "\"")) << run.out;

    // A number joined to a word is part of the one text turned around: the play button's level and
    // the calendar's days stand on the same side of their words.
    std::string level = arabic.at(kPlayCaption);
    level.replace(level.find("XX"), 2, "4");
    EXPECT_TRUE(Has(run.out, "\"" + engine::ArabicShaper::Shape(level) + "\"")) << run.out;
    EXPECT_TRUE(Has(run.out, "\"" + engine::ArabicShaper::Shape(arabic.at(kCalendarDay) + " 1") + "\"")) << run.out;
    EXPECT_EQ(engine::ArabicShaper::Shape(level).rfind("4 ", 0), 0u);
    EXPECT_EQ(engine::ArabicShaper::Shape(arabic.at(kCalendarDay) + " 1").rfind("1 ", 0), 0u);

    // The language selector's own names are drawn like every other text.
    EXPECT_TRUE(Has(run.out, engine::ArabicShaper::Shape(arabic.at(0)) + " (chosen)")) << run.out;
}

TEST(LanguageTexts, EveryShippedScreenShowsOnlyItsLanguagesTextsAndNumbers) {
    const auto english = Texts(0);
    for (int language = 0; language < Localizator::kLanguageCount; ++language) {
        SCOPED_TRACE(std::string(Localizator::Languages()[language].resource));
        const auto table = Texts(language);
        // Words as the screen draws them: right-to-left texts turned as the host turns them.
        std::set<std::string> known;
        const bool rtl = language == Localizator::kArabic || language == Localizator::kHebrew;
        for (const auto& [id, text] : table)
            for (const auto& w : Words(rtl ? engine::ArabicShaper::Shape(text) : text)) known.insert(w);
        // The selector names each language in its own tongue.
        for (int other = 0; other < Localizator::kLanguageCount; ++other) {
            const std::string name = Texts(other).at(0);
            for (const auto& w : Words(rtl ? engine::ArabicShaper::Shape(name) : name)) known.insert(w);
        }
        // Players' names are names in every language: the leaderboard's bots come from their list.
        for (const auto& w : Words(ReadFile(fs::path(ZELTA_SOURCE_DIR) / "content" / "Leaderboard" / "Nicknames.txt"))) known.insert(w);
        // The close cross and the multiplier sign are signs, not words.
        known.insert("X");
        known.insert("x");
        const fs::path data = ReturningPlayer("zelta-e2e-texts-" + std::to_string(language), language);
        const auto run = RunConsole(data, kTour);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_FALSE(Has(run.out, "Localization key not found")) << run.out;
        for (const auto& [line, text] : QuotedTexts(run.out)) {
            // Wanted names come from their own list, and the console's own lines are no screen.
            // The island view's line tells what the 3D platform shows; it is the console's, no text.
            if (line.find("Wanted") != std::string::npos || line.rfind("rate-me", 0) == 0) continue;
            if (line.find("island ") != std::string::npos && line.find("building fill") != std::string::npos) continue;
            if (line.find("tap:") == 0 || line.find("log:") == 0 || line.find("warning:") == 0) continue;
            for (const auto& w : Words(text)) EXPECT_TRUE(known.count(w)) << "\"" << w << "\" in " << line;
        }
    }
}
