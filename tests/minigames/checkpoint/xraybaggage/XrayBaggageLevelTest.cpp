// The baggage scanner played in the real scene: the decisions' scores and the level's result, the
// level and takedown counters' wraps, the object names under the pictures, the dressing by range,
// and the guard on a decision waiting for its interstitial.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/levels/LevelManager.h"
#include "minigames/checkpoint/xraybaggage/XrayBaggage.h"
#include "minigames/checkpoint/xraybaggage/XrayBaggageScene.h"
#include "flow/narrator/CaptainController.h"
#include "progression/QuestSystem.h"
#include "services/ads/AdManager.h"

namespace xray_baggage_test {
namespace {

using ZeltaSDK::DataModel;
using namespace XrayBaggage;

// Plays the baggage scanner in its real scene, with simulated time instead of real waiting. Enter
// loads the scene through the level transition, caches its managers and can swap in hand-made
// level data; it has to run before the other helpers, which work through those cached pointers.
// Decide waits for the arrest panel, presses one of its two buttons and steps once, and the tests
// then read scores, saved counters and UI state. Several tests call Enter more than once, and each
// call replaces the cached pointers with those of the newly loaded scene.
class XrayBaggageLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kScene = XrayBaggageScene::kSceneName;

    XrayBaggageLevelTest() {
        engine::SceneRegistry::Register(kScene, XrayBaggageScene::Build);
        world.StepSeconds(1.0);
    }

    XrayBaggageGameManager& Enter(int32_t level, std::vector<XrayBaggageLevels> data = {}) {
        DataModel::XrayBaggageLevelNumber().SetValue(level);
        // All 60 slots hold the same entry, so the player's position in the order does not change
        // which game loads.
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, 6);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        game = engine::FindObjectOfType<XrayBaggageGameManager>();
        // Throws instead of asserting because gtest's ASSERT macros need a void function and this
        // one returns a reference.
        if (!game) throw std::runtime_error("the baggage level did not load");
        ui = game->uiManager.Get();
        level_ = game->levelManager.Get();
        // The scene first starts on its own levels. Replacing the data is not enough by then, so
        // the level is initialised again to begin from the new list; empty data keeps the scene's
        // levels.
        if (!data.empty()) {
            level_->levels = std::move(data);
            game->OnLevelInit();
        }
        return *game;
    }
    bool WaitForDecision() {
        // The panel alone is not enough: while an earlier decision is still pending a press would
        // be ignored, so both conditions must hold. Returns false if the step limit runs out
        // first.
        return world.StepUntil([this] { return ui->ArrestPanelShown() && !ui->DecisionPending(); }, 1200);
    }
    // One decision, played to the next passenger's scan (or the level's end).
    void Decide(bool letGo) {
        // A failed ASSERT here leaves only this helper; the calling test carries on with its next
        // line and still ends as failed.
        ASSERT_TRUE(WaitForDecision());
        letGo ? ui->LetGoButtonEvent() : ui->ArrestButtonEvent();
        world.Step();
        ASSERT_FALSE(ui->ArrestPanelShown()) << "the panel goes with the decision";
    }
    // Builds one passenger per entry of guilty. The list of characters must be at least as long,
    // so a level with more than three passengers has to pass its own.
    static XrayBaggageLevels Level(std::vector<bool> guilty, std::vector<int32_t> chars = {0, 1, 2}) {
        XrayBaggageLevels l;
        l.levelName = "test";
        for (size_t i = 0; i < guilty.size(); ++i) {
            XrayCharacters c;
            c.isGuilty = guilty[i];
            c.characterIndex = chars[i];
            c.selectedAcc = {true, false, true};
            l.levelCharacters.push_back(c);
            // Passenger i gets the pair {i, i}, so the first passenger shows 0 and the second 1;
            // the object name test relies on this.
            l.levelItems.push_back({static_cast<int32_t>(i), static_cast<int32_t>(i)});
        }
        return l;
    }

    XrayBaggageGameManager* game = nullptr;
    XrayUIManager* ui = nullptr;
    XrayBaggageLevelManager* level_ = nullptr;
};

// A decision is right when a guilty passenger is arrested or an innocent one let go. In the second
// case the last guilty passenger is released, which leaves two right out of three, so 2/3. In the
// third case all three are wrong, and level number 6 goes back to 0 where 3 went on to 4.
TEST_F(XrayBaggageLevelTest, DecisionsScoreAThirdEachAndTheLevelCounterWrapsAfterSix) {
    struct Case {
        std::vector<bool> guilty;
        std::vector<bool> letGo;
        int32_t levelNumber;
        float score;
        int32_t nextLevelNumber;
    };
    const Case cases[] = {
        {{true, false, true}, {false, true, false}, 0, 1.0f, 1},
        {{true, false, true}, {false, true, true}, 3, 2.0f / 3.0f, 4},
        {{true, false, false}, {true, false, false}, 6, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelNumber);
        Enter(c.levelNumber, {Level(c.guilty)});
        for (bool go : c.letGo) Decide(go);
        ASSERT_TRUE(world.StepUntil([this] { return game->Finished(); }, 1200));
        EXPECT_TRUE(ui->QuotaPanelShown());
        for (const auto& dot : ui->quataImages) EXPECT_EQ(dot->sprite, ui->quataSprites[0]) << "the met quota leaves no dot current";
        EXPECT_FLOAT_EQ(game->Score(), c.score);
        EXPECT_EQ(DataModel::XrayBaggageLevelNumber().Value(), c.nextLevelNumber);
        // Gives the success panel time to open after the level reports itself finished.
        world.StepSeconds(3.0);
        EXPECT_TRUE(Shown(kSuccess)) << "no right decision is still a success";
        success->gameObject().SetActive(false);  // the next case opens it afresh
    }
}

// The counter runs 0, 1, 2, 3 and back to 0, and it moves on for a release as well as for an
// arrest. Letting a passenger go from 2 therefore plays no takedown, yet the counter still reaches
// 3.
TEST_F(XrayBaggageLevelTest, EveryDecisionAdvancesTheTakedownAndAnArrestPlaysItsRow) {
    struct Case {
        int32_t counter;
        bool letGo;
        std::string takedown;
        int32_t next;
    };
    const Case cases[] = {{0, false, "Brutal", 1}, {3, false, "Uppercut", 0}, {2, true, "", 3}, {3, true, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        Enter(0, {Level({true, true, true})});
        // Set once the level is up and just before the decision, so the value read by that
        // decision is exactly the one in the table.
        DataModel::BaggageAnimationCounter().SetValue(c.counter);
        Decide(c.letGo);
        world.StepSeconds(0.35);
        EXPECT_EQ(game->controller->Takedown(), c.takedown);
        EXPECT_EQ(DataModel::BaggageAnimationCounter().Value(), c.next);
    }
}

// The guilty first passenger turns the screen red and the innocent second one green. One picture
// can hold several objects, whose names are joined with line breaks, as the second passenger's two
// names show.
TEST_F(XrayBaggageLevelTest, TheScreenNamesThePicturesObjectsAndTintsByGuilt) {
    Enter(0, {Level({true, false})});
    ASSERT_TRUE(WaitForDecision());
    EXPECT_EQ(ui->objectsName->text(), Text(102));
    EXPECT_EQ(ui->screenImage->color.r, ui->redColor.r);
    Decide(true);
    ASSERT_TRUE(WaitForDecision());
    EXPECT_EQ(ui->objectsName->text(), Text(95) + "<br>" + Text(97));
    EXPECT_EQ(ui->screenImage->color.g, ui->greenColor.g);

    EXPECT_EQ(XrayUIManager::ObjectNameIds(4), (std::vector<int32_t>{91, 98, 99, 97, 100}));
    EXPECT_EQ(XrayUIManager::ObjectNameIds(26), (std::vector<int32_t>{1273}));
    // The label is emptied first, so a name written for an outside index would show up. Index 26
    // still has a name above, which makes 27 the first one past the end.
    ui->SetObjectNames(std::string());
    for (int32_t outside : {27, -1}) {
        ui->SetObjectNames(outside);
        EXPECT_EQ(ui->objectsName->text(), "") << outside << " names nothing";
    }
}

// One passenger is taken from each range: 21 wears the team shirt and body colour set below, 5
// keeps his own materials, and 27 lies past the footballers and keeps his as well. All three must
// still be switched on.
TEST_F(XrayBaggageLevelTest, PassengersAreDressedByTheirRange) {
    XrayBaggageLevels l = Level({false, false, false}, {21, 5, 27});
    l.levelCharacters[0].footballerTeamID = CharacterSelect::FootballTeams::Brazil;
    l.levelCharacters[0].bodyColor = CharacterSelect::BodyColor::Dark;
    Enter(0, {l});
    XrayBaggageCharacterManager& chars = *level_->characterManager;
    const auto* footballer = chars.selector[21].Get();
    // Asserted, not expected, since the next line dereferences the shirt renderer.
    ASSERT_TRUE(footballer->footRef.forma);
    EXPECT_EQ(footballer->footRef.forma->sharedMaterials().front()->name, "Brazil shirt");
    EXPECT_EQ(footballer->bodyRef.head->sharedMaterials().front()->name, "Dark head");
    const auto* plain = chars.selector[5].Get();
    EXPECT_EQ(plain->bodyRef.head->sharedMaterials().front()->name, "Head 0") << "only accessories for a default passenger";
    EXPECT_EQ(chars.selector[27]->bodyRef.head->sharedMaterials().front()->name, "Head 0") << "above 25 stays undressed";
    for (int32_t c : {21, 5, 27}) EXPECT_TRUE(chars.GetCharacter(c)->gameObject().activeSelf());
}

// The level and ad settings, together with a last interstitial dated an hour back, let the first
// press open an ad. The decision then stays pending until the ad closes.
TEST_F(XrayBaggageLevelTest, PressesWhileADecisionWaitsOnItsInterstitialAreIgnored) {
    DataModel::CurrentLevel().SetValue(14);
    DataModel::InLevelAds().SetValue(1);
    DataModel::AdsStartsFrom().SetValue(0);
    Enter(0, {Level({false, false, false})});
    ASSERT_TRUE(WaitForDecision());
    ads->interstitialReady = true;
    ZeltaSDK::AdManager::SetLastInterstitial(engine::DateTime::Now().AddSeconds(-3600));
    ui->LetGoButtonEvent();
    ASSERT_TRUE(ads->InterstitialOnScreen());
    EXPECT_TRUE(ui->DecisionPending());
    // Both buttons are tried while the ad is up. If either press got through, the takedown counter
    // would pass 1 after the ad closes.
    ui->ArrestButtonEvent();
    ui->LetGoButtonEvent();
    ads->CloseInterstitial();
    world.Step();
    EXPECT_EQ(game->correctDecisions, 1) << "one passenger, one decision";
    EXPECT_EQ(DataModel::BaggageAnimationCounter().Value(), 1);
}

// The quest table counts a guilty passenger three times: twice on the screen, once at the decision.
TEST_F(XrayBaggageLevelTest, AGuiltyPassengerLogsTheBaggageQuestThreeTimesAnInnocentOneNever) {
    auto* quests = ZeltaSDK::QuestSystem::Instance();
    ASSERT_TRUE(quests);
    ZeltaSDK::Quest quest;
    // This quest is the only daily one, so its progress is entry 0 of QuestDatas. The target of 20
    // is well above the three steps logged here, so the quest cannot fill up during the test.
    quest.questEnum = ZeltaSDK::QuestEnum::QuestID_24;
    quest.totalAmount = 20;
    quests->currentDailyQuests = {quest};
    DataModel::QuestDatas().SetValue(std::make_shared<std::vector<int32_t>>(3, 0));
    Enter(0, {Level({false, true, false})});
    Decide(true);
    EXPECT_EQ(DataModel::QuestDatas().Item(0), 0);
    // Waiting for this decision lets the second passenger's scan run, which logs two steps; the
    // arrest adds the third. The check before it reads 0 because only one step has passed since
    // the first decision.
    Decide(false);
    EXPECT_EQ(DataModel::QuestDatas().Item(0), 3);
}

// The captain's flag must be raised before the level is initialised, as that is when the first
// passenger starts. Raising it again after the first decision must hold nobody.
TEST_F(XrayBaggageLevelTest, TheNarratorHoldsOnlyTheFirstPassenger) {
    CaptainController* captain = CaptainController::instance();
    ASSERT_TRUE(captain);
    Enter(0, {Level({false, false, false})});
    captain->captainInUse = true;
    game->OnLevelInit();
    world.StepSeconds(8.0);
    EXPECT_FALSE(ui->ArrestPanelShown()) << "the first bag waits for the narrator";
    captain->captainInUse = false;
    Decide(true);
    captain->captainInUse = true;
    ASSERT_TRUE(WaitForDecision()) << "the second passenger does not wait";
    // Steps count from zero, so 1 is the second passenger.
    EXPECT_EQ(level_->currentStep, 1);
    captain->captainInUse = false;
}

}  // namespace
}  // namespace xray_baggage_test
