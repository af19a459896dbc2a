/*
 * Cross-checks three places where text ids live: the JSON language resources, the numeric literals
 * in the C++ sources and the table in the localization README. All of them are read from the
 * source tree under kRoot. Parsed turns a resource name into records, Ids reduces those to a set,
 * and IdsInCode gathers ids by pattern. The English set is the reference that the other languages,
 * the code and the README are compared with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/localization/Localizator.h"
#include "support/TextFile.h"

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = ZELTA_SOURCE_DIR;
using zelta::testsupport::ReadFile;

std::set<int> Ids(const Localizator::LocalizationDataArray& resource) {
    std::set<int> ids;
    for (const auto& r : *resource.localizationEntries) ids.insert(r.id);
    return ids;
}

// A resource that does not parse is recorded as a failure without ending the test. The caller gets
// a default-constructed array, which the language loop recognises by its unset entries and skips.
Localizator::LocalizationDataArray Parsed(std::string_view resource) {
    const fs::path file = kRoot / "content" / (std::string(resource) + ".json");
    auto parsed = Localizator::Parse(ReadFile(file));
    if (!parsed || !parsed->localizationEntries) {
        ADD_FAILURE() << file << " does not parse as a text resource";
        return {};
    }
    return *parsed;
}

// Text ids passed as literals by the game's code.
std::set<int> IdsInCode() {
    // Only a decimal literal right after the parenthesis is captured: "Localize( 12" gives 12,
    // while an id held in a variable or constant is not seen.
    const std::regex call(R"((?:Localize|SetId)\(\s*(\d+))");
    std::set<int> ids;
    for (const char* dir : {"core", "flow", "services", "progression", "liveops", "minigames", "app"}) {
        // recursive_directory_iterator throws on a missing directory, so an absent folder is
        // passed over first.
        if (!fs::exists(kRoot / dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = ReadFile(entry.path());
            // The iterator keeps pointing into text, which is why the file is held in a named
            // string for the whole loop.
            for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
                ids.insert(std::stoi((*it)[1].str()));
        }
    }
    return ids;
}

TEST(ShippedTexts, EveryLanguageResourceParsesAndHoldsOnlyEnglishIds) {
    const auto english = Ids(Parsed(Localizator::kEnglishResource));
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(kRoot / "content" / "Localization"))
        if (entry.path().extension() == ".json") shipped.insert("Localization/" + entry.path().stem().string());
    std::set<std::string> expected;
    for (const auto& language : Localizator::Languages()) {
        SCOPED_TRACE(std::string(language.resource));
        expected.insert(std::string(language.resource));
        const auto resource = Parsed(language.resource);
        if (!resource.localizationEntries) continue;
        EXPECT_EQ(resource.localizationEntries->front().id, 0) << "the first record is served as id 0";
        std::set<int> seen;
        for (const auto& r : *resource.localizationEntries) {
            // Duplicates have to be caught on the records, because Ids would fold them into one
            // element.
            EXPECT_TRUE(seen.insert(r.id).second) << "id " << r.id << " twice";
            EXPECT_TRUE(english.count(r.id)) << "id " << r.id << " is not in English";
            EXPECT_FALSE(r.value.empty()) << "id " << r.id << " is empty";
        }
    }
    // Equality works both ways: a file no language uses fails, and so does a language without a
    // file.
    EXPECT_EQ(shipped, expected);
}

TEST(ShippedTexts, EnglishHoldsEveryIdTheCodePassesAndTheReadmeListsThem) {
    const auto english = Ids(Parsed(Localizator::kEnglishResource));
    const auto inCode = IdsInCode();
    // Without this, a pattern that matched nothing would let the loop below pass having checked no
    // id.
    EXPECT_FALSE(inCode.empty());
    for (int id : inCode) EXPECT_TRUE(english.count(id)) << "id " << id << " is passed by the code but not in English";

    const std::string readme = ReadFile(kRoot / "content" / "Localization" / "README.md");
    // A row counts only when its first cell is a plain number, so heading and separator rows are
    // ignored.
    const std::regex row(R"(\n\| (\d+) \|)");
    std::set<int> listed;
    for (std::sregex_iterator it(readme.begin(), readme.end(), row), end; it != end; ++it)
        listed.insert(std::stoi((*it)[1].str()));
    EXPECT_EQ(listed, english);
}

}  // namespace
