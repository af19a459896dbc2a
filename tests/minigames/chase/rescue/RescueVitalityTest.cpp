// Health and hits of the rescue shooter: the officer's health (standing, cover, death once), a
// bot's health from its hit zones (head shots, deaths repeated, the numbers' records), the
// tutorial dummies, the screen cracks, the ragdoll switch and the hit trigger's reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/rescue/ArmHandler.h"
#include "minigames/chase/rescue/EnemyHealthBar.h"
#include "minigames/chase/rescue/HumanoidCollider.h"
#include "minigames/chase/rescue/PlayerVitality.h"
#include "minigames/chase/rescue/RagdolController.h"
#include "minigames/chase/rescue/RescueDamageEffectController.h"
#include "minigames/chase/rescue/RescueDummy.h"
#include "minigames/chase/rescue/RescueTutorial.h"
#include "minigames/chase/rescue/RescueUIManager.h"
#include "minigames/chase/rescue/TriggerResetter.h"
#include "minigames/chase/rescue/VitalitySystem.h"
#include "minigames/chase/rescue/WorldDamageText.h"
#include "minigames/chase/rescue/WorldTextPool.h"
#include "persistence/DataModel.h"
#include "support/SoundRecorder.h"

namespace rescue_vitality_test {
namespace {

using namespace Rescue;
using ZeltaSDK::WhichSound;

// Counts how often its object is shown: a crack's appearance restarting shows as a new enable.
class ShowCounter : public engine::Behaviour {
public:
    // Adding the component to an active object already counts as one show, so the first visible
    // crack reads 2, not 1.
    int shows = 0;
    void OnEnable() override { ++shows; }
};

// Drives health and hits through the components themselves and watches their events, health values
// and recorded sounds. Each test builds only the objects it needs in its own world. Camera, Hit
// and the free function Bot make the shared pieces, and Played counts one sound among those
// recorded. Time moves only when a test steps the world, so hits made without a step between them
// fall in the same frame.
class RescueVitalityTest : public ::testing::Test {
protected:
    ~RescueVitalityTest() override { engine::testing::ResetProcessState(); }
    int Played(WhichSound sound) const {
        int n = 0;
        // A comparison adds 1 when it matches and 0 when it does not.
        for (WhichSound s : played) n += s == sound;
        return n;
    }
    engine::Camera& Camera() {
        engine::GameObject& go = world.CreateObject("Camera");
        // The bots stand at (1, 0, 5), 15 units further along z than the camera.
        go.transform().SetPosition({0, 1.5f, -10});
        return go.AddComponent<engine::Camera>();
    }
    // A new record for each call. The receiver writes into it, so a test that keeps the pointer
    // can read the damage actually dealt.
    static std::shared_ptr<WorldTextData> Hit(int32_t damage, bool head) {
        auto data = std::make_shared<WorldTextData>();
        data->Damage = damage;
        data->isHeadShot = head;
        return data;
    }

    // Members are built in the order declared and destroyed in reverse: the recorder needs the
    // world, and the reference needs the recorder.
    engine::testing::World world;
    zelta::testsupport::SoundRecorder sounds{world};
    std::vector<WhichSound>& played = sounds.played;
};

// ---- the officer ----------------------------------------------------------------------------------

TEST_F(RescueVitalityTest, AStandingOfficerTakesASixthOfAShotWithTheRemainderDroppedAndInCoverTheWholeShot) {
    struct Case {
        bool standing;
        int32_t damage;
        int32_t lost;
    };
    // Standing uses whole-number division by six: 5 gives 0, 12 gives 2, and 17 also gives 2 as
    // the remainder of 5 is dropped. In cover the damage goes through unchanged.
    const std::vector<Case> cases = {{true, 5, 0}, {true, 12, 2}, {true, 17, 2}, {false, 12, 12}, {false, 5, 5}};
    // The officer's health comes from this stored value when VitalityReset runs, so it is set
    // before the officers are made.
    ZeltaSDK::DataModel::SelectedCharacterHealth().SetValue(120.0f);
    for (const Case& c : cases) {
        engine::GameObject& go = world.CreateObject("Officer");
        auto& arms = go.AddComponent<ArmHandler>();
        arms.isStand = c.standing;
        auto& vitality = go.AddComponent<PlayerVitality>();
        vitality.armHandler = &arms;
        // Loads the 120 points. The listeners are added afterwards, so they count only what the
        // hit raises.
        vitality.VitalityReset({});
        std::vector<float> bar;
        int hits = 0;
        vitality.ChangeHealthBar.AddListener([&](float f) { bar.push_back(f); });
        vitality.OnGetHit.AddListener([&] { ++hits; });
        vitality.GetHit(c.damage);
        EXPECT_EQ(vitality.GetHP(), 120 - c.lost) << c.standing << " " << c.damage;
        ASSERT_EQ(bar.size(), 1u);
        // The bar gets the share of health left, not the points: 118 / 120 after a loss of 2.
        EXPECT_FLOAT_EQ(bar[0], (120.0f - static_cast<float>(c.lost)) / 120.0f);
        EXPECT_EQ(hits, 1) << "a hit that takes nothing still counts as a hit";
    }
    // The loop never steps the world, so all five officers are hit in the same frame and share one
    // sound.
    EXPECT_EQ(Played(WhichSound::Shooter_Player_GetHit), 1) << "spaced 0.1 s apart: one for hits in the same frame";
}

TEST_F(RescueVitalityTest, TheOfficerDiesOnceAndIgnoresHitsUntilTheNextResetWhichTakesTheStoredHealthTruncated) {
    // Truncated to 1, where rounding would give 2.
    ZeltaSDK::DataModel::SelectedCharacterHealth().SetValue(1.9f);
    engine::GameObject& go = world.CreateObject("Officer");
    auto& arms = go.AddComponent<ArmHandler>();
    // Not standing, so the hits below take their full damage.
    arms.isStand = false;
    auto& vitality = go.AddComponent<PlayerVitality>();
    vitality.armHandler = &arms;
    // The transform that the death shake turns.
    vitality.cam = &world.CreateObject("FpsCamera").transform();
    vitality.VitalityReset({});
    EXPECT_EQ(vitality.baseHealthPoints, 1);
    int deaths = 0;
    std::vector<float> bar;
    vitality.OnDeath.AddListener([&] { ++deaths; });
    vitality.ChangeHealthBar.AddListener([&](float f) { bar.push_back(f); });
    vitality.GetHit(10);
    EXPECT_TRUE(vitality.isDead);
    // 1 - 10 = -9.
    EXPECT_EQ(vitality.GetHP(), -9) << "no lower bound";
    ASSERT_EQ(bar.size(), 1u);
    // -9 points out of a base of 1.
    EXPECT_FLOAT_EQ(bar[0], -9.0f) << "the fraction is not limited";
    world.StepSeconds(0.1);
    EXPECT_NE(vitality.cam->localEulerAngles(), engine::Vector3::zero) << "the camera shakes";
    // Two more hits on a dead officer: no second death, no lost health and no bar update.
    vitality.GetHit(10);
    vitality.GetHit(10);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(vitality.GetHP(), -9);
    EXPECT_EQ(bar.size(), 1u);
    // 0.6 s after the death the shake is over and the camera is back at exactly zero.
    world.StepSeconds(0.5);
    EXPECT_EQ(vitality.cam->localEulerAngles(), engine::Vector3::zero) << "the shake fades back";

    ZeltaSDK::DataModel::SelectedCharacterHealth().SetValue(80.0f);
    // The reset clears the dead flag and reads the stored value again, so a changed health takes
    // effect only here. It keeps the listeners, which is why the death count goes on to 2.
    vitality.VitalityReset({});
    EXPECT_FALSE(vitality.isDead);
    EXPECT_EQ(vitality.GetHP(), 80);
    vitality.Healing(30);
    EXPECT_EQ(vitality.GetHP(), 110) << "no upper bound";
    // 110 - 200 is below zero, so the revived officer can die again.
    vitality.GetHit(200);
    EXPECT_EQ(deaths, 2);
}

// ---- a bot ----------------------------------------------------------------------------------------

struct BotRig {
    VitalitySystem* vitality = nullptr;
    HumanoidCollider* body = nullptr;
    HumanoidCollider* head = nullptr;
    EnemyHealthBar* bar = nullptr;
    // Holds the records by pointer, so an entry shows the record's latest content and the same
    // record can appear twice.
    std::vector<std::shared_ptr<WorldTextData>> shown;
    int hits = 0;
    int deaths = 0;
};

// Builds a bot with a health bar and two hit zones, and listens to its events. The rig lives on
// the heap because the listeners keep its address; it has to stay alive as long as the bot can be
// hit.
std::unique_ptr<BotRig> Bot(engine::testing::World& world, engine::Camera& camera, int32_t health) {
    auto rig = std::make_unique<BotRig>();
    engine::GameObject& bot = world.CreateObject("Bot");
    bot.transform().SetPosition({1, 0, 5});
    rig->vitality = &bot.AddComponent<VitalitySystem>();
    rig->vitality->cam = &camera;
    engine::GameObject& barObject = bot.CreateChild("Bar");
    rig->bar = &barObject.AddComponent<EnemyHealthBar>();
    rig->bar->fillImgParent = &barObject.CreateChild("Parent");
    rig->bar->fillImage = &rig->bar->fillImgParent->CreateChild("Fill").AddComponent<engine::Image>();
    rig->vitality->healthBar = rig->bar;
    rig->vitality->localCanvas = &barObject.transform();
    // The body zone is made first, then the head. Both pass their hits to the same VitalitySystem
    // and differ only in isHead.
    for (bool isHead : {false, true}) {
        engine::GameObject& zone = bot.CreateChild(isHead ? "Head" : "Body");
        zone.AddComponent<engine::BoxCollider>();
        auto& collider = zone.AddComponent<HumanoidCollider>();
        collider.isHead = isHead;
        engine::Ref<VitalitySystem> v(rig->vitality);
        // The zone does not change health itself: it hands its record on, and GetHit does the
        // rest. The reference is checked first because the listener may outlast the bot's
        // component.
        collider.OnGetHit.AddPersistentListener([v](std::shared_ptr<WorldTextData> d) {
            if (v) v->GetHit(std::move(d));
        });
        (isHead ? rig->head : rig->body) = &collider;
    }
    // A plain pointer for the lambdas, since the unique_ptr itself is returned to the caller.
    BotRig* r = rig.get();
    rig->vitality->ShowTextData.AddListener([r](std::shared_ptr<WorldTextData> d) { r->shown.push_back(d); });
    rig->vitality->OnGetHit.AddListener([r] { ++r->hits; });
    rig->vitality->OnDeath.AddListener([r] { ++r->deaths; });
    RescueBotData data;
    data.maxHealth = health;
    // Gives the bot its health. A bot starts with maxHealth points, and a later Init fills it up
    // again.
    rig->vitality->Init(data);
    return rig;
}

TEST_F(RescueVitalityTest, AHeadShotTakesFourTimesTheBulletAndEachZoneHandsOnItsOwnRecordWithTheBotsScreenPoint) {
    engine::Camera& camera = Camera();
    struct Case {
        bool head;
        int32_t damage;
        int32_t taken;
    };
    // 25 to the head takes 25 * 4 = 100, to the body 25. A head shot of 0 takes nothing but still
    // counts as a hit and still hands on a record.
    for (const Case& c : std::vector<Case>{{true, 25, 100}, {false, 25, 25}, {true, 0, 0}}) {
        auto bot = Bot(world, camera, 150);
        (c.head ? bot->head : bot->body)->GetDamage(c.damage);
        EXPECT_EQ(bot->vitality->GetHP(), 150 - c.taken) << c.head << " " << c.damage;
        ASSERT_EQ(bot->shown.size(), 1u);
        // The record carries the damage after the head factor, so the number shown equals the
        // health lost.
        EXPECT_EQ(bot->shown[0]->Damage, c.taken);
        EXPECT_EQ(bot->shown[0]->isHeadShot, c.head);
        EXPECT_FALSE(bot->shown[0]->isKilledEntity);
        // The point of the bot's root, as placed by Bot, and not of the zone that was hit.
        const engine::Vector3 expected = camera.WorldToScreenPoint({1, 0, 5});
        EXPECT_NEAR(bot->shown[0]->startPos.x, expected.x, 1e-3f);
        EXPECT_NEAR(bot->shown[0]->startPos.y, expected.y, 1e-3f);
        EXPECT_EQ(bot->hits, 1);
        EXPECT_EQ(bot->deaths, 0);
    }
    // One record per zone, reused: a second hit on the body overwrites the first one's record.
    auto bot = Bot(world, camera, 150);
    bot->body->GetDamage(10);
    bot->head->GetDamage(10);
    bot->body->GetDamage(7);
    ASSERT_EQ(bot->shown.size(), 3u);
    // These compare pointers: both body hits gave the same record, and the head has another. Entry
    // 0 therefore reads 7, the second hit's damage, and its 10 is gone.
    EXPECT_EQ(bot->shown[0], bot->shown[2]);
    EXPECT_NE(bot->shown[0], bot->shown[1]);
    EXPECT_EQ(bot->shown[0]->Damage, 7);
    // The head hit counts as 10 * 4 = 40, which leaves 93.
    EXPECT_EQ(bot->vitality->GetHP(), 150 - 10 - 40 - 7);
    // The bar's canvas turns with the camera every frame.
    camera.transform().SetRotation(engine::Quaternion::Euler(10, 35, 0));
    // The canvas is turned during the frame, so it matches the camera only after a step.
    world.Step();
    EXPECT_LT(engine::Quaternion::Angle(bot->vitality->localCanvas->rotation(), camera.transform().rotation()), 0.01f);
}

TEST_F(RescueVitalityTest, ABotAtTenHitForTenDiesAndEveryLaterHitRepeatsTheDeathAndItsCry) {
    engine::Camera& camera = Camera();
    auto bot = Bot(world, camera, 10);
    bot->body->GetDamage(10);
    ASSERT_EQ(bot->shown.size(), 1u);
    // 10 - 10 leaves exactly 0, and zero already counts as dead.
    EXPECT_TRUE(bot->shown[0]->isKilledEntity);
    EXPECT_EQ(bot->deaths, 1);
    EXPECT_EQ(Played(WhichSound::PainR), 1);
    // Gives the bar time to run down to empty.
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(bot->bar->fillImage->fillAmount(), 0.0f);
    bot->head->GetDamage(5);
    EXPECT_EQ(bot->deaths, 2) << "no dead flag here";
    EXPECT_EQ(Played(WhichSound::PainR), 2);
    // 0 - 5 * 4 = -20: health goes on falling below zero after death.
    EXPECT_EQ(bot->vitality->GetHP(), -20);
    EXPECT_EQ(bot->shown.size(), 2u) << "the number still shows";
    EXPECT_TRUE(bot->shown[1]->isKilledEntity);
    // A hit that leaves health keeps the text's kill flag off, and the spawn's set-up fills the health again.
    RescueBotData data;
    data.maxHealth = 40;
    // Back to 40 points, so the hit of 10 leaves 30 and the kill flag, set on this zone's record
    // by the first hit, is cleared again.
    bot->vitality->Init(data);
    bot->body->GetDamage(10);
    EXPECT_FALSE(bot->shown.back()->isKilledEntity);
    EXPECT_EQ(bot->vitality->GetHP(), 30);
    bot->vitality->Healing(100);
    EXPECT_EQ(bot->vitality->GetHP(), 130) << "no upper bound";
}

TEST_F(RescueVitalityTest, AHitZoneOpensItsColliderAtEachSpawnAndLeavesItOpenWhenToldToClose) {
    engine::GameObject& zone = world.CreateObject("Zone");
    auto& box = zone.AddComponent<engine::BoxCollider>();
    auto& collider = zone.AddComponent<HumanoidCollider>();
    // The zone names the kind of impact effect a bullet should show on it; a body bleeds.
    EXPECT_EQ(collider.GetMuzzleType(), BulletMuzzleType::blood);
    // Switched off first, so that OpenCollider has something to change.
    box.SetEnabled(false);
    collider.OpenCollider();
    EXPECT_TRUE(box.enabled());
    collider.CloseCollider();
    EXPECT_TRUE(box.enabled()) << "a dead bot's zones stay hittable";
}

// ---- the tutorial dummies -------------------------------------------------------------------------

TEST_F(RescueVitalityTest, ADummyFallsOverWhenItsHealthRunsOutCountsAsAKillAndIgnoresLaterHits) {
    engine::Camera& camera = Camera();
    engine::GameObject& root = world.CreateObject("Tutorial");
    // The dummy reports to three places: the kill counter in the UI, the number texts, and the
    // tutorial that counts fallen dummies. All three sit on one root.
    auto& ui = root.AddComponent<RescueUIManager>();
    ui.killedEnemyText = &root.CreateChild("Kills").AddComponent<engine::UIText>();
    auto& texts = root.AddComponent<WorldTextPool>();
    texts.poolSize = 2;
    texts.prefab = [](engine::Transform& parent) -> WorldDamageText& {
        engine::GameObject& go = parent.gameObject().CreateChild("Number");
        go.AddComponent<engine::UIText>();
        return go.AddComponent<WorldDamageText>();
    };
    auto& tutorial = root.AddComponent<RescueTutorial>();
    auto& dummy = root.CreateChild("Dummy").AddComponent<RescueDummy>();
    dummy.cam = &camera;
    dummy.uiController = &ui;
    dummy.tutoManager = &tutorial;
    dummy.textPool = &texts;
    dummy.dummyStartHealth = 150;
    tutorial.dummies = {&dummy};
    // Puts the dummies in their starting state: upright at 90 degrees and with full health.
    tutorial.OnLevelStart();
    world.Step();
    EXPECT_LT(engine::Quaternion::Angle(dummy.transform().localRotation(), engine::Quaternion::Euler(90, 0, 0)), 0.01f) << "standing";

    // Collects the texts of the numbers now visible; hidden ones stay in the pool and are skipped.
    auto shown = [&] {
        std::vector<std::string> out;
        for (auto* t : root.GetComponentsInChildren<WorldDamageText>(true))
            if (t->gameObject().activeSelf()) out.push_back(t->damageText->text());
        return out;
    };
    // The pointer is kept because the dummy writes into the record: 25 becomes 100, and 150 - 100
    // leaves 50.
    auto record = Hit(25, true);
    dummy.GetDamage(record);
    EXPECT_EQ(dummy.dummyHealth, 50) << "a head shot on a dummy takes four times the bullet too";
    EXPECT_EQ(record->Damage, 100);
    EXPECT_FALSE(record->isKilledEntity);
    // No frame was stepped since the hit, so the number appears at once.
    EXPECT_EQ(shown(), std::vector<std::string>{"100"});
    EXPECT_EQ(tutorial.downPuppetCount, 0);

    dummy.GetDamage(Hit(60, false));
    // 50 - 60 = -10. A body shot is not multiplied.
    EXPECT_EQ(dummy.dummyHealth, -10);
    EXPECT_EQ(tutorial.downPuppetCount, 1);
    EXPECT_EQ(ui.killedEnemyText->text(), "1");
    // The angle between the dummy's actual rotation and a tilt of x degrees, so the reported
    // Angle() is checked against the transform itself.
    auto tilt = [&](float x) { return engine::Quaternion::Angle(dummy.transform().localRotation(), engine::Quaternion::Euler(x, 0, 0)); };
    // Halfway through the 0.3 s fall from 90 to 179 degrees. The wide limits require only that it
    // is under way, not how it is eased.
    world.StepSeconds(0.15);
    EXPECT_GT(dummy.Angle(), 95.0f);
    EXPECT_LT(dummy.Angle(), 175.0f);
    EXPECT_LT(tilt(dummy.Angle()), 0.01f);
    // 0.35 s in total, past the end of the fall.
    world.StepSeconds(0.2);
    EXPECT_NEAR(dummy.Angle(), 179.0f, 1e-3f) << "lying after 0.3 s";
    EXPECT_LT(tilt(179.0f), 0.01f);

    // Would take 60 * 4 = 240 if it counted; health, fallen count and kill text all stay as they
    // were.
    dummy.GetDamage(Hit(60, true));
    EXPECT_EQ(dummy.dummyHealth, -10) << "a fallen dummy ignores hits";
    EXPECT_EQ(tutorial.downPuppetCount, 1);
    EXPECT_EQ(ui.killedEnemyText->text(), "1");

    // Stands the dummy up and refills its health to dummyStartHealth, so it can be hit again.
    dummy.ResetDummy();
    EXPECT_EQ(dummy.dummyHealth, 150);
    EXPECT_LT(engine::Quaternion::Angle(dummy.transform().localRotation(), engine::Quaternion::Euler(90, 0, 0)), 0.01f);
}

// ---- the screen cracks ----------------------------------------------------------------------------

TEST_F(RescueVitalityTest, CracksPileUpOnePerHitAndTheFifthOfFourReShowsTheFirstWithTheRedFlashEachTime) {
    engine::GameObject& hud = world.CreateObject("Hud");
    engine::GameObject& flash = hud.CreateChild("Flash");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip(engine::AnimationClip("Off", 1.0f, true));
    controller->AddClip(engine::AnimationClip("A_RadFadeOut", 0.5f));
    // The looping Off state is the default, so the fade plays only when a hit asks for it.
    controller->AddLayer("Base Layer").defaultState = "Off";
    controller->AddState("Off", "Off");
    controller->AddState("A_RadFadeOut", "A_RadFadeOut");
    auto& animator = flash.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    auto& effects = hud.AddComponent<RescueDamageEffectController>();
    effects.radAnimator = &animator;
    std::vector<ShowCounter*> cracks;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& crack = hud.CreateChild("Crack");
        cracks.push_back(&crack.AddComponent<ShowCounter>());
        // The list's order is the order in which the cracks appear.
        effects.crackObjects.emplace_back(&crack);
    }
    // Hides the flash and all four cracks, so the first hit starts from a clear screen.
    effects.ResetDamageEffects();
    EXPECT_FALSE(flash.activeSelf());
    // Reads 0 for a hidden crack, otherwise how often it has been shown; one number thus tells
    // both.
    auto showing = [&] {
        std::vector<int> out;
        for (ShowCounter* c : cracks) out.push_back(c->gameObject().activeSelf() ? c->shows : 0);
        return out;
    };
    EXPECT_EQ(showing(), (std::vector<int>{0, 0, 0, 0}));

    // Each crack was shown once when made; every hit on it adds a show.
    const std::vector<std::vector<int>> after = {{2, 0, 0, 0}, {2, 2, 0, 0}, {2, 2, 2, 0}, {2, 2, 2, 2}, {3, 2, 2, 2}, {3, 3, 2, 2}};
    for (size_t hit = 0; hit < after.size(); ++hit) {
        // Shorter than the 0.5 s fade, so the next hit lands while it is still playing. Without a
        // restart the time would read about 0.3 / 0.5 = 0.6 instead of 0.
        world.StepSeconds(0.3);
        effects.OnDamaged();
        EXPECT_EQ(showing(), after[hit]) << "hit " << hit + 1;
        EXPECT_TRUE(flash.activeSelf());
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A_RadFadeOut"));
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "from its start";
    }
    effects.ResetDamageEffects();
    EXPECT_EQ(effects.crackCounter, 0);
    EXPECT_EQ(showing(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(flash.activeSelf());
    effects.OnDamaged();
    // The first crack was at 3 and gains one more show. The reset hides cracks but does not touch
    // the test's own counts.
    EXPECT_EQ(showing()[0], 4) << "the count starts over at the first crack";

    // Without crack overlays a hit still flashes red, and says what is missing.
    effects.crackObjects.clear();
    effects.ResetDamageEffects();
    effects.OnDamaged();
    EXPECT_TRUE(flash.activeSelf());
    EXPECT_TRUE(world.logs().Contains("RescueDamageEffectController: no crack overlays to show."));
}

// ---- ragdoll and the hit trigger ------------------------------------------------------------------

TEST_F(RescueVitalityTest, TheRagdollSwitchesTheModelsOwnCollidersAndBodiesAndLeavesTheHitZonesAlone) {
    engine::GameObject& bot = world.CreateObject("Bot");
    engine::GameObject& model = bot.CreateChild("Model");
    auto& animator = model.AddComponent<engine::Animator>();
    engine::GameObject& limb = model.CreateChild("Arm");
    auto& limbCollider = limb.AddComponent<engine::SphereCollider>();
    auto& limbBody = limb.AddComponent<engine::Rigidbody>();
    engine::GameObject& zone = model.CreateChild("HeadZone");
    auto& zoneCollider = zone.AddComponent<engine::SphereCollider>();
    // This component is what marks the collider as a hit zone and keeps it out of the ragdoll's
    // list.
    zone.AddComponent<HumanoidCollider>();
    engine::GameObject& hidden = model.CreateChild("Hidden");
    auto& hiddenCollider = hidden.AddComponent<engine::BoxCollider>();
    // Switched off before the ragdoll gathers its parts, so its collider is passed over.
    hidden.SetActive(false);

    auto& ragdoll = bot.AddComponent<RagdolController>();
    ragdoll.modelTransform = &model.transform();
    ragdoll.animator = &animator;
    // Gathers the colliders and bodies below modelTransform once. The model has to be complete by
    // then, since the switches act only on these lists.
    ragdoll.SetRagdolVariables();
    ASSERT_EQ(ragdoll.ragdolColliders.size(), 1u) << "active objects only, hit zones left out";
    EXPECT_EQ(ragdoll.ragdolColliders[0].Get(), &limbCollider);
    ASSERT_EQ(ragdoll.ragdolRb.size(), 1u);
    world.Step();  // the scene's start switches it off
    EXPECT_FALSE(limbCollider.enabled());
    EXPECT_TRUE(limbBody.isKinematic());
    EXPECT_TRUE(animator.enabled());

    // Physics takes over the limbs: colliders on, bodies no longer kinematic, and the animator off
    // so that it does not pose the same limbs.
    ragdoll.ActivateRagdol();
    EXPECT_TRUE(limbCollider.enabled());
    EXPECT_FALSE(limbBody.isKinematic());
    EXPECT_FALSE(animator.enabled());
    EXPECT_TRUE(zoneCollider.enabled());
    // Still on only because it was never in the list; the switch-off at the start did not reach it
    // either.
    EXPECT_TRUE(hiddenCollider.enabled());
    ragdoll.DeactivateRagdol();
    EXPECT_FALSE(limbCollider.enabled());
    EXPECT_TRUE(limbBody.isKinematic());
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(zoneCollider.enabled()) << "the zones keep their own state";
}

TEST_F(RescueVitalityTest, LeavingTheHitReactionClearsAHitThatLandedDuringIt) {
    // The state refers to the behaviour by name, so the name has to be registered before an
    // animator uses the controller.
    TriggerResetter::Register();
    // The same controller is run with and without the resetter, which shows that the resetter, and
    // nothing else in the set-up, stops the second reaction.
    for (const bool withResetter : {true, false}) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter("Hit", engine::AnimatorControllerParameterType::Trigger);
        controller->AddClip(engine::AnimationClip("Idle", 1.0f, true));
        controller->AddClip(engine::AnimationClip("HitReaction", 0.3f));
        controller->AddLayer("Base Layer").defaultState = "Idle";
        engine::AnimatorState& idle = controller->AddState("Idle", "Idle");
        engine::AnimatorStateTransition onHit;
        onHit.destinationState = "HitReaction";
        // A trigger stays set until a transition uses it up. Only Idle has a transition on Hit, so
        // one set during the reaction is kept until the animator is back in Idle.
        onHit.conditions.push_back({engine::AnimatorConditionMode::If, "Hit", 0.0f});
        idle.transitions.push_back(onHit);
        engine::AnimatorState& reaction = controller->AddState("HitReaction", "HitReaction");
        engine::AnimatorStateTransition back;
        back.destinationState = "Idle";
        // The way back has no condition and depends only on the clip's progress.
        back.hasExitTime = true;
        reaction.transitions.push_back(back);
        if (withResetter) reaction.behaviours.push_back(TriggerResetter::kName);

        engine::GameObject& go = world.CreateObject("Model");
        auto& animator = go.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(controller);
        world.Step();
        animator.SetTrigger("Hit");
        // A few frames for the animator to take up the trigger and enter the reaction.
        world.Step(3);
        ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("HitReaction"));
        animator.SetTrigger("Hit");  // a second hit during the reaction
        // Longer than the 0.3 s reaction, so the first one has ended. The frames after it let a
        // leftover trigger start another.
        world.StepSeconds(0.4);
        world.Step(3);
        // With the resetter the pending trigger is cleared on leaving and the animator rests in
        // Idle. Without it Idle uses the trigger at once, and the second reaction is still playing
        // at this point.
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"), withResetter)
            << (withResetter ? "the reaction plays once" : "without the reset the pending hit plays it again");
    }
}

}  // namespace
}  // namespace rescue_vitality_test
