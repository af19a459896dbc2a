// Every language file against English: the same ids, each with a text, the same placeholders and
// tags, valid UTF-8. A new text id lands in all 28 files at once; this is the test that says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "support/TextFile.h"

namespace {

namespace fs = std::filesystem;
// Compares language files with English and collects each difference as a readable line instead of
// stopping at the first. A file's raw bytes pass the UTF-8 check, then the parser, then a
// comparison id by id in which only the sorted markup tokens of a text count, not its wording. One
// test feeds the comparison small made-up resources and expects exact messages, so changing a
// message or the order of the checks means changing those cases. The other runs it over the
// shipped files found below this root.
const fs::path kRoot = ZELTA_SOURCE_DIR;
using zelta::testsupport::ReadFile;

// The byte offset of the first ill-formed UTF-8 sequence, or npos.
size_t FirstBadUtf8(const std::string& text) {
    // Plain char may be signed; bytes from 0x80 up would then be negative and pass the ASCII test
    // below.
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        size_t length = 0;
        // The smallest code point that needs this many bytes. It catches overlong forms: C0 80
        // decodes to 0, which is below 0x80.
        char32_t min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The high bits of the lead byte give the length. A stray continuation byte such as 0x80
        // matches no pattern and is reported where it stands.
        if ((c & 0xE0) == 0xC0) length = 2, min = 0x80;
        else if ((c & 0xF0) == 0xE0) length = 3, min = 0x800;
        else if ((c & 0xF8) == 0xF0) length = 4, min = 0x10000;
        else return i;
        // A sequence cut off by the end of the text is reported at its lead byte, before the loop
        // below could read past the end.
        if (i + length > n) return i;
        // Keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. Each continuation byte then adds six bits, so C3 A9 gives 3 shifted by six plus
        // 0x29, which is 0xE9.
        char32_t cp = c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Besides overlong forms this refuses values above the Unicode range and the surrogates,
        // which are not characters in UTF-8.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += length;
    }
    return std::string::npos;
}

// What the code fills in or the text component reads as markup: tags, "{0}" arguments, the "XX" and
// "XXX" the code replaces, line breaks. Sorted, so their order in the sentence is free.
std::vector<std::string> Markup(const std::string& value) {
    // A run of X is taken whole, so "XX" and "XXX" are different tokens, and a single X is
    // ordinary text.
    static const std::regex token(R"(<[^<>]*>|\{\d+\}|X{2,}|\n)");
    std::vector<std::string> found;
    for (std::sregex_iterator it(value.begin(), value.end(), token), end; it != end; ++it) found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
}

std::string Listed(const std::vector<std::string>& tokens) {
    std::string out = "[";
    // The size exceeds one once a token has been written, so the space comes only between tokens.
    // A line break is spelled out to keep the message on one line.
    for (const auto& t : tokens) out += (out.size() > 1 ? " " : "") + (t == "\n" ? std::string("\\n") : t);
    return out + "]";
}

// One line per difference of a language file from English, naming the language and the id.
std::vector<std::string> Differences(const std::string& language, const std::map<int, std::string>& english,
                                     const std::string& file) {
    std::vector<std::string> out;
    // Bad bytes end the check with a single line, so the parser is not given text that is not
    // UTF-8.
    if (const size_t bad = FirstBadUtf8(file); bad != std::string::npos) {
        out.push_back(language + ": not valid UTF-8 at byte " + std::to_string(bad));
        return out;
    }
    const auto parsed = Localizator::Parse(file);
    if (!parsed || !parsed->localizationEntries) {
        out.push_back(language + ": does not parse as a text resource");
        return out;
    }
    std::map<int, std::string> texts;
    // If an id occurs twice in a file, the last text wins.
    for (const auto& entry : *parsed->localizationEntries) texts[entry.id] = entry.value;
    // The map is sorted, so findings come in ascending id order. Each id yields at most one line:
    // missing, else empty, else different markup.
    for (const auto& [id, englishText] : english) {
        const auto it = texts.find(id);
        const std::string where = language + " id " + std::to_string(id);
        if (it == texts.end()) {
            out.push_back(where + ": missing (English: \"" + englishText + "\")");
        } else if (it->second.empty()) {
            out.push_back(where + ": empty text");
        } else if (Markup(it->second) != Markup(englishText)) {
            out.push_back(where + ": placeholders and tags differ: English " + Listed(Markup(englishText)) + ", " +
                          language + " " + Listed(Markup(it->second)));
        }
    }
    // Extra ids come after the English ones whatever their number, which is why id 5 is expected
    // last in the test case below.
    for (const auto& [id, text] : texts)
        if (!english.count(id)) out.push_back(language + " id " + std::to_string(id) + ": not in English");
    return out;
}

// Gives an empty map when the file does not parse, so a caller using it as the reference must
// check for that.
std::map<int, std::string> Texts(const std::string& file) {
    std::map<int, std::string> texts;
    if (auto parsed = Localizator::Parse(file); parsed && parsed->localizationEntries)
        for (const auto& entry : *parsed->localizationEntries) texts[entry.id] = entry.value;
    return texts;
}

// Values are pasted in without escaping, so they must not contain quotes, backslashes or raw line
// breaks.
std::string Resource(std::initializer_list<std::pair<int, std::string>> entries) {
    std::string out = R"({"localizationEntries": [)";
    bool first = true;
    for (const auto& [id, value] : entries) {
        out += (first ? "" : ",") + std::string(R"({"id": )") + std::to_string(id) + R"(, "value": ")" + value + "\"}";
        first = false;
    }
    return out + "]}";
}

TEST(LanguageFiles, TheCheckNamesEachKindOfDifference) {
    const std::map<int, std::string> english = {
        {0, "English"}, {947, "LEVEL XX"}, {1326, "Your shift starts now, Officer XXX!"},
        {2000, "<color=#FFD700>{0}</color> gold<br>now"}};
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> expected;
    };
    // The offset in the bad UTF-8 case follows from the builder above: 25 bytes up to the bracket,
    // 20 up to the opening quote of the value, 7 for "Deutsch", so the stray byte is at 52.
    // Changing the builder's spacing moves it.
    const std::vector<Case> cases = {
        {"complete, markup moved within the sentence",
         Resource({{0, "Deutsch"}, {947, "XX. LEVEL"}, {1326, "Officer XXX, dein Dienst beginnt!"},
                   {2000, "jetzt<br><color=#FFD700>{0}</color> Gold"}}),
         {}},
        {"a missing id and an empty text",
         Resource({{0, "Deutsch"}, {947, ""}, {2000, "<color=#FFD700>{0}</color> Gold<br>jetzt"}}),
         {"German id 947: empty text",
          "German id 1326: missing (English: \"Your shift starts now, Officer XXX!\")"}},
        {"a dropped placeholder and a dropped tag, an id English lacks",
         Resource({{0, "Deutsch"}, {947, "LEVEL"}, {1326, "Officer XX!"}, {2000, "{0} Gold<br>jetzt"}, {5, "x"}}),
         {"German id 947: placeholders and tags differ: English [XX], German []",
          "German id 1326: placeholders and tags differ: English [XXX], German [XX]",
          "German id 2000: placeholders and tags differ: English [</color> <br> <color=#FFD700> {0}], German [<br> {0}]",
          "German id 5: not in English"}},
        {"bad UTF-8", Resource({{0, "Deutsch\xC3"}}), {"German: not valid UTF-8 at byte 52"}},
        {"not a text resource", "{\"localizationEntries\": 3}", {"German: does not parse as a text resource"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Differences("German", english, c.file), c.expected);
    }
}

TEST(LanguageFiles, EveryShippedLanguageHoldsEveryEnglishTextWithItsMarkup) {
    const auto english = Texts(ReadFile(kRoot / "content" / "Localization" / "00English.json"));
    // With an empty reference each translated id would be reported as unknown to English, which
    // would hide the real cause.
    ASSERT_FALSE(english.empty());
    std::vector<std::string> problems;
    for (const auto& language : Localizator::Languages()) {
        const fs::path file = kRoot / "content" / (std::string(language.resource) + ".json");
        const std::string name = file.stem().string();
        for (auto& line : Differences(name, english, ReadFile(file))) problems.push_back(std::move(line));
    }
    std::string report;
    // Only the first 200 lines are printed; the count in the message below is the full one.
    for (size_t i = 0; i < problems.size() && i < 200; ++i) report += problems[i] + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " differences:\n" << report;
}

}  // namespace
