// The main page inside the shipped main scene: its buttons where the menu's other screens look for
// them, and what they open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/objects/GameObject.h"
#include "flow/ResultPanelsFixture.h"

using namespace result_panels_test;

namespace {

constexpr const char* kPage = "Canvas/HomeLayout/MainPage/";

class MainPageSceneTest : public ResultPanelsTest {};

TEST_F(MainPageSceneTest, TheNamedButtonsAreOnThePage) {
    for (const char* name : {"PlayButton", "QuestButton", "AvatarButton", "SettingsButton", "CrossPromoButton",
                             "NotifButton", "CrimeBoardButton", "RoadmapButton", "RaceButton", "BombButton",
                             "SwatButton"}) {
        SCOPED_TRACE(name);
        engine::GameObject* button = Find(std::string(kPage) + name);
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->GetComponent<engine::Button>(), nullptr);
    }
}

TEST_F(MainPageSceneTest, TheSettingsAndAvatarButtonsOpenTheirScreens) {
    // A new player starts in the character selection; this one is on the home screen.
    world.StepSeconds(1.0);
    Find("Canvas/CharacterSelection")->SetActive(false);
    Find("Canvas/HomeLayout")->SetActive(true);
    ASSERT_TRUE(Shown("Canvas/HomeLayout/MainPage"));
    ASSERT_FALSE(Shown("Canvas/SettingsScreen/SettingsPanel"));
    TapPath(std::string(kPage) + "SettingsButton");
    EXPECT_TRUE(Shown("Canvas/SettingsScreen/SettingsPanel"));
    TapPath("Canvas/SettingsScreen/SettingsPanel/CloseButton");
    EXPECT_FALSE(Shown("Canvas/SettingsScreen/SettingsPanel"));

    TapPath(std::string(kPage) + "AvatarButton");
    EXPECT_TRUE(Shown(std::string(kPage) + "AvatarScreen"));
}

TEST_F(MainPageSceneTest, TheShowWritesTheCountersAndTheNextLevelOnThePlayButton) {
    DataModel::GoldCount().SetValue(1234);
    DataModel::CurrentLevel().SetValue(11);
    mainPage->OnShow();
    EXPECT_EQ(TextAt(std::string(kPage) + "TopBar/GoldCounter/Amount"), "1234");
    EXPECT_EQ(TextAt(std::string(kPage) + "PlayButton/Label"), "LEVEL 12");
}

// Each feature adds its own button to the page: none may lie over another, or a tap meant for one
// reaches the other (shown or not: a hidden button shows later, at its feature's level).
TEST_F(MainPageSceneTest, NoTwoOfThePagesButtonsShareScreenArea) {
    engine::GameObject* page = Find("Canvas/HomeLayout/MainPage");
    ASSERT_NE(page, nullptr);
    struct Placed {
        std::string name;
        float x0, y0, x1, y1;
    };
    std::vector<Placed> placed;
    // The page's own buttons and those one holder down (a gate around a button), not the buttons of
    // its full-screen panels.
    auto consider = [&](engine::GameObject& go) {
        auto* rect = go.GetComponent<engine::RectTransform>();
        if (!rect || !go.GetComponent<engine::Button>()) return false;
        engine::Vector3 c[4];
        rect->GetWorldCorners(c);
        placed.push_back({go.name, c[0].x, c[0].y, c[2].x, c[2].y});
        return true;
    };
    for (size_t i = 0; i < page->childCount(); ++i) {
        engine::GameObject& child = *page->GetChild(i);
        if (consider(child)) continue;
        for (size_t j = 0; j < child.childCount(); ++j) {
            engine::GameObject& inner = *child.GetChild(j);
            auto* rect = child.GetComponent<engine::RectTransform>();
            if (rect && rect->rect().width <= 200.0f && rect->rect().height <= 200.0f) consider(inner);
        }
    }
    ASSERT_GE(placed.size(), 12u);
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b) {
            const Placed& p = placed[a];
            const Placed& q = placed[b];
            const bool overlap = p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1;
            EXPECT_FALSE(overlap) << p.name << " and " << q.name;
        }
}

}  // namespace
