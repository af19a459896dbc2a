/*
 * Builds the parts that show and take hits: the bot's hit zones, health bar, equipment, skin,
 * marker and ragdoll, and on the player's side the head-shot badge, crosshair and hurt overlays.
 * AddBotFeedback creates a bot's parts and collects references to them, and LinkBotFeedback then
 * connects them to the scene's camera, arsenal and pools. A hit travels from a zone's OnGetHit to
 * VitalitySystem, whose ShowTextData passes it to the text pool. The small animator controllers
 * drive their pictures through state behaviours that are attached by registered name.
 */
#include "minigames/chase/rescue/RescueFeedbackContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "minigames/chase/rescue/ArmHandler.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/BotArmorHolder.h"
#include "minigames/chase/rescue/EquipmentPool.h"
#include "minigames/chase/rescue/PlayerVitality.h"
#include "minigames/chase/rescue/RescueDamageEffectController.h"
#include "minigames/chase/rescue/RescueUIManager.h"
#include "minigames/chase/rescue/TriggerResetter.h"
#include "minigames/chase/rescue/WorldTextPool.h"

namespace RescueFeedbackContent {

namespace {

using engine::GameObject;
using engine::Vector3;
using MainSceneNew::Widgets::RefOf;
using namespace Rescue;

// Worn by the hit zones and the armour pieces alike, so code that picks targets by tag treats both
// as the enemy; the ragdoll limbs do not get it.
constexpr const char* kEnemyTag = "Enemy";
constexpr int kCrackCount = 4;

// The bone of that name under the model, or a new one at its place on a standing figure.
engine::Transform& Bone(GameObject& model, const char* name, Vector3 at) {
    // Looking first keeps the parts on one skeleton: equipment, hit zones and ragdoll all ask for
    // the head and chest, and share the bone that the first request found or made.
    for (engine::Transform* t : model.GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject().name == name) return *t;
    GameObject& bone = model.CreateChild(name);
    bone.transform().SetLocalPosition(at);
    return bone.transform();
}

// These fallback places match the ones RescueBotTemplate gives its own bones, so hit zones land at
// the same height either way.
engine::Transform& HeadBone(GameObject& model) { return Bone(model, kHeadBone, {0.0f, 1.65f, 0.0f}); }
engine::Transform& ChestBone(GameObject& model) { return Bone(model, kChestBone, {0.0f, 1.25f, 0.0f}); }
engine::Transform& HandBone(GameObject& model) { return Bone(model, kRightHandBone, {0.35f, 1.1f, 0.25f}); }

// The root of the piece carries the tag, the collider and the body, while the visible model is a
// child that the holder refers to separately.
BotArmorHolder& Piece(engine::Transform& parent, const char* name, const ArmorData& data, bool round) {
    GameObject& go = parent.gameObject().CreateChild(name);
    go.tag = kEnemyTag;
    if (round) {
        go.AddComponent<engine::SphereCollider>().SetRadius(0.17f);
    } else {
        auto& box = go.AddComponent<engine::BoxCollider>();
        // Wider and deeper than the body zone it covers, 0.65 by 0.45 against 0.6 by 0.4, so the
        // armour's surface stands out in front of the body's.
        box.SetSize({0.65f, 0.6f, 0.45f});
        box.SetCenter({0.0f, -0.2f, 0.0f});
    }
    go.AddComponent<engine::Rigidbody>();
    GameObject& model = go.CreateChild("Model");
    auto& piece = go.AddComponent<BotArmorHolder>();
    piece.armorData = data;
    piece.model = RefOf(model);
    return piece;
}

// The flash's fade: its picture goes from full to clear over the state's clip, so the screen is red
// only for a moment and the view and the buttons under it come back.
class RedFlashFade : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kName = "RescueRedFlashFade";
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override { SetAlpha(animator, 1.0f); }
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) override {
        // The clip lasts 0.5 seconds, so 0.25 seconds in the normalized time is 0.5 and the alpha
        // 0.5. The clamp keeps the alpha at 0 once the time runs past 1, since the state has no
        // transition out.
        SetAlpha(animator, 1.0f - std::clamp(info.normalizedTime, 0.0f, 1.0f));
    }

private:
    static void SetAlpha(engine::Animator& animator, float alpha) {
        // Only the alpha is touched, so the picture keeps its own tint.
        if (auto* image = animator.GetComponent<engine::Image>()) image->color.a = alpha;
    }
};

// No transition leads into the fade state or out of it: RescueDamageEffectController plays it
// directly by the hash of kRadState, and each Play starts the fade over.
std::shared_ptr<engine::AnimatorController> FlashController() {
    engine::StateMachineBehaviour::Register<RedFlashFade>(RedFlashFade::kName);
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "RescueRedFlash";
    c->AddClip(engine::AnimationClip(RescueDamageEffectController::kRadState, 0.5f));
    c->AddClip(engine::AnimationClip("Off", 1.0f, true));
    c->AddLayer("Base Layer").defaultState = "Off";
    c->AddState("Off", "Off");
    c->AddState(RescueDamageEffectController::kRadState, RescueDamageEffectController::kRadState).behaviours = {RedFlashFade::kName};
    return c;
}

// The head-shot badge pops up as its state starts and goes as the state ends.
class BadgePop : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kName = "RescueHeadShotBadgePop";
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        // Scale is used in place of switching the object off, so the animator on the same object
        // keeps running and can leave the state again.
        animator.transform().SetLocalScale(Vector3::one);
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.transform().SetLocalScale(Vector3::zero);
    }
};

// Over a target the crosshair shows its on-enemy picture.
class CrosshairOnEnemy : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kName = "RescueCrosshairOnEnemy";
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        SetSprite(animator, kCrosshairOnEnemySprite);
    }
    // The only place that brings the normal picture back, since the Normal state carries no
    // behaviour.
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        SetSprite(animator, kCrosshairSprite);
    }

private:
    static void SetSprite(engine::Animator& animator, const char* sprite) {
        if (auto* image = animator.GetComponent<engine::Image>()) image->sprite = sprite;
    }
};

// Nothing leads from Hidden to the open state, so the badge appears when a caller plays
// kHeadShotState on the animator.
std::shared_ptr<engine::AnimatorController> HeadShotController() {
    // The state below stores just the name, so the class has to be registered under it before the
    // animator needs it.
    engine::StateMachineBehaviour::Register<BadgePop>(BadgePop::kName);
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "RescueHeadShot";
    c->AddClip(engine::AnimationClip(kHeadShotState, kHeadShotSeconds));
    c->AddClip(engine::AnimationClip("Hidden", 1.0f, true));
    c->AddLayer("Base Layer").defaultState = "Hidden";
    c->AddState("Hidden", "Hidden");
    engine::AnimatorState& open = c->AddState(kHeadShotState, kHeadShotState);
    open.behaviours = {BadgePop::kName};
    engine::AnimatorStateTransition back;
    back.destinationState = "Hidden";
    back.hasExitTime = true;
    // Leaves at the full length of the clip, so the badge stays up for kHeadShotSeconds before the
    // exit hides it.
    back.exitTime = 1.0f;
    open.transitions.push_back(back);
    return c;
}

std::shared_ptr<engine::AnimatorController> CrosshairController() {
    engine::StateMachineBehaviour::Register<CrosshairOnEnemy>(CrosshairOnEnemy::kName);
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "RescueCrosshair";
    c->AddParameter("isOnEnemy", engine::AnimatorControllerParameterType::Bool);
    c->AddClip(engine::AnimationClip("Normal", 1.0f, true));
    c->AddClip(engine::AnimationClip("OnEnemy", 1.0f, true));
    c->AddLayer("Base Layer").defaultState = "Normal";
    engine::AnimatorState& normal = c->AddState("Normal", "Normal");
    engine::AnimatorState& onEnemy = c->AddState("OnEnemy", "OnEnemy");
    onEnemy.behaviours = {CrosshairOnEnemy::kName};
    engine::AnimatorStateTransition toEnemy;
    toEnemy.destinationState = "OnEnemy";
    // One bool moves the crosshair both ways. Neither transition asks for an exit time, so the
    // picture follows the flag without waiting for a clip to end.
    toEnemy.conditions.push_back({engine::AnimatorConditionMode::If, "isOnEnemy", 0.0f});
    normal.transitions.push_back(toEnemy);
    engine::AnimatorStateTransition toNormal;
    toNormal.destinationState = "Normal";
    toNormal.conditions.push_back({engine::AnimatorConditionMode::IfNot, "isOnEnemy", 0.0f});
    onEnemy.transitions.push_back(toNormal);
    return c;
}

}  // namespace

engine::Animator& AddHeadShotBadge(GameObject& hud, int32_t textId) {
    GameObject& badge = engine::UIBuilder::CreateElement(hud, "HeadShot", {520, 140}, {0, 520});
    auto& picture = badge.AddComponent<engine::Image>();
    picture.sprite = "rescue_headshot_badge";
    // The badge sits over the play area, so its picture must not catch touches.
    picture.raycastTarget = false;
    MainSceneNew::Widgets::ShowTextId(MainSceneNew::Widgets::AddText(badge, "Text", {500, 120}, {0, 0}), textId, "");
    // Hidden has no behaviour to shrink the badge, so it must start at zero scale or it would show
    // until its first pop had ended.
    badge.transform().SetLocalScale(Vector3::zero);
    auto& animator = badge.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(HeadShotController());
    return animator;
}

engine::Animator& AddCrosshairStates(engine::Image& crosshair) {
    // Set here because the normal picture is otherwise written only on leaving OnEnemy.
    crosshair.sprite = kCrosshairSprite;
    auto& animator = crosshair.gameObject().AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(CrosshairController());
    return animator;
}

ArmorData HelmetData() { return {ArmorType::helmet, 30}; }
ArmorData ChestArmorData() { return {ArmorType::chestArmor, 60}; }

// Nothing is built here. Each pool gets a function that makes one piece under the parent it is
// given, so the pool decides when and how many.
void FillEquipmentPool(EquipmentPool& pool) {
    pool.helmetEquiptmentPool.armorPrefab = [](engine::Transform& parent) -> BotArmorHolder& {
        return Piece(parent, "Helmet", HelmetData(), true);
    };
    pool.chestEquiptmentPool.armorPrefab = [](engine::Transform& parent) -> BotArmorHolder& {
        return Piece(parent, "ChestArmor", ChestArmorData(), false);
    };
}

// An optional onHit is added to both zones ahead of the listeners that AddVitality attaches later.
// An empty one is skipped, as in the call from AddBotFeedback.
std::vector<HumanoidCollider*> AddHitZones(GameObject& model, const engine::Event<std::shared_ptr<WorldTextData>>::Listener& onHit) {
    GameObject& body = ChestBone(model).gameObject().CreateChild("BodyZone");
    body.tag = kEnemyTag;
    auto& box = body.AddComponent<engine::BoxCollider>();
    box.SetSize({0.6f, 1.5f, 0.4f});
    // With the chest at 1.25 the box is centred at 0.75 and reaches from the ground to 1.5. The
    // head sphere, at 1.65 with radius 0.15, begins exactly there, so the two zones meet without
    // overlapping.
    box.SetCenter({0.0f, -0.5f, 0.0f});
    auto& bodyZone = body.AddComponent<HumanoidCollider>();

    GameObject& head = HeadBone(model).gameObject().CreateChild("HeadZone");
    head.tag = kEnemyTag;
    head.AddComponent<engine::SphereCollider>().SetRadius(0.15f);
    auto& headZone = head.AddComponent<HumanoidCollider>();
    // Marks the one zone whose hits count as head hits; the body zone keeps the default.
    headZone.isHead = true;

    std::vector<HumanoidCollider*> zones = {&bodyZone, &headZone};
    if (onHit)
        for (HumanoidCollider* zone : zones) zone->OnGetHit.AddPersistentListener(onHit);
    return zones;
}

// Needs the finished zones, because it subscribes to each of them. The zones passed in should
// belong to this bot, or its health would answer for another's hits.
VitalitySystem& AddVitality(GameObject& bot, const std::vector<HumanoidCollider*>& zones) {
    auto& vitality = bot.AddComponent<VitalitySystem>();
    GameObject& canvas = bot.CreateChild("LocalCanvas");
    canvas.transform().SetLocalPosition({0.0f, 2.1f, 0.0f});
    // Turns interface units into world units: the bar of 160 by 24 becomes 0.8 by 0.12 above the
    // head.
    canvas.transform().SetLocalScale({0.005f, 0.005f, 0.005f});
    auto& bar = canvas.AddComponent<EnemyHealthBar>();
    GameObject& parent = engine::UIBuilder::CreateElement(canvas, "HpBar", {160, 24}, {0, 0});
    parent.AddComponent<engine::Image>().sprite = "rescue_enemy_hp_back";
    // Two units smaller than the back on each side, which leaves a thin frame round the fill.
    GameObject& fillObject = engine::UIBuilder::CreateElement(parent, "Fill", {156, 20}, {0, 0});
    auto& fill = fillObject.AddComponent<engine::Image>();
    fill.sprite = "rescue_enemy_hp_fill";
    // A filled image can be cut to a fraction of its width or height without being stretched.
    fill.type = engine::Image::Type::Filled;
    bar.fillImgParent = RefOf(parent);
    bar.fillImage = RefOf(fill);
    // The bar starts hidden. Only the bar's parent is switched off, so the canvas with the
    // EnemyHealthBar component stays active.
    parent.SetActive(false);
    vitality.localCanvas = RefOf(canvas.transform());
    vitality.healthBar = RefOf(bar);
    // The listeners keep a checked reference instead of the component's address, so a zone that
    // outlives the health system does not call into a dead object.
    engine::Ref<VitalitySystem> ref(vitality);
    for (HumanoidCollider* zone : zones)
        zone->OnGetHit.AddPersistentListener([ref](std::shared_ptr<WorldTextData> hit) {
            if (ref) ref->GetHit(std::move(hit));
        });
    return vitality;
}

// The slots are bones of the model, while the component sits on the bot's root. The four poses
// below are local offsets, rotations and scales for what hangs on those bones.
EquipmentController& AddEquipment(GameObject& bot, GameObject& model) {
    auto& equipment = bot.AddComponent<EquipmentController>();
    equipment.helmetTransform = RefOf(HeadBone(model));
    equipment.chestArmorTransform = RefOf(ChestBone(model));
    equipment.rightHandTransform = RefOf(HandBone(model));
    equipment.helmetData = {{0.0f, 0.06f, 0.0f}, {0, 0, 0}, {1, 1, 1}};
    equipment.chestData = {{0.0f, -0.05f, 0.03f}, {0, 0, 0}, {1, 1, 1}};
    equipment.pistolTransformData = {{0.0f, 0.02f, 0.08f}, {0, 0, 0}, {1, 1, 1}};
    // The rifle sits further along the hand than the pistol, 0.18 against 0.08, and is rolled by
    // -10 degrees.
    equipment.rifleTransformData = {{0.0f, 0.03f, 0.18f}, {0, 0, -10}, {1, 1, 1}};
    return equipment;
}

EnemySkinArranger& AddSkin(GameObject& bot, GameObject& model) {
    auto& skin = bot.AddComponent<EnemySkinArranger>();
    std::vector<engine::SkinnedMeshRenderer*> renderers = model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    // A model without a skinned mesh gets an empty one, so meshRenderers is never left without an
    // entry.
    if (renderers.empty()) renderers.push_back(&model.CreateChild("Body").AddComponent<engine::SkinnedMeshRenderer>());
    for (engine::SkinnedMeshRenderer* r : renderers) skin.meshRenderers.push_back(RefOf(*r));
    return skin;
}

EnemyIndicator& AddIndicator(GameObject& bot) {
    GameObject& marker = bot.CreateChild("EnemyIndicator");
    marker.transform().SetLocalPosition({0.0f, 2.35f, 0.0f});
    return marker.AddComponent<EnemyIndicator>();
}

// Call it after the model has its animator, because the animator is looked up here once and the
// reference stays empty if there is none yet.
RagdolController& AddRagdoll(GameObject& bot, GameObject& model) {
    auto& ragdoll = bot.AddComponent<RagdolController>();
    ragdoll.modelTransform = RefOf(model.transform());
    if (engine::Animator* animator = model.GetComponent<engine::Animator>()) ragdoll.animator = RefOf(*animator);
    // Loose limbs: hips, chest and head, each its own body.
    const std::pair<const char*, engine::Transform*> limbs[] = {
        {"HipsLimb", &Bone(model, "Hips", {0.0f, 0.95f, 0.0f})}, {"ChestLimb", &ChestBone(model)}, {"HeadLimb", &HeadBone(model)}};
    for (const auto& [name, bone] : limbs) {
        GameObject& limb = bone->gameObject().CreateChild(name);
        limb.AddComponent<engine::CapsuleCollider>().SetRadius(0.12f);
        // Kinematic from the start, so the limbs follow the animated bones and do not fall while
        // the bot is alive.
        limb.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    }
    // Both calls come after the loop, so that the ragdoll is set up with its limbs in place and
    // then left switched off.
    ragdoll.SetRagdolVariables();
    ragdoll.DeactivateRagdol();
    return ragdoll;
}

// The order follows what each part needs: the zones before the health that listens to them, and
// the ragdoll before its limb poses are read. Nothing here touches the scene's pools or camera;
// that is left to LinkBotFeedback.
BotFeedback AddBotFeedback(GameObject& bot, GameObject& model) {
    BotFeedback f;
    const std::vector<HumanoidCollider*> zones = AddHitZones(model);
    for (HumanoidCollider* zone : zones) f.zones.push_back(RefOf(*zone));
    VitalitySystem& vitality = AddVitality(bot, zones);
    f.vitality = RefOf(vitality);
    f.healthBar = vitality.healthBar;
    f.equipment = RefOf(AddEquipment(bot, model));
    f.skin = RefOf(AddSkin(bot, model));
    f.indicator = RefOf(AddIndicator(bot));
    RagdolController& ragdoll = AddRagdoll(bot, model);
    f.ragdoll = RefOf(ragdoll);
    for (const auto& body : ragdoll.ragdolRb) {
        if (!body) continue;
        engine::Transform& t = body->transform();
        // Taken while the ragdoll is off, so these are the resting poses that detail::RestorePoses
        // can put back after a fall.
        f.limbPoses.push_back({RefOf(t), {t.localPosition(), t.localEulerAngles(), t.localScale()}});
    }
    // Bot controllers put it on their hit reaction states by this name.
    TriggerResetter::Register();
    return f;
}

namespace detail {
void RestorePoses(const std::vector<std::pair<engine::Ref<engine::Transform>, TransformData>>& poses) {
    for (const auto& [ref, pose] : poses) {
        engine::Transform* t = ref.Get();
        // A limb destroyed in the meantime is passed over, and the others are still restored.
        if (!t) continue;
        t->SetLocalPosition(pose.position);
        t->SetLocalEulerAngles(pose.rotation);
        t->SetLocalScale(pose.scale);
        if (auto* body = t->GetComponent<engine::Rigidbody>()) {
            // A limb that was still moving when its pose was put back would otherwise carry its
            // old speed along.
            body->SetVelocity(engine::Vector3::zero);
        }
    }
}
}  // namespace detail

// Call it once for each bot: every call adds its listeners again, and a second one would ask the
// pool for two texts at each hit.
void LinkBotFeedback(const BotFeedback& f, const SceneLinks& links) {
    if (VitalitySystem* vitality = f.vitality.Get()) {
        vitality->cam = links.camera;
        // Copied out of links because the listener outlives this call, while links is only
        // borrowed from the caller.
        engine::Ref<WorldTextPool> texts = links.textPool;
        vitality->ShowTextData.AddPersistentListener([texts](std::shared_ptr<WorldTextData> data) {
            if (texts) texts->GetTextFromPool(std::move(data));
        });
    }
    if (EquipmentController* equipment = f.equipment.Get()) {
        equipment->arsenal = links.arsenal;
        engine::Ref<EquipmentPool> pool = links.armourPool;
        // The equipment does not know the pool. It asks through this event with the bone, the kind
        // of armour and the pose, and without a pool the request is dropped.
        equipment->GetEquipmentFromPool.AddPersistentListener([pool](engine::Transform& bone, ArmorType type, const TransformData& pose) {
            if (pool) pool->GetArmorFromPool(bone, type, pose);
        });
    }
}

// The flash and the cracks share one stretched layer that also carries the controller. The layer
// itself stays active while its children are switched on and off, so the controller can still
// react to the next hit.
RescueDamageEffectController& AddDamageEffects(GameObject& hud) {
    GameObject& layer = engine::UIBuilder::CreateStretched(hud, "DamageEffects");
    GameObject& flash = engine::UIBuilder::CreateStretched(layer, "RedFlash");
    auto& flashImage = flash.AddComponent<engine::Image>();
    flashImage.sprite = "rescue_red_flash";
    // The overlay covers the whole screen, so it would block the buttons if it caught touches.
    flashImage.raycastTarget = false;
    auto& animator = flash.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(FlashController());
    auto& effects = layer.AddComponent<RescueDamageEffectController>();
    effects.radAnimator = RefOf(animator);
    effects.radObject = RefOf(flash);
    // The order of creation is the order in which OnDamaged shows them, from Crack_1 to Crack_4.
    for (int i = 0; i < kCrackCount; ++i) {
        GameObject& crack = engine::UIBuilder::CreateStretched(layer, fmt::format("Crack_{}", i + 1));
        auto& image = crack.AddComponent<engine::Image>();
        image.sprite = fmt::format("rescue_crack_{}", i + 1);
        // A crack lies over the view like broken glass: the level and its buttons stay in sight.
        image.color.a = 0.5f;
        image.raycastTarget = false;
        crack.SetActive(false);
        effects.crackObjects.push_back(RefOf(crack));
    }
    // Hidden only after the wiring is done; OnDamaged switches it on when the first hit lands.
    flash.SetActive(false);
    return effects;
}

// Arms and camera are optional, and a null leaves the matching reference as it was. The HUD is
// required. Each call adds another listener, so binding the same pair twice would report a hit to
// the HUD twice.
void BindPlayerFeedback(PlayerVitality& vitality, RescueUIManager& ui, ArmHandler* arms, engine::Transform* fpsCamera) {
    if (arms) vitality.armHandler = RefOf(*arms);
    if (fpsCamera) vitality.cam = RefOf(*fpsCamera);
    engine::Ref<RescueUIManager> hud(ui);
    vitality.OnGetHit.AddPersistentListener([hud] {
        if (hud) hud->GetHit();
    });
}

}  // namespace RescueFeedbackContent
