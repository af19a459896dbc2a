// A rescue bot's equipment and hit feedback: armour worn down, dropped, pooled and worn again;
// the piece worn at death dropped with the gun; the health bar; the damage numbers; grey at death
// and back at the next spawn, through the bindings a bot template makes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/BotArmorHolder.h"
#include "minigames/chase/rescue/EquipmentPool.h"
#include "minigames/chase/rescue/LevelData.h"
#include "minigames/chase/rescue/RescueFeedbackContent.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"
#include "minigames/chase/rescue/WorldDamageText.h"

namespace rescue_equipment_test {
namespace {

using namespace Rescue;
namespace Feedback = RescueFeedbackContent;

// A bot root with the events a template binds the feedback to; its profile travels by pointer.
class FakeBot : public engine::Behaviour {
public:
    // BindToBot is given this class in place of the game's own bot, so the names and signatures of
    // these members have to match the ones it uses.
    engine::Event<const BotProfileScriptable*> ResetSystem_BotProfile;
    engine::Event<> ResetSystem;
    engine::Event<> OnDeath;
    int hits = 0;
    // Goes up only when a death is accepted, so it stays at 1 when the health reports the same
    // death again.
    int deaths = 0;
    bool dead = false;

    // The profile goes out first and the plain reset second, and listeners may rely on that order.
    // The tests pass a temporary profile, so the pointer is good only for the length of this call
    // and no listener may keep it.
    void Spawn(const BotProfileScriptable& profile) {
        dead = false;
        ResetSystem_BotProfile.Invoke(&profile);
        ResetSystem.Invoke();
    }
    void GetHit() { ++hits; }
    void Death() {
        if (dead) return;
        // Set before the event is raised, so a listener that leads back into Death() returns at
        // the check above instead of raising the event again.
        dead = true;
        ++deaths;
        OnDeath.Invoke();
    }
};

// A handle on objects that live in `world`. Copying it copies the references, not the bot.
struct Bot {
    FakeBot* root = nullptr;
    Feedback::BotFeedback f;
    // Returns the first zone whose head flag matches, or null if there is none. Damage sent
    // through a zone takes the same way as a bullet's: zone, then health, then the bot's GetHit
    // and Death.
    HumanoidCollider* Zone(bool head) const {
        for (const auto& z : f.zones)
            if (z->isHead == head) return z.Get();
        return nullptr;
    }
    engine::Transform& HeadBone() const { return *f.equipment->helmetTransform; }
};

class RescueEquipmentTest : public ::testing::Test {
protected:
    RescueEquipmentTest() {
        engine::GameObject& cameraObject = world.CreateObject("Camera");
        cameraObject.transform().SetPosition({0, 1.5f, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();

        engine::GameObject& poolObject = world.CreateObject("EquipmentPool");
        // Inactive while it is being set up, so the pool wakes with its final sizes.
        poolObject.SetActive(false);
        pool = &poolObject.AddComponent<EquipmentPool>();
        Feedback::FillEquipmentPool(*pool);
        // Set after FillEquipmentPool so that they hold whatever sizes it chose. With one helmet
        // and one plate in the whole scene, a test can prove reuse by comparing pointers, and a
        // piece that never came back would leave the next bot without any.
        pool->helmetEquiptmentPool.poolSize = 1;
        pool->chestEquiptmentPool.poolSize = 1;
        poolObject.SetActive(true);

        engine::GameObject& arsenalObject = world.CreateObject("Arsenal");
        arsenalObject.SetActive(false);
        arsenal = &arsenalObject.AddComponent<ArsenalController>();
        for (auto [name, type, id] : {std::tuple{"Pistols", WeaponType::Pistol, 1}, std::tuple{"Rifles", WeaponType::Rifle, 2},
                                      std::tuple{"Shotguns", WeaponType::Shotgun, 4}}) {
            engine::GameObject& parent = arsenalObject.CreateChild(name);
            // Two guns of each kind, so that one in a bot's hand leaves one queued and its return
            // brings the count back to 2.
            for (int i = 0; i < 2; ++i) {
                auto& gun = parent.CreateChild("Gun").AddComponent<RescueWeaponHolder>();
                gun.weaponData.type = type;
                gun.weaponData.weaponID = id;
                gun.weaponData.maxAmmo = 12;
                gun.gameObject().SetActive(false);
            }
            (type == WeaponType::Pistol ? arsenal->pistolParent : type == WeaponType::Rifle ? arsenal->rifleParent : arsenal->shotgunParent) =
                &parent.transform();
        }
        arsenalObject.SetActive(true);
    }
    ~RescueEquipmentTest() override { engine::testing::ResetProcessState(); }

    // The order matters: the feedback parts are built on the object, then linked to the camera,
    // arsenal and pool, then bound to the bot's events. One step lets their start run before a
    // test calls Spawn, which needs all of these in place.
    Bot MakeBot(const std::string& name) {
        engine::GameObject& go = world.CreateObject(name);
        go.transform().SetPosition({2, 0, 8});
        engine::GameObject& model = go.CreateChild("Model");
        model.AddComponent<engine::Animator>();
        Bot bot;
        bot.root = &go.AddComponent<FakeBot>();
        bot.f = Feedback::AddBotFeedback(go, model);
        Feedback::LinkBotFeedback(bot.f, {camera, arsenal, pool, {}});
        Feedback::BindToBot(bot.f, *bot.root);
        world.Step();  // the scene's start
        return bot;
    }
    static BotProfileScriptable Profile(ArmorType armour, WeaponType gun = WeaponType::Pistol, int32_t health = 150) {
        BotProfileScriptable p;
        p.armorType = armour;
        p.weaponData.type = gun;
        // The id has to match the ones given to the guns in the constructor, since the arsenal is
        // looked up by it: 1 for pistols, 2 for rifles, 4 for the remaining kind.
        p.weaponData.weaponID = gun == WeaponType::Rifle ? 2 : gun == WeaponType::Pistol ? 1 : 4;
        p.BotData.maxHealth = health;
        return p;
    }
    // A helmet counts here only while it lies in the pool: the number is 0 while the piece is worn
    // and also during its 2 s fall.
    size_t QueuedHelmets() const { return pool->helmetEquiptmentPool.armorPool.size(); }

    engine::testing::World world;
    engine::Camera* camera = nullptr;
    EquipmentPool* pool = nullptr;
    ArsenalController* arsenal = nullptr;
};

TEST_F(RescueEquipmentTest, ArmourTakesTheWholeBulletUntilItBreaksAndTheBotsHealthIsUntouched) {
    struct Case {
        std::vector<int32_t> hits;
        int32_t left;
        bool broken;
    };
    // A helmet starts with 30. Hits of 20 and 25 leave 30 - 20 - 25 = -15: the remainder is not
    // raised to 0, and the excess does not pass on to the bot. After a hit of 30 the piece is
    // broken, so the 5 that follows changes nothing and the value stays 0.
    const std::vector<Case> cases = {{{20}, 10, false}, {{20, 10}, 0, true}, {{20, 25}, -15, true}, {{29}, 1, false}, {{30, 5}, 0, true}};
    for (const Case& c : cases) {
        Bot bot = MakeBot("Bot");
        bot.root->Spawn(Profile(ArmorType::helmet));
        BotArmorHolder* helmet = bot.f.equipment->armorHolder.Get();
        ASSERT_TRUE(helmet);
        EXPECT_EQ(helmet->transform().parent(), &bot.HeadBone());
        EXPECT_EQ(helmet->GetMuzzleType(), BulletMuzzleType::metal);
        for (int32_t damage : c.hits) helmet->GetDamage(damage);
        EXPECT_EQ(helmet->ArmorLeft(), c.left) << c.hits.size() << " hits, the first " << c.hits[0];
        EXPECT_EQ(helmet->IsActive(), !c.broken);
        EXPECT_EQ(helmet->transform().parent() == nullptr, c.broken) << "a broken piece drops to the scene root";
        EXPECT_EQ(bot.f.vitality->GetHP(), 150);
        EXPECT_EQ(bot.root->hits, 0);
        // Drop the test's pieces back into the pool for the next case.
        world.StepSeconds(2.1);
        // In the cases where the helmet survived, it is still on the bot; the death breaks it off,
        // and the wait after it covers the 2 s fall. Without this the single helmet would be
        // missing from the pool when the next case spawns its bot.
        bot.root->Death();
        world.StepSeconds(2.1);
        bot.root->gameObject().SetActive(false);
    }
}

TEST_F(RescueEquipmentTest, ABrokenHelmetFallsForTwoSecondsThenVanishesAndIsWornByTheNextHelmetedBot) {
    Bot first = MakeBot("First");
    first.root->Spawn(Profile(ArmorType::helmet));
    BotArmorHolder* helmet = first.f.equipment->armorHolder.Get();
    ASSERT_TRUE(helmet);
    EXPECT_EQ(QueuedHelmets(), 0u);
    EXPECT_TRUE(helmet->GetComponent<engine::Rigidbody>()->isKinematic()) << "held on the bone while worn";
    helmet->GetDamage(30);
    EXPECT_FALSE(helmet->GetComponent<engine::Rigidbody>()->isKinematic()) << "free: it falls";
    // A second hit while the piece is already falling must neither lower the armour further nor
    // delay its return, which is checked at 1.9 s and 2.1 s after the first.
    helmet->GetDamage(30);
    EXPECT_EQ(helmet->ArmorLeft(), 0) << "a broken piece takes nothing more";
    world.StepSeconds(1.9);
    EXPECT_TRUE(helmet->gameObject().activeSelf());
    EXPECT_EQ(QueuedHelmets(), 0u);
    world.StepSeconds(0.2);
    EXPECT_FALSE(helmet->gameObject().activeSelf());
    EXPECT_EQ(QueuedHelmets(), 1u);

    Bot second = MakeBot("Second");
    second.root->Spawn(Profile(ArmorType::helmet));
    EXPECT_EQ(second.f.equipment->armorHolder.Get(), helmet) << "the pool's one helmet, reused";
    EXPECT_TRUE(helmet->IsActive());
    // Wearing the piece again refills it: it left the first bot with 0.
    EXPECT_EQ(helmet->ArmorLeft(), 30);
    EXPECT_EQ(helmet->transform().parent(), &second.HeadBone());
}

TEST_F(RescueEquipmentTest, TheArmourWornAtDeathDropsWithTheGunAndIsNotWornAgainAtTheNextSpawn) {
    Bot bot = MakeBot("Bot");
    bot.root->Spawn(Profile(ArmorType::chestArmor, WeaponType::Rifle));
    BotArmorHolder* plate = bot.f.equipment->armorHolder.Get();
    // Both pointers are taken before the death, since the equipment lets go of the gun then and
    // the test still has to follow each piece.
    RescueWeaponHolder* gun = bot.f.equipment->ActiveWeapon();
    ASSERT_TRUE(plate && gun);
    EXPECT_EQ(gun->transform().parent(), bot.f.equipment->rightHandTransform.Get());
    EXPECT_EQ(gun->GetAmmo(), 12) << "a full magazine";
    EXPECT_EQ(arsenal->basicArsenal[2].size(), 1u);

    bot.root->Death();
    EXPECT_FALSE(plate->IsActive());
    EXPECT_EQ(plate->transform().parent(), nullptr) << "dropped";
    // The gun is hidden and queued at once, while the plate first falls for 2 s. That is why the
    // arsenal's count is checked before the wait and the plate's pool after it.
    EXPECT_FALSE(gun->gameObject().activeSelf());
    EXPECT_EQ(arsenal->basicArsenal[2].size(), 2u) << "the gun is back in the arsenal";
    EXPECT_EQ(bot.f.equipment->ActiveWeapon(), nullptr);
    world.StepSeconds(2.1);
    EXPECT_EQ(pool->chestEquiptmentPool.armorPool.size(), 1u) << "the plate is back in its pool";

    bot.root->Spawn(Profile(ArmorType::none));
    EXPECT_EQ(bot.f.equipment->armorHolder.Get(), nullptr);
    // `true` includes inactive objects, so a piece left hidden somewhere on the bot would be found
    // as well.
    for (BotArmorHolder* piece : bot.root->gameObject().GetComponentsInChildren<BotArmorHolder>(true))
        EXPECT_FALSE(piece->IsActive()) << "nothing on the bot absorbs bullets";
    EXPECT_TRUE(bot.f.equipment->ActiveWeapon());
}

TEST_F(RescueEquipmentTest, ADeathBreaksOnlyThePieceStillOnTheBotAndABotPutAwayAliveGivesItsPieceBackAtItsNextSpawn) {
    // A helmet shot off one bot and worn by another stays on the second when the first dies.
    Bot first = MakeBot("First");
    Bot second = MakeBot("Second");
    first.root->Spawn(Profile(ArmorType::helmet));
    BotArmorHolder* helmet = first.f.equipment->armorHolder.Get();
    helmet->GetDamage(30);
    world.StepSeconds(2.1);
    second.root->Spawn(Profile(ArmorType::helmet));
    ASSERT_EQ(second.f.equipment->armorHolder.Get(), helmet);
    // The first bot wore this helmet earlier but no longer has it. Its death must look at where
    // the piece is now and not at what it once put on, or it would strip the second bot.
    first.root->Death();
    EXPECT_TRUE(helmet->IsActive());
    EXPECT_EQ(helmet->transform().parent(), &second.HeadBone());

    // A bot hidden while alive and spawned again wears one helmet, not two.
    second.root->gameObject().SetActive(false);
    second.root->gameObject().SetActive(true);
    second.root->Spawn(Profile(ArmorType::helmet));
    int worn = 0;
    // `false` leaves inactive objects out, and each true IsActive() adds 1. The queue must be
    // empty afterwards too, which shows that the one helmet was returned and taken again.
    for (BotArmorHolder* piece : second.root->gameObject().GetComponentsInChildren<BotArmorHolder>(false)) worn += piece->IsActive();
    EXPECT_EQ(worn, 1);
    EXPECT_EQ(QueuedHelmets(), 0u);
}

TEST_F(RescueEquipmentTest, AGunOutsidePistolsAndRiflesIsHeldWithoutAPoseAndSaysSo) {
    Bot bot = MakeBot("Bot");
    // The gun is still drawn from the arsenal and held; only the hand pose is missing, and the log
    // names the kind instead of the spawn failing.
    bot.root->Spawn(Profile(ArmorType::none, WeaponType::Shotgun));
    EXPECT_TRUE(bot.f.equipment->ActiveWeapon());
    EXPECT_TRUE(world.logs().Contains("EquipmentController: no hand pose for weapon kind 4."));
}

TEST_F(RescueEquipmentTest, TheBarIsHiddenUntilTheFirstHitDrainsInAFifthOfASecondAndFreezesOnceEmpty) {
    Bot bot = MakeBot("Bot");
    bot.root->Spawn(Profile(ArmorType::none, WeaponType::Pistol, 100));
    EnemyHealthBar& bar = *bot.f.healthBar;
    engine::Image& fill = *bar.fillImage;
    EXPECT_FALSE(bar.fillImgParent->activeSelf());
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);

    // 40 of 100 leaves 0.6. The bar drains over 0.2 s, so at 0.1 s it lies strictly between 0.6
    // and 1 and at 0.2 s it has arrived.
    bot.Zone(false)->GetDamage(40);
    EXPECT_TRUE(bar.fillImgParent->activeSelf());
    world.StepSeconds(0.1);
    EXPECT_GT(fill.fillAmount(), 0.6f);
    EXPECT_LT(fill.fillAmount(), 1.0f);
    world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.6f);

    bot.Zone(false)->GetDamage(80);  // -20 %
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
    // Healing lifts the health above zero again, so the next hit reports a share the bar could
    // show. That it stays at 0 proves the bar itself is frozen, not merely that the health is
    // empty.
    bot.f.vitality->Healing(200);
    bot.Zone(false)->GetDamage(10);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f) << "frozen once empty";

    // A spawn ends the freeze and also refills and hides the bar. The closing below is then tested
    // on a bar that could otherwise open at the next hit.
    bot.root->Spawn(Profile(ArmorType::none, WeaponType::Pistol, 100));
    EXPECT_FALSE(bar.fillImgParent->activeSelf());
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
    bar.CloseHpBar();
    bot.Zone(false)->GetDamage(50);
    world.StepSeconds(0.2);
    EXPECT_FALSE(bar.fillImgParent->activeSelf());
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f) << "a closed bar does not move";
}

TEST_F(RescueEquipmentTest, NumbersAreRedForHeadShotsAndYellowOtherwiseAndRiseThroughTheSameBandOnThePhysicsStep) {
    struct Case {
        bool head;
        engine::Color colour;
    };
    for (const Case& c : std::vector<Case>{{true, {1, 0, 0, 1}}, {false, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}}}) {
        engine::GameObject& layer = world.CreateObject("Texts");
        engine::GameObject& go = layer.CreateChild("Number");
        go.AddComponent<engine::UIText>();
        auto& number = go.AddComponent<WorldDamageText>();
        auto back = std::make_shared<WorldDamageText::ReturnEvent>();
        int returned = 0;
        // Adds 1 only when the number handed back is this one, so the count shows both that it was
        // returned and that this happened once.
        back->AddListener([&](WorldDamageText* t) { returned += t == &number; });
        number.Init(back);
        EXPECT_FALSE(go.activeSelf());

        WorldTextData data;
        // Only x is taken from the hit. The height of 700 is ignored: the number starts at 25 and
        // ends at 260 wherever the bullet landed.
        data.startPos = {300, 700, 0};
        data.Damage = 48;
        data.isHeadShot = c.head;
        number.OpenText(data);
        EXPECT_TRUE(go.activeSelf());
        EXPECT_EQ(number.damageText->text(), "48");
        const engine::Color shown = number.damageText->color;
        EXPECT_NEAR(shown.r, c.colour.r, 1e-6f);
        EXPECT_NEAR(shown.g, c.colour.g, 1e-6f);
        EXPECT_NEAR(shown.b, c.colour.b, 1e-6f);
        EXPECT_FLOAT_EQ(go.transform().localPosition().x, 300.0f);
        EXPECT_FLOAT_EQ(go.transform().localPosition().y, 25.0f) << "not the hit's height";
        // Short frames: the number moves only on the frames that hold a physics step.
        int moves = 0;
        float y = go.transform().localPosition().y;
        // The five frames last 5 ms together, too short for more than one physics step, so at most
        // one of them may move the number. Movement on each rendered frame would count up to 5.
        for (int i = 0; i < 5; ++i) {
            world.StepFrame(0.001);
            moves += go.transform().localPosition().y != y;
            y = go.transform().localPosition().y;
        }
        EXPECT_LE(moves, 1);
        // The rise is over at about half a second, so this is roughly three fifths of the way.
        // Out-quart has then covered 1 - 0.4^4 = 0.974 of the 235 units, near 254, inside the band
        // of 240 to 259. A linear rise would be only near 166.
        world.StepSeconds(0.3);
        // Out-quart: most of the way up early, the last stretch slow.
        EXPECT_GT(go.transform().localPosition().y, 240.0f);
        EXPECT_LT(go.transform().localPosition().y, 259.0f);
        EXPECT_EQ(returned, 0);
        world.StepSeconds(0.22);
        EXPECT_FLOAT_EQ(go.transform().localPosition().y, 260.0f);
        EXPECT_EQ(returned, 1) << "back to the pool when the rise ends";
        // Hidden before the next case, which builds its own layer. The listener refers to
        // `returned` and `number` of this pass, so the number should not run on after it.
        layer.SetActive(false);
    }
}

TEST_F(RescueEquipmentTest, ADeadBotTurnsGreyAndLosesItsMarkerAndTheNextSpawnRestoresBoth) {
    Bot bot = MakeBot("Bot");
    engine::SkinnedMeshRenderer& body = *bot.f.skin->meshRenderers.at(0);
    // Reads the value from the renderer's property block, which overrides the material for this
    // one renderer, so the shared material need not change when a single bot turns grey.
    auto grey = [&] {
        engine::MaterialPropertyBlock block;
        body.GetPropertyBlock(block);
        return block.GetFloat("_GreyScaleSlider");
    };
    bot.root->Spawn(Profile(ArmorType::none));
    EXPECT_FLOAT_EQ(grey(), 0.0f);
    EXPECT_TRUE(bot.f.indicator->gameObject().activeSelf());
    // The health's death reaches the bot, whose death event runs the feedback.
    bot.Zone(true)->GetDamage(100);
    // The bot has 150 health and the shot does 100, so it dies only because the head zone
    // multiplies the damage, here by at least 1.5. The killing shot still counts as a hit.
    EXPECT_EQ(bot.root->hits, 1);
    EXPECT_EQ(bot.root->deaths, 1);
    EXPECT_FLOAT_EQ(grey(), 1.0f);
    EXPECT_FALSE(bot.f.indicator->gameObject().activeSelf());
    bot.Zone(false)->GetDamage(10);
    EXPECT_EQ(bot.root->deaths, 1) << "the bot ignores the repeated death";
    // The body falls loose, and stands again, limbs in place, at the next spawn.
    ASSERT_FALSE(bot.f.limbPoses.empty());
    engine::Transform& limb = *bot.f.limbPoses[0].first;
    // Taken after the death but before a step has run, so the limb has not fallen yet and this is
    // still its place in the standing pose.
    const engine::Vector3 placed = limb.localPosition();
    EXPECT_FALSE(bot.f.ragdoll->animator ? bot.f.ragdoll->animator->enabled() : false);
    world.StepSeconds(0.5);
    // The limb must be well below its place after half a second, which shows that physics moves
    // it. Without that, finding it in place after the spawn would prove nothing.
    EXPECT_LT(limb.localPosition().y, placed.y - 0.5f);
    bot.root->Spawn(Profile(ArmorType::none));
    EXPECT_FLOAT_EQ(grey(), 0.0f);
    EXPECT_TRUE(bot.f.indicator->gameObject().activeSelf());
    // Compared exactly, because the spawn puts the stored pose back in one go. The second
    // comparison, half a second later, shows that the kinematic body holds it there.
    EXPECT_EQ(limb.localPosition(), placed);
    EXPECT_TRUE(limb.GetComponent<engine::Rigidbody>()->isKinematic());
    world.StepSeconds(0.5);
    EXPECT_EQ(limb.localPosition(), placed) << "held again";
    EXPECT_EQ(bot.f.vitality->GetHP(), 150);
}

}  // namespace
}  // namespace rescue_equipment_test
