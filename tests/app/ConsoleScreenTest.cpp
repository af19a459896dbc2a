// The console's picture of a small screen built for the test: what a player sees of each control,
// what is left out, and what lies under an opaque full-screen picture.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ConsoleScreen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"

using engine::GameObject;
using engine::UIBuilder;
using zelta::host::ConsoleScreen;

namespace {

// Builds one page that mixes visible, invisible, empty and shrunken controls, and keeps it in page
// for the tests. The tests find elements by position: Speech has to stay the first child of the
// page and Remote the last.
class ConsoleScreenTest : public ::testing::Test {
protected:
    ConsoleScreenTest() {
        GameObject& main = UIBuilder::CreateCanvas("Main", 0).gameObject();
        page = &UIBuilder::CreateStretched(main, "Page");
        page->AddComponent<engine::Image>().sprite = "page_bg";

        // Placed 600 above the middle of the 1080 by 1920 screen, so its centre is at pixel 540,
        // 960 + 600 = 1560, the point the second test expects in its tap report.
        GameObject& speech = UIBuilder::CreateElement(*page, "Speech", {600, 300}, {0, 600});
        speech.AddComponent<engine::Image>().sprite = "speech_box";
        speech.AddComponent<engine::Button>();
        Text(speech, "Name", "CAPTAIN", {0, 100});
        Text(speech, "Message", "Walk the <b>street</b>.", {0, -50});

        // A clear picture and no text leave the player nothing to see, though the button is there.
        // It must be missing from the normal listing and present in the full one.
        GameObject& secret = UIBuilder::CreateElement(*page, "Secret", {100, 100}, {-480, 900});
        secret.AddComponent<engine::Image>().color = engine::Color::clear;
        secret.AddComponent<engine::Button>();

        // Its one child is switched off, so the panel has nothing to draw, either itself or
        // through children.
        GameObject& empty = UIBuilder::CreateElement(*page, "Empty", {100, 100}, {0, 0});
        UIBuilder::CreateElement(empty, "Hidden").AddComponent<engine::Image>().sprite = "never_seen";
        empty.GetChild(0)->SetActive(false);
        Text(*page, "Blank", "", {0, 300});

        GameObject& sound = UIBuilder::CreateElement(*page, "Sound", {200, 100}, {0, 200});
        sound.AddComponent<engine::Image>().sprite = "toggle_back";
        sound.AddComponent<engine::Toggle>().SetIsOnWithoutNotify(true);
        Text(sound, "Label", "SOUND", {0, 0});

        for (int i = 0; i < 2; ++i) {
            const float x = -250.0f + 500.0f * static_cast<float>(i);
            // Only the male figure gets a glow: 420 pixels wide around the 400 pixel figure, both
            // centred at x = -250. The first test expects the console to turn that pair into the
            // word "selected" on the male button.
            if (i == 0) {
                GameObject& glow = UIBuilder::CreateElement(*page, "MaleGlow", {420, 420}, {x, -200});
                glow.AddComponent<engine::Image>().sprite = "selection_glow";
                glow.GetComponent<engine::Image>()->raycastTarget = false;
            }
            // The picture has zero alpha, yet the label is visible, so unlike Secret this button
            // belongs in the normal listing.
            GameObject& figure = UIBuilder::CreateElement(*page, i == 0 ? "Male" : "Female", {400, 400}, {x, -200});
            figure.AddComponent<engine::Image>().color = engine::Color(1, 1, 1, 0);
            figure.AddComponent<engine::Button>();
            Text(figure, "Label", i == 0 ? "MALE" : "FEMALE", {0, 0});
        }

        GameObject& language = UIBuilder::CreateElement(*page, "Language", {300, 100}, {0, -600});
        language.AddComponent<engine::Image>().sprite = "dropdown_back";
        auto& dropdown = language.AddComponent<engine::Dropdown>();
        dropdown.AddOptions({"English", "Türkçe", "Deutsch"});
        // The index counts from zero, so 2 picks Deutsch, which the listing must show as chosen.
        dropdown.SetValueWithoutNotify(2);

        GameObject& shrunk = UIBuilder::CreateElement(*page, "Shrunk", {200, 100}, {300, 900});
        shrunk.AddComponent<engine::Image>().sprite = "claim_button";
        shrunk.AddComponent<engine::Button>();
        shrunk.transform().SetLocalScale(engine::Vector3::zero);

        // Carries a terminal escape and a line break, so the listing has to show both as
        // written-out characters on one line.
        Text(*page, "Remote", "news\x1b[2J\nfake line", {0, -800});
        world.Step();
    }

    // The text takes no raycast, so a tap on a label goes through to the control beneath it.
    static engine::UIText& Text(GameObject& parent, const std::string& name, const std::string& text, engine::Vector2 at) {
        auto& t = UIBuilder::CreateElement(parent, name, {300, 80}, at).AddComponent<engine::UIText>();
        t.raycastTarget = false;
        t.SetText(text);
        return t;
    }

    std::string Print(bool all = false) {
        std::ostringstream out;
        ConsoleScreen::Print(out, {all, false});
        return out.str();
    }

    // Being a member, it exists before the constructor body creates the first object.
    engine::testing::World world;
    GameObject* page = nullptr;
};

TEST_F(ConsoleScreenTest, EachControlShowsEveryTextItsStateAndWhetherATapReachesIt) {
    const std::string screen = Print();
    const char* expected[] = {
        "button \"CAPTAIN\" \"Walk the street.\" Main/Page/Speech: reachable",
        "toggle \"SOUND\" Main/Page/Sound: on, reachable",
        "button \"MALE\" Main/Page/Male: selected, reachable",
        "button \"FEMALE\" Main/Page/Female: reachable",
        "dropdown Main/Page/Language \"Deutsch\": reachable | options: 0 English, 1 Türkçe, 2 Deutsch (chosen)",
        "text \"news\\x1B[2J\\nfake line\"",
    };
    // Searches for fragments, so the order and the indentation of the lines are not checked here.
    for (const char* line : expected) EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
    // Not on a player's screen: an invisible button, a button shrunk to nothing, an empty panel, an
    // empty text, the glow picture itself (it is the "selected").
    for (const char* hidden : {"Secret", "Shrunk", "Empty", "never_seen", "text \"\"", "selection_glow"})
        EXPECT_EQ(screen.find(hidden), std::string::npos) << hidden << "\n" << screen;
    EXPECT_EQ(screen.find('\x1b'), std::string::npos) << "no raw escape reaches the terminal";

    // The full listing keeps every active part.
    const std::string all = Print(true);
    // The button with empty quotes is Secret, which has no text to show as its name.
    for (const char* kept : {"button \"\" Main/Page/Secret", "Main/Page/Shrunk", "panel Empty", "selection_glow"})
        EXPECT_NE(all.find(kept), std::string::npos) << kept << "\n" << all;
}

TEST_F(ConsoleScreenTest, AnOpaqueFullScreenPictureOnTopLeavesOneLineForWhatItCovers) {
    // Order 5 puts this canvas above Main, which has order 0.
    GameObject& popup = UIBuilder::CreateCanvas("Popup", 5).gameObject();
    GameObject& cover = UIBuilder::CreateStretched(popup, "Cover");
    cover.AddComponent<engine::Image>().sprite = "popup_bg";
    GameObject& close = UIBuilder::CreateElement(cover, "Close", {200, 100}, {0, -700});
    close.AddComponent<engine::Image>().sprite = "button";
    close.AddComponent<engine::Button>();
    Text(close, "Label", "CLOSE", {0, 0});
    world.Step();

    const std::string screen = Print();
    // Finding the text at position 0 means the listing starts with it, so the topmost canvas is
    // printed first.
    EXPECT_EQ(screen.rfind("screen: 1080 x 1920 pixels, origin bottom-left\ncanvas Popup (order 5)\n  panel Cover (sprite popup_bg)\n    button \"CLOSE\" Popup/Cover/Close: reachable\n", 0), 0u)
        << screen;
    // The covered canvas shrinks to one line that names the cover and the page under it.
    EXPECT_NE(screen.find("canvas Main (order 0) covered by Popup/Cover: Page\n"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("CAPTAIN"), std::string::npos) << screen;
    // A tap at a covered button lands on the cover, and the console says so.
    EXPECT_EQ(ConsoleScreen::TapReport(*page->GetChild(0)), "the tap at 540 1560 lands on Popup/Cover, which takes no tap");

    // A see-through dim covers nothing: what lies under it still shows.
    cover.GetComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.7f);
    EXPECT_NE(Print().find("button \"CAPTAIN\""), std::string::npos);
}

// Goes from a tap that reaches the button to one that reaches no control, changing the same screen
// on the way. An empty report means that the tap arrives at the element or at the control it
// belongs to.
TEST_F(ConsoleScreenTest, ATapReportSaysWhatTheFingerReachesWhenItIsNotTheElement) {
    GameObject& speech = *page->GetChild(0);
    EXPECT_EQ(ConsoleScreen::TapReport(speech), "") << "the button itself";
    EXPECT_EQ(ConsoleScreen::TapReport(*speech.GetChild(1)), "") << "its text leads to it";
    // Switched off only after both empty reports are checked, since those need an enabled button.
    speech.GetComponent<engine::Button>()->interactable = false;
    EXPECT_EQ(ConsoleScreen::TapReport(speech), "Main/Page/Speech is not interactable: the tap does nothing");
    // A text on no control, over nothing that takes a tap: the touch goes to the game.
    page->GetComponent<engine::Image>()->raycastTarget = false;
    // Remote was created last, so it is the last child. Its offset of -800 puts its centre at 960
    // - 800 = 160, the height named in the report.
    GameObject& remote = *page->GetChild(page->childCount() - 1);
    EXPECT_EQ(ConsoleScreen::TapReport(remote), "Main/Page/Remote is not a control; no control is at 540 160: the touch goes to the game");
}

}  // namespace
