/*
 * Builds the arms' state machine in code, plus a per-weapon override that swaps two of its clips.
 * Idle and Cover are the rest poses; Equip, Fire and Reload play through and return to whichever
 * one the "Cover" flag selects. A reload can start from any state, and its clip carries the event
 * that reports its end. Overrides find clips by name, so the names given to SetClip must match
 * those added to the base controller.
 */
#include "minigames/chase/rescue/RescueArmsContent.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"

namespace RescueArms {

using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;
using engine::AnimatorStateTransition;
using Rescue::WeaponType;

float ReloadClipLength(const Rescue::WeaponData& weapon) {
    switch (weapon.type) {
        case WeaponType::Pistol: return 1.4f;
        case WeaponType::Rifle: return 2.2f;
        case WeaponType::Semigun: return 2.0f;
        case WeaponType::Shotgun: return 2.4f;
    }
    // Reached only by a type value outside the four cases.
    return 2.0f;
}

float FireClipLength(const Rescue::WeaponData& weapon) {
    // A single-shot gun's kick ends within its shortest re-fire interval.
    switch (weapon.type) {
        case WeaponType::Pistol: return 0.3f;
        case WeaponType::Shotgun: return 0.35f;
        default: return 0.1f;
    }
}

namespace {

// Exit time counts in clip lengths, so 1.0 is the clip's end. It matters only when exitTime is
// passed as true; otherwise the conditions alone trigger the move.
AnimatorStateTransition To(const char* state, std::vector<engine::AnimatorCondition> conditions, bool exitTime = false) {
    AnimatorStateTransition t;
    t.destinationState = state;
    t.conditions = std::move(conditions);
    t.hasExitTime = exitTime;
    t.exitTime = 1.0f;
    return t;
}

AnimationClip ReloadClip(float length) {
    engine::AnimationEvent end;
    end.functionName = kReloadEvent;
    // The event sits on the clip's own timeline, so playback speed moves it too: at speed 2 a 2.4
    // second reload reports after 1.2 seconds.
    end.time = length;
    return AnimationClip("Reload", length, false, {end});
}

}  // namespace

std::shared_ptr<engine::AnimatorController> ArmsController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "RescueArms";
    // The default must not be zero: the Reload state is scaled by this value and would never reach
    // its end.
    c->AddParameter("reloadSpeed", AnimatorControllerParameterType::Float).defaultFloat = 1.0f;
    c->AddParameter("Cover", AnimatorControllerParameterType::Bool);
    c->AddParameter("Running", AnimatorControllerParameterType::Bool);
    c->AddParameter("Fire", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Reload", AnimatorControllerParameterType::Trigger);
    c->AddClip(AnimationClip("Idle", 1.0f, true));
    c->AddClip(AnimationClip("Cover", 1.0f, true));
    c->AddClip(AnimationClip("Equip", 0.3f));
    c->AddClip(AnimationClip("UnEquip", 0.3f));
    // This clip and the Reload below are base versions; WeaponOverride replaces both by name.
    c->AddClip(AnimationClip("Fire", 0.1f));
    c->AddClip(ReloadClip(2.0f));
    c->AddLayer("Base Layer").defaultState = "Idle";
    // The two conditions are exact opposites, so one of them always holds when a clip ends and the
    // state cannot get stuck.
    const auto cover = engine::ConditionOn("Cover");
    const auto stand = engine::ConditionOn("Cover", AnimatorConditionMode::IfNot);
    // A single shot plays "Fire" from a rest pose only: a reload started by the last shot is not cut short.
    auto& idle = c->AddState("Idle", "Idle");
    idle.transitions = {To("Fire", {engine::ConditionOn("Fire")}), To("Cover", {cover})};
    auto& inCover = c->AddState("Cover", "Cover");
    inCover.transitions = {To("Fire", {engine::ConditionOn("Fire")}), To("Idle", {stand})};
    // Back to the pose the cover flag names, once the clip has played.
    for (const char* name : {"Equip", "Fire"}) {
        auto& s = c->AddState(name, name);
        s.transitions = {To("Cover", {cover}, true), To("Idle", {stand}, true)};
    }
    // It has no transition of its own, so it stays here until a reload or a directly played state
    // takes over. No transition leads into UnEquip or Equip either; they have to be played by
    // name.
    c->AddState("UnEquip", "UnEquip");
    auto& reload = c->AddState("Reload", "Reload");
    reload.speedParameter = "reloadSpeed";
    reload.transitions = {To("Cover", {cover}, true), To("Idle", {stand}, true)};
    auto& layer = c->layers.front();
    layer.anyStateTransitions = {To("Reload", {engine::ConditionOn("Reload")})};
    // A second reload trigger during a reload would otherwise restart the clip and put off its end
    // event.
    for (auto& t : layer.anyStateTransitions) t.canTransitionToSelf = false;
    return c;
}

std::shared_ptr<engine::RuntimeAnimatorController> WeaponOverride(const std::shared_ptr<engine::AnimatorController>& arms,
                                                                  const Rescue::WeaponData& weapon) {
    // The override only refers to the shared controller, so one weapon's clips do not affect
    // another's.
    auto o = std::make_shared<engine::AnimatorOverrideController>(arms);
    o->SetClip("Reload", ReloadClip(ReloadClipLength(weapon)));
    o->SetClip("Fire", AnimationClip("Fire", FireClipLength(weapon)));
    return o;
}

}  // namespace RescueArms
