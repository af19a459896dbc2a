// The body cabin played in the real scene: the men and resister pattern by cabin number, the
// decisions' scores, the frisk's analysis, the knife scene and the fight's end, the locked and free
// taser, and the guard on a decision waiting for its interstitial.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/ScenePaths.h"
#include "flow/levels/LevelManager.h"
#include "minigames/checkpoint/XrayKabinCollider.h"
#include "minigames/checkpoint/XrayKabinController.h"
#include "minigames/checkpoint/XrayKabinMenManager.h"
#include "minigames/checkpoint/XrayKabinUI.h"
#include "minigames/checkpoint/xraybody/XrayBodyScene.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"
#include "minigames/shared/fightkit/TazerManager.h"
#include "minigames/shared/handsearch/XrayKabinHandSearch.h"
#include "progression/QuestSystem.h"
#include "services/ads/AdManager.h"

namespace xray_body_test {
namespace {

using ZeltaSDK::DataModel;
using K = XrayKabinController::FindItem;

// Plays the body cabin in its real scene, from the line of three men to the result panel. Enter
// stores the cabin number, loads the scene and caches the controller, the men manager and the UI,
// so it has to come before the other helpers. WaitForDecision then brings the current man into the
// cabin, Tap presses a button by its scene path, and FriskAll and FightAndWin shortcut the search
// and the fight. The tests move simulated time to just before and just after a delay to pin down
// when something happens.
class XrayBodyLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kScene = XrayBody::XrayBodyScene::kSceneName;

    XrayBodyLevelTest() {
        engine::SceneRegistry::Register(kScene, XrayBody::XrayBodyScene::Build);
        world.StepSeconds(1.0);
    }

    XrayKabinController& Enter(int32_t cabin) {
        // Stored before the load, because the stage, the three men and the resister pattern follow
        // from this number.
        DataModel::XrayKabinNumber().SetValue(cabin);
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, 5);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        controller = engine::FindObjectOfType<XrayKabinController>();
        // An exception stops the test at once; without a controller the two lines below would
        // dereference null.
        if (!controller) throw std::runtime_error("the cabin did not load");
        men = controller->menManager.Get();
        ui = controller->kabinUI.Get();
        return *controller;
    }

    // Until the man in the cabin has been scanned and the first decision shows.
    bool WaitForDecision() {
        // Also stops when the cabin has ended, so a finished cabin gives false at once instead of
        // running through the whole step limit.
        return world.StepUntil([&] { return ui->ilkKararBtns->activeSelf() || ui->Ended(); }, 900) && !ui->Ended();
    }

    void Tap(const std::string& path) {
        const std::string full = "XrayKabinUI/" + path;
        scene_paths::TapAt(world, scene_paths::FindInScene(kScene, full), full);
    }

    // Reports every laid-out zone as found, as the frisk does.
    void FriskAll() {
        // Unused zones are inactive and are skipped, so the number of reports matches the items
        // laid out for this man. The camera's position stands in for the point the ray would have
        // hit.
        for (const auto& zone : men->itemColliders)
            if (zone->gameObject().activeSelf()) men->OnRayTriggerEnter(zone->Item, zone->ItemPos, men->camTra->position());
    }

    // The knife scene's tool buttons, the baton, and the kit's end once he is subdued.
    void FightAndWin() {
        // The tool buttons stay hidden until kResistWait has passed after the knife is drawn, so
        // an earlier tap would find nothing to press. The extra 0.1 s steps past that limit.
        world.StepSeconds(XrayKabinUI::kResistWait + 0.1f);
        Tap("SuspectButtons/BatonButton");
        // The baton fight is not played: its manager is hidden and the handler for a won fight is
        // called directly.
        ui->batonManager->gameObject().SetActive(false);
        ui->OnArrestFinish();
    }

    // The animator sits somewhere below the man's root object, and the name belongs to the root.
    std::string ManName() const { return XrayKabinMenManager::RootOf(men->CurrentMenAnimator())->gameObject().name; }
    bool Resisting() const { return ui->Resisting(); }

    XrayKabinController* controller = nullptr;
    XrayKabinMenManager* men = nullptr;
    XrayKabinUI* ui = nullptr;
};

// Each cabin starts three men further on, counted modulo seven. Cabin 2 starts at 6, which gives
// Gorbleton and then the first two again; cabin 3 starts at 9, which is 2, so Mateo; cabin 10
// starts at 30, which is again 2. Cabins 2 and 10 share a stage but differ in men and pattern, so
// the stage, the men and the pattern do not repeat together.
TEST_F(XrayBodyLevelTest, TheCabinNumberPicksTheStageThreeMenInTurnAndTheResisterPattern) {
    struct Case {
        int32_t cabin;
        const char* stage;
        std::vector<std::string> men;
        bool resisting;
    };
    // Seven men: the triples run on from the start of the list after its end.
    const Case cases[] = {
        {0, "Lunch break", {"Oliver", "Lucas", "Mateo"}, true},
        {1, "Holiday rush", {"Hugo", "Viktor", "Emil"}, false},
        {2, "Toy fair", {"Gorbleton", "Oliver", "Lucas"}, false},
        {3, "Night flight", {"Mateo", "Hugo", "Viktor"}, true},
        {10, "Toy fair", {"Mateo", "Hugo", "Viktor"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cabin);
        Enter(c.cabin);
        EXPECT_EQ(controller->SelectedStage()->name, c.stage);
        EXPECT_EQ(controller->SelectedResisterPattern(), c.resisting);
        std::vector<std::string> shown;
        // Collects the men that are switched on, whatever their place in the list; the loop below
        // then checks their order through ManOfCabin.
        for (const auto& man : men->menAnimators)
            if (XrayKabinMenManager::RootOf(man.Get())->gameObject().activeSelf())
                shown.push_back(XrayKabinMenManager::RootOf(man.Get())->gameObject().name);
        EXPECT_EQ(shown.size(), 3u) << "only the cabin's three stand in line";
        for (int32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(XrayKabinMenManager::RootOf(men->menAnimators[men->ManOfCabin(k)].Get())->gameObject().name, c.men[k]);
        }
        ASSERT_TRUE(WaitForDecision());
        EXPECT_EQ(ManName(), c.men[0]);
        EXPECT_TRUE(men->CurrentMenAnimator()->GetCurrentAnimatorStateInfo(0).IsName("elkaldir"));
        // The first decision must not open before the man has reached the centre of the cabin.
        EXPECT_NEAR(XrayKabinMenManager::RootOf(men->CurrentMenAnimator())->localPosition().z, men->kabinCenterPos, 1e-3f);
    }
}

// A wrong decision costs 0.3, so a full score drops to 0.7, and a right one leaves it alone.
// Arresting an armed man in a resisting cabin is right too, but it opens the knife scene instead
// of finishing his turn.
TEST_F(XrayBodyLevelTest, EachDecisionScoresByWhatTheManCarries) {
    struct Case {
        const char* what;
        int32_t cabin, man;
        bool arrest;
        float percentage;
        bool knife;
    };
    const Case cases[] = {
        {"harmless released", 0, 0, false, 1.0f, false},
        {"harmless arrested", 0, 0, true, 0.7f, false},
        {"a pistol released", 0, 1, false, 0.7f, false},
        {"a pistol arrested in a resisting cabin: the knife, no score yet", 0, 1, true, 1.0f, true},
        {"nothing on him released", 0, 2, false, 1.0f, false},
        {"nothing on him arrested", 0, 2, true, 0.7f, false},
        {"two harmful arrested in a calm cabin", 1, 1, true, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.cabin);
        // Earlier men are judged correctly to reach the one under test. For the third man of cabin
        // 0 this includes the second man's pistol, whose arrest starts a fight that has to be won
        // before the line moves on.
        for (int i = 0; i < c.man; ++i) {
            ASSERT_TRUE(WaitForDecision());
            // Right decisions up to the man under test.
            Tap(controller->hasHarmful ? "Decisions/ArrestButton" : "Decisions/ReleaseButton");
            if (Resisting()) FightAndWin();
        }
        ASSERT_TRUE(WaitForDecision());
        // Puts the score back to full so that only the decision under test can change it.
        controller->SetGameSuccessPercentage(1.0f);
        // Taken before the tap, because the turn can pass to the next man within the same frame
        // and WhichMen would then name him.
        const int32_t who = men->WhichMen();
        Tap(c.arrest ? "Decisions/ArrestButton" : "Decisions/ReleaseButton");
        EXPECT_FLOAT_EQ(controller->GameSuccessPercentage(), c.percentage);
        EXPECT_EQ(Resisting(), c.knife);
        EXPECT_FALSE(ui->ilkKararBtns->activeSelf());
        if (c.knife) {
            EXPECT_EQ(men->MenSira, c.man) << "the turn waits for the fight";
            EXPECT_TRUE(men->CurrentMenAnimator()->GetCurrentAnimatorStateInfo(0).IsName("bicak"));
            EXPECT_TRUE(ui->suspectTutorial->activeSelf());
            // Together with the next wait this brackets the 2 s delay: the buttons are hidden at
            // 1.9 s and shown at 2.1 s, when the tutorial gives way to them.
            world.StepSeconds(1.9);
            EXPECT_FALSE(ui->suspectButtons[0]->activeSelf());
            world.StepSeconds(0.2);
            EXPECT_TRUE(ui->suspectButtons[0]->activeSelf());
            EXPECT_FALSE(ui->suspectTutorial->activeSelf());
            // A man with a drawn knife is neither cuffed nor led out yet, so the checks below do
            // not apply to him.
            continue;
        }
        EXPECT_EQ(ui->kelepces[who]->activeSelf(), c.arrest);
        // Turned the short way: a released man ends at +30 degrees, an arrested one at -30.
        world.StepSeconds(XrayKabinMenManager::kTurnTime + 0.05f);
        const engine::Quaternion turned = XrayKabinMenManager::RootOf(men->menAnimators[who].Get())->localRotation();
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation. Above 0.999 means within about 5 degrees; a man turned to the wrong side would
        // be 60 degrees off and give about 0.87.
        EXPECT_GT(std::abs(engine::Quaternion::Dot(turned, engine::Quaternion::Euler(0, c.arrest ? -30.0f : 30.0f, 0))), 0.999f);
        if (c.man < 2) {
            EXPECT_EQ(men->MenSira, c.man + 1) << "the next man steps up in the same frame";
        } else {
            EXPECT_TRUE(ui->Ended());
        }
        // Adds up with the wait above to kGoTime plus 0.05 s since the decision, just after the
        // man should have left.
        world.StepSeconds(XrayKabinMenManager::kGoTime - XrayKabinMenManager::kTurnTime);
        EXPECT_FALSE(XrayKabinMenManager::RootOf(men->menAnimators[who].Get())->gameObject().activeSelf()) << "gone";
    }
}

// The three men carry something harmless, a pistol and nothing, so arrest, release, arrest is
// wrong each time. The score goes 1.0, 0.7, 0.4, 0.1, while the saved cabin number stays at 0
// until the last man is decided.
TEST_F(XrayBodyLevelTest, ThreeWrongDecisionsEndAtTheFloorAndTheCounterMovesOnlyAfterTheThird) {
    Enter(0);
    const char* wrong[] = {"Decisions/ArrestButton", "Decisions/ReleaseButton", "Decisions/ArrestButton"};
    const float after[] = {0.7f, 0.4f, 0.1f};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(WaitForDecision());
        if (i == 1) controller->_resisterPatterns.fill(false);  // his pistol would start a fight
        Tap(wrong[i]);
        EXPECT_NEAR(controller->GameSuccessPercentage(), after[i], 1e-5f);
        EXPECT_EQ(DataModel::XrayKabinNumber().Value(), i < 2 ? 0 : 1);
    }
    // Without the floor this would be 0.1 - 0.3 = -0.2; the setter has to hold it at 0.1.
    controller->SetGameSuccessPercentage(controller->GameSuccessPercentage() - 0.3f);
    EXPECT_FLOAT_EQ(controller->GameSuccessPercentage(), 0.1f) << "never below the floor";
    world.StepSeconds(1.9);
    EXPECT_FALSE(Shown(kSuccess)) << "the panel waits 2 s";
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 60));
}

// Follows one search from the button to the analysis panel. The second man of cabin 1 carries two
// harmful items, which fill two rows but move the quest on by a single step.
TEST_F(XrayBodyLevelTest, ASearchListsTheFoundItemsAndLogsTheHarmfulQuestOnce) {
    auto* quests = ZeltaSDK::QuestSystem::Instance();
    ASSERT_TRUE(quests);
    ZeltaSDK::Quest quest;
    quest.questEnum = ZeltaSDK::QuestEnum::QuestID_20;
    quest.totalAmount = 10;
    quests->currentDailyQuests = {quest};
    DataModel::QuestDatas().SetValue(std::make_shared<std::vector<int32_t>>(3, 0));

    Enter(1);
    ASSERT_TRUE(WaitForDecision());
    Tap("Decisions/ReleaseButton");  // the first man, not searched: nothing logged
    ASSERT_TRUE(WaitForDecision());
    EXPECT_EQ(men->TotalFoundItemCount, 2);
    Tap("Decisions/SearchButton");
    // The search swaps the tablet for the hands.
    EXPECT_TRUE(men->eller->activeSelf());
    EXPECT_FALSE(men->rayTablet->activeSelf());
    // The hands are not searching from the first frame; the wait lets them become active before
    // any zone is reported.
    world.StepSeconds(0.6);
    ASSERT_TRUE(men->ellerSearch->_isActive);
    FriskAll();
    // Reporting the last zone ends the search within the same call: the man already reacts and the
    // hands are gone before any more time passes.
    EXPECT_TRUE(men->CurrentMenAnimator()->GetCurrentAnimatorStateInfo(0).IsName("scare"));
    EXPECT_FALSE(men->eller->activeSelf());
    world.StepSeconds(1.9);
    EXPECT_FALSE(ui->endGamePanel->activeSelf()) << "the analysis waits 2 s";
    world.StepSeconds(0.2);
    ASSERT_TRUE(ui->endGamePanel->activeSelf());
    EXPECT_EQ(ui->foundItemTxts[0]->text(), Text(6710));
    EXPECT_EQ(ui->foundItemTxts[1]->text(), Text(6711));
    EXPECT_EQ(ui->foundItemBackImgs[0]->sprite, ui->harmfulBackSprite);
    // Only two items were found, so the third row is hidden as a whole through its parent.
    EXPECT_FALSE(ui->foundItemImgs[2]->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(DataModel::QuestDatas().Item(0), 1) << "two harmful rows, one quest step";
}

// The second man of cabin 2 has four items on his list but only three are laid out. The item that
// is cut must count nowhere: not in the total, not as harmful and not in the score.
TEST_F(XrayBodyLevelTest, ALongItemListIsCutAtTheStagesPassengerCount) {
    Enter(2);
    ASSERT_TRUE(WaitForDecision());
    Tap("Decisions/ReleaseButton");
    ASSERT_TRUE(WaitForDecision());
    // Pizza, tomato, toy train shown; the bomb behind them is never laid out.
    EXPECT_EQ(men->TotalFoundItemCount, 3);
    EXPECT_FALSE(controller->hasHarmful);
    std::vector<std::string> sprites;
    for (const auto& img : men->tabletItemImgs)
        if (img->gameObject().activeSelf()) sprites.push_back(img->sprite);
    EXPECT_EQ(sprites, (std::vector<std::string>{"xray_item_Pizza", "xray_item_Domates", "xray_item_Tren"}));
    // The first man's release may have changed the score, so it is set to full before the decision
    // being checked.
    controller->SetGameSuccessPercentage(1.0f);
    Tap("Decisions/ReleaseButton");
    EXPECT_FLOAT_EQ(controller->GameSuccessPercentage(), 1.0f) << "the bomb past the cut does not count";
}

// Two edge cases in one cabin: an item kind that the catalogue does not know, and a man whose item
// list is empty.
TEST_F(XrayBodyLevelTest, AManWithoutItemsRefusesTheSearchAndAMissingKindIsLeftOutWithAnError) {
    Enter(0);
    ASSERT_TRUE(WaitForDecision());
    // A kind the catalogue lacks: the slot stays empty and the rest is laid out.
    auto sink = std::make_shared<engine::MemoryLogSink>();
    engine::Debug::AddSink(sink);
    // The kind is removed after the cabin has loaded, so the man has to be brought in again for
    // his items to be laid out from the shortened catalogue.
    std::erase_if(controller->itemSet, [](const XrayKabinController::Item& i) { return i.itemType == K::Hamburger; });
    men->StartMenCome();
    engine::Debug::RemoveSink(sink);
    EXPECT_TRUE(sink->Contains("the catalogue lacks Hamburger"));
    // The missing kind leaves a gap and the others do not move up: slot 0 stays empty, the cup
    // keeps slot 1, and only the cup is counted.
    EXPECT_EQ(men->TotalFoundItemCount, 1);
    EXPECT_FALSE(men->tabletItemImgs[0]->gameObject().activeSelf());
    EXPECT_TRUE(men->itemColliders[1]->gameObject().activeSelf());
    EXPECT_EQ(men->itemColliders[1]->Item.itemType, K::Kupa);

    ASSERT_TRUE(WaitForDecision());
    Tap("Decisions/ReleaseButton");
    ASSERT_TRUE(WaitForDecision());
    Tap("Decisions/ReleaseButton");
    ASSERT_TRUE(WaitForDecision());
    EXPECT_EQ(men->TotalFoundItemCount, 0);
    // The search button already looks passive, but it still answers a tap, with a toast instead of
    // a search.
    EXPECT_EQ(ui->searchTxt->color, ui->passiveColor);
    Tap("Decisions/SearchButton");
    EXPECT_EQ(LastToast(), Text(749));
    EXPECT_TRUE(ui->ilkKararBtns->activeSelf()) << "the first decision stays open";
    EXPECT_FALSE(men->eller->activeSelf());
}

// Viktor is the third man of cabin 3, so winning his fight also ends the cabin. The first two are
// released only to reach him.
TEST_F(XrayBodyLevelTest, AWonFightCuffsTheManReportsAWantedOneAndEndsTheCabinFourSecondsLater) {
    DataModel::WantedPersonCaptured().SetValue(std::make_shared<std::vector<int32_t>>(9, 0));
    Enter(3);
    ASSERT_TRUE(WaitForDecision());
    Tap("Decisions/ReleaseButton");
    ASSERT_TRUE(WaitForDecision());
    Tap("Decisions/ReleaseButton");
    ASSERT_TRUE(WaitForDecision());
    EXPECT_EQ(ManName(), "Viktor");
    // Kept from before the fight, to check the cuffs of the right man afterwards.
    const int32_t viktor = men->WhichMen();
    Tap("Decisions/ArrestButton");
    ASSERT_TRUE(Resisting());
    EXPECT_EQ(ui->selectedSuspect.Get(), men->CurrentMenAnimator());
    world.StepSeconds(2.1);
    Tap("SuspectButtons/BatonButton");
    EXPECT_TRUE(ui->batonManager->gameObject().activeSelf());
    EXPECT_FALSE(ui->suspectButtons[0]->activeSelf());
    // The fight kit's end (its own tests play the fight).
    ui->OnArrestFinish();
    EXPECT_EQ(DataModel::WantedPersonCaptured().Item(static_cast<int32_t>(WantedPersonEnum::Level_Xray_HapMan)), 1);
    EXPECT_TRUE(ui->surrenderObject->activeSelf());
    EXPECT_TRUE(ui->kelepces[viktor]->activeSelf());
    // The cabin number moves on as soon as the fight is won, not when the result panel opens.
    EXPECT_EQ(DataModel::XrayKabinNumber().Value(), 4);
    world.StepSeconds(1.05);
    EXPECT_FALSE(ui->surrenderObject->activeSelf());
    // 1.05 s and 2.8 s make 3.85 s since the fight's end, just short of the 4 s the panel waits.
    world.StepSeconds(2.8);
    EXPECT_FALSE(Shown(kSuccess)) << "the panel waits 4 s after a fight";
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 60));
    EXPECT_EQ(success->_goldAmount, success->_staticGoldAmount);

    // A continued lost fight moves this counter on, not the border's.
    auto* counter = engine::FindObjectOfType<ResisterHitManager>(true);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->CounterOnLoss(), ResisterHitManager::LostLevelCounter::XrayKabin);
}

// The counterpart of the won fight above: here the arrest goes through without a knife, and the
// wanted man's entry must stay at 0.
TEST_F(XrayBodyLevelTest, AWantedManCuffedWithoutAFightIsNotReported) {
    DataModel::WantedPersonCaptured().SetValue(std::make_shared<std::vector<int32_t>>(9, 0));
    Enter(2);  // Gorbleton first, with a saw, in a calm cabin
    ASSERT_TRUE(WaitForDecision());
    Tap("Decisions/ArrestButton");
    EXPECT_FALSE(Resisting());
    EXPECT_EQ(DataModel::WantedPersonCaptured().Item(static_cast<int32_t>(WantedPersonEnum::Xray_Gorbleton)), 0);
}

TEST_F(XrayBodyLevelTest, TheTaserIsGreyAndDeafWhileLockedAndAFreeUseIsSpentAtOnce) {
    auto map = std::make_shared<ZeltaSDK::RemoteConfigResponse::ConfigMap>();
    // The level in the config counts from zero while the label counts from one, so 9 is shown as
    // Lvl.10 below.
    map->emplace("lockvidBtn_enabled", sdk::remoteconfig::ConfigValue(R"([{"btnName":"tazer","leveltoActive":9}])",
                                                                      sdk::remoteconfig::ValueSource::RemoteValue));
    ZeltaSDK::RemoteConfigResponse response;
    response.remoteConfig = map;
    response.isSuccess = true;
    game->SetFirebaseRemoteConfigDatas(response);
    world.StepSeconds(1.0);
    struct Case {
        const char* what;
        int32_t currentLevel;
        bool free;
        bool armed;
    };
    // A free tool leaves its look as it was, so the free case comes first, on a fresh panel.
    const Case cases[] = {{"free", 12, true, true}, {"locked", 4, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataModel::CurrentLevel().SetValue(c.currentLevel);
        // Grants or removes the free use before the cabin loads, so the fight's tool buttons find
        // it already set.
        game->SetButtonState(DailyReward::RewardType::Tazer, c.free);
        Enter(0);
        ASSERT_TRUE(WaitForDecision());
        // The first man carries nothing harmful; the second has the pistol that starts the fight
        // in this resisting cabin.
        Tap("Decisions/ReleaseButton");
        ASSERT_TRUE(WaitForDecision());
        Tap("Decisions/ArrestButton");
        ASSERT_TRUE(Resisting());
        world.StepSeconds(2.1);
        const bool locked = !c.free;
        EXPECT_EQ(ui->tazerLockObj->activeSelf(), locked);
        EXPECT_FLOAT_EQ(ui->tazerMat->GetFloat("_GrayscaleAmount"), locked ? 1.0f : 0.0f);
        if (locked) {
            EXPECT_EQ(ui->tazerLvlTxt->text(), "Lvl.10");
        }
        Tap("SuspectButtons/TaserButton");
        // A tap on the locked taser changes nothing: its manager stays off and the tool buttons
        // remain. A free one arms it and hides them.
        EXPECT_EQ(ui->tazerManager->gameObject().activeSelf(), c.armed);
        EXPECT_EQ(ui->suspectButtons[0]->activeSelf(), !c.armed);
        // Holds in both cases for different reasons: the free use has just been spent, and the
        // locked case never had one.
        EXPECT_FALSE(game->GetButtonState(DailyReward::RewardType::Tazer));
        if (c.armed) {
            EXPECT_TRUE(ui->tazerVideoObject->activeSelf()) << "the badge shows once the free use is spent";
        }
    }
}

// The first half holds a release behind an ad and presses all three decision buttons meanwhile.
// The second half shows that an arrest that starts a fight does not go through an ad, even with
// the same ad settings.
TEST_F(XrayBodyLevelTest, PressesWhileAReleaseWaitsOnItsInterstitialAreIgnored) {
    DataModel::CurrentLevel().SetValue(14);
    DataModel::InLevelAds().SetValue(1);
    DataModel::AdsStartsFrom().SetValue(0);
    Enter(0);
    ASSERT_TRUE(WaitForDecision());
    ads->interstitialReady = true;
    ZeltaSDK::AdManager::SetLastInterstitial(engine::DateTime::Now().AddSeconds(-3600));
    ui->OnReleaseButtonClick();
    ASSERT_TRUE(ads->InterstitialOnScreen());
    EXPECT_TRUE(ui->DecisionPending());
    // Calling the handlers directly tests their own guard, whatever the ad covers on the screen.
    ui->OnReleaseButtonClick();
    ui->OnArrestButtonClick();
    ui->OnSearchButtonClick();
    EXPECT_EQ(men->MenSira, 0);
    ads->CloseInterstitial();
    world.Step();
    // The turn moves only when the ad closes, and by one man, so the second release was dropped
    // and not queued. An accepted arrest of this harmless man would also have cost 0.3 of the
    // score.
    EXPECT_EQ(men->MenSira, 1) << "one decision, one man";
    EXPECT_FLOAT_EQ(controller->GameSuccessPercentage(), 1.0f);
    EXPECT_FALSE(ui->kelepces[0]->activeSelf()) << "the ignored arrest cuffed nobody";

    // The man with the pistol in this resisting cabin draws his knife at once: no interstitial.
    ASSERT_TRUE(WaitForDecision());
    // Forgets the calls made for the release, so that the count below covers this arrest alone.
    ads->calls.clear();
    ui->OnArrestButtonClick();
    EXPECT_TRUE(Resisting());
    EXPECT_FALSE(ads->InterstitialOnScreen());
    EXPECT_EQ(ads->Count("ShowIntersititial"), 0);
}

}  // namespace
}  // namespace xray_body_test
