#pragma once
// What the rescue shooter's bots and officer show when they are hit, as the editor would place
// it: a bot's hit zones, health and health bar, armour and gun holder, skin colour, marker and
// ragdoll; the armour pieces of the pool; the officer's screen cracks and red flash.
//
// A bot template calls AddBotFeedback on its root and model, LinkBotFeedback once the scene's
// camera, arsenal and pools exist, and BindToBot to tie the feedback to the bot's own events.
#include <utility>
#include <vector>

#include "engine/objects/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/ArmorData.h"
#include "minigames/chase/rescue/EnemyHealthBar.h"
#include "minigames/chase/rescue/EnemyIndicator.h"
#include "minigames/chase/rescue/EnemySkinArranger.h"
#include "minigames/chase/rescue/EquipmentController.h"
#include "minigames/chase/rescue/HumanoidCollider.h"
#include "minigames/chase/rescue/RagdolController.h"
#include "minigames/chase/rescue/TransformData.h"
#include "minigames/chase/rescue/VitalitySystem.h"

class RescueDamageEffectController;

namespace engine {
class Animator;
class Camera;
class Image;
class Transform;
}  // namespace engine

namespace Rescue {
class ArsenalController;
class EquipmentPool;
class PlayerVitality;
class RescueUIManager;
class ArmHandler;
class WorldTextPool;
}  // namespace Rescue

namespace RescueFeedbackContent {

// Bone names looked up under a bot's model; made when the model has none of that name.
inline constexpr const char* kHeadBone = "Head";
inline constexpr const char* kChestBone = "Chest";
inline constexpr const char* kRightHandBone = "RightHand";

// The armour of the level: what one piece absorbs before it breaks.
Rescue::ArmorData HelmetData();
Rescue::ArmorData ChestArmorData();
// The pool's piece templates: a model with its collider (so bullets meet the piece first) and a body.
void FillEquipmentPool(Rescue::EquipmentPool& pool);

// What AddBotFeedback placed on one bot.
struct BotFeedback {
    std::vector<engine::Ref<Rescue::HumanoidCollider>> zones;  // the head among them, once
    engine::Ref<Rescue::VitalitySystem> vitality;
    engine::Ref<Rescue::EnemyHealthBar> healthBar;
    engine::Ref<Rescue::EquipmentController> equipment;
    engine::Ref<Rescue::EnemySkinArranger> skin;
    engine::Ref<Rescue::EnemyIndicator> indicator;
    engine::Ref<Rescue::RagdolController> ragdoll;
    // Where each loose limb sits on its bone, put back at the next spawn.
    std::vector<std::pair<engine::Ref<engine::Transform>, Rescue::TransformData>> limbPoses;
};

// The scene's parts the bots' feedback talks to.
struct SceneLinks {
    engine::Ref<engine::Camera> camera;  // the first-person camera (damage numbers' screen points, bar facing)
    engine::Ref<Rescue::ArsenalController> arsenal;
    engine::Ref<Rescue::EquipmentPool> armourPool;
    engine::Ref<Rescue::WorldTextPool> textPool;
};

// The hit zones (body and head, tagged "Enemy") under the model's bones, each handing its hits on
// to `onHit` when given.
std::vector<Rescue::HumanoidCollider*> AddHitZones(engine::GameObject& model, const engine::Event<std::shared_ptr<Rescue::WorldTextData>>::Listener& onHit = {});
// Health on the bot root with its bar over the head; the zones are bound to it.
Rescue::VitalitySystem& AddVitality(engine::GameObject& bot, const std::vector<Rescue::HumanoidCollider*>& zones);
Rescue::EquipmentController& AddEquipment(engine::GameObject& bot, engine::GameObject& model);
Rescue::EnemySkinArranger& AddSkin(engine::GameObject& bot, engine::GameObject& model);
Rescue::EnemyIndicator& AddIndicator(engine::GameObject& bot);
Rescue::RagdolController& AddRagdoll(engine::GameObject& bot, engine::GameObject& model);
// All of the above.
BotFeedback AddBotFeedback(engine::GameObject& bot, engine::GameObject& model);
void LinkBotFeedback(const BotFeedback& feedback, const SceneLinks& links);

// The bot's events, bound as the template binds them: the profile event dresses the bot and sets
// its health (bind the state machine's restart after this call, so it comes last); the reset event
// shows the marker and restores the colours; the death event drops the armour and gun, hides the
// marker, greys the skin and lets the body fall loose (the ragdoll); the health's hit and death
// reach the bot's GetHit and Death. The reset also stiffens the ragdoll again, limbs back in place. The bot
// opens its own zones at each spawn (fill its `colliders` from `zones`).
// `ResetSystem_BotProfile` may carry the profile by reference or by pointer.
template <class Bot>
void BindToBot(const BotFeedback& f, Bot& bot);

// The officer's hurt overlays (four cracks and the red flash) on the HUD.
RescueDamageEffectController& AddDamageEffects(engine::GameObject& hud);
// The head-shot badge over the HUD: hidden until its animator plays "HsOpen", shown for that clip.
engine::Animator& AddHeadShotBadge(engine::GameObject& hud, int32_t textId);
// The crosshair's animator: its bool "isOnEnemy" turns the picture to the on-enemy one and back.
engine::Animator& AddCrosshairStates(engine::Image& crosshair);
// The pictures of the crosshair, off and over a target.
inline constexpr const char* kCrosshairSprite = "rescue_crosshair";
inline constexpr const char* kCrosshairOnEnemySprite = "rescue_crosshair_on_enemy";
inline constexpr const char* kHeadShotState = "HsOpen";
inline constexpr float kHeadShotSeconds = 1.2f;
// The officer's health: told whether the arms stand, shakes the first-person camera, and reaches
// the HUD's hit effects.
void BindPlayerFeedback(Rescue::PlayerVitality& vitality, Rescue::RescueUIManager& ui, Rescue::ArmHandler* arms,
                        engine::Transform* fpsCamera);

// ---- template body --------------------------------------------------------------------------------

namespace detail {
void RestorePoses(const std::vector<std::pair<engine::Ref<engine::Transform>, Rescue::TransformData>>& poses);
template <class P>
const P& Deref(const P& p) {
    return p;
}
template <class P>
const P& Deref(P* p) {
    return *p;
}
template <class P>
const P& Deref(const P* p) {
    return *p;
}
}  // namespace detail

template <class Bot>
void BindToBot(const BotFeedback& f, Bot& bot) {
    engine::Ref<Rescue::EquipmentController> equipment = f.equipment;
    engine::Ref<Rescue::VitalitySystem> vitality = f.vitality;
    engine::Ref<Rescue::EnemyIndicator> indicator = f.indicator;
    engine::Ref<Rescue::EnemySkinArranger> skin = f.skin;
    bot.ResetSystem_BotProfile.AddPersistentListener([equipment, vitality](auto&& profile) {
        const auto& p = detail::Deref(profile);
        if (equipment) equipment->WearEquipment(p);
        if (vitality) vitality->Init(p);
    });
    engine::Ref<Rescue::RagdolController> ragdoll = f.ragdoll;
    const auto limbPoses = f.limbPoses;
    bot.ResetSystem.AddPersistentListener([indicator, skin, ragdoll, limbPoses] {
        if (indicator) indicator->ResetSystem();
        if (skin) skin->SkinToNormal();
        if (ragdoll) ragdoll->DeactivateRagdol();
        detail::RestorePoses(limbPoses);
    });
    bot.OnDeath.AddPersistentListener([equipment, indicator, skin, ragdoll] {
        if (equipment) equipment->BreakAllEquipments();
        if (indicator) indicator->OnDeath();
        if (skin) skin->SkinToGrey();
        if (ragdoll) ragdoll->ActivateRagdol();
    });
    engine::Ref<Bot> self(&bot);
    if (Rescue::VitalitySystem* v = f.vitality.Get()) {
        v->OnGetHit.AddPersistentListener([self] {
            if (self) self->GetHit();
        });
        v->OnDeath.AddPersistentListener([self] {
            if (self) self->Death();
        });
    }
}

}  // namespace RescueFeedbackContent
