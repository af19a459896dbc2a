/*
 * Builds the rescue level's scene in code and wires its components together. Build runs the
 * builders in dependency order, and each leaves pointers in a Built for the later ones; Bind and
 * BindArms then connect the parts through events. At level start the body turns and walks to point
 * 1, where arrival activates the update and input systems. From there touches turn the aim and
 * fire the arms, whose shots reach the bullet pool, the HUD and the bots. Listeners capture
 * engine::Ref and test it before use. Where several share an event, the order they are added in
 * matters.
 */
#include "minigames/chase/rescue/RescueScene.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/scenes/InventoryContent.h"
#include "engine/anim/Animator.h"
#include "minigames/chase/rescue/ArmHandler.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/HumanoidCollider.h"
#include "minigames/chase/rescue/PlayerRotator.h"
#include "minigames/chase/rescue/RayManager.h"
#include "minigames/chase/rescue/RescueArmsContent.h"
#include "minigames/chase/rescue/RescueInputManager.h"
#include "minigames/chase/rescue/RescueUpdate.h"
#include "minigames/chase/rescue/BotArmorHolder.h"
#include "minigames/chase/rescue/BulletPool.h"
#include "minigames/chase/rescue/BulletProjectile.h"
#include "minigames/chase/rescue/EquipmentPool.h"
#include "minigames/chase/rescue/PathController.h"
#include "minigames/chase/rescue/PathPointHolder.h"
#include "minigames/chase/rescue/PlayerVitality.h"
#include "minigames/chase/rescue/RescueBotPool.h"
#include "minigames/chase/rescue/RescueBotTemplate.h"
#include "minigames/chase/rescue/BotCombat.h"
#include "minigames/chase/rescue/RescueCameraController.h"
#include "minigames/chase/rescue/RescueDamageEffectController.h"
#include "minigames/chase/rescue/RescueEnemyBot.h"
#include "minigames/chase/rescue/RescueFeedbackContent.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "minigames/chase/rescue/RescueObstacle.h"
#include "minigames/chase/rescue/RescuePlayer.h"
#include "minigames/chase/rescue/RescueSkinController.h"
#include "minigames/chase/rescue/RescueUIManager.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"
#include "minigames/chase/rescue/SwatGunPopup.h"
#include "minigames/chase/rescue/VfxPool.h"
#include "minigames/chase/rescue/WorldDamageText.h"
#include "minigames/chase/rescue/WorldTextPool.h"

namespace RescueScene {

namespace {

using engine::GameObject;
using engine::Vector3;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::Panel;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;
using namespace Rescue;

// The rail: the gate, a crate line with cover, the yard, the warehouse door. The walk to point 1
// waits for nothing more: the body's turn at the gate is its pause.
struct Point {
    Vector3 position;
    Vector3 look;
    bool cover;
    float move;
    float wait;
};
// An entry's index becomes its pointID and is what BotRow::point refers to, so reordering the rail
// moves the bots to other stops. The bindings reach for points 1 and 2 by index, so the list needs
// at least three entries.
const std::vector<Point> kPath = {{{0, 0, 0}, {0, 0, 0}, false, 5.0f, 0.5f},
                                  {{0, 0, 12}, {0, 0, 0}, true, 4.0f, 0.0f},
                                  {{6, 0, 24}, {0, 0, 0}, false, 3.0f, 1.0f},
                                  {{0, 0, 36}, {0, 0, 0}, true, 3.0f, 1.0f}};

// The values are also indices: they select the entry in BotsPerKind and in the pool's names, and
// become the profile's BotId. They must start at 0 and have no gaps.
enum Kind : int32_t { kPistolBot = 0, kRifleBot = 1 };

// One row per bot of the level; Level() turns it into a profile, adding the gun and the numbers
// that follow from its kind.
struct BotRow {
    int32_t kind;
    // Index into kPath of the stop this bot belongs to, stored as the profile's pathID.
    int32_t point;
    // A later bot starts in the Combat state, the others in Patrol.
    bool later;
    ArmorType armor;
    Vector3 at;
    Vector3 runTo;
};
// Point 0 has no bots, since the officer only turns and leaves there. When rows are added, compare
// the number of each kind at a point with BotsPerKind, which sizes both the bot pool and the spare
// guns.
const std::vector<BotRow> kBots = {
    {kPistolBot, 1, false, ArmorType::none, {-3, 0, 22}, {-3, 0, 20}},
    {kPistolBot, 1, false, ArmorType::helmet, {3, 0, 23}, {2, 0, 21}},
    {kRifleBot, 1, true, ArmorType::none, {0, 0, 26}, {0, 0, 22}},
    {kPistolBot, 2, false, ArmorType::none, {2, 0, 33}, {2, 0, 31}},
    {kPistolBot, 2, false, ArmorType::chestArmor, {9, 0, 34}, {8, 0, 32}},
    {kRifleBot, 2, false, ArmorType::helmet, {5, 0, 36}, {5, 0, 33}},
    {kPistolBot, 2, true, ArmorType::none, {11, 0, 35}, {10, 0, 32}},
    {kRifleBot, 3, false, ArmorType::chestArmor, {-2, 0, 46}, {-2, 0, 44}},
    {kRifleBot, 3, false, ArmorType::helmet, {2, 0, 47}, {2, 0, 45}},
};

// Anything other than kRifleBot gets the pistol. The two ids matter beyond the gun itself:
// BuildArsenal compares the officer's weapons with them to decide which models need extra copies
// for the bots.
WeaponData BotGun(int32_t kind) {
    WeaponData gun;
    gun.type = kind == kRifleBot ? WeaponType::Rifle : WeaponType::Pistol;
    gun.weaponID = kind == kRifleBot ? 2 : 1;
    // This is the gun's own damage and is set apart from attackDamage in BotNumbers: 8 against 6
    // for a rifle bot, 5 against 10 for a pistol bot. Changing one leaves the other as it was.
    gun.damage = kind == kRifleBot ? 8 : 5;
    gun.maxAmmo = kind == kRifleBot ? 30 : 12;
    gun.shootSound = kind == kRifleBot ? ZeltaSDK::WhichSound::ShooterBot_Rifle : ZeltaSDK::WhichSound::ShooterBot_Pistol;
    return gun;
}

// Pistol bots hit often and hard, rifle bots fire faster for less.
RescueBotData BotNumbers(int32_t kind) {
    // As in BotGun, a kind that is not kRifleBot falls to the pistol numbers, so a new kind needs
    // its own case here too.
    RescueBotData data;
    data.maxHealth = kind == kRifleBot ? 60 : 40;
    data.reloadDuration = kind == kRifleBot ? 2.5f : 2.0f;
    data.fireRate = kind == kRifleBot ? 0.5f : 1.0f;
    data.attackDamage = kind == kRifleBot ? 6 : 10;
    data.succesfulFireChange = kind == kRifleBot ? 0.25f : 0.35f;
    return data;
}

// Names the model objects by kind and id, so a pistol with id 1 becomes Pistol_1. The minigun is
// tested first because its type is Rifle and it would otherwise be named as one. Copies of one
// weapon share the same name, so a name does not identify a single object.
std::string WeaponName(const WeaponData& w) {
    if (w.weaponID == kMinigunID) return "Minigun";
    switch (w.type) {
        case WeaponType::Pistol: return fmt::format("Pistol_{}", w.weaponID);
        case WeaponType::Rifle: return fmt::format("Rifle_{}", w.weaponID);
        case WeaponType::Semigun: return fmt::format("Semigun_{}", w.weaponID);
        case WeaponType::Shotgun: return fmt::format("Shotgun_{}", w.weaponID);
    }
    // Reached when the type holds a value outside the four cases; the function still returns a
    // usable name.
    return fmt::format("Weapon_{}", w.weaponID);
}

// The inventory's guns and the minigun: every id a level can start with.
std::vector<WeaponData> Weapons() {
    // The tables are loaded on each call and the minigun goes last. The hand and reload placement
    // is not filled here: Placed adds it for the first-person models, while the third-person ones
    // keep the defaults.
    std::vector<WeaponData> all;
    for (const MainSceneNew::InventoryTables::Weapon& row : MainSceneNew::InventoryTables::Load().weapons) {
        WeaponData w;
        w.type = row.type;
        w.weaponID = row.weaponID;
        w.damage = row.damage;
        w.maxAmmo = row.maxAmmo;
        w.reFireDuration = row.reFireDuration;
        w.reloadSpeed = row.reloadSpeed;
        w.isBuckShot = row.isBuckShot;
        w.CanRapidFire = row.CanRapidFire;
        all.push_back(w);
    }
    all.push_back(Minigun());
    return all;
}

// Makes one inactive model per weapon and appends them in the order of the weapons, so index i of
// the output matches index i of the input when the output starts empty. The third-person body
// passes false for withPivot, which leaves its guns without a bullet pivot.
void WeaponModels(GameObject& parent, const std::vector<WeaponData>& weapons, bool withPivot,
                  std::vector<engine::Ref<RescueWeaponHolder>>& out) {
    for (const WeaponData& w : weapons) {
        GameObject& model = Child(parent, WeaponName(w));
        auto& holder = model.AddComponent<RescueWeaponHolder>();
        holder.weaponData = w;
        if (withPivot) holder.bulletPivot = RefOf(Child(model, "BulletPivot", {0, 0.05f, 0.4f}).transform());
        model.SetActive(false);
        out.push_back(RefOf(holder));
    }
}

// What the builders hand to one another. The pointers do not own anything, stay null until their
// builder has run, and are meant for the duration of Build alone; anything that outlives it takes
// an engine::Ref instead.
struct Built {
    RescueLevelManager* level = nullptr;
    PathController* path = nullptr;
    RescueUIManager* ui = nullptr;
    RescueBotPool* bots = nullptr;
    RescuePlayer* player = nullptr;
    PlayerVitality* vitality = nullptr;
    RescueCameraController* cameras = nullptr;
    VfxPool* vfx = nullptr;
    WorldTextPool* texts = nullptr;
    BulletPool* bullets = nullptr;
    EquipmentPool* armour = nullptr;
    ArsenalController* arsenal = nullptr;
    ArmHandler* arms = nullptr;
    PlayerRotator* rotator = nullptr;
    RayManager* ray = nullptr;
    RescueUpdate* update = nullptr;
    RescueInputManager* input = nullptr;
};

// Creates the path with its points and the cover along it. The level manager must exist already,
// because the path takes a reference to it. There is one path, so it is both the current parent
// and the whole list of parents.
void BuildPath(GameObject& root, Built& b) {
    GameObject& holder = Child(root, "Path");
    auto& path = holder.AddComponent<PathController>();
    path.levelManager = RefOf(*b.level);
    GameObject& packed = Child(holder, "Path_0");
    for (size_t i = 0; i < kPath.size(); ++i) {
        // All the points are components on the same object, so a stop's place is in its data and
        // not in a transform.
        auto& point = packed.AddComponent<PathPointHolder>();
        point.data.pointID = static_cast<int32_t>(i);
        point.data.pointPosition = kPath[i].position;
        point.data.lookRotation = kPath[i].look;
        point.data.hasCover = kPath[i].cover;
        point.data.movementDuration = kPath[i].move;
        point.data.WaitDuration = kPath[i].wait;
        // Pushed in kPath order, which keeps the list index equal to pointID; Bind and BindArms
        // index this list directly.
        path.currentPathPoints.push_back(RefOf(point));
    }
    path.currentPathParent = RefOf(packed);
    path.allPathParents = {RefOf(packed)};
    b.path = &path;

    // Crates and walls that stop bullets, each with its impact kind.
    GameObject& cover = Child(root, "Cover");
    // Waist high: the officer fires over them standing and ducks behind them.
    const std::vector<std::pair<Vector3, BulletMuzzleType>> obstacles = {{{0, 0.5f, 14}, BulletMuzzleType::wood},
                                                                         {{12, 0.5f, 27}, BulletMuzzleType::metal},
                                                                         {{0, 0.5f, 38}, BulletMuzzleType::stone}};
    for (size_t i = 0; i < obstacles.size(); ++i) {
        GameObject& crate = Child(cover, fmt::format("Obstacle_{}", i), obstacles[i].first);
        // With the centre half a unit up, a box one unit high stands on the ground. The first
        // spans x -1.5 to 1.5 and z 13.5 to 14.5, just ahead of point 1 at z 12; the last stands
        // the same way ahead of point 3.
        crate.AddComponent<engine::BoxCollider>().SetSize({3, 1.0f, 1});
        // The obstacle has no health: it takes the hit and answers with this kind, by which the
        // effect is chosen.
        crate.AddComponent<RescueObstacle>(obstacles[i].second);
    }
}

// Fills the pool with ready-made bots and connects each to the path, the HUD and the officer's
// health. It has to follow BuildPools and BuildOfficer, since it dereferences the arsenal, the
// armour and text pools and the rotator they create.
void BuildBots(GameObject& root, Built& b) {
    GameObject& poolObject = Child(root, "BotPool");
    auto& pool = poolObject.AddComponent<RescueBotPool>();
    const std::vector<int32_t> perKind = BotsPerKind();
    const char* names[] = {"PistolBot", "RifleBot"};
    // This is the WeaponRig's transform, stored by BuildOfficer. Run earlier, it would hand the
    // bots a null officer.
    engine::Transform* officer = b.path->playerWeaponTransform.Get();
    engine::Ref<PathController> path(b.path);
    engine::Ref<RescueUIManager> ui(b.ui);
    engine::Ref<PlayerVitality> vitality(b.vitality);
    // The shared objects a bot's feedback needs, gathered once and given to each bot built below.
    RescueFeedbackContent::SceneLinks links;
    links.camera = b.rotator->cam;
    links.arsenal = RefOf(*b.arsenal);
    links.armourPool = RefOf(*b.armour);
    links.textPool = RefOf(*b.texts);
    // The kind indexes perKind and names together, so a new kind needs an entry in both. With
    // counts of 3 and 2 the loop makes PistolBot_0 to PistolBot_2, then RifleBot_0 and RifleBot_1.
    for (size_t kind = 0; kind < perKind.size(); ++kind) {
        BotPoolData entry;
        entry.name = names[kind];
        for (int32_t i = 0; i < perKind[kind]; ++i) {
            const RescueBotTemplate::Bot made = RescueBotTemplate::Build(
                poolObject, fmt::format("{}_{}", names[kind], i), static_cast<int32_t>(kind), officer, links,
                [path, ui](RescueEnemyBot& bot) {
                    // The path hears of a death before the kill counter does. The listeners are
                    // added once when the bot is built and are not added again when the pool
                    // reuses it.
                    bot.OnDeath.AddPersistentListener([path] {
                        if (path) path->BotDeath();
                    });
                    bot.OnDeath.AddPersistentListener([ui] {
                        if (ui) ui->IncreaseKilledEnemyCount();
                    });
                });
            // A bot's hit goes straight to the officer's vitality. From there the events bound in
            // Bind carry it on to the health bar, the level's hit count and the death handling.
            made.combat->OnDamagePlayer.AddPersistentListener([vitality](int32_t damage) {
                if (vitality) vitality->GetHit(damage);
            });
            entry.bots.push_back(RefOf(*made.bot));
        }
        pool.botPool.push_back(std::move(entry));
    }
    // The path and the level manager share this one pool.
    b.path->botPool = RefOf(pool);
    b.level->botPool = RefOf(pool);
    b.bots = &pool;
}

// Creates the pools for impact effects, bullets, armour and damage texts. BuildHud must have run,
// because the head-shot listener takes a reference to the HUD, and BuildOfficer must come after,
// because it gives the bullet pool its aim point.
void BuildPools(GameObject& root, Built& b, GameObject& canvas) {
    GameObject& vfxObject = Child(root, "VfxPool");
    auto& vfx = vfxObject.AddComponent<VfxPool>();
    // The five pools share one factory that makes a bare particle system, so what sets the impact
    // kinds apart is the pool an effect comes from, not the object made here.
    for (ParticlePoolData* p : {&vfx.bloodPool, &vfx.woodPool, &vfx.stonePool, &vfx.metalPool, &vfx.sandPool})
        p->particlePrefab = [](engine::Transform& parent) -> engine::ParticleSystem& {
            return parent.gameObject().CreateChild("HitEffect").AddComponent<engine::ParticleSystem>();
        };
    b.vfx = &vfx;

    auto& bullets = Child(root, "BulletPool").AddComponent<BulletPool>();
    b.bullets = &bullets;
    // The pool calls this when it wants a new bullet and passes the parent to put it under; the
    // function returns a reference to a component the new object owns.
    bullets.bulletPrefab = [](engine::Transform& parent) -> BulletProjectile& {
        return parent.gameObject().CreateChild("Bullet").AddComponent<BulletProjectile>();
    };
    engine::Ref<VfxPool> vfxRef(vfx);
    // Impacts reach the effects through the pool's own event, so one listener here is enough and
    // single bullets need no wiring. The type passed on is the impact kind of what was hit.
    bullets.OnCollisionEvent->AddPersistentListener([vfxRef](Vector3 point, Vector3 normal, BulletMuzzleType type) {
        if (vfxRef) vfxRef->PlayParticle(point, normal, type);
    });

    auto& armour = Child(root, "EquipmentPool").AddComponent<EquipmentPool>();
    b.armour = &armour;
    RescueFeedbackContent::FillEquipmentPool(armour);

    // The texts are UI elements and need a parent on the canvas, while the pool component itself
    // sits under the scene root.
    GameObject& textLayer = engine::UIBuilder::CreateStretched(canvas, "DamageTexts");
    auto& texts = Child(root, "TextPool").AddComponent<WorldTextPool>();
    texts.instantiateParent = RefOf(textLayer.transform());
    texts.prefab = [](engine::Transform& parent) -> WorldDamageText& {
        GameObject& go = engine::UIBuilder::CreateElement(parent.gameObject(), "DamageText", {160, 60}, {0, 0});
        // Keeps a floating number from taking touches meant for what lies beneath it.
        go.AddComponent<engine::UIText>().raycastTarget = false;
        return go.AddComponent<WorldDamageText>();
    };
    engine::Ref<RescueUIManager> ui(b.ui);
    texts.ShowHeadShotKill.AddPersistentListener([ui] {
        if (ui) ui->OpenHeadShotUI();
    });
    b.texts = &texts;
    b.level->textPool = RefOf(texts);
}

// The characters of the game, each with a third-person skin here.
constexpr int32_t kCharacterCount = 12;

// Builds the third-person controller: each state plays the clip of the same name. Idle and Walk
// are created as loops, Turn is a 0.4 second clip without the loop flag. No transitions are added,
// so a change of state has to come from code.
std::shared_ptr<engine::AnimatorController> SkinController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "RescueSkin";
    c->AddParameter("ChangeWeapon", engine::AnimatorControllerParameterType::Trigger);
    c->AddParameter("Weapon", engine::AnimatorControllerParameterType::Int);
    c->AddClip(engine::AnimationClip("Idle", 1.0f, true));
    c->AddClip(engine::AnimationClip("Walk", 1.0f, true));
    c->AddClip(engine::AnimationClip("Turn", 0.4f));
    c->AddLayer("Base Layer").defaultState = "Idle";
    c->AddState("Idle", "Idle");
    c->AddState("Walk", "Walk");
    c->AddState("Turn", "Turn");
    return c;
}

// The place of a weapon in the hand and in its reload pose, per kind.
WeaponData Placed(WeaponData w) {
    // The weapon was passed by value, so the placement is written to a copy and the caller's list
    // stays as it was.
    w.startPosition = {0.0f, 0.0f, 0.1f};
    w.startRotation = {0, 0, 0};
    w.startScale = {1, 1, 1};
    // The basic rifle is the rifle bots' gun too: its sound is the one a bot's rifle plays.
    w.shootSound = w.weaponID == kMinigunID                     ? ZeltaSDK::WhichSound::MP
                   : w.type == WeaponType::Pistol              ? ZeltaSDK::WhichSound::Pistol
                   : w.type == WeaponType::Shotgun             ? ZeltaSDK::WhichSound::Shotgun
                   : w.weaponID == static_cast<int32_t>(WeaponType::Rifle) ? ZeltaSDK::WhichSound::ShooterBot_Rifle
                                                               : ZeltaSDK::WhichSound::MP;
    // The reload splits on the kind: a pistol sets isReloadLeftHand and has no reload rotation,
    // and the other kinds do the reverse. The r_ pose is filled in for both, so the flags are what
    // tell them apart.
    w.hasReloadRotation = w.type != WeaponType::Pistol;
    w.r_startPosition = {0.05f, -0.1f, 0.05f};
    w.r_startRotation = {20, -30, 0};
    w.isReloadLeftHand = w.type == WeaponType::Pistol;
    return w;
}

// Makes one complete first-person weapon. Unlike the plain models of WeaponModels, it has the
// placement, a bullet pivot, its own animator override and a muzzle flash.
RescueWeaponHolder& ArmsWeapon(GameObject& parent, const WeaponData& w, const std::shared_ptr<engine::AnimatorController>& arms,
                               const std::string& name) {
    GameObject& model = Child(parent, name);
    auto& holder = model.AddComponent<RescueWeaponHolder>();
    holder.weaponData = Placed(w);
    holder.bulletPivot = RefOf(Child(model, "BulletPivot", {0, 0.05f, 0.4f}).transform());
    // The override is made from the holder's data, so weaponData has to be set before this line.
    holder.runtimeAnimatorController = RescueArms::WeaponOverride(arms, holder.weaponData);
    // The flash sits 0.05 further forward than the bullet pivot.
    holder.fireParticle = RefOf(Child(model, "Flash", {0, 0.05f, 0.45f}).AddComponent<engine::ParticleSystem>());
    // Starts hidden, so a stocked weapon is not drawn before it is taken.
    model.SetActive(false);
    return holder;
}

// Stocks the first-person weapons for the officer and the bots, grouped under one parent per kind.
// The level manager and, later, BuildBots take their reference to the arsenal from here.
void BuildArsenal(GameObject& root, Built& b, const std::vector<WeaponData>& weapons,
                  const std::shared_ptr<engine::AnimatorController>& arms) {
    GameObject& arsenalObject = Child(root, "Arsenal");
    // The object is switched off before the controller is added and on again at the end, so
    // whatever the controller does on activation finds its parents set and their weapons in place.
    arsenalObject.SetActive(false);
    auto& arsenal = arsenalObject.AddComponent<ArsenalController>();
    GameObject& pistols = Child(arsenalObject, "Pistols");
    GameObject& smgs = Child(arsenalObject, "Semiguns");
    GameObject& rifles = Child(arsenalObject, "Rifles");
    GameObject& shotguns = Child(arsenalObject, "Shotguns");
    GameObject& skinned = Child(arsenalObject, "Skinned");
    arsenal.pistolParent = RefOf(pistols.transform());
    arsenal.smgParent = RefOf(smgs.transform());
    arsenal.rifleParent = RefOf(rifles.transform());
    arsenal.shotgunParent = RefOf(shotguns.transform());
    arsenal.skinedWeaponParent = RefOf(skinned.transform());
    // A basic kind: the officer's and one for each bot of that kind up at once.
    const std::vector<int32_t> perKind = BotsPerKind();
    for (const WeaponData& w : weapons) {
        // Ids from 6 up go under the skinned parent in a single copy, whatever their kind. Those
        // below 6 are basic weapons, sorted by kind.
        if (w.weaponID >= 6) {
            ArmsWeapon(skinned, w, arms, WeaponName(w));
            continue;
        }
        // Shotguns are the fallback of this chain, so a new weapon type would land among them
        // unless it gets a branch.
        GameObject* parent = w.type == WeaponType::Pistol ? &pistols
                             : w.type == WeaponType::Semigun ? &smgs
                             : w.type == WeaponType::Rifle  ? &rifles
                                                            : &shotguns;
        // One copy is the officer's, and the bots' guns get more. With counts of 3 and 2, weapon
        // id 1 gets 1 + 3 = 4 models and id 2 gets 1 + 2 = 3; other basic ids stay at one. This
        // way the officer and a full group of bots can hold the same gun at once.
        int32_t copies = 1;
        if (w.weaponID == BotGun(kPistolBot).weaponID) copies += perKind[kPistolBot];
        if (w.weaponID == BotGun(kRifleBot).weaponID) copies += perKind[kRifleBot];
        for (int32_t i = 0; i < copies; ++i) ArmsWeapon(*parent, w, arms, WeaponName(w));
    }
    arsenalObject.SetActive(true);
    b.level->arsenalController = RefOf(arsenal);
    b.arsenal = &arsenal;
}

// Creates both forms of the officer, the third-person body and the first-person rig, with the
// arsenal, the cameras and the input around them. It relies on the path, the HUD and the bullet
// pool being there already. Some listeners are added here and not in Bind so that they come first
// on their events.
void BuildOfficer(GameObject& root, Built& b, GameObject& canvas) {
    const std::vector<WeaponData> weapons = Weapons();
    const std::shared_ptr<engine::AnimatorController> armsController = RescueArms::ArmsController();

    // Third person: the body seen on the walk to point 1, holding the start weapon.
    GameObject& body = Child(root, "SkinnedPlayer");
    auto& skin = body.AddComponent<RescueSkinController>();
    GameObject& hand = Child(body, "Hand", {0.3f, 1.2f, 0.3f});
    // One skin per character, each with its hand; the start weapon moves into the shown one's.
    const std::shared_ptr<engine::AnimatorController> skinController = SkinController();
    // The animators and the hand pivots are pushed in the same pass, so one character index fits
    // both lists. All the skins start inactive.
    for (int32_t i = 0; i < kCharacterCount; ++i) {
        GameObject& character = Child(body, fmt::format("Skin_{}", i));
        auto& animator = character.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(skinController);
        skin.animators.push_back(RefOf(animator));
        skin.weaponPivotTrasnforms.push_back(RefOf(Child(character, "RightHand", {0.3f, 1.2f, 0.3f}).transform()));
        character.SetActive(false);
    }
    std::vector<engine::Ref<RescueWeaponHolder>> models;
    WeaponModels(hand, weapons, false, models);
    // Keeps the order of Weapons(), so an index means the same weapon in both lists.
    for (const auto& m : models) skin.weaponTransforms.push_back(RefOf(m->transform()));
    b.level->skinController = RefOf(skin);
    b.path->playerSkinedTransform = RefOf(body.transform());

    // First person: the rig rides the path from point 1 on. Its carrier drops into cover; under it the
    // aim turns with the drags, the view camera rides the aim and the arms follow the aim point.
    GameObject& rig = Child(root, "WeaponRig");
    GameObject& cover = Child(rig, "Cover");
    GameObject& aim = Child(cover, "Aim");
    // Camera 0 turns with the aim; camera 1, the view, copies its turn and drops lower in cover.
    GameObject& fpsCamObject = Child(aim, "FpsCamera");
    // Twelve units ahead and a child of the aim, so it swings across the scene as the aim turns.
    // The ray, the bullets and the rotator's follower all work from this one point, which keeps
    // them in agreement.
    GameObject& aimPoint = Child(aim, "AimPoint", {0, 0, 12});
    GameObject& dropCamera = Child(cover, "DropCamera");
    auto& viewCamera = dropCamera.AddComponent<engine::Camera>();
    viewCamera.SetFieldOfView(60.0f);
    GameObject& follower = Child(cover, "Follower");
    GameObject& lean = Child(follower, "Lean");
    GameObject& armsObject = Child(lean, "Arms");
    auto& armAnimator = armsObject.AddComponent<engine::Animator>();
    armAnimator.SetRuntimeAnimatorController(armsController);
    GameObject& rightHand = Child(armsObject, "RightHand");
    GameObject& leftHand = Child(armsObject, "LeftHand");

    auto& player = rig.AddComponent<RescuePlayer>();
    // The death roll turns the view itself: the aim's frames have stopped by then.
    player.fpsCam = RefOf(dropCamera.transform());
    auto& ray = rig.AddComponent<RayManager>();
    ray.aimTransform = RefOf(aimPoint.transform());
    player.rayManager = RefOf(ray);
    auto& vitality = rig.AddComponent<PlayerVitality>();

    auto& rotator = rig.AddComponent<PlayerRotator>();
    rotator.cam = RefOf(viewCamera);
    // The order counts: index 0 is the camera under the aim and index 1 the view. Bind takes index
    // 0 for the hit shake.
    rotator.cameraTransforms = {RefOf(fpsCamObject.transform()), RefOf(dropCamera.transform())};
    rotator.lookatTarget = RefOf(aimPoint.transform());
    rotator.lookatFollower = RefOf(follower.transform());
    rotator.lookatLeanTransform = RefOf(lean.transform());
    rotator.rotatingObject = RefOf(aim.transform());
    // The arms hang below the eye: aimed this much higher, the muzzle's line meets the aim point.
    rotator.lookatOffSet = {0.0f, 1.418f, 0.0f};
    rotator.inputs = {-40.0f, 40.0f, -20.0f, 20.0f, 10.0f, 10.0f};
    // Found by its path in the canvas, so BuildHud must run first and the names Hud and Crosshair
    // must stay as they are. If nothing is found the rotator simply keeps no crosshair.
    if (GameObject* crosshair = canvas.transform().Find("Hud/Crosshair") ? &canvas.transform().Find("Hud/Crosshair")->gameObject() : nullptr)
        rotator.crosshairTransform = RefOf(crosshair->transform());

    auto& arms = armsObject.AddComponent<ArmHandler>();
    arms.armAnimator = RefOf(armAnimator);
    arms.rHandPivot = RefOf(rightHand.transform());
    arms.lHandPivot = RefOf(leftHand.transform());
    arms.pathController = RefOf(*b.path);
    arms.playerRotator = RefOf(rotator);
    // The arms move this carrier, and since the aim, the view and the arms are all its children,
    // they go down and up together.
    arms.coverTransform = RefOf(cover.transform());
    // The path already carries the rig at standing height: the carrier drops from 0.
    arms.standY = 0.0f;
    // Comes to -1.35, the carrier's height in cover against 0 when standing.
    arms.coverY = 1.45f - 2.8f;

    // Without a pool the aim point is not passed on, which is why BuildPools has to come first.
    if (b.bullets) b.bullets->aimTransform = RefOf(aimPoint.transform());
    // The rail's moves, before the path's own arrival handling may start the next move.
    engine::Ref<ArmHandler> armsRef(arms);
    engine::Ref<PlayerRotator> rotatorRef(rotator);
    b.path->OnPointMoveStart.AddPersistentListener([armsRef, rotatorRef] {
        if (armsRef) armsRef->OnStartMovingPoint();
        if (rotatorRef) rotatorRef->OnMovingPoint();
    });
    b.path->OnPointMoveCompleted.AddPersistentListener([armsRef] {
        if (!armsRef) return;
        armsRef->OnCompletedMovingPoint();
        armsRef->MovingFromPointToPoint();
    });

    // The arms fill the magazine before the officer shows it on the HUD.
    engine::Ref<RayManager> rayRef(ray);
    // Added before Bind adds the player's own listener to this event, which is what gives the arms
    // their turn first. The ray is reset for the same weapon straight after.
    b.level->OnFP_EquipWeapon.AddPersistentListener([armsRef, rayRef](RescueWeaponHolder* holder) {
        if (armsRef) armsRef->EquipWeapon(holder);
        if (rayRef) rayRef->ResetSystem(holder);
    });

    BuildArsenal(root, b, weapons, armsController);
    // BuildBots reads this as the officer to act against, so the two calls cannot be swapped.
    b.path->playerWeaponTransform = RefOf(rig.transform());
    b.player = &player;
    b.vitality = &vitality;
    b.arms = &arms;
    b.rotator = &rotator;
    b.ray = &ray;

    // These two sit on the root object, not on the rig, and wait for the level's OnActivateSystems
    // before they work.
    auto& update = root.AddComponent<RescueUpdate>();
    auto& input = root.AddComponent<RescueInputManager>();
    b.update = &update;
    b.input = &input;

    // The intro camera, handed over to the first-person camera at point 1.
    GameObject& introObject = Child(root, "IntroCamera");
    introObject.tag = "MainCamera";
    // The same 60 degree field of view as the first-person camera, so the handover does not change
    // the zoom.
    introObject.AddComponent<engine::Camera>().SetFieldOfView(60.0f);
    auto& cameras = root.AddComponent<RescueCameraController>();
    cameras.pathController = RefOf(*b.path);
    cameras.mainCamera = RefOf(introObject.transform());
    cameras.weaponCamera = RefOf(dropCamera.transform());
    // The intro shot runs from here to toPosition, one unit sideways and one and a half forward.
    cameras.startPosition = {2.5f, 2.2f, -4.0f};
    cameras.startRotation = {12, -20, 0};
    cameras.toPosition = {1.5f, 2.0f, -2.5f};
    b.cameras = &cameras;
}

// Creates the in-game display and hands its widgets to the UI manager. It goes first among the
// builders, since the text pool, the bots and the crosshair lookup all depend on it.
void BuildHud(GameObject& canvas, Built& b) {
    GameObject& hud = engine::UIBuilder::CreateStretched(canvas, "Hud");
    auto& ui = hud.AddComponent<RescueUIManager>();
    AddImage(hud, "AmmoIcon", "rescue_ammo", {80, 80}, {340, -820});
    ui.ammoText = RefOf(AddText(hud, "Ammo", {200, 90}, {440, -820}));
    AddImage(hud, "KillIcon", "rescue_skull_small", {80, 80}, {-460, 840});
    ui.killedEnemyText = RefOf(AddText(hud, "Kills", {120, 90}, {-370, 840}));
    ui.enemyTotalCountText = RefOf(AddText(hud, "Total", {140, 90}, {-260, 840}));
    engine::Image& health = AddImage(hud, "Health", "rescue_health_fill", {500, 40}, {0, 840});
    // A filled image is drawn up to its fill amount, which lets the bar show health as a fraction
    // without being resized.
    health.type = engine::Image::Type::Filled;
    ui.playerHealth = RefOf(health);
    engine::Image& reload = AddImage(hud, "Reload", "rescue_reload_ring", {160, 160}, {0, 0});
    reload.type = engine::Image::Type::Filled;
    // An empty ring is invisible, so nothing shows in the middle of the screen before the first
    // reload.
    reload.SetFillAmount(0.0f);
    ui.reloadImage = RefOf(reload);
    engine::Image& skull = AddImage(hud, "Skull", "rescue_skull", {200, 200}, {0, 300});
    // Hidden by scale and not by switching it off, so the object stays active and can be scaled
    // into view.
    skull.transform().SetLocalScale(Vector3::zero);
    ui.deathIcon = RefOf(skull.transform());
    engine::Image& crosshair = AddImage(hud, "Crosshair", RescueFeedbackContent::kCrosshairSprite, {90, 90}, {0, 0});
    ui.crossHairAnimator = RefOf(RescueFeedbackContent::AddCrosshairStates(crosshair));
    ui.hsAnimator = RefOf(RescueFeedbackContent::AddHeadShotBadge(hud, kHeadShotId));
    ui.damageEffectController = RefOf(RescueFeedbackContent::AddDamageEffects(hud));
    b.ui = &ui;
    b.level->rescueUI = RefOf(ui);
}

// Adds one row of the offer: the label on the left and the bar on the right at the same height y.
// The slider is returned so that the popup can set its value.
engine::Slider& StatBar(GameObject& parent, const std::string& name, int32_t labelId, const std::string& fallback, float y) {
    ShowTextId(AddText(parent, name + "Label", {300, 60}, {-250, y}), labelId, fallback);
    GameObject& bar = engine::UIBuilder::CreateElement(parent, name, {420, 40}, {150, y});
    bar.AddComponent<engine::Image>().sprite = "rescue_stat_back";
    bar.GetComponent<engine::Image>()->raycastTarget = false;
    auto& slider = bar.AddComponent<engine::Slider>();
    // The bar only displays a number, so the player must not be able to drag it.
    slider.interactable = false;
    return slider;
}

// Builds the minigun offer and the panel for a completed mission, and gives both to the level
// manager. The popup presents the same Minigun() data that Weapons() adds to the arsenal.
void BuildOffer(GameObject& canvas, Built& b) {
    GameObject& panel = Panel(canvas, "SwatGunPopup", {1000, 1300}, {0, 0}, true);
    panel.AddComponent<engine::Image>().sprite = "rescue_offer_back";
    auto& popup = panel.AddComponent<SwatGunPopup>();
    popup.rescueLvManager = RefOf(*b.level);
    popup.weapon = {0, Minigun(), "minigun"};
    ShowTextId(AddText(panel, "Title", {900, 140}, {0, 540}), kOfferTitleId, "");
    popup.weaponImg = RefOf(AddImage(panel, "Weapon", "", {700, 320}, {0, 280}));
    // The four bars stand 80 apart, from 40 down to -200.
    popup.damageSlider = RefOf(StatBar(panel, "Damage", kDamageId, "", 40));
    popup.firerateSlider = RefOf(StatBar(panel, "FireRate", kFireRateId, "", -40));
    popup.reloadSlider = RefOf(StatBar(panel, "Reload", kReloadId, "", -120));
    popup.magazineSlider = RefOf(StatBar(panel, "Magazine", kMagazineId, "", -200));
    engine::Button& accept = TextButton(panel, "GetButton", {560, 150}, {0, -380}, kGetItId, "");
    AddImage(accept.gameObject(), "AdIcon", "icon_video", {70, 70}, {-220, 0});
    // The two buttons share this reference: accepting opens the minigun and declining goes to the
    // no-thanks handler.
    engine::Ref<SwatGunPopup> popupRef(popup);
    accept.onClick.AddPersistentListener([popupRef] {
        if (popupRef) popupRef->OpenMiniGun();
    });
    engine::Button& decline = TextButton(panel, "NoThanksButton", {400, 100}, {0, -540}, kNoThanksId, "");
    decline.onClick.AddPersistentListener([popupRef] {
        if (popupRef) popupRef->OnNoThanksBtnClick();
    });
    popup.noThanksBtnObj = RefOf(decline.gameObject());
    b.level->swatGunPopup = RefOf(popup);

    GameObject& done = Panel(canvas, "MissionComplete", {900, 300}, {0, 300}, false);
    ShowTextId(AddText(done, "Text", {900, 200}, {0, 0}), kRescuedId, "");
    b.level->transitionGO = RefOf(done);
}

// The scene's wiring, as the editor would bind it.
void Bind(Built& b) {
    // The references are taken once here and copied into the listeners, so a listener that
    // outlives its target finds an empty reference and does nothing.
    engine::Ref<RescueLevelManager> level(b.level);
    engine::Ref<PathController> path(b.path);
    engine::Ref<RescueUIManager> ui(b.ui);
    engine::Ref<RescuePlayer> player(b.player);
    engine::Ref<PlayerVitality> vitality(b.vitality);
    engine::Ref<RescueCameraController> cameras(b.cameras);
    engine::Ref<RescueBotPool> bots(b.bots);

    b.level->OnReset.AddPersistentListener([ui] {
        if (ui) ui->OnReset();
    });
    b.level->OnLevelStart_LevelData.AddPersistentListener([path](const LevelData& data) {
        if (path) path->OnLevelStart(data);
    });
    b.level->OnLevelStart.AddPersistentListener([cameras] {
        if (cameras) cameras->OnLevelStart();
    });
    // The same skin data resets the officer first, which levels the camera, and the vitality
    // second.
    b.level->OnLevelStartHumanoidData.AddPersistentListener([player](const RescueSkinData& data) {
        if (player) player->ResetPlayer(data);
    });
    b.level->OnLevelStartHumanoidData.AddPersistentListener([vitality](const RescueSkinData& data) {
        if (vitality) vitality->VitalityReset(data);
    });
    // Equipping passes along a chain: the level's event, the player's weapon slot, then
    // OnWeaponEquipt, which updates the HUD. BuildOfficer's listener on this event was added
    // earlier.
    b.level->OnFP_EquipWeapon.AddPersistentListener([player](RescueWeaponHolder* holder) {
        if (player) player->EquipWeapon(holder);
    });
    b.player->OnWeaponEquipt.AddPersistentListener([ui](RescueWeaponHolder* holder) {
        if (ui) ui->OnWeaponEquipt(holder);
    });
    // The last link of a shot: the arms' OnWeaponFire calls Attack, Attack raises this event, and
    // the bot pool learns that a weapon was fired.
    b.player->OnWeaponFire.AddPersistentListener([bots] {
        if (bots) bots->WeaponFired();
    });
    b.vitality->ChangeHealthBar.AddPersistentListener([ui](float fraction) {
        if (ui) ui->UpdatePlayerHealthUI(fraction);
    });
    // The hit shake turns camera 0; the view copies it each step.
    engine::Transform* aimCamera = b.rotator && !b.rotator->cameraTransforms.empty() ? b.rotator->cameraTransforms[0].Get() : nullptr;
    RescueFeedbackContent::BindPlayerFeedback(*b.vitality, *b.ui, b.arms, aimCamera);
    b.vitality->OnGetHit.AddPersistentListener([level] {
        if (level) level->CountOfficerHit();
    });
    // The camera roll starts before the level is marked as lost. BindArms adds a third listener
    // that stops the arms, the update and the input.
    b.vitality->OnDeath.AddPersistentListener([player] {
        if (player) player->Death();
    });
    b.vitality->OnDeath.AddPersistentListener([level] {
        if (level) level->LevelCompleted(false);
    });
    // Must stay between BuildOfficer's listener, which lets the arms finish the move, and the
    // cover listener below, which needs the point already counted.
    b.path->OnPointMoveCompleted.AddPersistentListener([path] {
        if (path) path->OnPointEnded();
    });
    // Cover is the point just reached's: asked after the arrival has counted it.
    engine::Ref<ArmHandler> arms(b.arms);
    b.path->OnPointMoveCompleted.AddPersistentListener([arms] {
        if (arms) arms->TakeCoverAnimation();
    });
    // The walk to point 1: the intro camera hands over while the officer walks.
    b.path->currentPathPoints[1]->data.OnStartEvent.AddPersistentListener([cameras] {
        if (cameras) cameras->TransitionToFps();
    });
    // A move's completed event is the one of the point the count names after the arrival has moved
    // it on: point 2's fires as the officer reaches point 1, where first person begins.
    PathPointData& reachedFirst = b.path->currentPathPoints[2]->data;
    // The path changes its target transform before the level activates its systems, so touch input
    // starts after the switch to first person.
    reachedFirst.OnCompletedEvent.AddPersistentListener([path] {
        if (path) path->ChangePlayerTargetTransform(true);
    });
    reachedFirst.OnCompletedEvent.AddPersistentListener([level] {
        if (level) level->ActivateSystems();
    });
}


// The arms, the aim and the touch, as the editor would bind them.
void BindArms(Built& b) {
    engine::Ref<RescueLevelManager> level(b.level);
    engine::Ref<PathController> path(b.path);
    engine::Ref<RescueUIManager> ui(b.ui);
    engine::Ref<RescuePlayer> player(b.player);
    engine::Ref<ArmHandler> arms(b.arms);
    engine::Ref<PlayerRotator> rotator(b.rotator);
    engine::Ref<RayManager> ray(b.ray);
    engine::Ref<RescueUpdate> update(b.update);
    engine::Ref<RescueInputManager> input(b.input);
    engine::Ref<BulletPool> bullets(b.bullets);

    // The counterpart of the reset below: the update loop comes on first, then the input it
    // drives.
    b.level->OnActivateSystems.AddPersistentListener([update, input] {
        if (update) update->ActivateSystem();
        if (input) input->ActivateSystem();
    });
    // The update and the input stop before the rotator is reset, so neither is running while the
    // aim goes back.
    b.level->OnReset.AddPersistentListener([rotator, update, input] {
        if (update) update->DeactivateSystem();
        if (input) input->DeactivateSystem();
        if (rotator) rotator->ResetRotater();
    });
    // Input is polled from the update component's event, so stopping the update also stops the
    // polling.
    b.update->OnUpdate.AddPersistentListener([input] {
        if (input) input->OnUpdate();
    });
    // The aim moves in the fixed step, apart from the frame update that reads the touch.
    b.update->OnFixedUpdate.AddPersistentListener([rotator] {
        if (rotator) rotator->OnFixedUpdate();
    });
    // The rotator takes the start of the touch before the arms are asked to fire.
    b.input->OnMouseDown.AddPersistentListener([rotator, arms] {
        if (rotator) rotator->OnMouseInputDown();
        if (arms) arms->WeaponFire();
    });
    // The order is turn, ray, fire, so a shot asked for during a drag comes after that drag has
    // been handled. WeaponFire is called on every drag event, which means the pace of the shots
    // has to be kept by the arms.
    b.input->OnMouseDrag.AddPersistentListener([rotator, ray, arms] {
        if (rotator) rotator->OnMouseInputDrag();
        if (ray) ray->OnMouseDragEvent();
        if (arms) arms->WeaponFire();
    });
    // Lifting the finger ends the ray's drag first and then sends the arms into cover.
    b.input->OnMouseUp.AddPersistentListener([ray, arms] {
        if (ray) ray->OnMouseUpEvent();
        if (arms) arms->TakeCoverForced();
    });
    // A null holder yields no bullet, yet the officer's Attack still runs and the bots are still
    // told of the shot.
    b.arms->OnWeaponFire.AddPersistentListener([bullets, player](RescueWeaponHolder* holder) {
        if (bullets && holder) bullets->GetBulletFromPool(*holder);
        if (player) player->Attack();
    });
    b.arms->OnFirstAmmoFired.AddPersistentListener([level] {
        if (level) level->FirstAmmoFired();
    });
    // The input component is told as a reload starts, while the ring on the HUD is driven by the
    // separate event below that carries the duration.
    b.arms->OnWeaponReloadStart.AddPersistentListener([input] {
        if (input) input->OnWeaponReload();
    });
    b.arms->OnAmmoCountChanged.AddPersistentListener([ui](int32_t ammo, float percentage) {
        if (ui) ui->UpdateAmmoText(ammo, percentage);
    });
    b.arms->OnWeaponReload_Withspeed.AddPersistentListener([ui](float seconds) {
        if (ui) ui->ReloadFillBarAnimation(seconds);
    });
    // The body shows and turns around first; the walk to point 1 starts once it has turned, and its
    // legs move with the body, not before.
    engine::Ref<RescueSkinController> skin(b.level->skinController);
    // Bind added the intro camera's listener to this event earlier, so the camera is set up before
    // the skin is shown.
    b.level->OnLevelStart.AddPersistentListener([skin] {
        if (skin) skin->SetActiveSkin();
    });
    // This is what starts the rail: the first move waits for the end of the turn and not for a
    // timer.
    b.level->skinController->OnTurningComplete.AddPersistentListener([path] {
        if (path) path->MoveToNextPointOnStart();
    });
    b.path->currentPathPoints[1]->data.OnStartEvent.AddPersistentListener([skin] {
        if (skin) skin->WalkSkin();
    });
    // This event is raised at each arrival, so StopSkin is also called at the later points, when
    // the rig and no longer the body is travelling.
    b.path->OnPointMoveCompleted.AddPersistentListener([skin] {
        if (skin) skin->StopSkin();
    });
    b.ray->OnHitEnemy.AddPersistentListener([ui](bool onEnemy) {
        if (ui) ui->OnAimCrossHairColorChange(onEnemy);
    });
    // Stopping the update stops the rotator's steps, which would otherwise keep copying the aim's
    // turn onto the view and work against the death roll.
    b.vitality->OnDeath.AddPersistentListener([arms, update, input] {
        if (arms) arms->OnDeath();
        if (update) update->DeactivateSystem();
        if (input) input->DeactivateSystem();
    });
}

}  // namespace

// The minigun has the type Rifle but its own id. Code that treats it differently, such as
// WeaponName and the sound choice in Placed, therefore has to test the id before the type.
WeaponData Minigun() {
    WeaponData w;
    w.type = WeaponType::Rifle;
    w.weaponID = kMinigunID;
    w.CanRapidFire = true;
    w.damage = 30;
    w.reFireDuration = 0.1f;
    w.reloadSpeed = 0.8f;
    w.maxAmmo = 100;
    w.shootSound = ZeltaSDK::WhichSound::MP;
    return w;
}

// Turns the rows of kBots into the level's bot profiles, in the same order. Each call makes new
// profile objects.
LevelData Level() {
    LevelData level;
    level.levelID = 0;
    for (const BotRow& row : kBots) {
        auto profile = std::make_shared<BotProfileScriptable>();
        profile->BotId = row.kind;
        profile->pathID = row.point;
        profile->willComeLater = row.later;
        profile->isIdleWaiting = row.kind == kRifleBot;
        profile->BotData = BotNumbers(row.kind);
        profile->weaponData = BotGun(row.kind);
        profile->armorType = row.armor;
        profile->startState = row.later ? BotState::Combat : BotState::Patrol;
        profile->startingPosition = row.at;
        // Half a turn, so the bots face back down the rail towards the officer, who comes along
        // positive z.
        profile->startingRotation = {0, 180, 0};
        profile->toRunPosition = row.runTo;
        // The patrol runs 1.5 to either side of the start. The first bot, at x -3 and z 22, walks
        // between x -4.5 and x -1.5.
        profile->patrolPoint1 = row.at + Vector3(-1.5f, 0, 0);
        profile->patrolPoint2 = row.at + Vector3(1.5f, 0, 0);
        level.botProfiles.push_back(profile);
    }
    return level;
}

// The most bots of each kind found at a single point of kBots, indexed by Kind. Point 2 has three
// pistol bots, the later one included, and point 3 has two rifle bots. These are written by hand,
// so a change to kBots that raises a peak must be repeated here, or the pool and the arsenal will
// hold too few.
std::vector<int32_t> BotsPerKind() { return {3, 2}; }

// Puts the scene together. The order is fixed by what the builders read: the HUD before the pools
// and the officer, the path and the pools before the officer, and the officer before the bots.
void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    Built b;
    b.level = &root.AddComponent<RescueLevelManager>();
    b.level->currentLevel = Level();
    // The list holds a copy of the level, but the profiles are shared pointers, so both refer to
    // the same bot profiles.
    b.level->levels = {b.level->currentLevel};
    b.level->currentSkinData.maxHealth = 100;
    for (const char* env : {"Env_Day", "Env_Night"}) b.level->EnvGO.push_back(RefOf(Child(root, env)));

    GameObject& canvas = engine::UIBuilder::CreateCanvas("RescueUI", 20, &scene).gameObject();
    BuildHud(canvas, b);
    BuildPath(root, b);
    BuildPools(root, b, canvas);
    BuildOfficer(root, b, canvas);
    BuildBots(root, b);
    BuildOffer(canvas, b);
    // Set after all the builders have run, when each of these pointers has been filled.
    b.level->pathController = RefOf(*b.path);
    b.level->player = RefOf(*b.player);
    b.level->vitality = RefOf(*b.vitality);
    b.level->arms = RefOf(*b.arms);
    b.level->rotator = RefOf(*b.rotator);
    b.level->cameras = RefOf(*b.cameras);
    // Bind goes before BindArms because both add listeners to the same events, among them level
    // start, reset, arrival and death, and the arms' listeners are meant to come second.
    Bind(b);
    BindArms(b);
}

// Hands Build to the registry under the scene's name and creates nothing itself.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace RescueScene
