// The tribune clean-up in the shipped main scene: the main page's tribune button and its mission
// window, and the level it starts: the countdown from the first press, taps on the stand, the
// end of a mission either way, and what a win pays.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/LayerMask.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "minigames/stadium/TribuneUIManager.h"
#include "minigames/stadium/tribune/TribuneCleanupController.h"
#include "minigames/stadium/tribune/TribuneCrowdSpawner.h"
#include "minigames/stadium/tribune/TribuneFan.h"
#include "minigames/stadium/tribune/TribuneInputHandler.h"
#include "minigames/stadium/tribune/TribuneMissionUIItem.h"
#include "minigames/stadium/tribune/TribuneScene.h"
#include "persistence/TribuneUIDataModel.h"

namespace tribune_test {
namespace {

using ZeltaSDK::DataModel;
using ZeltaSDK::TribuneUIDataModel;

// Compared exactly with the timer text's colour, so a slightly different shade fails.
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};

// Drives the level through the real transition and pointer input, on top of the world, game and
// analytics of the result panel fixture. Enter comes first in a level test: Stand, ScreenPoint,
// Seats and Timer all read through the pointer it sets, which is null until then. The mission
// window tests use only panel and skip Enter.
class TribuneLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kButton = "Canvas/HomeLayout/MainPage/TribuneButton";
    static constexpr const char* kEntries = "TribuneCanvas/TribuneList/TribuneMissions/Missions/Mission";

    // The scene has to be registered before a transition can load it by name. The manager pointers
    // are read after the world has run for a second.
    TribuneLevelTest() {
        engine::SceneRegistry::Register(TribuneScene::kSceneName, TribuneScene::Build);
        world.StepSeconds(1.0);
        panel = TribuneUIManager::instance();
        SoundManager_ = ZeltaSDK::SoundManager::instance();
    }
    // A test's listener captures a vector local to its body, which is gone by now. Clearing it
    // keeps a later sound from writing into dead memory.
    ~TribuneLevelTest() override {
        ZeltaSDK::SoundManager::SetStartListener(nullptr);
        engine::SceneRegistry::Unregister(TribuneScene::kSceneName);
    }

    // Mission is the zero-based index, so 0 is the one titled MISSION 1. It is set before the load
    // because the level reads it while starting. A function that returns a reference can't use
    // ASSERT_TRUE, so a level that did not load stops the test with an exception, which gtest
    // reports as a failure.
    TribuneCleanupController& Enter(int32_t mission) {
        TribuneUIDataModel::TribuneCurrentMissionIndex().SetValue(mission);
        transition->Show(Transition::LoadType::OperationTribune, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        level = engine::FindObjectOfType<TribuneCleanupController>();
        if (!level) throw std::runtime_error("the tribune level did not load");
        return *level;
    }
    TribuneCrowdSpawner& Stand() const { return *level->crowdSpawner; }
    // The point holds for where the fan stands at the time of the call. Once he runs off, an
    // earlier result still names his old seat.
    engine::Vector2 ScreenPoint(const TribuneFan& fan) const {
        const engine::Vector3 p = level->mainCam->WorldToScreenPoint(fan.transform().position());
        return {p.x, p.y};
    }
    // Press and release fall on separate frames, so a tap costs two frames of a running countdown.
    void Press(engine::Vector2 at) {
        engine::Input::PressPointer(at);
        world.Step();
        engine::Input::ReleasePointer();
        world.Step();
    }
    // Walks the whole pool in seat order and skips hidden fans, since TotalFans also counts pooled
    // seats outside the grid. The list is a snapshot: taps made while looping over it do not
    // change it.
    std::vector<TribuneFan*> Seats(bool intruders) const {
        std::vector<TribuneFan*> out;
        for (int32_t k = 0; k < Stand().TotalFans(); ++k)
            if (TribuneFan* fan = Stand().Fan(k); fan->gameObject().activeSelf() && fan->IsIntruder() == intruders)
                out.push_back(fan);
        return out;
    }
    std::string Timer() const { return level->timerText->text(); }
    std::string Section(const char* name) const {
        const SuccessPanelManager& p = *game->successPanel;
        const std::string section = name;
        const engine::UIText* text = section == "GoldSection" ? p.goldTxt.Get()
                                     : section == "XPSection" ? p.xpTxt.Get()
                                     : section == "DiamondSection" ? p.diaTxt.Get()
                                                                   : p.rozetTxt.Get();
        return text ? text->text() : "<none>";
    }
    // Copies the matches in the order of the client's list, so back() is the last one listed.
    std::vector<sdk::analytics::LocalAnalyticsClient::Event> EventsNamed(const std::string& name) const {
        std::vector<sdk::analytics::LocalAnalyticsClient::Event> out;
        for (const auto& e : analytics->Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    static std::string Text(const sdk::analytics::LocalAnalyticsClient::Event& e, const std::string& key) {
        const auto* value = e.properties.Find(key);
        return value && value->IsText() ? value->Text() : "<none>";
    }
    // Entries count from 0 while titles count from 1: Entry(0, "Title") ends in "Mission0/Title"
    // and on a first visit reads MISSION 1.
    std::string Entry(int i, const char* part) const { return std::string(kEntries) + std::to_string(i) + "/" + part; }

    TribuneUIManager* panel = nullptr;
    ZeltaSDK::SoundManager* SoundManager_ = nullptr;
    // Replaced by each Enter. It must not be read once the level is unloaded behind a result
    // panel.
    TribuneCleanupController* level = nullptr;
};

// Plays one mission from start to loss without a catch, so every change of text, colour and state
// comes from the clock alone.
TEST_F(TribuneLevelTest, MissionOneOfTheShippedAssetWaitsForAPressThenTurnsRedAtNineAndLosesAtZero) {
    TribuneCleanupController& l = Enter(0);
    EXPECT_EQ(Stand().TotalFans(), 144);
    EXPECT_EQ(Seats(true).size(), 10u);
    EXPECT_EQ(Timer(), "01:00");
    EXPECT_EQ(l.caughtText->text(), "0");
    EXPECT_EQ(l.caughtTotalText->text(), "/10");
    EXPECT_EQ(l.sectionBannerText->text(), "NORTH STAND");
    world.StepSeconds(3.0);
    EXPECT_EQ(Timer(), "01:00") << "frozen until the first press";
    EXPECT_FALSE(l.IsTimerOn());
    // A press on a supporter: the countdown starts, nobody is caught; that frame does not count.
    engine::Input::PressPointer(ScreenPoint(*Seats(false).front()));
    world.Step();
    EXPECT_TRUE(l.IsTimerOn());
    // The press frame takes nothing off, so the full 60 is still there. The next frame goes just
    // below 60, and as whole seconds are cut down, not rounded, the text drops to 00:59 at once.
    EXPECT_FLOAT_EQ(l.SecondsLeft(), 60.0f);
    engine::Input::ReleasePointer();
    world.Step();
    EXPECT_EQ(l.IntruderRemaining(), 10);
    EXPECT_EQ(Timer(), "00:59");
    // Stops in the narrow gap above 9.0, where the text already reads 00:09 but is still green.
    // The colour therefore follows the exact time left, not the displayed second. A frame longer
    // than 0.02 s could jump over this gap.
    world.StepUntil([&] { return l.SecondsLeft() <= 9.02f; }, 4000);
    EXPECT_EQ(l.timerText->color, kGreen) << l.SecondsLeft();
    world.StepUntil([&] { return l.SecondsLeft() <= 9.0f; }, 10);
    EXPECT_EQ(l.timerText->color, kRed) << "red from 9.0 s left";
    world.StepUntil([&] { return l.SecondsLeft() < 0.5f; }, 1000);
    EXPECT_EQ(Timer(), "00:00") << "the last fraction of a second";
    // The text reaches 00:00 almost a second early, because 0.49 is cut to 0. The loss waits for
    // the time itself to run out.
    EXPECT_TRUE(l.IsLevelActive());
    ASSERT_TRUE(world.StepUntil([&] { return !l.IsLevelActive(); }, 60));
    EXPECT_EQ(TribuneUIDataModel::TribuneCurrentMissionIndex().Value(), 0) << "a lost mission is played again";
    // A tap after the end catches nothing.
    Press(ScreenPoint(*Seats(true).front()));
    EXPECT_EQ(l.IntruderRemaining(), 10);
    // The tap above has already used two frames of the delay, so 1.9 s more still ends short of 2
    // s.
    world.StepSeconds(1.9);
    EXPECT_FALSE(Shown(kFail)) << "the panel waits 2 s";
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 30));
    world.StepSeconds(0.5);
    // From here on l and level point at a destroyed object, so level checks belong above this
    // line.
    EXPECT_FALSE(engine::FindObjectOfType<TribuneCleanupController>()) << "unloaded behind the panel";
}

// One press has two separate effects: it starts the countdown wherever it lands, but reaches a
// seat only if no control lies over it. A button is laid exactly over an intruder to tell the two
// apart.
TEST_F(TribuneLevelTest, APressOnAControlStartsTheCountdownButCatchesNothing) {
    TribuneCleanupController& l = Enter(0);
    TribuneFan& intruder = *Seats(true).front();
    const engine::Vector2 at = ScreenPoint(intruder);
    engine::GameObject& overlay = engine::UIBuilder::CreateCanvas("PauseOverlay", 50).gameObject();
    engine::GameObject& pause = engine::UIBuilder::CreateElement(overlay, "Pause", {160, 160});
    pause.AddComponent<engine::Image>();
    pause.AddComponent<engine::Button>();
    // Screen points count from a corner, the anchored position from the canvas centre, which lies
    // at (540, 960). A seat at (700, 1000) gives (160, 40).
    engine::UIBuilder::Rect(pause).SetAnchoredPosition({at.x - 540.0f, at.y - 960.0f});
    world.Step();
    Press(at);
    EXPECT_TRUE(l.IsTimerOn());
    EXPECT_FALSE(intruder.IsCaught());
    // Hiding the canvas takes its button along. The intruder was not caught and has not moved, so
    // the same point still hits him.
    overlay.SetActive(false);
    Press(at);
    EXPECT_TRUE(intruder.IsCaught()) << "the same seat once the control is gone";
    EXPECT_EQ(l.caughtText->text(), "1");
    EXPECT_EQ(l.IntruderRemaining(), 9);
    Press(ScreenPoint(*Seats(false).front()));
    // The intruder has been caught at this point, so neither the empty place nor the running man
    // may lower the count again.
    Press(at);
    EXPECT_EQ(l.IntruderRemaining(), 9) << "a supporter, and the caught intruder running off, catch nothing";
}

// The fields go gold, diamonds, badges, xp, which is not the order in which the test sets the
// lists.
struct RewardRow {
    int32_t mission;
    int32_t gold, diamonds, badges, xp;
};

// Covers the last entry of the reward lists and one past it. Index 3 is the fourth and last entry,
// and index 4 is held at 3, so both rows expect the same pay although their levels differ.
TEST_F(TribuneLevelTest, AWinPaysTheMissionsRewardsFromTheGettersAndMovesToTheNextMission) {
    TribuneUIDataModel::TribuneCoinRewards().SetValue(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{100, 120, 130, 140}));
    TribuneUIDataModel::TribuneDiamondRewards().SetValue(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2, 3, 4}));
    TribuneUIDataModel::TribuneBadgeRewards().SetValue(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{50, 60, 70, 80}));
    TribuneUIDataModel::TribuneXPRewards().SetValue(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{10, 11, 12, 13}));
    // Mission 3 takes the second sub-level (12 intruders, 50 s) and the second jersey set; past the
    // lists' end a mission takes their last entry.
    const RewardRow rows[] = {{3, 140, 4, 80, 13}, {4, 140, 4, 80, 13}};
    for (const RewardRow& row : rows) {
        SCOPED_TRACE(row.mission);
        // The gold check after the claim compares the whole balance with one reward. Without the
        // reset the second round would read 280 instead of 140.
        ZeroBalances();
        TribuneCleanupController& l = Enter(row.mission);
        // Sub-levels repeat by remainder while rewards stop at the last entry. With two
        // sub-levels, mission 3 gives 3 % 2 = 1 and 12 intruders, and mission 4 gives 0 and 10.
        EXPECT_EQ(l.IntruderTotal(), row.mission == 3 ? 12 : 10);
        EXPECT_EQ(Timer(), row.mission == 3 ? "00:50" : "01:00");
        EXPECT_EQ(l.sectionBannerText->text(), row.mission == 3 ? "SOUTH STAND" : "NORTH STAND");
        // The seats are collected once, but each screen point is worked out just before its tap.
        for (TribuneFan* fan : Seats(true)) Press(ScreenPoint(*fan));
        EXPECT_FALSE(l.IsLevelActive());
        // The index moves with the last catch, before the panel shows and before anything is
        // claimed.
        EXPECT_EQ(TribuneUIDataModel::TribuneCurrentMissionIndex().Value(), row.mission + 1);
        ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 120)) << "1 s later";
        EXPECT_EQ(Section("GoldSection"), std::to_string(row.gold));
        EXPECT_EQ(Section("DiamondSection"), std::to_string(row.diamonds));
        EXPECT_EQ(Section("RozetSection"), std::to_string(row.badges));
        EXPECT_EQ(Section("XPSection"), std::to_string(row.xp));
        TapPath(kClaim);
        // Gives the claim time to finish before the balance is read and the next round loads a
        // level.
        world.StepSeconds(3.0);
        EXPECT_EQ(Read().gold, row.gold);
    }
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 0) << "an operation leaves the main level";
}

// Restarts the loaded level with edited data, without another scene load. OnLevelClose comes
// before each StartLevel so that the running round is ended first.
TEST_F(TribuneLevelTest, TooManyIntrudersAreClampedToTheSeatsAndNoneWinAtOnce) {
    auto asset = TribuneScene::LevelAsset();
    asset->subLevels = {{200, 60.0f}};
    TribuneCleanupController& l = Enter(0);
    l.OnLevelClose();
    l.StartLevel(asset);
    EXPECT_TRUE(world.logs().Contains("[TribuneCleanup] intruderCount (200) > grid capacity (144) — clamped."));
    EXPECT_EQ(l.IntruderTotal(), 144);
    // With 144 wanted of 144 seats, no supporter is left on the stand. The total follows the
    // clamped count, otherwise 56 intruders could never be caught.
    EXPECT_EQ(Seats(true).size(), 144u);
    EXPECT_EQ(l.caughtTotalText->text(), "/144");
    l.OnLevelClose();
    asset->subLevels = {{0, 60.0f}};
    l.StartLevel(asset);
    EXPECT_TRUE(world.logs().Contains("[TribuneCleanup] _intruderTotal=0 — auto-completing as success."));
    // With nobody to catch, no tap could end the round, so StartLevel itself counts it as a win:
    // already inactive before a frame has run, with the index moved from 0 to 1.
    EXPECT_FALSE(l.IsLevelActive());
    EXPECT_EQ(TribuneUIDataModel::TribuneCurrentMissionIndex().Value(), 1);
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 120));
}

TEST_F(TribuneLevelTest, AMissingAssetLeavesTheLevelIdleAndAMissingLayerTapsEveryLayer) {
    TribuneCleanupController& l = Enter(0);
    l.OnLevelClose();
    // Taken away after the close, so OnLevelInit meets the null asset with no round running. It
    // logs and returns instead of throwing.
    l.levelData = nullptr;
    l.OnLevelInit();
    EXPECT_TRUE(world.logs().Contains("[TribuneCleanup] levelData is not assigned!"));
    EXPECT_FALSE(l.IsLevelActive());

    engine::GameObject& probe = world.CreateObject("Probe");
    auto& handler = probe.AddComponent<TribuneInputHandler>();
    // The mask is filled as soon as the component is added, with the default layer name. It holds
    // the single bit of that layer.
    EXPECT_EQ(handler._fanLayerMask, 1 << TribuneScene::kFanLayer) << "the scene names the layer \"Fan\"";
    auto& other = world.CreateObject("Other").AddComponent<TribuneInputHandler>();
    other.fanLayerName = "Nobody";
    // Awake already ran with the default name when the component was added, so it has to run again
    // for the new name to be looked up.
    other.Awake();
    EXPECT_EQ(other._fanLayerMask, 0);
    EXPECT_TRUE(world.logs().Contains("[TribuneInputHandler] Layer 'Nobody' tanımsız"));
}

// ---- the mission window (opened through its manager: this fixture's home layout stays hidden) --------------------------------------------------------------------------

struct WindowRow {
    // Also the zero-based index of the current mission: after 6 wins the current one is MISSION 7.
    int32_t wins;
    std::vector<std::string> titles;
    std::vector<const char*> states;  // "done", "play", "locked"
};

// The four entries slide along with the wins. With none they start at MISSION 1; otherwise the
// first is the last won and the current one is second, so 6 wins give missions 6 to 9. Each row
// opens and closes the window once.
TEST_F(TribuneLevelTest, TheWindowShowsTheLastWonTheCurrentAndTheComingMissions) {
    // The stored level counts from 0, so 2 is level 3, where the button unlocks. With a lower
    // value the click below would not open the window.
    DataModel::CurrentLevel().SetValue(2);
    const WindowRow rows[] = {
        {0, {"MISSION 1", "MISSION 2", "MISSION 3", "MISSION 4"}, {"play", "locked", "locked", "locked"}},
        {1, {"MISSION 1", "MISSION 2", "MISSION 3", "MISSION 4"}, {"done", "play", "locked", "locked"}},
        {6, {"MISSION 6", "MISSION 7", "MISSION 8", "MISSION 9"}, {"done", "play", "locked", "locked"}},
    };
    for (const WindowRow& row : rows) {
        SCOPED_TRACE(row.wins);
        TribuneUIDataModel::TribuneCurrentMissionIndex().SetValue(row.wins);
        panel->OnTribuneBtnClick();
        ASSERT_TRUE(Shown("TribuneCanvas/TribuneList/TribuneMissions"));
        EXPECT_TRUE(HomeLayoutManager::PopupIsOpen);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const std::string state = row.states[static_cast<size_t>(i)];
            EXPECT_EQ(TextAt(Entry(i, "Title")), row.titles[static_cast<size_t>(i)]);
            EXPECT_EQ(Shown(Entry(i, "PlayButton")), state == "play");
            EXPECT_EQ(Shown(Entry(i, "Completed")), state == "done");
            // A finished mission is greyed just like a locked one, so this part alone doesn't tell
            // them apart.
            EXPECT_EQ(Shown(Entry(i, "Greyed")), state != "play");
            EXPECT_EQ(panel->missionUIItems[static_cast<size_t>(i)]->isActive, state == "play");
        }
        // The current mission sits in entry 0 before the first win and in entry 1 afterwards.
        EXPECT_EQ(TextAt(Entry(row.wins == 0 ? 0 : 1, "PlayButton/Label")), "PLAY");
        // A play on an entry that is not current does nothing.
        panel->missionUIItems[2]->OnPlayBtnClick();
        // Entry 2 is locked in all three rows and its play button is hidden, so the handler is
        // called directly. The step gives a wrongly started transition a frame to show itself.
        world.Step();
        EXPECT_FALSE(transition->IsCovering());
        TapPath("TribuneCanvas/TribuneList/TribuneMissions/CloseButton");
        EXPECT_FALSE(Shown("TribuneCanvas/TribuneList/TribuneMissions"));
        EXPECT_FALSE(HomeLayoutManager::PopupIsOpen);
    }
}

// Runs the same click on both sides of the unlock level. ButtonCheck is called after each level
// change to bring the button's look up to date before it is checked.
TEST_F(TribuneLevelTest, TheButtonUnlocksAtLevelThreeAndOnlyThenSoundsSendsAndOpens) {
    std::vector<ZeltaSDK::WhichSound> sounds;
    ZeltaSDK::SoundManager::SetStartListener([&](ZeltaSDK::WhichSound s) { sounds.push_back(s); });
    // The last locked value: 1 is stored for level 2, one short of the label's 3.
    DataModel::CurrentLevel().SetValue(1);
    panel->ButtonCheck();
    EXPECT_EQ(TextAt(std::string(kButton) + "/Lock/LevelText"), "Lvl. 3");
    EXPECT_TRUE(panel->lockObj->activeSelf());
    EXPECT_FALSE(panel->unlockObjs[0]->activeSelf());
    EXPECT_EQ(panel->btnImg->sprite, panel->activeSprite);
    EXPECT_FLOAT_EQ(panel->iconImgs[0]->material().GetFloat("_GrayscaleAmount"), 1.0f);
    // Events recorded earlier stay in the list, so the test compares counts before and after. The
    // sounds gathered so far are dropped for the same reason.
    const size_t before = EventsNamed("ButtonPressed").size();
    sounds.clear();
    panel->OnTribuneBtnClick();
    EXPECT_FALSE(Shown("TribuneCanvas/TribuneList/TribuneMissions"));
    EXPECT_TRUE(sounds.empty()) << "a locked button makes no sound";
    EXPECT_EQ(EventsNamed("ButtonPressed").size(), before);

    DataModel::CurrentLevel().SetValue(2);
    panel->ButtonCheck();
    EXPECT_FALSE(panel->lockObj->activeSelf());
    EXPECT_TRUE(panel->unlockObjs[0]->activeSelf());
    EXPECT_EQ(panel->btnImg->sprite, panel->passiveSprite) << "the unlocked button wears the passive face";
    EXPECT_FLOAT_EQ(panel->iconImgs[0]->material().GetFloat("_GrayscaleAmount"), 0.0f);
    panel->OnTribuneBtnClick();
    EXPECT_TRUE(Shown("TribuneCanvas/TribuneList/TribuneMissions"));
    EXPECT_FALSE(sounds.empty());
    const auto pressed = EventsNamed("ButtonPressed");
    // Fatal on purpose: back() on an empty list is undefined behaviour.
    ASSERT_EQ(pressed.size(), before + 1);
    EXPECT_EQ(Text(pressed.back(), "button_name"), "tribune");
    EXPECT_EQ(Text(pressed.back(), "context"), "main_menu");

    // The current entry's play starts the tribune level and closes the window.
    TapPath(Entry(0, "PlayButton"));
    // The window is gone right after the tap, before the wait for the level to load.
    EXPECT_FALSE(Shown("TribuneCanvas/TribuneList/TribuneMissions"));
    ASSERT_TRUE(StepUntilUncovered());
    EXPECT_NE(engine::FindObjectOfType<TribuneCleanupController>(), nullptr);
}

}  // namespace
}  // namespace tribune_test
