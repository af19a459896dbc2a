/*
 * Checks how Localizator chooses a language, loads its resource into a static table, looks texts
 * up and turns them for display. The fixture writes a small set of resources, some of them
 * malformed on purpose; a test then stores an index, calls InitializeLocalizator and reads the
 * table. The table stays in place between loads, so several tests load one language first and
 * judge the next load against it. The language list itself is checked without the fixture.
 */
#include <optional>
#include <string>

#include "core/localization/HebrewSupport.h"
#include "engine/testing/ProcessState.h"
#include "engine/text/ArabicShaper.h"
#include "tests/core/localization/LocalizationFixture.h"

namespace localization_test {
namespace {

class LocalizatorTest : public LocalizationTest {
protected:
    LocalizatorTest() {
        // id 0 also has a record of its own, after the first record; id 5 twice.
        WriteTexts("00English", {{1, "english"}, {5, "five"}, {0, "own zero"}, {5, "five again"}});
        // Named for their loading index + 1, - 1, + 2: the resource loaded for 5, 6, 7.
        WriteTexts("06Korean", {{1, "korean"}});
        WriteTexts("07Japanese", {{1, "japanese"}});
        WriteTexts("05Russian", {{1, "russian"}});
        // Index 12 loads 12Hungarian; its first record is id 12.
        WriteTexts("12Hungarian", {{12, "twelve"}, {0, "own zero"}});
        // The next four resources are a cut-off JSON text, an empty list, a missing list and an id
        // given as a string. Of these only the empty list counts as a successful load.
        WriteContent("Localization/01Turkish.json", "{\"localizationEntries\": [");
        WriteContent("Localization/03Spanish.json", "{\"localizationEntries\": []}");
        WriteContent("Localization/04Portuguese.json", "{\"entries\": []}");
        WriteContent("Localization/09Italian.json", "{\"localizationEntries\": [{\"id\": \"1\", \"value\": \"x\"}]}");
        WriteTexts("14Arabic", {{1, "مرحبا بك"}});
        WriteTexts("26Hebrew", {{1, "שלום עולם"}});
    }
    // Asks the table directly, without the default that Localize would fall back on. The optional
    // keeps an absent id apart from an id whose text is empty.
    static std::optional<std::string> Text(int id) {
        const std::string* t = Localizator::localizationData.Find(id);
        return t ? std::optional<std::string>(*t) : std::nullopt;
    }
};

TEST_F(LocalizatorTest, ChoosingAndLoadingTheLanguage) {
    struct Case {
        const char* name;
        // The index before the load; -1 means that no language has been chosen yet.
        int stored;
        const char* device;
        int languageAfter;
        // Null means that id 1 must be absent, as in the Hungarian table, which holds only ids 12
        // and 0.
        const char* id1;  // text of id 1 after the load
        const char* id0;
    };
    // In the last row the file lists id 12 and then id 0 with "own zero", yet id 0 reads "twelve",
    // because the first record's text replaces it. English works the same way: id 0 reads
    // "english" even though its own record comes third.
    const Case cases[] = {
        {"Korean (5) loads 06Korean", 5, "eng", 5, "korean", "korean"},
        {"Japanese (6) loads 07Japanese", 6, "eng", 6, "japanese", "japanese"},
        {"Russian (7) loads 05Russian", 7, "eng", 7, "russian", "russian"},
        {"first start takes the device language and stores it", -1, "kor", 5, "korean", "korean"},
        {"a device code outside the table starts in English", -1, "xyz", 0, "english", "english"},
        {"an Indonesian device (ind) starts in English", -1, "ind", 0, "english", "english"},
        {"the stored choice wins over the device", 6, "kor", 6, "japanese", "japanese"},
        {"a stored value above 27 loads English and is left as it is", 30, "kor", 30, "english", "english"},
        {"id 0 is the first record's text, not the id 0 record's", 12, "eng", 12, nullptr, "twelve"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the language and the device are set, so it cannot undo the setup
        // of this row.
        engine::testing::ResetProcessState();
        StoreLanguage(c.stored);
        SetDeviceLanguage(c.device);
        Localizator::InitializeLocalizator();
        EXPECT_TRUE(Localizator::isLoaded);
        EXPECT_EQ(StoredLanguage(), c.languageAfter);
        EXPECT_EQ(Text(1), c.id1 ? std::optional<std::string>(c.id1) : std::nullopt);
        EXPECT_EQ(Text(0), c.id0);
    }
    // Starting in English for an unknown device code or a stored 30 is a choice of resource and
    // not a failed load, so no row may log a missing file.
    EXPECT_FALSE(world.logs().Contains("Localization file not found."));
}

TEST_F(LocalizatorTest, TheLaterOfTwoRecordsWithOneIdWins) {
    StoreLanguage(0);
    Localizator::InitializeLocalizator();
    EXPECT_EQ(Localizator::Localize(5, "default"), "five again");
}

TEST_F(LocalizatorTest, ABadResourceKeepsThePreviousTableAndEmptiesIdZero) {
    struct Case {
        const char* name;
        int index;
        const char* error;
    };
    const Case cases[] = {
        {"missing file (French)", 2, "Localization file not found."},
        {"Indonesian (jav) has no file here", 18, "Localization file not found."},
        {"broken JSON (Turkish)", 1, "Failed to parse JSON data."},
        {"no record list (Portuguese)", 4, "Failed to parse JSON data."},
        {"an id of the wrong type (Italian)", 9, "Failed to parse JSON data."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // English is loaded first in every row, which gives a known table to keep. The logs are
        // cleared after that, so the expected error can only come from the second load.
        StoreLanguage(0);
        Localizator::InitializeLocalizator();
        world.logs().Clear();
        StoreLanguage(c.index);
        Localizator::InitializeLocalizator();
        EXPECT_TRUE(world.logs().Contains(c.error));
        // The flag stays true after a failed load, so it does not tell whether the resource was
        // good.
        EXPECT_TRUE(Localizator::isLoaded);
        EXPECT_EQ(StoredLanguage(), c.index);
        EXPECT_EQ(Text(1), "english");
        // Id 0 held "english" after the first load. It is emptied while id 1 keeps its text, so
        // the kept table is not entirely unchanged.
        EXPECT_EQ(Text(0), "");
    }
}

TEST_F(LocalizatorTest, AnEmptyRecordListGivesAnEmptyTableWithAnEmptyIdZero) {
    StoreLanguage(0);
    Localizator::InitializeLocalizator();
    StoreLanguage(3);
    Localizator::InitializeLocalizator();
    // The one entry is id 0, which is added even when there is no first record. The English texts
    // are gone, unlike after a failed load.
    EXPECT_EQ(Localizator::localizationData.size(), 1u);
    EXPECT_EQ(Text(0), "");
    EXPECT_EQ(Localizator::Localize(1, "default"), "default");
}

TEST_F(LocalizatorTest, AMissingIdGivesTheDefaultUnchangedInEveryLanguage) {
    // English, Arabic and Hebrew: the default must come back with its letters in the same order in
    // the two right-to-left languages as well.
    for (int language : {0, 14, 26}) {
        SCOPED_TRACE(language);
        StoreLanguage(language);
        Localizator::InitializeLocalizator();
        world.logs().Clear();
        EXPECT_EQ(Localizator::Localize(404, "abc def"), "abc def");
        EXPECT_TRUE(world.logs().Contains("Localization key not found: 404"));
    }
}

TEST_F(LocalizatorTest, LookupsStayLogicalAndTheWholeComposedTextIsTurnedForDisplay) {
    // What the code composes and saves is the table's text as written, in every language.
    StoreLanguage(14);
    Localizator::InitializeLocalizator();
    EXPECT_EQ(Localizator::Localize(1, ""), "مرحبا بك");
    StoreLanguage(26);
    Localizator::InitializeLocalizator();
    EXPECT_EQ(Localizator::Localize(1, ""), "שלום עולם");

    struct Case {
        const char* name;
        int language;
        std::string composed;
        std::string shown;
    };
    const Case cases[] = {
        {"Arabic joined and turned", 14, "مرحبا بك", engine::ArabicShaper::Shape("مرحبا بك")},
        {"a number joined to an Arabic word stays on its left", 14, "مرحبا بك 12",
         "12 " + engine::ArabicShaper::Shape("مرحبا بك")},
        {"Hebrew words and letters mirrored", 26, "שלום עולם", "םלוע םולש"},
        {"a Hebrew number keeps its digits in order", 26, "שלב 12", "12 בלש"},
        {"a number alone is left as is", 26, "1500", "1500"},
        {"a left-to-right language is left as is", 0, "LEVEL 12", "LEVEL 12"},
        // The stored language decides, not the loaded table.
        {"an unknown stored language is left as is", 30, "שלום עולם", "שלום עולם"},
    };
    for (const auto& c : cases) {
        // Only the stored index changes from row to row. The table remains the Hebrew one loaded
        // above, so the Arabic and English rows pass only if DisplayForm goes by the stored
        // language.
        StoreLanguage(c.language);
        EXPECT_EQ(Localizator::DisplayForm(c.composed), c.shown) << c.name;
    }
}

TEST_F(LocalizatorTest, TheDeviceLanguageOnlyDecidesTheFirstStart) {
    SetDeviceLanguage("kor");
    Localizator::InitializeLocalizator();
    EXPECT_EQ(StoredLanguage(), 5);
    SetDeviceLanguage("rus");
    Localizator::InitializeLocalizator();
    EXPECT_EQ(StoredLanguage(), 5);
    EXPECT_EQ(Text(1), "korean");
    // The device's index is worked out afresh on each call, whatever language is stored: "rus"
    // gives 7 and "jav" below gives 18.
    EXPECT_EQ(Localizator::GetSystemLanguageIndex(), 7);
    SetDeviceLanguage("jav");
    EXPECT_EQ(Localizator::GetSystemLanguageIndex(), 18);
}

TEST_F(LocalizatorTest, GetKeyByValueFindsTheFirstLoadedId) {
    // Replaces the English resource written by the fixture, so that two ids share one text and the
    // larger id comes first.
    WriteTexts("00English", {{7, "same"}, {3, "same"}, {9, "other"}});
    StoreLanguage(0);
    Localizator::InitializeLocalizator();
    // The order of loading decides and not the size of the id, so 7 is found before 3.
    EXPECT_EQ(Localizator::GetKeyByValue("same"), 7);  // id 0 holds it too, but was added last
    EXPECT_EQ(Localizator::GetKeyByValue("missing"), -1);
    EXPECT_TRUE(world.logs().Contains("Localization value not found: missing"));
}

TEST(LocalizatorLanguageTable, ResourcesAndDeviceCodes) {
    const auto& table = Localizator::Languages();
    ASSERT_EQ(table.size(), 28u);
    // The position in the table is the language index that gets stored and that the drop-down
    // uses, so the rows must stand in the order of the enum.
    for (int i = 0; i < 28; ++i) EXPECT_EQ(static_cast<int>(table[i].language), i);
    EXPECT_EQ(table[0].resource, "Localization/00English");
    EXPECT_EQ(table[5].resource, "Localization/06Korean");
    EXPECT_EQ(table[6].resource, "Localization/07Japanese");
    EXPECT_EQ(table[7].resource, "Localization/05Russian");
    EXPECT_EQ(table[18].resource, "Localization/18Indonesia");
    // The Indonesian row answers to "jav", so a device that reports "ind" matches no row and
    // starts in English.
    EXPECT_EQ(table[18].deviceCode, "jav");
    EXPECT_EQ(table[14].deviceCode, "ara");
    EXPECT_EQ(table[26].deviceCode, "heb");
    EXPECT_EQ(table[27].resource, "Localization/27Azerice");
}

}  // namespace
}  // namespace localization_test
