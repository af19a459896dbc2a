// Back from a level in the shipped main scene: whichever way the player leaves, the main page is
// shown again with the balances, the XP bar and the rank badge as they now stand, the home buttons,
// and the claimed rewards flying in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/servertime/ZeltaDateUtils.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Slider.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/mainmenu/UFOItem.h"
#include "progression/RoadmapView.h"

using namespace result_panels_test;

namespace {

constexpr const char* kPage = "Canvas/HomeLayout/MainPage/";
// (The crime board's button follows its own unlock level, and the race's button the race, not the
// play button.)
constexpr const char* kCeremonyContinue = "RankUpCanvas/RankUpScreen/ContinueButton";
const char* const kHomeButtons[] = {"QuestButton", "RoadmapButton"};
// The extra scenes a way back passes through, each played by the probe.
const char* const kExtraScenes[] = {"bus_escape", "Chase_CarRush"};

struct PageView {
    std::string gold, diamonds, xp, bar, badge;
    float barValue = 0.0f;
};

class ReturnFromLevelTest : public ResultPanelsTest {
protected:
    // A returning player at `currentLevel`; at 0 the start-up goes straight into the first level.
    explicit ReturnFromLevelTest(int32_t currentLevel = 1) {
        for (const char* name : kExtraScenes)
            engine::SceneRegistry::Register(name, [name](engine::Scene& scene) {
                scene.CreateGameObject(name).AddComponent<ProbeLevel>().sceneName = name;
            });
        // A returning player: the start-up ends on the main page.
        DataModel::CharacterSelectionEnded().SetValue(true);
        DataModel::CurrentLevel().SetValue(currentLevel);
        // No tutorial covers the page.
        for (auto* shown : {&DataModel::RoadMapTutorialShowed(), &DataModel::QuestTutorialShowed(),
                            &DataModel::BombTutorialShowed(), &DataModel::ShooterTutorialShowed()})
            shown->SetValue(true);
        // Nor the login calendar: today's day is claimed.
        DataModel::DailyRewardTimer().SetValue(Zelta::Utils::ZeltaDateUtils::GetServerTime());
        world.StepSeconds(1.5);
        ZeroBalances();
        for (const char* name : {"GoldUFO", "DiamondUFO", "XPUFO"}) {
            UFOItem* item = Find(std::string(kPage) + name)->GetComponent<UFOItem>();
            engine::Ref<UFOItem> ref(item);
            item->onEndAction.AddListener([this, ref, name] {
                if (ref) landings.push_back(std::string(name) + " " + ref->rewardTxt->text());
            });
        }
    }
    ~ReturnFromLevelTest() override {
        for (const char* name : kExtraScenes) engine::SceneRegistry::Unregister(name);
    }

    PageView View() const {
        PageView view{TextAt(std::string(kPage) + "TopBar/GoldCounter/Amount"),
                      TextAt(std::string(kPage) + "TopBar/DiamondCounter/Amount"),
                      TextAt(std::string(kPage) + "TopBar/XPCounter/Amount"), TextAt(std::string(kPage) + "XPBar/Text"),
                      TextAt(std::string(kPage) + "AvatarButton/Badge/Text")};
        view.barValue = Find(std::string(kPage) + "XPBar")->GetComponent<engine::Slider>()->value();
        return view;
    }
    bool HomeButtonsShown() const {
        for (const char* name : kHomeButtons)
            if (!Shown(std::string(kPage) + name)) return false;
        return mainPage->HomeButtonsActive;
    }
    // The level played from the main page's own play button.
    ProbeLevel& PlayFromPage() {
        TapPath(std::string(kPage) + "PlayButton");
        EXPECT_TRUE(StepUntilUncovered());
        ProbeLevel* probe = LoadedProbe();
        if (!probe) throw std::runtime_error("no level loaded");
        return *probe;
    }
    void WinAndWaitForPanel(ProbeLevel& level) {
        level.ReportSuccess(1.0f, 0.5f);
        world.StepSeconds(0.6);
        ASSERT_TRUE(Shown(kSuccess));
    }

    std::vector<std::string> landings;
};

TEST_F(ReturnFromLevelTest, EveryWayBackShowsThePageAsItNowStandsAndFliesWhatWasClaimed) {
    struct Case {
        const char* label;
        int32_t rankIndex, xp;                       // before the level
        std::function<void()> leave;  // from the level's start to the way back
        Balances after;
        PageView page;
        std::vector<std::string> landings;
        bool promoted = false;  // a rank reached: its ceremony comes over the page
    };
    // Ranks at 0, 40 and 100 XP; the level's rewards 150 gold, 10 XP, 1 diamond, 50 badges.
    const std::vector<Case> cases{
        {"claim", 0, 0,
         [this] {
             WinAndWaitForPanel(PlayFromPage());
             TapPath(kClaim);
         },
         {150, 1, 20, 50}, {"150", "1", "20", "20/40", "1", 0.5f},
         {"GoldUFO +150", "DiamondUFO +1", "XPUFO +20"}},
        // The ticket answers the video at once: x3, the factor on the button. The fly-ins keep the
        // scaled amounts; 60 XP reach the second rank when the XP lands.
        {"x3 watched", 0, 0,
         [this] {
             DataModel::OwnedSkipItCount().SetValue(1);
             WinAndWaitForPanel(PlayFromPage());
             TapPath(kVideo);
         },
         {450, 3, 60, 150}, {"450", "3", "60", "60/100", "2", 0.6f},
         {"GoldUFO +150", "DiamondUFO +1", "XPUFO +10"}, true},
        // The next level's plain grant flies with the claim of the level after i
        {"next, then claim", 0, 0,
         [this] {
             WinAndWaitForPanel(PlayFromPage());
             TapPath(kNext);
             ASSERT_TRUE(StepUntilUncovered());
             ProbeLevel* second = LoadedProbe();
             ASSERT_NE(second, nullptr);
             WinAndWaitForPanel(*second);
             TapPath(kClaim);
         },
         {300, 2, 30, 100}, {"300", "2", "30", "30/40", "1", 0.75f},
         {"GoldUFO +300", "DiamondUFO +2", "XPUFO +30"}},
        // Continuing demotes from the second rank to the first, whose threshold is the new XP.
        {"continue after a fail", 1, 50,
         [this] {
             PlayFromPage().ReportFail(0.5f, true);
             world.StepSeconds(0.6);
             ASSERT_TRUE(Shown(kFail));
             TapPath(kContinue);
         },
         {0, 0, 0, 0}, {"0", "0", "0", "0/40", "1", 0.0f}, {}},
        // Gold spent inside an operation shows once its close button brings the player back.
        {"the close button of an operation", 0, 0,
         [this] {
             transition->Show(Transition::LoadType::OperationBomb, nullptr);
             ASSERT_TRUE(StepUntilUncovered());
             ASSERT_NE(LoadedProbe(), nullptr);
             DataModel::GoldCount().SetValue(70);
             TapPath("Canvas/CloseMiniEventButton");
         },
         {70, 0, 0, 0}, {"70", "0", "0", "0/40", "1", 0.0f}, {}},
        {"a chase's end", 0, 0,
         [this] {
             PlayFromPage();
             LevelManager::instance()->SetCatchLevelData(0, true);
             transition->Show(Transition::LoadType::Catch, nullptr);
             ASSERT_TRUE(StepUntilUncovered());
             world.StepSeconds(0.1);
             ProbeLevel* chase = LoadedProbe();
             ASSERT_NE(chase, nullptr);
             ASSERT_EQ(chase->sceneName, "Chase_CarRush");
             WinAndWaitForPanel(*chase);
             TapPath(kClaim);
         },
         {150, 1, 20, 50}, {"150", "1", "20", "20/40", "1", 0.5f},
         {"GoldUFO +150", "DiamondUFO +1", "XPUFO +20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZeroBalances();
        DataModel::RankIndex().SetValue(c.rankIndex);
        DataModel::XP().SetValue(c.xp);
        DataModel::OwnedSkipItCount().SetValue(0);
        mainPage->OnShow();  // the page as it stood before the level
        world.StepSeconds(3.0);
        ASSERT_TRUE(Shown(std::string(kPage) + "PlayButton"));
        landings.clear();

        c.leave();
        ASSERT_TRUE(StepUntilUncovered());
        world.StepSeconds(3.0);  // the fly-ins, 0.25 s apart, each a second on the way

        EXPECT_FALSE(LevelManager::instance()->IsLevelPlaying());
        EXPECT_TRUE(Shown(std::string(kPage) + "PlayButton"));
        EXPECT_EQ(Read(), c.after);
        const PageView page = View();
        EXPECT_EQ(page.gold, c.page.gold);
        EXPECT_EQ(page.diamonds, c.page.diamonds);
        EXPECT_EQ(page.xp, c.page.xp);
        EXPECT_EQ(page.bar, c.page.bar);
        EXPECT_FLOAT_EQ(page.barValue, c.page.barValue);
        EXPECT_EQ(page.badge, c.page.badge);
        EXPECT_TRUE(HomeButtonsShown());
        EXPECT_EQ(landings, c.landings);
        // The roadmap's play bubble and the mission buttons' locks (open at level 2) follow the level
        // counter as it now stands.
        const int32_t level = DataModel::CurrentLevel().Value();
        const auto* roadmap = Zelta::Game::Component::Roadmap::RoadmapView::instance();
        ASSERT_NE(roadmap, nullptr);
        const auto* current = roadmap->_roadmapItems.at(static_cast<size_t>(roadmap->_currentItemIndex)).Get();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->levelIndex, level);
        EXPECT_EQ(current->levelTxt->text(), "PLAY");
        for (const char* button : {"BombButton", "SwatButton", "TribuneButton"})
            EXPECT_EQ(Shown(std::string(kPage) + button + "/Lock"), level < 2) << button << " at level " << level;
        // The promotion's ceremony stays until the player ends it; the next way back starts from a clear page.
        EXPECT_EQ(Shown(kCeremonyContinue), c.promoted);
        if (Shown(kCeremonyContinue)) TapPath(kCeremonyContinue);
        world.StepSeconds(1.0);
        EXPECT_FALSE(Shown(kCeremonyContinue));
    }
}

// The radio line of a level is not carried into the next one.
TEST_F(ReturnFromLevelTest, TheNextLevelStartsWithoutTheLastLevelsRadioLine) {
    ProbeLevel& first = PlayFromPage();
    game->ShowRadioFeedback(RadioFeedback::Positive);
    const std::string line = TextAt("Canvas/RadioPanel/Bubble/Text");
    ASSERT_FALSE(line.empty());
    WinAndWaitForPanel(first);
    TapPath(kClaim);
    ASSERT_TRUE(StepUntilUncovered());
    world.StepSeconds(3.0);

    PlayFromPage();
    ASSERT_TRUE(Shown("Canvas/RadioPanel"));
    EXPECT_EQ(TextAt("Canvas/RadioPanel/Bubble/Text"), "") << "still showing: " << line;
}

class FirstLevelReturnTest : public ReturnFromLevelTest {
protected:
    FirstLevelReturnTest() : ReturnFromLevelTest(0) {}
};

// The tab bar starts for the first time only when the first level has unloaded, while the success
// panel is up: the claim's rewards still fly once the panel closes.
TEST_F(FirstLevelReturnTest, TheFirstLevelStartedByTheStartUpReturnsToAPageThatFliesTheClaim) {
    ProbeLevel* level = LoadedProbe();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(LevelManager::instance()->IsLevelPlaying());
    WinAndWaitForPanel(*level);
    world.StepSeconds(2.0);
    EXPECT_TRUE(landings.empty()) << "nothing flies behind the panel";
    TapPath(kClaim);
    ASSERT_TRUE(StepUntilUncovered());
    world.StepSeconds(3.0);
    EXPECT_EQ(landings, (std::vector<std::string>{"GoldUFO +150", "DiamondUFO +1", "XPUFO +20"}));
    EXPECT_EQ(View().gold, "150");
    EXPECT_EQ(View().xp, "20");
    EXPECT_TRUE(HomeButtonsShown());
}

}  // namespace
