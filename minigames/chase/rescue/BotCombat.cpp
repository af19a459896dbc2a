/*
 * Drives a bot's fight as a chain in which one finished step starts the next. StartState gathers
 * the references and calls Run, the run's tween leads to Turn, the turn's to FightStart, and from
 * there WeaponFire and Reload keep the fight going through timed coroutines. EndState breaks the
 * chain by stopping both timers and killing the tweens, and raises isDeath for a FightStart that
 * still arrives. The callbacks hold a Ref to the component and test it, because they run later and
 * it may be gone by then.
 */
#include "minigames/chase/rescue/BotCombat.h"

#include <fmt/format.h>

#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigBuilder.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/rescue/BotProfile.h"
#include "minigames/chase/rescue/EquipmentController.h"
#include "minigames/chase/rescue/RescueBotBehaviour.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace Rescue {

int BotCombat::ReloadId() {
    static const int id = engine::Animator::StringToHash("Reload");
    return id;
}
int BotCombat::CrouchId() {
    static const int id = engine::Animator::StringToHash("Crouch");
    return id;
}
int BotCombat::AimId() {
    static const int id = engine::Animator::StringToHash("Aim");
    return id;
}
int BotCombat::ShootingId() {
    static const int id = engine::Animator::StringToHash("Shooting");
    return id;
}

void BotCombat::Awake() {
    if (RescueBotBehaviour* machine = botBehaviour.Get()) machine->AddState(*this, *this);
}

void BotCombat::StartState() {
    // The last EndState left this set; without clearing it a bot used again would run and turn,
    // then stop at the check in FightStart.
    isDeath = false;
    // The aim rigs stay off during the run and the turn; SetAims raises the one that fits the gun.
    for (const auto& rig : rigs)
        if (rig) rig->SetWeight(0.0f);
    if (EquipmentController* equipment = equipmentController.Get())
        weapon = engine::Ref<RescueWeaponHolder>(equipment->ActiveWeapon());
    if (RescueBotBehaviour* machine = botBehaviour.Get()) {
        // Without a profile the bot runs to whatever toPosition already holds.
        if (const BotProfile* profile = machine->BotProfile()) toPosition = profile->toRunPosition;
        animator = engine::Ref<engine::Animator>(machine->GetPlayerAnimator());
        parentTransfrom = engine::Ref<engine::Transform>(machine->GetParentTransform());
    }
    // A run or turn left from an earlier life would start a second fight.
    KillMoves();
    Run();
}

void BotCombat::KillMoves() {
    runTween_.Kill();
    runLookTween_.Kill();
    turnTween_.Kill();
}

void BotCombat::Run() {
    engine::Transform* root = parentTransfrom.Get();
    if (!root) return;
    phase_ = Phase::Running;
    if (engine::Animator* a = animator.Get()) {
        a->SetBool("isRunning", true);
        a->SetBool("isWalking", false);
    }
    const float distance = engine::Vector3::Distance(root->position(), toPosition);
    // The tween takes a time, not a speed: 10 units at the default 4 per second give 2.5 s. A
    // speed of zero or less gives 0 instead of a division by zero.
    const float duration = runningSpeed > 0.0f ? distance / runningSpeed : 0.0f;
    const engine::Vector3 target = toPosition;
    engine::Ref<BotCombat> self(this);
    runTween_ = engine::Tweens::Move(*root, target, duration)
                    .SetEase(engine::Ease::Linear)
                    .OnStart([self, target] {
                        if (!self) return;
                        // The turn towards the target takes 0.1 s and runs beside the move. It has
                        // its own handle so that KillMoves can end it too.
                        if (engine::Transform* t = self->parentTransfrom.Get())
                            self->runLookTween_ = engine::Tweens::LookAt(*t, target, 0.1f);
                    })
                    .OnComplete([self] {
                        if (!self) return;
                        if (engine::Animator* a = self->animator.Get()) a->SetBool("isRunning", false);
                        self->Turn();
                    });
}

void BotCombat::Turn() {
    engine::Transform* root = parentTransfrom.Get();
    if (!root) return;
    phase_ = Phase::Turning;
    // The officer's position is read now, after the run, so the bot turns to where the officer
    // stands at this moment. Height is set to 0; with no officer set, the earlier playerPosition
    // stays in use.
    if (const engine::Transform* officer = playerTransform.Get()) {
        const engine::Vector3 p = officer->position();
        playerPosition = {p.x, 0.0f, p.z};
    }
    engine::Ref<BotCombat> self(this);
    turnTween_ = engine::Tweens::LookAt(*root, playerPosition, 0.4f).OnComplete([self] {
        if (!self) return;
        if (engine::Animator* a = self->animator.Get()) a->SetBool(AimId(), true);
        self->FightStart();
    });
}

void BotCombat::FightStart() {
    // An ended fight (the bot fell during the run or the turn) does not fire.
    if (isDeath) return;
    phase_ = Phase::Firing;
    if (RescueBotBehaviour* machine = botBehaviour.Get()) botData = machine->BotData();
    // StartState may have found no active weapon, so the equipment is asked once more before
    // firing.
    if (!weapon)
        if (EquipmentController* equipment = equipmentController.Get())
            weapon = engine::Ref<RescueWeaponHolder>(equipment->ActiveWeapon());
    if (engine::RigBuilder* builder = rigBuilder.Get(); builder && !builder->enabled()) builder->SetEnabled(true);
    SetAims();
    WeaponFire();
}

void BotCombat::SetAims() {
    const RescueBotBehaviour* machine = botBehaviour.Get();
    // GetCurrentRig gives an index into rigs, one below the weapon kind, hence the + 1 in the
    // message. With no machine the index is -1 and the message names kind 0. The hand and body
    // aims are still set after the error.
    const int index = machine ? machine->GetCurrentRig() : -1;
    if (index >= 0 && index < static_cast<int>(rigs.size()) && rigs[static_cast<size_t>(index)])
        rigs[static_cast<size_t>(index)]->SetWeight(1.0f);
    else
        engine::Debug::LogError(fmt::format("BotCombat: no aim rig for weapon kind {} on {}.", index + 1, gameObject().name), this);
    auto aim = [](engine::MultiAimConstraint& c, float limit) {
        c.SetWeight(1.0f);
        // The limits are symmetric: 180 lets the hand turn either way without a bound, while 45
        // holds the body within a quarter turn in total.
        c.data().limits = {-limit, limit};
        if (c.data().sourceObjects.Count() > 0) c.data().sourceObjects.SetWeight(0, 1.0f);
    };
    if (engine::MultiAimConstraint* hand = handAim.Get()) aim(*hand, 180.0f);
    for (const auto& body : bodyAims)
        if (body) aim(*body, 45.0f);
    if (engine::RigBuilder* builder = rigBuilder.Get()) builder->Build();
}

// One turn of the firing loop. A gun with ammo books the next call after fireRate and shoots; an
// empty one goes to Reload, which makes the next call itself. The loop therefore waits on one
// timer at a time, and the magazine's last shot is still followed by a full fireRate before the
// reload begins.
void BotCombat::WeaponFire() {
    RescueWeaponHolder* gun = weapon.Get();
    if (!gun) {
        engine::Debug::LogError(fmt::format("BotCombat: {} has no gun; it does not fire.", gameObject().name), this);
        return;
    }
    if (gun->GetAmmo() <= 0) {
        Reload();
        return;
    }
    engine::Ref<BotCombat> self(this);
    // Booked before the shot, so that if a listener of OnDamagePlayer ends the fight, EndState
    // finds the timer in reFireCor and can stop it.
    reFireCor = StartCoroutine(MHelper::DelayedAction(botData.fireRate, [self] {
        if (self) self->WeaponFire();
    }));
    gun->FireWeapon();
    gun->PlaySound(true);
    if (engine::Animator* a = animator.Get()) a->SetTrigger(ShootingId());
    const float r = engine::Random::Range(0.0f, 1.0f);
    // A chance of 0.25 lands about one shot in four, and 1 lands them all. isDeath is tested again
    // because the fight may have ended during the calls above.
    if (r <= botData.succesfulFireChange && !isDeath) {
        if (engine::GameObject* marker = indicator.Get()) marker->SetActive(true);
        OnDamagePlayer.Invoke(botData.attackDamage);
    }
}

void BotCombat::Reload() {
    if (engine::Animator* a = animator.Get()) {
        a->SetTrigger(ReloadId());
        a->SetBool(CrouchId(), true);
    }
    if (RescueWeaponHolder* gun = weapon.Get()) gun->ReloadWeapon();
    engine::Ref<BotCombat> self(this);
    // ReloadWeapon has already been called; this delay holds back the next shot and keeps the bot
    // crouched. If the gun is still empty afterwards, WeaponFire starts another reload.
    reloadCor = StartCoroutine(MHelper::DelayedAction(botData.reloadDuration, [self] {
        if (!self) return;
        if (engine::Animator* a = self->animator.Get()) a->SetBool(CrouchId(), false);
        self->WeaponFire();
    }));
}

void BotCombat::EndState() {
    isDeath = true;
    phase_ = Phase::Idle;
    for (const auto& rig : rigs)
        if (rig) rig->SetWeight(0.0f);
    if (reFireCor) StopCoroutine(reFireCor);
    if (reloadCor) StopCoroutine(reloadCor);
    reFireCor = {};
    reloadCor = {};
    // The run and the turn end with the fight: a fallen bot neither runs on nor aims.
    KillMoves();
}

}  // namespace Rescue
