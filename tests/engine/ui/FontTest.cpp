// A font's character set from its description, the characters of a text it cannot show, and the
// input field's validation of what the keyboard types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/testing/World.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::Font;

TEST(Font, ReportsEachMissingCharacterOnceInTheOrderTheyAppear) {
    // Letters and space, "é" and "€" as single characters; overlapping and touching ranges merge.
    const auto font = Font::FromJson(R"({"name": "Test", "ranges": [[65, 90], [97, 122], [32, 32], [80, 100]],
                                         "characters": "é€"})");
    ASSERT_NE(font, nullptr);
    struct Case {
        const char* text;
        const char* missing;
    };
    for (const Case& c : {Case{"Hello World", ""}, Case{"Café €5", "5"}, Case{"a#b#c,d", "#,"},
                          Case{"Zoë<3", "ë<3"}, Case{"日本", "日本"}, Case{"", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::Utf8::Encode(font->MissingCharacters(c.text)), c.missing);
    }
    // The edges of a range are inside it, the code points next to them outside.
    EXPECT_TRUE(font->HasCharacter(U'A'));
    EXPECT_TRUE(font->HasCharacter(U'z'));
    EXPECT_FALSE(font->HasCharacter(U'@'));
    EXPECT_FALSE(font->HasCharacter(U'{'));
}

TEST(Font, ABrokenDescriptionIsRefusedAndAMissingFontLoadsAsNone) {
    for (const char* json : {R"({"ranges": [[10]]})", R"({"ranges": [[50, 40]]})", R"({"ranges": [[0, 1114112]]})",
                             R"({"ranges": "all"})", "null"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(Font::FromJson(json), engine::FormatError);
    }
    engine::testing::World world;
    EXPECT_EQ(Font::Load("NoSuchFont"), nullptr);
    EXPECT_TRUE(world.logs().Contains("Fonts/NoSuchFont is missing"));
    engine::Text label;
    label.font = "NoSuchFont";
    EXPECT_EQ(label.fontAsset(), nullptr);
}

TEST(InputField, TypedTextGoesThroughTheValidatorButTextSetByCodeDoesNot) {
    engine::testing::World world;
    auto& field = world.CreateObject("Name").AddComponent<engine::InputField>();
    std::vector<std::string> seen, changed;
    field.onValidateInput = [&](const std::string& typed) {
        seen.push_back(typed);
        std::string kept;
        for (char c : typed)
            if (c != '#') kept += c;
        return kept;
    };
    field.onValueChanged.AddListener([&](std::string text) { changed.push_back(text); });
    EXPECT_TRUE(field.Type("A#l"));
    field.SetText("B#");
    EXPECT_EQ(seen, std::vector<std::string>{"A#l"});
    EXPECT_EQ(changed, (std::vector<std::string>{"Al", "B#"}));
    EXPECT_EQ(field.text(), "B#");
}

}  // namespace
