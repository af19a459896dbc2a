// The officer's arms in the shipped rescue scene, at point 1 (a point with cover): the rise before
// the first shot, single-shot and rapid-fire cadence, the reload and its end signal, the move between
// points, the arsenal's holders and the bullets' hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "minigames/chase/rescue/ArmHandler.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/PathController.h"
#include "minigames/chase/rescue/PlayerRotator.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "minigames/chase/rescue/RescuePlayer.h"
#include "minigames/chase/rescue/RescueCameraController.h"
#include "minigames/chase/rescue/RescueScene.h"
#include "minigames/chase/rescue/RescueSkinController.h"
#include "persistence/DataModel.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace rescue_arms_test {
namespace {

using namespace Rescue;

// These tests run on the real rescue scene instead of hand-built parts, so timings and weapon
// numbers come from its setup. Most start at point 1 with a chosen weapon; the later ones load the
// scene themselves to watch the intro before that.
class RescueArmsTest : public ::testing::Test {
protected:
    ~RescueArmsTest() override { engine::testing::ResetProcessState(); }
    engine::testing::World world;
    // Points into the loaded scene, which owns the object. It is null until a test loads the
    // scene, and has to be looked up again after each load.
    RescueLevelManager* level = nullptr;

    // The level started with weapon `id` and the officer carried to point 1.
    ArmHandler& AtPointOne(int32_t id) {
        world.LoadScene(RescueScene::kSceneName, RescueScene::Build);
        level = engine::FindObjectOfType<RescueLevelManager>();
        WeaponData w;
        w.weaponID = id;
        // The weapon has to be handed over before the start, which is when the officer is
        // equipped.
        level->SetPreLevelData(w);
        level->LevelStart();
        // The walk to point 1 takes 4 s and starts within the first second, so 6.5 s leaves time
        // to spare after the arrival.
        world.StepSeconds(6.5);
        return *level->arms;
    }
    // Needs a weapon in hand: it follows the active weapon without a check, so it can't be used
    // once the arms are empty.
    RescueWeaponHolder& Gun() const { return *level->arms->activeWeapon; }
};

// In cover a fire request is used up by standing up. The ammo is compared at every stage to show
// which request really shoots.
TEST_F(RescueArmsTest, InCoverTheFirstRequestOnlyRisesAndShotsFollowAfterTheRise) {
    ArmHandler& arms = AtPointOne(1);
    ASSERT_TRUE(arms.activeWeapon);
    EXPECT_STREQ(arms.ArmsState(), "ready") << "the equip at a cover point leaves the flags standing and ready";
    arms.TakeCoverForced();
    world.StepSeconds(0.5);
    EXPECT_STREQ(arms.ArmsState(), "cover");
    const int32_t ammo = Gun().GetAmmo();
    arms.WeaponFire();
    EXPECT_STREQ(arms.ArmsState(), "rising");
    EXPECT_EQ(Gun().GetAmmo(), ammo);
    // The rise ends between 0.2 s and 0.3 s after the request, and the two waits lie on either
    // side of that.
    world.StepSeconds(0.2);
    arms.WeaponFire();
    EXPECT_EQ(Gun().GetAmmo(), ammo) << "still rising";
    world.StepSeconds(0.1);
    EXPECT_STREQ(arms.ArmsState(), "ready");
    arms.WeaponFire();
    // Exactly one round is gone, so the request made during the rise was dropped and not kept for
    // later.
    EXPECT_EQ(Gun().GetAmmo(), ammo - 1);
}

// Shots of a touch held for `seconds` from standing and ready: the times of the shots.
std::vector<double> HoldFor(engine::testing::World& world, ArmHandler& arms, double seconds) {
    std::vector<double> shots;
    double now = 0.0;
    // The listener refers to local variables of this function, so it has to be removed before the
    // return, or a later shot would write to variables that no longer exist.
    arms.OnWeaponFire.AddListener([&](RescueWeaponHolder*) { shots.push_back(now); });
    // One request per frame, as a held finger gives. The clock is advanced after the request, so a
    // shot on the very first one is noted at 0.0.
    for (; now < seconds; now += 1.0 / 60.0) {
        arms.WeaponFire();
        world.Step(1);
    }
    arms.OnWeaponFire.RemoveAllListeners();
    return shots;
}

// A single-shot weapon waits for both its interval and the end of its fire clip, so the longer one
// sets the pace. A rapid-fire weapon is held back by the interval alone.
TEST_F(RescueArmsTest, HeldShotsComeAtTheSlowerOfTheReFireIntervalAndASingleShotsReturnToRest) {
    struct Row {
        const char* what;
        int32_t id;
        float reFire;  // 0: the weapon's own
        double least, most;
    };
    // Shots fall on whole frames of about 0.017 s, so the upper bounds allow a few frames over the
    // nominal time. In the second row the interval is just 0.1 s, yet the 0.3 s clip keeps the
    // shots at least 0.3 s apart.
    const std::vector<Row> rows = {
        {"single shot, interval longer than its fire clip", 1, 0.0f, 0.4, 0.44},
        {"single shot, interval shorter than its 0.3 s fire clip", 1, 0.1f, 0.3, 0.36},
        {"rapid fire, every interval", 2, 0.0f, 0.15, 0.19},
    };
    for (const Row& row : rows) {
        ArmHandler& arms = AtPointOne(row.id);
        // Changed on the weapon already in hand, after the level start has equipped it. The scene
        // is loaded anew for the next row.
        if (row.reFire > 0.0f) Gun().weaponData.reFireDuration = row.reFire;
        const auto shots = HoldFor(world, arms, 1.5);
        // Three shots give at least two gaps to measure. Even at the slowest allowed pace of 0.44
        // s, 1.5 s holds four: at 0, 0.44, 0.88 and 1.32.
        ASSERT_GE(shots.size(), 3u) << row.what;
        EXPECT_EQ(shots.front(), 0.0) << row.what << ": ready, the first request shoots";
        for (size_t k = 1; k < shots.size(); ++k) {
            // The shot times are sums of many 1/60 steps, so the lower bound allows for rounding.
            EXPECT_GE(shots[k] - shots[k - 1], row.least - 1e-6) << row.what;
            EXPECT_LE(shots[k] - shots[k - 1], row.most) << row.what;
        }
    }
}

// The magazine is filled when the reload starts, so the ammo count doesn't tell whether the gun
// may shoot. The reloading flag does, until the end signal clears it.
TEST_F(RescueArmsTest, TheLastShotStartsAReloadThatFillsAtOnceAndLetsShotsOnlyAfterItsEndSignal) {
    ArmHandler& arms = AtPointOne(1);
    RescueWeaponHolder& gun = Gun();
    float barSeconds = 0.0f;
    int starts = 0;
    std::vector<int32_t> counts;
    arms.OnWeaponReload_Withspeed.AddListener([&](float s) { barSeconds = s; });
    arms.OnWeaponReloadStart.AddListener([&] { ++starts; });
    arms.OnAmmoCountChanged.AddListener([&](int32_t ammo, float) { counts.push_back(ammo); });

    arms.WeaponReload();
    EXPECT_EQ(starts, 0) << "refused with a full magazine";
    // One round left, so the next shot empties the magazine without firing all the others first.
    gun.ammo = 1;
    arms.WeaponFire();
    ASSERT_EQ(starts, 1) << "the last shot starts the reload";
    EXPECT_TRUE(arms.IsReloading);
    EXPECT_EQ(gun.GetAmmo(), gun.weaponData.maxAmmo) << "full from the start";
    // Listeners have heard just the 0 of the last shot. The full count is announced at the end of
    // the reload, although the magazine already holds it.
    EXPECT_EQ(counts, std::vector<int32_t>{0});
    // The pistol's clip of 1.4 s at speed 1.4.
    EXPECT_NEAR(barSeconds, 1.4f / 1.4f, 1e-5f);
    world.Step(1);
    // With 3 rounds the magazine is no longer full, so the refusal here can't come from the
    // full-magazine rule tested above.
    gun.ammo = 3;
    arms.WeaponReload();
    EXPECT_EQ(starts, 1) << "refused while in the reload state";
    // Put back, because the loop below compares the ammo with a full magazine.
    gun.ammo = gun.weaponData.maxAmmo;
    // One frame has already been stepped since the reload began. The 3 s limit ends the loop even
    // if the end signal does not come.
    double t = 1.0 / 60.0;
    for (; arms.IsReloading && t < 3.0; t += 1.0 / 60.0) {
        arms.WeaponFire();
        EXPECT_EQ(gun.GetAmmo(), gun.weaponData.maxAmmo) << "no shot before the end signal";
        world.Step(1);
    }
    // The clip lasts 1.4 / 1.4 = 1 s, and the signal may be off by two frames.
    EXPECT_NEAR(t, barSeconds, 2.0 / 60.0) << "the end signal comes with the clip's end";
    EXPECT_EQ(counts.back(), gun.weaponData.maxAmmo) << "the counter at the end";
}

TEST_F(RescueArmsTest, NoShotWhileCarriedAndAMissingWeaponLeavesTheArmsEmpty) {
    ArmHandler& arms = AtPointOne(2);
    const int32_t ammo = Gun().GetAmmo();
    arms.OnStartMovingPoint();
    arms.WeaponFire();
    EXPECT_EQ(Gun().GetAmmo(), ammo);
    EXPECT_STREQ(arms.ArmsState(), "moving");
    arms.OnCompletedMovingPoint();
    arms.MovingFromPointToPoint();
    // Both calls that end a move have been made, and the next request shoots at once, with no step
    // in between.
    arms.WeaponFire();
    EXPECT_EQ(Gun().GetAmmo(), ammo - 1);

    // There is no weapon 99, so the arsenal gives null, and equipping null empties the hands.
    arms.EquipWeapon(level->arsenalController->GetWeaponHolder(99));
    EXPECT_FALSE(arms.activeWeapon);
    EXPECT_TRUE(arms.ShouldHoldWeaponFire());
    // Both requests have to turn back before they touch the weapon, as there is none.
    arms.WeaponFire();
    arms.WeaponReload();
    EXPECT_FALSE(arms.IsReloading);
}

// A skinned weapon has one holder that is given out again and again. Basic weapons come from a
// queue for each kind, so two requests give two different objects, and a broken one goes back to
// its queue.
TEST_F(RescueArmsTest, TheArsenalGivesTheSameSkinnedHolderNewBasicOnesAndNothingForAMiss) {
    AtPointOne(1);
    ArsenalController& arsenal = *level->arsenalController;
    EXPECT_EQ(arsenal.GetWeaponHolder(7), arsenal.GetWeaponHolder(7));
    // The rifles: point 1's bots hold pistols, its rifle bot waits.
    RescueWeaponHolder* a = arsenal.GetWeaponHolder(2);
    RescueWeaponHolder* b = arsenal.GetWeaponHolder(2);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Breaking a weapon hands it back: it is switched off, put under the arsenal again and queued
    // last, so the others of its kind are used before it.
    a->BreakWeapon();
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->transform().parent(), &arsenal.transform());
    EXPECT_EQ(arsenal.basicArsenal[2].back().Get(), a) << "back at the end of its queue";
    struct Miss {
        int32_t id;
        const char* log;
    };
    // The semigun queue holds the officer's one only.
    EXPECT_TRUE(arsenal.GetWeaponHolder(3));
    // Kind 3 fails because its one weapon was taken just above, whereas 5 and 0 are not basic
    // kinds at all and 99 is looked up among the skinned ones. Each case returns null with a log
    // line of its own.
    for (const Miss& m : std::vector<Miss>{{3, "every weapon of kind 3 is out"},
                                           {5, "no basic weapon kind 5"},
                                           {0, "no basic weapon kind 0"},
                                           {99, "no holder for skinned weapon 99"}}) {
        EXPECT_EQ(arsenal.GetWeaponHolder(m.id), nullptr) << m.id;
        EXPECT_TRUE(world.logs().Contains(m.log)) << m.log;
    }
}

TEST_F(RescueArmsTest, TheSelectedCharactersSkinShowsTheStartWeaponInItsHandAndTurnsBeforeTheWalk) {
    struct Row {
        int32_t character;
        size_t shown;
        bool logged;
    };
    // An unknown character falls back to skin 0 with a log line. That row comes last because the
    // world is shared, and its line could still be in the log when a later row expects none.
    for (const Row& row : std::vector<Row>{{0, 0, false}, {5, 5, false}, {99, 0, true}}) {
        // The choice has to be stored before the level starts, which is when the skin is picked.
        ZeltaSDK::DataModel::SelectedCharacter().SetValue(row.character);
        world.LoadScene(RescueScene::kSceneName, RescueScene::Build);
        level = engine::FindObjectOfType<RescueLevelManager>();
        RescueSkinController& skin = *level->skinController;
        int turned = 0;
        skin.OnTurningComplete.AddListener([&] { ++turned; });
        level->LevelStart();
        for (size_t i = 0; i < skin.animators.size(); ++i)
            EXPECT_EQ(skin.animators[i]->gameObject().activeSelf(), i == row.shown) << row.character << " skin " << i;
        // Each skin has its own hand pivot, so the weapon has to hang on the one of the skin
        // shown, or it would follow a hidden body.
        EXPECT_EQ(skin.selectedWeaponTransform->parent(), skin.weaponPivotTrasnforms[row.shown].Get()) << row.character;
        EXPECT_EQ(world.logs().Contains("no skin for character 99"), row.logged);
        world.StepSeconds(0.7);
        // The turn ends between 0.7 s and 0.9 s, and its signal has to come exactly once.
        EXPECT_EQ(turned, 0) << row.character;
        world.StepSeconds(0.2);
        EXPECT_EQ(turned, 1) << row.character;
    }
}

TEST_F(RescueArmsTest, TheIntroCameraMovesThenHandsOverToFirstPersonAfterTheWalksDuration) {
    world.LoadScene(RescueScene::kSceneName, RescueScene::Build);
    level = engine::FindObjectOfType<RescueLevelManager>();
    RescueCameraController& cameras = *level->cameras;
    level->LevelStart();
    EXPECT_STREQ(cameras.Phase(), "intro move");
    const float walk = cameras.transitionDuration;  // point 1's move
    EXPECT_FLOAT_EQ(walk, 4.0f);
    // The first time each phase shows, frame by frame.
    std::map<std::string, double> first;
    for (double now = 0.0; now < 8.0; now += 1.0 / 60.0) {
        // Emplace leaves an existing key alone, so the time kept for a phase is that of the first
        // frame it was seen.
        first.emplace(cameras.Phase(), now);
        // The phase is a C string, and comparing the bare pointers would compare addresses. The
        // view compares the text.
        if (std::string_view(cameras.Phase()) != "first person") {
            EXPECT_TRUE(cameras.mainCamera->gameObject().activeSelf()) << now;
        }
        world.Step(1);
    }
    // The walk to point 1 starts after the start point's wait, within the intro move's second.
    EXPECT_EQ(first.count("intro pose"), 0u);
    // Checked before the lookups below, since looking up a missing phase in the map would quietly
    // add it with a time of 0.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first["intro move"], 0.0);
    EXPECT_GT(first["hand-over"], 0.0);
    EXPECT_LT(first["hand-over"], 1.0);
    // If the hand-over is first seen at 0.5 s, first person has to follow at about 4.5 s, give or
    // take a frame and a half.
    EXPECT_NEAR(first["first person"] - first["hand-over"], walk, 1.5 / 60.0) << "the hand-over lasts the walk";
    EXPECT_FALSE(cameras.mainCamera->gameObject().activeSelf());
    EXPECT_TRUE(cameras.weaponCamera->gameObject().activeInHierarchy());
}

// Every frame is filed under standing or moving with the name of the state played, and the two
// tallies are compared at the end.
TEST_F(RescueArmsTest, TheBodyTurnsRoundBeforeItWalksAndWalksOnlyWhileItMoves) {
    world.LoadScene(RescueScene::kSceneName, RescueScene::Build);
    level = engine::FindObjectOfType<RescueLevelManager>();
    level->LevelStart();
    const RescueSkinController& skin = *level->skinController;
    const PathController& path = *level->pathController;
    ASSERT_TRUE(skin.activeAnimator) << "the skin is chosen before anything moves";
    const engine::Transform& body = skin.transform();
    const engine::Vector3 start = body.position();
    // Frame by frame up to point 1: what the body plays while it stands and while it moves.
    std::map<std::string, int> standing, moving;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        world.Step(1);
        // The body is hidden once the first-person rig takes over, and its animation no longer
        // matters from there on.
        if (!skin.gameObject().activeInHierarchy()) break;
        const engine::AnimatorStateInfo state = skin.activeAnimator->GetCurrentAnimatorStateInfo(0);
        const std::string name = state.IsName("Turn") ? "Turn" : state.IsName("Walk") ? "Walk" : state.IsName("Idle") ? "Idle" : "?";
        const bool moved = (body.position() - start).magnitude() > 1e-4f;
        // A frame counts as moving when the body has left its start and the path is still under
        // way. The wait before the walk, with the body still in place, therefore counts as
        // standing.
        ++(moved && path.IsMoving() ? moving : standing)[name];
    }
    EXPECT_GT(standing["Idle"], 0);
    EXPECT_GT(standing["Turn"], 0) << "it turns round on the spot";
    // Asked with count, which leaves the map unchanged when the state was not seen.
    EXPECT_EQ(moving.count("Turn"), 0u) << "no glide in the turn";
    EXPECT_EQ(moving.count("Idle"), 0u);
    EXPECT_GT(moving["Walk"], 0);
}

TEST_F(RescueArmsTest, TheViewIsTheCameraThatCopiesTheAimsTurnAndDropsInCover) {
    world.LoadScene(RescueScene::kSceneName, RescueScene::Build);
    level = engine::FindObjectOfType<RescueLevelManager>();
    PlayerRotator& rotator = *level->rotator;
    ASSERT_EQ(rotator.cameraTransforms.size(), 2u);
    engine::Transform& aimCamera = *rotator.cameraTransforms[0];
    engine::Transform& view = *rotator.cameraTransforms[1];
    EXPECT_EQ(&rotator.cam->transform(), &view) << "the crosshair and the screen points are the view's";
    EXPECT_EQ(level->cameras->weaponCamera.Get(), &view) << "the intro hands over to the view";
    // Switches straight to the first-person rig, so the view can be tested without waiting for the
    // walk.
    level->pathController->ChangePlayerTargetTransform(true);
    // Aimed 20 degrees right: the view takes the aim's turn at the next step and drops 0.3 in cover.
    rotator.objNextRot = {0.0f, 20.0f, 0.0f};
    // Two seconds of frames give the aim time to ease to its 20 degrees. The fixed update is
    // called by hand before every step.
    for (int i = 0; i < 120; ++i) {
        rotator.OnFixedUpdate();
        world.Step(1);
    }
    // The view takes over the aim's turn at an update, so one more is needed after the last step,
    // or it would lag one behind.
    rotator.OnFixedUpdate();
    EXPECT_LT(engine::Quaternion::Angle(view.rotation(), aimCamera.rotation()), 0.5f);
    rotator.PlayerCover();
    world.StepSeconds(0.2);
    // The aim's camera keeps its height while the view sinks, so the drop is the difference
    // between the two.
    EXPECT_NEAR(aimCamera.position().y - view.position().y, 0.3f, 1e-3f);
    rotator.PlayerUnCover();
    world.StepSeconds(0.2);
    EXPECT_NEAR(aimCamera.position().y - view.position().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace rescue_arms_test
