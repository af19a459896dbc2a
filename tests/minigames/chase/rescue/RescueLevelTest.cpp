// The rescue level in the shipped main scene, entered as the shooting operation enters it while no
// stadium mission scene is listed: the minigun offer, the start and its order, the start weapon,
// the HUD, the end of the level, and the tutorial's dummies.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/levels/LevelManager.h"
#include "minigames/chase/rescue/PathController.h"
#include "minigames/chase/rescue/PlayerVitality.h"
#include "minigames/chase/rescue/RescueBotPool.h"
#include "minigames/chase/rescue/RescueCameraController.h"
#include "minigames/chase/rescue/RescueDummy.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "minigames/chase/rescue/RescuePlayer.h"
#include "minigames/chase/rescue/RescueScene.h"
#include "minigames/chase/rescue/RescueSkinController.h"
#include "minigames/chase/rescue/RescueTutorial.h"
#include "minigames/chase/rescue/RescueUIManager.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"
#include "minigames/chase/rescue/SwatGunPopup.h"
#include "minigames/chase/rescue/WorldTextPool.h"

namespace rescue_level_test {
namespace {

using namespace Rescue;
using ZeltaSDK::DataModel;

// Most tests here play the level the way a player does: they enter it through the transition,
// answer the minigun offer, then drive the level's objects and read back the HUD, the sounds and
// the result panels. Enter has to come first, because the popup and HUD helpers go through the
// level pointer it stores. Time moves only when a test steps the world, so delays are checked just
// before and just after they run out. Tests that play several attempts in one world compare sound
// counts before and after, since the play history adds up. The tutorial tests at the end use a
// second fixture, which builds a small level by hand instead of loading the scene.
class RescueLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    RescueLevelTest() {
        engine::SceneRegistry::Register(RescueScene::kSceneName, RescueScene::Build);
        world.StepSeconds(1.0);
    }

    // Runs the transition until the screen is uncovered, then looks up the level that was loaded.
    // It throws when there is none, because a fatal gtest assertion cannot be used in a function
    // that returns a value. Each call replaces the stored level, so a test that enters again must
    // take the new reference.
    RescueLevelManager& Enter() {
        // The shooting operation loads the rescue only while no stadium mission scene is listed.
        LevelManager::instance()->stadiumMissionScenes.clear();
        transition->Show(Transition::LoadType::OperationShoot, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        level = engine::FindObjectOfType<RescueLevelManager>();
        if (!level) throw std::runtime_error("the rescue level did not load");
        return *level;
    }
    // Dereferences the level, so it is valid only after Enter and while that level is still
    // loaded.
    SwatGunPopup& Popup() const { return *level->swatGunPopup; }
    RescueUIManager& Hud() const { return *level->rescueUI; }
    // The offer shown again, as a new attempt shows it.
    void ShowOfferAgain() const {
        // The offer may be open or already closed at this point. Switching it off first makes the
        // next line a real activation in both cases.
        Popup().gameObject().SetActive(false);
        Popup().gameObject().SetActive(true);
    }
    // Reads the weapon on the officer's third-person model, which is separate from the
    // first-person holder the player has in hand.
    int32_t ThirdPersonWeapon() const { return level->skinController->ShownWeaponID(); }
    // Plays of a clip by the sound manager's sources.
    static int Plays(const std::string& clip) {
        // Without a sound manager the result is -1, so a test that expects a count of 0 or 1 fails
        // instead of passing on silence.
        auto* sounds = ZeltaSDK::SoundManager::instance();
        if (!sounds) return -1;
        int plays = 0;
        // The whole play history of each source is counted, not just what is playing now. Callers
        // that repeat an attempt have to subtract the count they took before it.
        for (const auto* source : sounds->GetComponentsInChildren<engine::AudioSource>(true))
            for (const auto& e : source->history()) plays += e.kind == engine::AudioEvent::Kind::Play && e.clip == clip;
        return plays;
    }

    // Null until Enter sets it, and Enter does not clear it when a level unloads.
    RescueLevelManager* level = nullptr;
};

TEST_F(RescueLevelTest, TheStartBuildsThePathBeforeTheLevelStartReceiversAndShowsTheBotCount) {
    RescueLevelManager& l = Enter();
    EXPECT_FALSE(l.transitionGO->activeSelf());
    for (const auto& env : l.EnvGO) EXPECT_FALSE(env->activeSelf());
    EXPECT_TRUE(l.LevelStatusLine().find("offer: minigun") != std::string::npos) << l.LevelStatusLine();

    // A level of 12 bots; recording receivers added after the scene's own.
    for (int i = 0; i < 3; ++i) l.currentLevel.botProfiles.push_back(l.currentLevel.botProfiles.back());
    // Three copies of the last profile make 12, so the level came with 9. The "/12" checked below
    // therefore cannot come from the count the scene was loaded with.
    ASSERT_EQ(l.currentLevel.botProfiles.size(), 12u);
    // Each receiver notes a HUD or path value at the moment it is called, so the list shows the
    // order of the events and also what was already done when each one fired.
    std::vector<std::string> order;
    l.OnReset.AddListener([&] { order.push_back("reset, ammo " + Hud().ammoText->text()); });
    l.OnLevelStart_LevelData.AddListener([&](const LevelData&) { order.push_back("level data"); });
    l.OnLevelStart.AddListener([&] {
        order.push_back("level start, point " + std::to_string(l.pathController->CurrentPoint()));
    });
    l.OnLevelStartHumanoidData.AddListener([&](const RescueSkinData&) {
        order.push_back("humanoid, count " + Hud().enemyTotalCountText->text());
    });
    // A leftover value, so that "ammo 0" in the first entry proves the HUD's own reset ran before
    // the recording receiver.
    Hud().ammoText->SetText("7");
    Popup().OnNoThanksBtnClick();
    // No frame is stepped after the click, so the whole start has to run inside it. The empty
    // count in the last entry shows that the total is written only after the humanoid event; it
    // reads "/12" once the click returns.
    EXPECT_EQ(order, (std::vector<std::string>{"reset, ammo 0", "level data", "level start, point 1", "humanoid, count "}));
    // The intro camera read point 1's duration from the path built before it.
    EXPECT_FLOAT_EQ(engine::FindObjectOfType<RescueCameraController>()->transitionDuration, 4.0f);
    EXPECT_EQ(Hud().enemyTotalCountText->text(), "/12");
    EXPECT_EQ(Hud().killedEnemyText->text(), "0");
    EXPECT_EQ(Hud().ammoText->text(), "0");
    EXPECT_FALSE(Popup().gameObject().activeSelf());
    EXPECT_EQ(l.pathController->CurrentPoint(), 1);
    EXPECT_EQ(l.botPool->activeBots.size(), 2u) << "point 1's starting bots";
    EXPECT_EQ(Plays("sfx_shooter_background"), 1);
    EXPECT_THROW(l.GetLevelCamera(), engine::NotSupported);
}

TEST_F(RescueLevelTest, TheStartWeaponIsTheOwnOneUnlessACompletedVideoWonTheMinigunForThisAttempt) {
    // Set before the level is entered, so the choice is stored by the time the offer is answered.
    DataModel::SelectedWeaponID().SetValue(7);
    RescueLevelManager& l = Enter();
    ads->rewardedReady = true;
    struct Attempt {
        std::string what;
        std::function<void()> choose;
        int32_t weapon;
    };
    // The four attempts run in this order on one loaded level. The last one declines right after
    // the minigun was won, which shows that the prize does not carry over.
    const std::vector<Attempt> attempts = {
        {"declined", [&] { Popup().OnNoThanksBtnClick(); }, 7},
        {"a video closed early",
         [&] {
             // Opening the offer only asks for the video. The result arrives through
             // CloseRewarded, where false means it was not watched to the end.
             Popup().OpenMiniGun();
             ads->CloseRewarded(false);
         },
         7},
        {"a video watched",
         [&] {
             Popup().OpenMiniGun();
             ads->CloseRewarded(true);
         },
         RescueScene::kMinigunID},
        {"the next attempt, declined", [&] { Popup().OnNoThanksBtnClick(); }, 7},
    };
    const RescueWeaponHolder* previous = nullptr;
    for (const Attempt& a : attempts) {
        ShowOfferAgain();
        // Made ready again for each attempt, so none depends on what an earlier video left behind.
        ads->rewardedReady = true;
        a.choose();
        world.Step(2);
        EXPECT_FALSE(Popup().gameObject().activeSelf()) << a.what;
        EXPECT_EQ(ThirdPersonWeapon(), a.weapon) << a.what;
        // At the first-person switch the arms and the officer take the same weapon.
        l.ActivateSystems();
        const RescueWeaponHolder* inHand = l.player->CurrentWeapon();
        ASSERT_TRUE(inHand) << a.what;
        EXPECT_EQ(inHand->weaponData.weaponID, a.weapon) << a.what;
        // The HUD must show a full magazine of the weapon in hand, so a weapon switch that forgot
        // the HUD would fail here.
        EXPECT_EQ(Hud().ammoText->text(), std::to_string(inHand->weaponData.maxAmmo)) << a.what;
        // The holder in hand before went back to the arsenal.
        if (previous && previous != inHand) {
            EXPECT_FALSE(previous->gameObject().activeSelf()) << a.what;
        }
        // Kept for the next attempt. The first two both use weapon 7 and may get the same holder,
        // which is why the check above skips a holder that is still in hand.
        previous = inHand;
        // Every end of the level takes the minigun back.
        l.LevelCompleted(true);
        EXPECT_FALSE(l.HasPreLevelWeapon()) << a.what;
    }
    // Just two of the four attempts open a video: the one closed early and the one watched.
    EXPECT_EQ(ads->Count("ShowRewarded"), 2);
    // Read after the last, declined attempt, so declining must leave the context stored for the
    // video as it was.
    const AmplitudeManager::Params context{{"context", "get_items"}, {"reward", "minigun"}, {"ad_type", "video"}};
    EXPECT_EQ(AmplitudeManager::StoredAdContext(AdTypeParam::Rewarded, false), context);
}

TEST_F(RescueLevelTest, TheOfferPressedTwiceBeforeTheVideoAnswersStartsTheLevelOnce) {
    RescueLevelManager& l = Enter();
    ads->rewardedReady = true;
    int starts = 0;
    l.OnLevelStart.AddListener([&] { ++starts; });
    Popup().OpenMiniGun();
    // The second press comes while the first video is still unanswered and must not ask for
    // another one.
    Popup().OpenMiniGun();
    // Longer than the three seconds after which the decline button appears, so the click below
    // comes at a time when a player could make it.
    world.StepSeconds(3.5);
    Popup().OnNoThanksBtnClick();
    // Neither the second press nor the decline may start the level while an answer is pending.
    EXPECT_EQ(starts, 0) << "the level waits for the video";
    EXPECT_TRUE(l.LevelStatusLine().find("waiting for the video") != std::string::npos) << l.LevelStatusLine();
    ads->CloseRewarded(true);
    world.Step(2);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ads->Count("ShowRewarded"), 1);
    EXPECT_EQ(ThirdPersonWeapon(), RescueScene::kMinigunID);
    EXPECT_EQ(l.botPool->activeBots.size(), 2u) << "one wave, not two";
}

TEST_F(RescueLevelTest, TheOffersBarsFollowTheWeaponsStatsAndItsDeclineAppearsAfterThreeSeconds) {
    Enter();
    struct Row {
        int32_t damage;
        float reFire, reload;
        int32_t ammo;
        // In the order damage, fire rate, reload, magazine, matching the slider array below.
        float bars[4];
    };
    // The rows fit damage / 35, 1 - reFire / 0.5, 1 - reload / 1.6 and ammo / 55, each held
    // between 0 and 1. For the last row that gives 7 / 35 = 0.2, 1 - 0.2 = 0.8, 1 - 0.75 = 0.25
    // and 11 / 55 = 0.2. The middle row goes past the limits: 70 damage stays at 1, and a reload
    // of 2.0 would give -0.25 but shows 0.
    for (const Row r : {Row{35, 0.25f, 0.8f, 55, {1, 0.5f, 0.5f, 1}}, Row{70, 0.75f, 2.0f, 0, {1, 0, 0, 0}},
                        Row{7, 0.1f, 1.2f, 11, {0.2f, 0.8f, 0.25f, 0.2f}}}) {
        // A reference, so the popup's own weapon is changed. The offer has to be shown again
        // afterwards for the bars to pick the values up.
        WeaponData& w = Popup().weapon.weaponData;
        w.damage = r.damage;
        w.reFireDuration = r.reFire;
        w.reloadSpeed = r.reload;
        w.maxAmmo = r.ammo;
        ShowOfferAgain();
        const engine::Slider* sliders[] = {Popup().damageSlider.Get(), Popup().firerateSlider.Get(),
                                           Popup().reloadSlider.Get(), Popup().magazineSlider.Get()};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(sliders[i]->value(), r.bars[i], 1e-5f) << "damage " << r.damage << ", bar " << i;
    }
    EXPECT_EQ(Popup().weaponImg->sprite, "minigun");
    EXPECT_FALSE(Popup().noThanksBtnObj->activeSelf());
    world.StepSeconds(2.0);
    // Shown again, the timer starts over.
    ShowOfferAgain();
    // By now 4.5 seconds have passed since the first wait began but only 2.5 since the offer was
    // last shown, so a timer that kept running would already have revealed the button. The next
    // 0.6 seconds bring it to 3.1.
    world.StepSeconds(2.5);
    EXPECT_FALSE(Popup().noThanksBtnObj->activeSelf());
    world.StepSeconds(0.6);
    EXPECT_TRUE(Popup().noThanksBtnObj->activeSelf());
}

TEST_F(RescueLevelTest, ShotgunStartWeaponsStaggerTheDamageTexts) {
    RescueLevelManager& l = Enter();
    // Ids 40 and 43 sit on either side of the shotguns 41 and 42, which pins both ends of that
    // range. The non-shotguns come after the shotguns, so the type must also be set back.
    for (const auto& [id, shotgun] : std::vector<std::pair<int32_t, bool>>{
             {41, true}, {42, true}, {4, true}, {1, false}, {12, false}, {40, false}, {43, false}}) {
        DataModel::SelectedWeaponID().SetValue(id);
        ShowOfferAgain();
        Popup().OnNoThanksBtnClick();
        EXPECT_EQ(l.textPool->weaponType == WeaponType::Shotgun, shotgun) << id;
    }
}

TEST_F(RescueLevelTest, TheHudColoursAmmoAndHealthFromWhiteToRed) {
    Enter();
    // The second argument works as a percentage: 50 gives green and blue of 0.5, and -20 below is
    // held at 0, which leaves pure red.
    Hud().UpdateAmmoText(6, 50);
    EXPECT_EQ(Hud().ammoText->text(), "6");
    EXPECT_EQ(Hud().ammoText->color, engine::Color(1, 0.5f, 0.5f, 1));
    Hud().UpdateAmmoText(0, -20);
    EXPECT_EQ(Hud().ammoText->color, engine::Color(1, 0, 0, 1));
    struct Row {
        float fraction, fill, tint;
    };
    // Fractions outside 0 to 1 are clamped for both the fill and the tint: 1.3 shows as a full
    // white bar and -0.5 as an empty red one.
    for (const Row r : {Row{1.3f, 1, 1}, Row{0.25f, 0.25f, 0.25f}, Row{-0.5f, 0, 0}}) {
        Hud().UpdatePlayerHealthUI(r.fraction);
        EXPECT_FLOAT_EQ(Hud().playerHealth->fillAmount(), r.fill) << r.fraction;
        EXPECT_EQ(Hud().playerHealth->color, engine::Color(1, r.tint, r.tint, 1)) << r.fraction;
    }
    // The reload fill runs once at a time and empties when done.
    Hud().ReloadFillBarAnimation(1.0f);
    world.StepSeconds(0.5);
    // Called while the first run is half done. The fill drops to 0 at once, so the new run
    // replaces the old one instead of running beside it.
    Hud().ReloadFillBarAnimation(1.0f);
    EXPECT_FLOAT_EQ(Hud().reloadImage->fillAmount(), 0.0f);
    // Had the first run survived, it would end about now. The second is halfway, where out-quad
    // gives 1 - (1 - 0.5)^2 = 0.75.
    world.StepSeconds(0.5);
    // Half the time with the default out-quad ease.
    EXPECT_NEAR(Hud().reloadImage->fillAmount(), 0.75f, 0.05f);
    // Takes the second run to 1.1 seconds, just past its length of 1.0.
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Hud().reloadImage->fillAmount(), 0.0f);
    // A fall counts on the HUD.
    Hud().IncreaseKilledEnemyCount();
    EXPECT_EQ(Hud().killedEnemyText->text(), "1");
}

TEST_F(RescueLevelTest, ALossClearsTheBotsPlaysTheCharactersHurtSoundAndOpensTheShootingFailPanel) {
    // Character 8 has the female hurt sound and character 0 the male one. Both passes share one
    // world, so the first has to leave the level completely before the second can enter.
    for (const auto& [character, female] : std::vector<std::pair<int32_t, bool>>{{8, true}, {0, false}}) {
        DataModel::SelectedCharacter().SetValue(character);
        // The fraction is there to tell truncation from rounding: 57.9 must become 57, not 58. It
        // is stored before Enter so that the new level starts from it.
        DataModel::SelectedCharacterHealth().SetValue(57.9f);
        RescueLevelManager& l = Enter();
        Popup().OnNoThanksBtnClick();
        EXPECT_EQ(l.vitality->baseHealthPoints, 57) << "the stored health, truncated";
        // Taken after the start and before the hit, so the differences below count only what the
        // hit played.
        const int femaleBefore = Plays("sfx_female_hit");
        const int maleBefore = Plays("sfx_male_hit");
        l.vitality->GetHit(6 * 60);  // enough even standing
        EXPECT_TRUE(l.botPool->activeBots.empty());
        EXPECT_EQ(Plays("sfx_female_hit") - femaleBefore, female ? 1 : 0) << character;
        EXPECT_EQ(Plays("sfx_male_hit") - maleBefore, female ? 0 : 1) << character;
        world.StepSeconds(1.2);
        // The panel must not open straight after the loss; the wait below then allows it up to 60
        // seconds.
        EXPECT_FALSE(Shown(kFail));
        ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 60)) << character;
        // The fail title may be any of the panel's weapon lines, so the test checks that it is one
        // of them and does not expect a fixed text.
        std::set<std::string> weaponLines;
        for (int32_t id : game->failPanel->weaponsLocalID) weaponLines.insert(Text(id));
        EXPECT_TRUE(weaponLines.count(game->failPanel->newTitle->text())) << game->failPanel->newTitle->text();
        world.Step(3);
        EXPECT_FALSE(engine::FindObjectOfType<RescueLevelManager>()) << "unloaded behind the panel";
        // Leaves the fail panel, so the next pass can enter from the main page.
        TapPath(kContinue);
        world.StepSeconds(2.0);
    }
}

TEST_F(RescueLevelTest, AWinShowsTheCompletionBannerAfterPointEightSecondsAndReportsNothing) {
    RescueLevelManager& l = Enter();
    Popup().OnNoThanksBtnClick();
    l.LevelCompleted(true);
    EXPECT_TRUE(l.botPool->activeBots.empty());
    EXPECT_EQ(Plays("sfx_shooter_success"), 1);
    // Together with the 0.2 seconds below this brackets the banner's delay: still hidden at 0.7,
    // shown at 0.9.
    world.StepSeconds(0.7);
    EXPECT_FALSE(l.transitionGO->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_TRUE(l.transitionGO->activeSelf());
    // Enough extra time for a result panel to turn up if the win had wrongly opened one.
    world.StepSeconds(3.0);
    EXPECT_FALSE(Shown(kSuccess));
    EXPECT_FALSE(Shown(kFail));
    EXPECT_TRUE(engine::FindObjectOfType<RescueLevelManager>()) << "the close button leaves";
}

TEST_F(RescueLevelTest, AnAttemptEndsOnceWhicheverEndComesFirst) {
    struct Case {
        const char* what;
        bool first, second;
    };
    for (const Case c : {Case{"won, then the officer's death", true, false}, Case{"lost, then the last bot", false, true}}) {
        RescueLevelManager& l = Enter();
        Popup().OnNoThanksBtnClick();
        // Counted before the two ends, because the loop's first case has already added plays to
        // the same history.
        const int wins = Plays("sfx_shooter_success");
        const int hurts = Plays("sfx_male_hit");
        l.LevelCompleted(c.first);
        // The opposite result arrives in the same frame and must change nothing: neither the
        // stored end nor the sounds.
        l.LevelCompleted(c.second);
        // Ended gives 1 for a win and -1 for a loss.
        EXPECT_EQ(l.Ended(), c.first ? 1 : -1) << c.what;
        EXPECT_EQ(Plays("sfx_shooter_success") - wins, c.first ? 1 : 0) << c.what;
        EXPECT_EQ(Plays("sfx_male_hit") - hurts, c.first ? 0 : 1) << c.what;
        // Past the banner's 0.8 seconds, so a completion wrongly scheduled after a loss would be
        // visible by now.
        world.StepSeconds(1.0);
        if (c.first) {
            EXPECT_TRUE(l.transitionGO->activeSelf()) << c.what;
            EXPECT_FALSE(Shown(kFail)) << "no fail panel after a win: " << c.what;
            // A win opens no panel, so the test leaves through the close button, while the loss
            // below leaves through the fail panel. Either way the level must be gone before the
            // next case enters.
            LevelManager::instance()->OnCloseOperationButtonClicked();
        } else {
            EXPECT_FALSE(l.transitionGO->activeSelf()) << "no completion after a loss: " << c.what;
            ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 60)) << c.what;
            TapPath(kContinue);
        }
        world.StepSeconds(2.0);
    }
}

TEST_F(RescueLevelTest, TheHeadShotBadgeShowsForItsClipAndTheCrosshairTurnsOverATarget) {
    Enter();
    engine::Transform& badge = Hud().hsAnimator->transform();
    EXPECT_EQ(badge.localScale(), engine::Vector3::zero) << "hidden until a head-shot kill";
    Hud().OpenHeadShotUI();
    world.Step(2);
    EXPECT_EQ(badge.localScale(), engine::Vector3::one);
    world.StepSeconds(1.3);
    EXPECT_EQ(badge.localScale(), engine::Vector3::zero) << "gone once its clip has played";

    const auto* crosshair = Hud().crossHairAnimator->GetComponent<engine::Image>();
    ASSERT_TRUE(crosshair);
    // Each state is visited twice, so the crosshair has to change back and then change again, not
    // just once.
    for (const bool over : {true, false, true, false}) {
        Hud().OnAimCrossHairColorChange(over);
        world.Step(2);
        EXPECT_EQ(crosshair->sprite, over ? "rescue_crosshair_on_enemy" : "rescue_crosshair") << over;
    }
}

TEST_F(RescueLevelTest, TheLineShowsHealthNoLowerThanNothing) {
    RescueLevelManager& l = Enter();
    Popup().OnNoThanksBtnClick();
    // A raw hit of 3000, far more than the officer's 100, pushes the health well below zero.
    l.vitality->GetHit(6 * 500);
    EXPECT_LT(l.vitality->healthPoints, 0) << "the health itself runs below 0";
    // The health stays negative in the vitality itself; only the text of the line is held at 0.
    const std::string line = l.LevelStatusLine();
    EXPECT_NE(line.find("| health 0% | officer 0/100 |"), std::string::npos) << line;
    EXPECT_EQ(line.find("officer -"), std::string::npos) << line;
    world.StepSeconds(2.0);
    // The hit also lost the level, so the fail panel is awaited and closed before the test ends.
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 60));
    TapPath(kContinue);
    world.StepSeconds(2.0);
}

TEST_F(RescueLevelTest, TheCloseButtonLeavesMidLevelWithTheBackgroundLoopStopped) {
    Enter();
    Popup().OnNoThanksBtnClick();
    // Asks whether a source is playing the clip right now. Plays could not answer that, since it
    // counts starts and never goes down.
    auto looping = [] {
        for (const auto* source : ZeltaSDK::SoundManager::instance()->GetComponentsInChildren<engine::AudioSource>(true))
            if (source->isPlaying() && source->clip() && source->clip()->name == "sfx_shooter_background") return true;
        return false;
    };
    world.StepSeconds(1.0);
    // Proves the music was running, so its absence after leaving means it was stopped.
    ASSERT_TRUE(looping());
    LevelManager::instance()->OnCloseOperationButtonClicked();
    world.StepSeconds(1.0);
    EXPECT_FALSE(engine::FindObjectOfType<RescueLevelManager>());
    EXPECT_FALSE(looping()) << "no shooter music on the main page";
}

// ---- the tutorial level ------------------------------------------------------------------------------

class RescueTutorialTest : public services_test::ServicesTest {
protected:
    RescueTutorialTest() {
        AmplitudeManager::InitSDK("k", "");
        engine::GameObject& root = world.CreateObject("Tutorial");
        // The root stays inactive while the parts are wired, so nothing under it starts with a
        // missing reference. Start later switches it on.
        root.SetActive(false);
        level = &root.AddComponent<RescueLevelManager>();
        level->transitionGO = &root.CreateChild("Done");
        level->transitionGO->SetActive(false);
        tutorial = &root.AddComponent<RescueTutorial>();
        tutorial->lvManager = level;
        tutorial->canvasObject = &root.CreateChild("HoldToShoot");
        tutorial->canvasObject->SetActive(false);
        engine::Ref<RescueTutorial> ref(tutorial);
        // The link goes both ways: a dummy needs the tutorial to report its fall, and the tutorial
        // needs its dummies to stand them up again.
        for (int i = 0; i < 3; ++i) {
            auto& dummy = root.CreateChild("Dummy").AddComponent<RescueDummy>();
            dummy.tutoManager = ref;
            tutorial->dummies.emplace_back(&dummy);
        }
    }
    size_t FtueEvents() const {
        // Counts from the very first event, so callers compare a count taken before with one taken
        // after.
        size_t n = 0;
        for (const auto& e : EventsSince(0)) n += e.name == "FTUE";
        return n;
    }
    // Activation is what starts the tutorial. On an active root this would change nothing, so a
    // restart has to switch the root off first.
    void Start() const { level->gameObject().SetActive(true); }
    // A shot that fells a standing dummy at once.
    static void Fell(RescueDummy& dummy) {
        auto hit = std::make_shared<WorldTextData>();
        // Far beyond what a dummy withstands, so one hit is enough to fell it.
        hit->Damage = 1000;
        dummy.GetDamage(hit);
    }

    RescueLevelManager* level = nullptr;
    RescueTutorial* tutorial = nullptr;
};

TEST_F(RescueTutorialTest, TheHintShowsAfterThreeSecondsAndTheFirstTimeStepIsSentOnce) {
    // The first pass is a player who has not finished the tutorial and gets one event; the second
    // has finished it and gets none. The hint shows in both.
    for (const auto& [finished, sent] : std::vector<std::pair<bool, size_t>>{{false, 1}, {true, 0}}) {
        DataModel::FtueShooterTutorialFinished().SetValue(finished);
        const size_t before = FtueEvents();
        // Does nothing on the first pass, when the root is still inactive. On the second it makes
        // Start a fresh activation, which restarts the three seconds.
        level->gameObject().SetActive(false);
        Start();
        // With the 0.2 seconds below this reaches 3.1, just past the hint's delay.
        world.StepSeconds(2.9);
        EXPECT_FALSE(tutorial->canvasObject->activeSelf());
        world.StepSeconds(0.2);
        EXPECT_TRUE(tutorial->canvasObject->activeSelf());
        EXPECT_EQ(FtueEvents() - before, sent) << "finished before: " << finished;
        EXPECT_TRUE(DataModel::FtueShooterTutorialFinished().Value());
        // A fall hides the hint again.
        Fell(*tutorial->dummies[0]);
        EXPECT_FALSE(tutorial->canvasObject->activeSelf());
    }
}

TEST_F(RescueTutorialTest, TheThirdFallenDummyWinsEvenBeforeTheHintShowed) {
    Start();
    world.Step();
    Fell(*tutorial->dummies[0]);
    // Hits a dummy that is already down. If it counted again, the total after the next fall would
    // be 3 and the level would be won with one dummy still standing.
    Fell(*tutorial->dummies[0]);
    Fell(*tutorial->dummies[1]);
    EXPECT_EQ(tutorial->downPuppetCount, 2) << "a dummy falls once";
    Fell(*tutorial->dummies[2]);
    EXPECT_EQ(tutorial->downPuppetCount, 3);
    // Past the 0.8 seconds before the completion banner, yet well short of the three seconds the
    // hint needs, so the win cannot depend on the hint.
    world.StepSeconds(0.9);
    EXPECT_TRUE(level->transitionGO->activeSelf());
    // The next start stands the dummies up again.
    level->gameObject().SetActive(false);
    Start();
    // Both the count and the dummies have to start over; if the old 3 stayed, the new attempt
    // could not count up to a win again.
    EXPECT_EQ(tutorial->downPuppetCount, 0);
    for (const auto& dummy : tutorial->dummies) EXPECT_FALSE(dummy->IsDown());
}

}  // namespace
}  // namespace rescue_level_test
