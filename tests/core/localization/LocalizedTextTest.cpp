/*
 * Checks how a LocalizedText turns an id, a fallback, arguments and a case mode into the string it
 * writes to its text targets. The fixture writes the tables and stores a language; a test that
 * needs the table loads it with InitializeLocalizator, then sets up a label and enables it, which
 * applies the text. Later setters, Apply calls or a published ReLocalize write again, and the
 * tests compare what the targets show.
 */
#include <string>
#include <vector>

#include "core/localization/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIText.h"
#include "tests/core/localization/LocalizationFixture.h"

namespace localization_test {
namespace {

using engine::FormatArg;

class LocalizedTextTest : public LocalizationTest {
protected:
    // Turkish holds id 1 alone, so the test that switches language uses that id. The English ids
    // cover a template with {0}, one without, and one with two places.
    LocalizedTextTest() {
        WriteTexts("00English", {{1, "Level {0}"}, {2, "Time left"}, {3, "{0} {1}"}});
        WriteTexts("01Turkish", {{1, "Seviye {0}"}});
        StoreLanguage(0);
    }

    // A text object with both kinds of target, the LocalizedText added last and disabled until
    // the test has configured it.
    LocalizedText& Make(int id, std::string fallback = {}) {
        auto& go = world.CreateObject("Label");
        ui = &go.AddComponent<engine::UIText>();
        legacy = &go.AddComponent<engine::Text>();
        auto& text = go.AddComponent<LocalizedText>();
        text.SetEnabled(false);
        text.id = id;
        text.fallback = std::move(fallback);
        text.AutoAssignTargets();
        return text;
    }

    // Every Make call points these at the newest label, so a test that builds several must check
    // one before making the next.
    engine::UIText* ui = nullptr;
    engine::Text* legacy = nullptr;
};

TEST_F(LocalizedTextTest, Resolve) {
    Localizator::InitializeLocalizator();
    using Mode = LocalizedText::CaseMode;
    struct Case {
        const char* name;
        int id;
        const char* fallback;
        std::vector<FormatArg> args;
        Mode mode;
        const char* expected;
    };
    // The template comes from the table when the id is found there, otherwise from the fallback.
    // With arguments, a template holding a plain {0} is formatted as a whole; another gets the
    // first argument appended after a space, or alone if the template is empty. When formatting
    // fails, as with {0} {1} and one argument, the template is shown unchanged.
    const Case cases[] = {
        {"a template without {0} and one argument", 2, "", {FormatArg(5)}, Mode::None, "Time left 5"},
        {"an empty template and one argument", -1, "", {FormatArg(5)}, Mode::None, "5"},
        {"only the first argument is appended", -1, "Wait", {FormatArg("a"), FormatArg("b")}, Mode::None, "Wait a"},
        {"{0} {1} with one argument shows the template", 3, "", {FormatArg(5)}, Mode::None, "{0} {1}"},
        {"{0} {1} with two arguments", 3, "", {FormatArg(5), FormatArg("x")}, Mode::None, "5 x"},
        {"a table template with {0}", 1, "fb", {FormatArg(12)}, Mode::None, "Level 12"},
        {"format strings once the template holds a plain {0}", -1, "{0}:{1:D2}", {FormatArg(5), FormatArg(7)}, Mode::None,
         "5:07"},
        {"a template without a plain {0} only appends", -1, "{0:D2}", {FormatArg(5)}, Mode::None, "{0:D2} 5"},
        {"a malformed template shows itself", -1, "{0} }", {FormatArg(1)}, Mode::None, "{0} }"},
        {"no arguments leave {0} alone", 1, "", {}, Mode::None, "Level {0}"},
        {"upper case", 2, "", {}, Mode::Upper, "TIME LEFT"},
        {"lower case", -1, "MiXeD Çase", {}, Mode::Lower, "mixed çase"},
        {"upper case of an empty text", -1, "", {}, Mode::Upper, ""},
        {"id -1 shows the fallback", -1, "fallback", {}, Mode::None, "fallback"},
        {"a missing id shows the fallback", 99, "fallback", {}, Mode::None, "fallback"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& text = Make(c.id, c.fallback);
        text.caseMode = c.mode;
        text.SetEnabled(true);
        // Cases without arguments skip this call, so they check the text written by enabling
        // alone.
        if (!c.args.empty()) text.SetArgs(c.args);
        EXPECT_EQ(ui->text(), c.expected);
        EXPECT_EQ(legacy->text(), c.expected);
    }
}

TEST_F(LocalizedTextTest, CaseAndNumbersFollowTheCurrentCulture) {
    // The changed name gives Turkish casing, where i becomes İ, and the changed separator prints
    // 1.5 as 1,5.
    auto turkish = engine::CultureInfo::EnUS();
    turkish.Name = "tr-TR";
    turkish.NumberDecimalSeparator = ",";
    engine::CultureInfo::SetCurrentCulture(turkish);
    auto& text = Make(-1, "istanbul {0}");
    text.caseMode = LocalizedText::CaseMode::Upper;
    text.SetEnabled(true);
    text.SetArg(1.5);
    EXPECT_EQ(ui->text(), "İSTANBUL 1,5");
}

TEST_F(LocalizedTextTest, TheTableIsReadOnlyWhilePlayingAndAfterTheFirstLoad) {
    auto& text = Make(2, "fallback");
    text.SetEnabled(true);
    EXPECT_EQ(ui->text(), "fallback");  // before the first load
    Localizator::InitializeLocalizator();
    text.Apply();
    EXPECT_EQ(ui->text(), "Time left");
    engine::Application::SetIsPlaying(false);
    // The table is still loaded here, yet outside play the same id resolves to the fallback.
    text.Apply();
    EXPECT_EQ(ui->text(), "fallback");
}

TEST_F(LocalizedTextTest, WhenSettersApply) {
    Localizator::InitializeLocalizator();
    auto& text = Make(2);
    text.SetEnabled(true);
    // Overwrites the target without the component knowing: if "scribbled" is still there after a
    // call, that call wrote nothing.
    auto scribble = [&] { ui->SetText("scribbled"); };

    scribble();
    text.Id(2);  // the property, same value: nothing
    EXPECT_EQ(ui->text(), "scribbled");
    text.SetId(2);  // the method: always
    EXPECT_EQ(ui->text(), "Time left");
    text.Id(1);
    EXPECT_EQ(ui->text(), "Level {0}");

    text.SetArg(3);
    EXPECT_EQ(ui->text(), "Level 3");
    text.SetArgs({});  // like ClearArgs, but always applies
    EXPECT_EQ(ui->text(), "Level {0}");
    scribble();
    text.ClearArgs();  // no arguments: nothing
    EXPECT_EQ(ui->text(), "scribbled");
    text.SetArg(nullptr);  // an absent argument clears them and applies
    EXPECT_EQ(ui->text(), "Level {0}");
}

TEST_F(LocalizedTextTest, FollowsReLocalizeOnlyWhileEnabled) {
    Localizator::InitializeLocalizator();
    auto& text = Make(1);
    text.SetEnabled(true);
    text.SetArg(4);
    EXPECT_EQ(ui->text(), "Level 4");

    StoreLanguage(1);
    Localizator::InitializeLocalizator();
    // The label picks up the reloaded table on this event. Its argument 4 is kept, so the new
    // template "Seviye {0}" gives "Seviye 4".
    Zelta::Events::ZeltaBus::Publish("ReLocalize");
    EXPECT_EQ(ui->text(), "Seviye 4");

    text.SetEnabled(false);
    StoreLanguage(0);
    Localizator::InitializeLocalizator();
    Zelta::Events::ZeltaBus::Publish("ReLocalize");  // nobody listens: stored
    EXPECT_EQ(ui->text(), "Seviye 4");
    // Enabling applies the text anew, which makes up for the event missed while disabled.
    text.SetEnabled(true);
    EXPECT_EQ(ui->text(), "Level 4");
}

TEST_F(LocalizedTextTest, EditorOperations) {
    auto& go = world.CreateObject("Label");
    auto& ui = go.AddComponent<engine::UIText>();
    ui.SetText("Captured");
    auto& text = go.AddComponent<LocalizedText>();
    // Reset picks the UIText as target and takes its current text as the fallback; with no
    // engine::Text on the object, the legacy target stays null.
    text.Reset();
    EXPECT_EQ(text.TmpTarget(), &ui);
    EXPECT_EQ(text.LegacyTarget(), nullptr);
    EXPECT_EQ(text.Fallback(), "Captured");
    ui.SetText("Later");
    text.CaptureCurrentTextAsFallback();  // a fallback is kept once set
    EXPECT_EQ(text.Fallback(), "Captured");
}

}  // namespace
}  // namespace localization_test
