// The generic home screen: its buttons from the data table, the pages, the marker, the coming-soon
// animation of a locked button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ComingSoonNotification.h"
#include "core/ui/HomeScreen.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"

namespace {

using engine::GameObject;
using engine::UIBuilder;
using ZeltaSDK::UI::ComingSoonNotification;
using ZeltaSDK::UI::HomeScreen;
using ZeltaSDK::UI::HomeScreenButtons;
using ZeltaSDK::UI::HomeScreenDatas;

// The controller needs no transitions: the screen only sets the isOpen flag, and Open reads it
// straight back from the parameter.
std::shared_ptr<engine::AnimatorController> ButtonController() {
    return engine::AnimatorController::Parse(R"({ "name": "HomeButton",
        "parameters": [ { "name": "isOpen", "type": "Bool" } ],
        "clips": [ { "name": "idle", "length": 1.0, "loop": true } ],
        "layers": [ { "name": "Base Layer", "defaultState": "Idle", "states": [ { "name": "Idle", "clip": "idle" } ] } ] })");
}

// The Open trigger leads from Idle to Show, and Show has no way out. The state therefore stays on
// Show after the animation has played, which lets ComingPlayed ask about it some frames later.
std::shared_ptr<engine::AnimatorController> ComingController() {
    return engine::AnimatorController::Parse(R"({ "name": "ComingSoon",
        "parameters": [ { "name": "Open", "type": "Trigger" } ],
        "clips": [ { "name": "idle", "length": 1.0, "loop": true }, { "name": "show", "length": 1.0, "loop": false } ],
        "layers": [ { "name": "Base Layer", "defaultState": "Idle",
          "states": [ { "name": "Idle", "clip": "idle", "transitions": [ { "to": "Show", "conditions": [ { "parameter": "Open", "mode": "If" } ] } ] },
                      { "name": "Show", "clip": "show" } ] } ] })");
}

// Three buttons at x -300, 0 and 300 over three pages; the middle one is locked by the data.
class HomeScreenTest : public ::testing::Test {
protected:
    // Also the x positions expected of the marker, which has to end under the button of the open
    // page.
    static constexpr float kButtonX[3] = {-300.0f, 0.0f, 300.0f};

    HomeScreenTest() {
        GameObject& canvas = UIBuilder::CreateCanvas("Canvas").gameObject();
        root = UIBuilder::CreateStretched(canvas, "Home");
        root->SetActive(false);  // the screen sets itself up when it wakes
        auto& screen = root->AddComponent<HomeScreen>();
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            GameObject& page = UIBuilder::CreateStretched(*root, "Page" + n);
            // Pages and buttons are paired by index: opening button 2 shows page 2, so both lists
            // must be filled in the same order.
            screen.panelList.emplace_back(page);
            GameObject& go = UIBuilder::CreateElement(*root, "Button" + n, {200, 200}, {kButtonX[i], -800});
            HomeScreenButtons button;
            button.name = "Button" + n;
            auto& animator = go.AddComponent<engine::Animator>();
            animator.SetRuntimeAnimatorController(ButtonController());
            button.button = animator;
            button.buttonRect = UIBuilder::Rect(go);
            button.icon = go.CreateChild("Icon");
            button.soon = go.CreateChild("Soon");
            auto& text = go.CreateChild("Label").AddComponent<engine::UIText>();
            // A text of its own for each button makes it visible whether the data table replaced
            // the label or left it as it was.
            text.SetText("own" + n);
            button.text = text;
            button.noti = go.CreateChild("Noti");
            screen.homeScreen.push_back(button);
        }
        // One row for each button, matched by index. The false in the second row is what locks the
        // middle button.
        screen.homeScreenDatas = {{true, "PLAY"}, {false, ""}, {true, ""}};
        marker = UIBuilder::Rect(UIBuilder::CreateElement(*root, "Marker", {200, 20}, {0, -900}));
        screen.selected = marker;
        home = screen;
    }

    // The coming-soon animation, as a child of the screen.
    engine::Ref<ComingSoonNotification> AddComing() {
        GameObject& go = UIBuilder::CreateElement(*root, "ComingSoon");
        go.AddComponent<engine::Animator>().SetRuntimeAnimatorController(ComingController());
        auto& coming = go.AddComponent<ComingSoonNotification>();
        home->coming = coming;
        return coming;
    }

    // Returns indices rather than flags, so a failure names the pages that are wrongly open, and
    // two pages open at once show up too.
    std::vector<int> PagesShown() const {
        std::vector<int> shown;
        for (size_t i = 0; i < home->panelList.size(); ++i)
            if (home->panelList[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    std::vector<bool> Open() const {
        std::vector<bool> open;
        for (const auto& b : home->homeScreen) open.push_back(b.button->GetBool(HomeScreenButtons::kIsOpen));
        return open;
    }
    // False when no animation is attached, so a test that expects false proves something only
    // after AddComing.
    bool ComingPlayed() const {
        return home->coming && home->coming->animator->GetCurrentAnimatorStateInfo(0).IsName("Show");
    }

    // Declared first so that the world exists before the constructor body builds the canvas, and
    // is destroyed after the references below it.
    engine::testing::World world;
    engine::Ref<GameObject> root;
    engine::Ref<HomeScreen> home;
    engine::Ref<engine::RectTransform> marker;
};

TEST_F(HomeScreenTest, WakingSetsEveryButtonFromItsDataAndOpensTheStartPage) {
    // A start page other than the first shows that the index is really used.
    home->startPanelIndex = 2;
    // Turned on before the screen wakes; the check on noti below then shows that waking clears old
    // badges.
    home->homeScreen[0].SendNotification(true);
    root->SetActive(true);

    const std::vector<bool> unlocked = {true, false, true};
    const std::vector<std::string> labels = {"PLAY", "own1", "own2"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const HomeScreenButtons& b = home->homeScreen[i];
        EXPECT_EQ(b.isUnlocked, unlocked[i]);
        EXPECT_EQ(b.icon->activeSelf(), unlocked[i]);
        EXPECT_EQ(b.soon->activeSelf(), !unlocked[i]);
        EXPECT_FALSE(b.noti->activeSelf());
        EXPECT_EQ(b.text->text(), labels[i]);
    }
    EXPECT_EQ(PagesShown(), std::vector<int>{2});
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, true}));
    // Allows the slide its full time plus a margin of 0.05 s, so the marker must have arrived.
    world.StepSeconds(HomeScreen::kMarkerSeconds + 0.05);
    EXPECT_FLOAT_EQ(marker->anchoredPosition().x, 300.0f);
}

TEST_F(HomeScreenTest, AnUnlockedButtonOpensItsPageAndTheMarkerSlidesUnderItInAFifthOfASecond) {
    root->SetActive(true);
    // Attached so that the last check has meaning: the animation is there and could have played,
    // but an unlocked button must not trigger it.
    AddComing();
    world.Step();
    // Two badges are lit so the test can tell clearing the opened button's own badge from clearing
    // all of them.
    home->SendNotification(2, true);
    home->SendNotification(0, true);

    home->OpenUI(2);
    EXPECT_EQ(PagesShown(), std::vector<int>{2});
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(home->homeScreen[2].noti->activeSelf());
    EXPECT_TRUE(home->homeScreen[0].noti->activeSelf());
    // Half way through the slide the marker must lie strictly between the outer buttons, which
    // rules out a jump straight to the target. The next step brings the total to 0.25 s, past the
    // 0.2 s the slide takes.
    world.StepSeconds(0.1);
    EXPECT_GT(marker->anchoredPosition().x, -300.0f);
    EXPECT_LT(marker->anchoredPosition().x, 300.0f);
    world.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(marker->anchoredPosition().x, 300.0f);
    EXPECT_FALSE(ComingPlayed());
}

TEST_F(HomeScreenTest, ALockedButtonOnlyPlaysTheComingSoonAnimationOrWarnsWithoutOne) {
    // The round with the animation has to come first. Both rounds share one world and its log, so
    // a warning from a round without it could still be found later and break the check that none
    // was written.
    for (bool withComing : {true, false}) {
        SCOPED_TRACE(withComing);
        root->SetActive(true);
        if (withComing && !home->coming) AddComing();
        if (!withComing) home->coming = nullptr;
        // Gives the marker time to settle under button 0, so that any movement afterwards would
        // come from the locked button.
        world.StepSeconds(0.3);
        home->homeScreen[1].SendNotification(true);

        home->OpenUI(1);
        // Leaves the animator frames in which to take up the trigger before its state is read.
        world.Step(2);
        EXPECT_EQ(PagesShown(), std::vector<int>{0});
        EXPECT_EQ(Open(), (std::vector<bool>{true, false, false}));
        // The badge stays lit because the page was not opened; compare the unlocked case, where
        // opening clears it.
        EXPECT_TRUE(home->homeScreen[1].noti->activeSelf());
        EXPECT_FLOAT_EQ(marker->anchoredPosition().x, -300.0f);
        EXPECT_EQ(ComingPlayed(), withComing);
        EXPECT_EQ(world.logs().Contains("ComingSoonNotification Not Attached. But Don't Worry Your Game Work Fine."),
                  !withComing);
    }
}

TEST_F(HomeScreenTest, ADataTableOfAnotherSizeIsReportedAndLeavesTheScreenAsBuilt) {
    // Leaves two rows for three buttons. The mismatch must be found before anything is changed, so
    // no button is half set up.
    home->homeScreenDatas.pop_back();
    root->SetActive(true);
    EXPECT_EQ(world.logs().Texts(engine::LogLevel::Error), std::vector<std::string>{"Panels not equal datas"});
    // All three pages are still active because that is how the constructor built them; a screen
    // that had set itself up would show just one.
    EXPECT_EQ(PagesShown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(home->homeScreen[0].text->text(), "own0");
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, false}));
}

}  // namespace
