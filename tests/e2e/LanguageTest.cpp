// The language through the real host: a returning player picks German, then Arabic, on the settings
// screen; the main page shows its texts in that language, and the choice survives a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/localization/Localizator.h"
#include "engine/text/Utf8.h"
#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

std::map<int, std::string> Texts(const std::string& file) {
    std::map<int, std::string> texts;
    if (auto parsed = Localizator::Parse(ReadFile(fs::path(ZELTA_SOURCE_DIR) / "content" / "Localization" / file)); parsed && parsed->localizationEntries)
        for (const auto& entry : *parsed->localizationEntries) texts[entry.id] = entry.value;
    return texts;
}

// The main page's quests and settings captions, the bottom bar's labels (shop, inventory, home,
// island, ranking), and the play button's "LEVEL XX".
constexpr int kPageTexts[] = {2400, 2401, 2450, 2451, 2452, 2453, 2454};
constexpr int kPlayCaption = 947;

const std::string kPickLanguage =
    "wait 8\n"
    "tap Canvas/HomeLayout/MainPage/SettingsButton\nframes 2\n"
    "select Canvas/SettingsScreen/SettingsPanel/Language/LanguageDropdown {}\nframes 3\n"
    "tap Canvas/SettingsScreen/SettingsPanel/CloseButton\nframes 30\n"
    "screen\nquit\n";

std::string Picking(int language) {
    std::string script = kPickLanguage;
    script.replace(script.find("{}"), 2, std::to_string(language));
    return script;
}

fs::path ReturningPlayer(const std::string& name) {
    const fs::path data = FreshDir(name) / "data";
    MakeSave(data);
    SetStored(data, "CurrentLevel", 3);
    SetStored(data, "CharacterSelectionEnded", 1);
    SetStored(data, "TotalSessionCount", 5);
    return data;
}

// The screen line of the element at that path.
std::string LineOf(const std::string& screen, const std::string& path) {
    const size_t at = screen.find(path);
    if (at == std::string::npos) return {};
    const size_t start = screen.rfind('\n', at) + 1;
    return screen.substr(start, screen.find('\n', at) - start);
}

// Arabic as it is drawn: joined letter forms (the presentation-form blocks).
bool ShowsShapedArabic(const std::string& text) {
    for (char32_t c : engine::Utf8::Decode(text))
        if ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) return true;
    return false;
}

void ExpectNoMissingText(const std::string& out) {
    EXPECT_FALSE(Has(out, "Localization key not found")) << out;
}

}  // namespace

TEST(Language, GermanThenArabicOnTheSettingsScreenRelocaliseTheMainPageAndSurviveARestart) {
    const auto english = Texts("00English.json");
    const auto german = Texts("08German.json");
    const fs::path data = ReturningPlayer("zelta-e2e-language");

    const auto toGerman = RunConsole(data, Picking(8));
    ASSERT_EQ(toGerman.exitCode, 0) << toGerman.out << toGerman.err;
    EXPECT_EQ(StoredInt(data, "Language"), 8);
    ExpectNoMissingText(toGerman.out);
    const std::string germanPage = LastScreen(toGerman.out);
    for (int id : kPageTexts) {
        EXPECT_TRUE(Has(germanPage, "\"" + german.at(id) + "\"")) << id << germanPage;
        if (german.at(id) != english.at(id)) {
            EXPECT_FALSE(Has(germanPage, "\"" + english.at(id) + "\"")) << id;
        }
    }
    std::string level = german.at(kPlayCaption);
    level.replace(level.find("XX"), 2, "4");
    EXPECT_TRUE(Has(germanPage, level)) << germanPage;

    const auto toArabic = RunConsole(data, Picking(14));
    ASSERT_EQ(toArabic.exitCode, 0) << toArabic.out << toArabic.err;
    EXPECT_EQ(StoredInt(data, "Language"), 14);
    ExpectNoMissingText(toArabic.out);
    // Arabic is shown shaped and reordered: the labels are in joined letter forms, and no English or
    // German label is left.
    const std::string arabicPage = LastScreen(toArabic.out);
    for (int tab = 0; tab < 5; ++tab) {
        const std::string path = "Canvas/HomeLayout/BottomBar/TabButton" + std::to_string(tab);
        EXPECT_TRUE(ShowsShapedArabic(LineOf(arabicPage, path))) << path << arabicPage;
    }
    EXPECT_TRUE(ShowsShapedArabic(LineOf(arabicPage, "Canvas/HomeLayout/MainPage/PlayButton"))) << arabicPage;
    for (int id : kPageTexts) {
        EXPECT_FALSE(Has(arabicPage, "\"" + english.at(id) + "\"")) << id << arabicPage;
        EXPECT_FALSE(Has(arabicPage, "\"" + german.at(id) + "\"")) << id << arabicPage;
    }

    // A new start comes up in Arabic: the same page, no English label.
    const auto again = RunConsole(data, "wait 8\nscreen\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_EQ(StoredInt(data, "Language"), 14);
    ExpectNoMissingText(again.out);
    const std::string restarted = LastScreen(again.out);
    for (int id : kPageTexts) EXPECT_FALSE(Has(restarted, "\"" + english.at(id) + "\"")) << id << restarted;
    EXPECT_TRUE(Has(restarted, "BottomBar/TabButton0")) << restarted;
}
